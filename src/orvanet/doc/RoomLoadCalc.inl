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
    CResultData& result = m_doc.m_ResultArray[r];
    result.m_nStartMonth = s.period.nStartMonth;
    result.m_nEndMonth = s.period.nEndMonth;
    result.m_nStartHour = s.period.nStartHour;
    result.m_nEndHour = s.period.nEndHour;
    result.m_strFloor = m_doc.m_strFloor;
    result.m_strRoom = m_doc.m_strRoom;
    CMonthHour peak = FindMaxLoad(result, s.period);
    CMonthHour low = FindMinLoad(result, s.period);
    result.m_nPeakMonth = peak.nMonth;
    result.m_nPeakHour = peak.nHour;
    result.m_nMinMonth = low.nMonth;
    result.m_nMinHour = low.nHour;
    result.m_nStatus = 1;
    return TRUE;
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
        m_doc.UpdateAllViews(nullptr, 0, nullptr);
        return FALSE;
    }
    CResultData& result = m_doc.m_ResultArray[r];
    for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
        double walls = 0.0;
        for (int w = 0; w < room.m_WallArray.GetSize(); ++w)
            walls += CalcWallLoad(room, month, h, w, a, alphaO);
        result.m_dWall[h - 1][month - 1] = walls;
    }
    for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
        double windows = 0.0;
        for (int g = 0; g < room.m_GlassArray.GetSize(); ++g)
            windows += CalcGlassLoad(room, month, h, g);
        result.m_dGlass[h - 1][month - 1] = std::floor(windows);
    }
    return TRUE;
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
CString CRoomLoadCalc<Doc>::GetWallCompU(const CString& code) const {
    for (int i = 0; i < m_doc.m_WallCompArray.GetSize(); ++i)
        if (m_doc.m_WallCompArray[i].m_strCode == code) return m_doc.m_WallCompArray[i].m_strU;
    return CString();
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
    for (int j = 1; j <= 24; ++j)
        etd[j - 1] = loadcalc::SolAirEtd(SunAt(m_doc.m_dSunDirect, orient, j, month),
                                         SunAt(m_doc.m_dSunDiffuse, orient, j, month), a, alphaO,
                                         m_doc.m_dOaTemp[j - 1][month - 1], roomDb);
    return ConvolveComponent(code, etd, hour);
}

template <class Doc>
double CRoomLoadCalc<Doc>::CalcWallTempLoad(int month, int hour, double roomDb, const CString& code) {
    double etd[24];
    for (int j = 1; j <= 24; ++j) etd[j - 1] = loadcalc::InnerEtd(m_doc.m_dOaTemp[j - 1][month - 1], roomDb);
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
    double roomDb = std::atof(room.m_strRoomDb);
    double area = std::atof(row.m_strArea);
    double u = std::atof(row.m_strU);
    CString orientText = row.m_strOrient;
    orientText.MakeUpper();
    int orient = CCheckData().OrientSorting(orientText);
    double fixed = 0.0;
    double sum = 0.0;
    switch (loadcalc::EtdKindOf(row.m_strEtd, &fixed)) {
    case loadcalc::EtdKind::SolAir:
        sum = CalcWallSolAirLoad(month, hour, orient, roomDb, row.m_strType, a, alphaO);
        break;
    case loadcalc::EtdKind::Inner:
        sum = CalcWallTempLoad(month, hour, roomDb, row.m_strType);
        break;
    case loadcalc::EtdKind::Fixed:
        sum = CalcWallConstantLoad(fixed, row.m_strType);
        break;
    }
    return loadcalc::WinterClamp(u * area * sum, m_doc.m_nWinter);
}

// Windows.

template <class Doc>
double CRoomLoadCalc<Doc>::CalcGlassLoad(const CAirconData& room, int month, int hour, int g) {
    const CGlassData& row = room.m_GlassArray[g];
    m_doc.m_nShadeMode = 0;
    double gf = std::atof(row.m_strGf);
    double area = std::atof(row.m_strWidth) * std::atof(row.m_strHeight);
    int orient = CCheckData().OrientSorting(row.m_strOrient);
    double roomDb = std::atof(room.m_strRoomDb);
    CShading::Window window;
    window.nType = std::atoi(row.m_strType);
    window.dD = std::atof(row.m_strD);
    window.dWidth = std::atof(row.m_strWidth);
    window.dHeight = std::atof(row.m_strHeight);
    window.dH1 = std::atof(row.m_strH1);
    window.dH2 = std::atof(row.m_strH2);
    window.dW1 = std::atof(row.m_strW1);
    window.dW2 = std::atof(row.m_strW2);
    double irradiation = 0.0;
    if (orient >= 0) {
        double shaded = CShading().GetShadeRatio(m_doc.m_nShadeMode,
                                                 SunAt(m_doc.m_dSunTanA, orient, hour, month),
                                                 SunAt(m_doc.m_dSunTanB, orient, hour, month), window);
        irradiation = loadcalc::GlassIrradiation(SunAt(m_doc.m_dSunGlass, orient, hour, month), shaded,
                                                 SunAt(m_doc.m_dSunDirect, orient, hour, month),
                                                 SunAt(m_doc.m_dSunDiffuse, orient, hour, month));
    }
    double solar = loadcalc::GlassSolarGain(area, gf, irradiation, m_doc.m_nWinter);
    double u = CGlassDlgTables::GetGlassU(room.m_nGlassType);
    m_doc.m_dGlassU = u;
    double conduction = loadcalc::GlassConduction(area, u, m_doc.m_dOaTemp[hour - 1][month - 1],
                                                  roomDb, m_doc.m_nWinter);
    return conduction + solar;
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
_HYXMATH CRoomLoadCalc<Doc>::RoomState(const CAirconData& room) const {
    return m_hx.cal_DBRH(std::atof(room.m_strRoomDb), std::atof(room.m_strRoomRh), loadcalc::kPressure);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcAirLoadTables(const CAirconData& room, const CLoadPeriod& period, int r) {
    _HYXMATH inside = RoomState(room);
    double quantity = room.m_OtherData.m_dInfiltration;
    CResultData& result = m_doc.m_ResultArray[r];
    ForEachPeriodMonth(period, [&](int month) {
        bool read = ReadHumidityData(m_doc.m_Location.GetCountryName(), month);
        for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
            _HYXMATH outside = loadcalc::OutdoorState(m_hx, read, m_doc.m_dOaTemp[h - 1][month - 1],
                                                      m_doc.m_nOaRh[h - 1][month - 1], m_doc.m_Location);
            CAirLoad load = loadcalc::AirLoadOf(m_hx, outside, inside, quantity);
            result.m_dInfiltSensible[h - 1][month - 1] = load.dSensible;
            result.m_dInfiltLatent[h - 1][month - 1] = load.dLatent;
        }
    });
}

template <class Doc>
CAirLoad CRoomLoadCalc<Doc>::CalcAirLoadHour(double quantity, int r, int hour, int month) {
    _HYXMATH inside = RoomState(m_doc.m_RoomArray[r]);
    bool read = ReadHumidityData(m_doc.m_Location.GetCountryName(), month);
    m_doc.m_bHumidityRead = read ? 1 : 0;
    _HYXMATH outside = loadcalc::OutdoorState(m_hx, read, m_doc.m_dOaTemp[hour - 1][month - 1],
                                              m_doc.m_nOaRh[hour - 1][month - 1], m_doc.m_Location);
    return loadcalc::AirLoadOf(m_hx, outside, inside, quantity);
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
