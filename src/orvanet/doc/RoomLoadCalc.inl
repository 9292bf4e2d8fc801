// Implementation of CRoomLoadCalc; included by RoomLoadCalc.h only.

template <class Doc>
BOOL CRoomLoadCalc<Doc>::RunRoomLoad(int r, const CLoadSettings& s, CLoadProgress& progress,
                                     bool batch, CAirconData& room) {
    room = m_doc.m_RoomArray[r];
    m_doc.m_dAbsorptance = s.dAbsorptance;
    m_doc.m_dAlphaO = s.dAlphaO;
    m_doc.m_strRoom = room.m_strRoom;
    m_doc.m_strFloor = room.m_strFloor;
    if (!batch) m_doc.m_bWallTypesFound = 1;
    if (m_doc.m_ResultArray.GetSize() == 0) m_doc.m_ResultArray.SetSize(m_doc.m_RoomArray.GetSize());
    if (!batch) {
        m_doc.m_ResultArray[r] = CResultData();
        m_doc.ClearSunTables();
    }
    LocalTime time = ports::Clock().Now();
    progress.BeginProgress(11);
    progress.SetProgressTitle(room.m_strFloor + " - " + room.m_strRoom);
    for (int pass = 0; pass < 12; ++pass) {
        if (PassComputes(pass, s.period) &&
            !CalcMonthLoad(room, time, s.period, PassMonth(pass, s.period), s.nElevation, r,
                           s.dAbsorptance, s.dAlphaO)) {
            progress.EndProgress();
            return FALSE;
        }
        progress.SetProgressPos(pass);
    }
    progress.EndProgress();
    if (!batch && m_doc.m_bWallTypesFound == 0)
        AfxMessageBox("登録されていない、壁タイプが使われました！　詳細モードで負荷計算し、赤字で表示された行のタイプを確認して下さい。",
                      MB_ICONEXCLAMATION);
    CalcInternalLoad(room, s.period, r);
    FinishResult(m_doc.m_ResultArray[r], s.period);
    return TRUE;
}

template <class Doc>
void CRoomLoadCalc<Doc>::FinishResult(CResultData& result, const CLoadPeriod& period) const {
    result.m_nStartMonth = period.nStartMonth;
    result.m_nEndMonth = period.nEndMonth;
    result.m_nStartHour = period.nStartHour;
    result.m_nEndHour = period.nEndHour;
    result.m_strFloor = m_doc.m_strFloor;
    result.m_strRoom = m_doc.m_strRoom;
    CMonthHour peak = FindMaxLoad(result, period);
    CMonthHour low = FindMinLoad(result, period);
    result.m_nPeakMonth = peak.nMonth;
    result.m_nPeakHour = peak.nHour;
    result.m_nMinMonth = low.nMonth;
    result.m_nMinHour = low.nHour;
    result.m_nStatus = 1;
}

template <class Doc>
BOOL CRoomLoadCalc<Doc>::CalcMonthLoad(const CAirconData& room, const LocalTime& time,
                                       const CLoadPeriod& period, int month, int elevation, int r,
                                       double a, double alphaO) {
    CDate date(15, month, time.year);
    m_doc.m_Location.SetAlt(elevation);
    CalcSunTables(date, month);
    if (!ReadTemperatureData(m_doc.m_Location.GetCountryName(), month)) {
        AfxMessageBox("外気温度データがないか破損しています、計算を中断します。", MB_ICONEXCLAMATION);
        m_doc.RepaintViews();
        return FALSE;
    }
    CalcMonthWalls(room, period, month, r, a, alphaO);
    CalcMonthWindows(room, period, month, r);
    return TRUE;
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcMonthWalls(const CAirconData& room, const CLoadPeriod& period,
                                        int month, int r, double a, double alphaO) {
    double roomDb = std::atof(room.m_strRoomDb);
    double walls[24] = {};
    for (int w = 0; w < room.m_WallArray.GetSize(); ++w) {
        const CWallData& row = room.m_WallArray[w];
        CWallRowInputs in = ReadWallRow(row);
        double etd[24];
        WallEtd(in, month, roomDb, a, alphaO, etd);
        int comp = FindWallComp(row.m_strType);
        for (int h = period.nStartHour; h <= period.nEndHour; ++h)
            walls[h - 1] += WallRowLoad(in, etd, comp, h);
    }
    CResultData& result = m_doc.m_ResultArray[r];
    for (int h = period.nStartHour; h <= period.nEndHour; ++h) result.m_dWall[h - 1][month - 1] = walls[h - 1];
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcMonthWindows(const CAirconData& room, const CLoadPeriod& period,
                                          int month, int r) {
    double roomDb = std::atof(room.m_strRoomDb);
    double u = CGlassDlgTables::GetGlassU(room.m_nGlassType);
    double windows[24] = {};
    for (int g = 0; g < room.m_GlassArray.GetSize(); ++g) {
        CGlassRowInputs in = ReadGlassRow(room.m_GlassArray[g]);
        for (int h = period.nStartHour; h <= period.nEndHour; ++h)
            windows[h - 1] += GlassRowLoad(in, roomDb, u, month, h);
    }
    CResultData& result = m_doc.m_ResultArray[r];
    for (int h = period.nStartHour; h <= period.nEndHour; ++h)
        result.m_dGlass[h - 1][month - 1] = std::floor(windows[h - 1]);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcSunTables(CDate& date, int month) {
    COrient orient(0);
    int m = month - 1;
    for (int o = 0; o < 9; ++o) {
        for (int h = 1; h <= 24; ++h) {
            COrientData p = orient.OrientSun(&date, &m_doc.m_Location, h, o);
            COrientData q = orient.OrientSun(&date, &m_doc.m_Location, h + 0.5, o);
            m_doc.m_dSunDiffuse[o][h - 1][m] = (p.m_dIvs + q.m_dIvs) / 2;
            m_doc.m_dSunDirect[o][h - 1][m] = (p.m_dIvd + q.m_dIvd) / 2;
            m_doc.m_dSunGlass[o][h - 1][m] = (p.m_dCid + q.m_dCid) / 2;
            m_doc.m_dSunCos[o][h - 1][m] = (p.m_dCosi + q.m_dCosi) / 2;
            m_doc.m_dSunTanA[o][h - 1][m] = (p.m_dTanG + q.m_dTanG) / 2;
            m_doc.m_dSunTanB[o][h - 1][m] = (p.m_dTanP + q.m_dTanP) / 2;
        }
    }
}

template <class Doc>
BOOL CRoomLoadCalc<Doc>::ReadTemperatureData(const CString& name, int month) {
    return m_kvd.ReadTemperature(name, month, m_doc.m_dOaTemp);
}

template <class Doc>
BOOL CRoomLoadCalc<Doc>::ReadHumidityData(const CString& name, int month) {
    int& state = m_nHumidity[month - 1];
    if (state == 0) state = m_kvd.ReadHumidity(name, month, m_doc.m_nOaRh) ? 1 : -1;
    return state == 1;
}

// Walls.

template <class Doc>
double CRoomLoadCalc<Doc>::SunAt(const loadcalc::SunTable& table, int orient, int hour,
                                 int month) const {
    // A row whose orientation is none of the nine codes has no sun.
    return orient < 0 ? 0.0 : table[orient][hour - 1][month - 1];
}

template <class Doc>
int CRoomLoadCalc<Doc>::FindWallComp(const CString& code) {
    for (int i = 0; i < m_doc.m_WallCompArray.GetSize(); ++i)
        if (m_doc.m_WallCompArray[i].m_strCode == code) return i;
    m_doc.m_bWallTypesFound = 0;
    return -1;
}

template <class Doc>
void CRoomLoadCalc<Doc>::SolAirEtd(int month, int orient, double roomDb, double a, double alphaO,
                                   double etd[24]) const {
    for (int j = 1; j <= 24; ++j)
        etd[j - 1] = loadcalc::SolAirEtd(SunAt(m_doc.m_dSunDirect, orient, j, month),
                                         SunAt(m_doc.m_dSunDiffuse, orient, j, month), a, alphaO,
                                         m_doc.m_dOaTemp[j - 1][month - 1], roomDb);
}

template <class Doc>
void CRoomLoadCalc<Doc>::InnerEtd(int month, double roomDb, double etd[24]) const {
    for (int j = 1; j <= 24; ++j) etd[j - 1] = loadcalc::InnerEtd(m_doc.m_dOaTemp[j - 1][month - 1], roomDb);
}

template <class Doc>
void CRoomLoadCalc<Doc>::WallEtd(const CWallRowInputs& in, int month, double roomDb, double a,
                                 double alphaO, double etd[24]) const {
    switch (in.kind) {
    case loadcalc::EtdKind::SolAir:
        SolAirEtd(month, in.nOrient, roomDb, a, alphaO, etd);
        break;
    case loadcalc::EtdKind::Inner:
        InnerEtd(month, roomDb, etd);
        break;
    case loadcalc::EtdKind::Fixed:
        for (int j = 0; j < 24; ++j) etd[j] = in.dFixedEtd;
        break;
    }
}

template <class Doc>
double CRoomLoadCalc<Doc>::WallRowLoad(const CWallRowInputs& in, const double etd[24], int comp,
                                       int hour) const {
    double sum = comp < 0 ? 0.0 : loadcalc::Convolve(m_doc.m_WallCompArray[comp].m_dFactor, etd, hour);
    return loadcalc::WinterClamp(in.dU * in.dArea * sum, m_doc.m_nWinter);
}

template <class Doc>
double CRoomLoadCalc<Doc>::ConvolveComponent(const CString& code, const double etd[24], int hour) {
    int i = FindWallComp(code);
    return i < 0 ? 0.0 : loadcalc::Convolve(m_doc.m_WallCompArray[i].m_dFactor, etd, hour);
}

template <class Doc>
double CRoomLoadCalc<Doc>::CalcWallSolAirLoad(int month, int hour, int orient, double roomDb,
                                              const CString& code, double a, double alphaO) {
    double etd[24];
    SolAirEtd(month, orient, roomDb, a, alphaO, etd);
    return ConvolveComponent(code, etd, hour);
}

template <class Doc>
double CRoomLoadCalc<Doc>::CalcWallTempLoad(int month, int hour, double roomDb, const CString& code) {
    double etd[24];
    InnerEtd(month, roomDb, etd);
    return ConvolveComponent(code, etd, hour);
}

template <class Doc>
double CRoomLoadCalc<Doc>::CalcWallConstantLoad(double dt, const CString& code) {
    double etd[24];
    for (double& v : etd) v = dt;
    return ConvolveComponent(code, etd, 1);
}

template <class Doc>
double CRoomLoadCalc<Doc>::CalcWallLoad(const CAirconData& room, int month, int hour, int w,
                                        double a, double alphaO) {
    const CWallData& row = room.m_WallArray[w];
    CWallRowInputs in = ReadWallRow(row);
    double etd[24];
    WallEtd(in, month, std::atof(room.m_strRoomDb), a, alphaO, etd);
    return WallRowLoad(in, etd, FindWallComp(row.m_strType), hour);
}

// Windows.

template <class Doc>
double CRoomLoadCalc<Doc>::GlassRowLoad(const CGlassRowInputs& in, double roomDb, double u,
                                        int month, int hour) {
    m_doc.m_nShadeMode = 0;
    double irradiation = 0.0;
    if (in.nOrient >= 0) {
        int o = in.nOrient;
        double shaded = CShading().GetShadeRatio(m_doc.m_nShadeMode, SunAt(m_doc.m_dSunTanA, o, hour, month),
                                                 SunAt(m_doc.m_dSunTanB, o, hour, month), in.window);
        irradiation = loadcalc::GlassIrradiation(SunAt(m_doc.m_dSunGlass, o, hour, month), shaded,
                                                 SunAt(m_doc.m_dSunDirect, o, hour, month),
                                                 SunAt(m_doc.m_dSunDiffuse, o, hour, month));
    }
    double solar = loadcalc::GlassSolarGain(in.dArea, in.dGf, irradiation, m_doc.m_nWinter);
    m_doc.m_dGlassU = u;
    double conduction = loadcalc::GlassConduction(in.dArea, u, m_doc.m_dOaTemp[hour - 1][month - 1],
                                                  roomDb, m_doc.m_nWinter);
    return conduction + solar;
}

template <class Doc>
double CRoomLoadCalc<Doc>::CalcGlassLoad(const CAirconData& room, int month, int hour, int g) {
    return GlassRowLoad(ReadGlassRow(room.m_GlassArray[g]), std::atof(room.m_strRoomDb),
                        CGlassDlgTables::GetGlassU(room.m_nGlassType), month, hour);
}

// Internal loads, infiltration and outdoor air.

template <class Doc>
template <class Fn>
void CRoomLoadCalc<Doc>::ForEachPeriodMonth(const CLoadPeriod& period, Fn fn) const {
    for (int pass = 0; pass < 12; ++pass)
        if (PassComputes(pass, period)) fn(PassMonth(pass, period));
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcInternalLoad(CAirconData& room, const CLoadPeriod& period, int r) {
    CalcLightLoad(room, period, r);
    CalcPeopleLoad(room, period, r);
    CalcMachineLoad(room, period, r);
    CalcAirLoadTables(room, period, r);
    CalcOutdoorAirLoad(period, r);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcLightLoad(const CAirconData& room, const CLoadPeriod& period, int r) {
    const COtherData& other = room.m_OtherData;
    double area = std::atof(room.m_strArea);
    CResultData& result = m_doc.m_ResultArray[r];
    for (int h = period.nStartHour; h <= period.nEndHour; ++h)
        result.m_dLight[h - 1] = area * other.m_dLightWatt *
                                 loadcalc::PatternFactor(other.m_nLightMode, other.m_nLightPattern, h) *
                                 loadcalc::kWattToKcal;
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcPeopleLoad(CAirconData& room, const CLoadPeriod& period, int r) {
    COtherData& other = room.m_OtherData;
    if (other.m_nActivity != -1) {
        PersonHeat heat = COtherDlgTables::GetPersonHeat(other.m_nActivity, std::atof(room.m_strRoomDb));
        other.m_dPersonSensible = heat.dSensible;
        other.m_dPersonLatent = heat.dLatent;
    }
    CResultData& result = m_doc.m_ResultArray[r];
    for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
        double factor = loadcalc::PatternFactor(other.m_nPeopleMode, other.m_nPeoplePattern, h);
        result.m_dPeopleSensible[h - 1] = other.m_nPersons * other.m_dPersonSensible * factor;
        result.m_dPeopleLatent[h - 1] = other.m_nPersons * other.m_dPersonLatent * factor;
    }
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcMachineLoad(const CAirconData& room, const CLoadPeriod& period, int r) {
    const COtherData& other = room.m_OtherData;
    CResultData& result = m_doc.m_ResultArray[r];
    for (int h = period.nStartHour; h <= period.nEndHour; ++h)
        result.m_dMachine[h - 1] = std::floor(
            other.m_dDiversity / 100 * other.m_dMachineKw * loadcalc::kKwToKcal *
            loadcalc::PatternFactor(other.m_nMachineMode, other.m_nMachinePattern, h));
}

template <class Doc>
const _HYXMATH& CRoomLoadCalc<Doc>::RoomState(const CAirconData& room) {
    double db = std::atof(room.m_strRoomDb);
    double rh = std::atof(room.m_strRoomRh);
    if (!m_bRoomKnown || db != m_dRoomDb || rh != m_dRoomRh) {
        m_room = m_hx.cal_DBRH(db, rh, loadcalc::kPressure);
        m_bRoomKnown = true;
        m_dRoomDb = db;
        m_dRoomRh = rh;
        for (auto& hours : m_air)
            for (CHourAir& a : hours) a.bKnown = false;
    }
    return m_room;
}

// The outdoor state of an hour and its enthalpy changes are the same for infiltration and
// outdoor air; they are worked out once for as long as the hour's inputs stay the same.
template <class Doc>
CAirLoad CRoomLoadCalc<Doc>::HourAirLoad(double quantity, const _HYXMATH& inside, bool read,
                                         int hour, int month) {
    CHourAir& air = m_air[hour - 1][month - 1];
    double temp = m_doc.m_dOaTemp[hour - 1][month - 1];
    int rh = m_doc.m_nOaRh[hour - 1][month - 1];
    if (!air.bKnown || air.bRead != read || (read && (air.dTemp != temp || air.nRh != rh))) {
        _HYXMATH outside = loadcalc::OutdoorState(m_hx, read, temp, rh, m_doc.m_Location);
        air = CHourAir{true, read, temp, rh, loadcalc::AirEnthalpyChange(m_hx, outside, inside)};
    }
    return loadcalc::AirLoadOf(m_hx, air.change, quantity);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcAirLoadTables(const CAirconData& room, const CLoadPeriod& period, int r) {
    const _HYXMATH& inside = RoomState(room);
    double quantity = room.m_OtherData.m_dInfiltration;
    CResultData& result = m_doc.m_ResultArray[r];
    ForEachPeriodMonth(period, [&](int month) {
        bool read = ReadHumidityData(m_doc.m_Location.GetCountryName(), month);
        for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
            CAirLoad load = HourAirLoad(quantity, inside, read, h, month);
            result.m_dInfiltSensible[h - 1][month - 1] = load.dSensible;
            result.m_dInfiltLatent[h - 1][month - 1] = load.dLatent;
        }
    });
}

template <class Doc>
CAirLoad CRoomLoadCalc<Doc>::CalcAirLoadHour(double quantity, int r, int hour, int month) {
    const _HYXMATH& inside = RoomState(m_doc.m_RoomArray[r]);
    bool read = ReadHumidityData(m_doc.m_Location.GetCountryName(), month);
    m_doc.m_bHumidityRead = read ? 1 : 0;
    return HourAirLoad(quantity, inside, read, hour, month);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcOutdoorAirLoad(const CLoadPeriod& period, int r) {
    double quantity = m_doc.m_RoomArray[r].m_OtherData.m_dOaTotal;
    CResultData& result = m_doc.m_ResultArray[r];
    ForEachPeriodMonth(period, [&](int month) {
        for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
            CAirLoad load = CalcAirLoadHour(quantity, r, h, month);
            if (quantity == 0) load = CAirLoad();
            result.m_dOaSensible[h - 1][month - 1] = load.dSensible;
            result.m_dOaLatent[h - 1][month - 1] = load.dLatent;
        }
    });
}
