// Implementation of CRoomLoadCalc; included by RoomLoadCalc.h only.

// The help page of the yearly outdoor data file, opened by F1 on the message of a missing file.
inline constexpr char kOutdoorDataHelpPath[] = "Orvanet.chm::/yeardata.htm";

template <class Doc>
BOOL CRoomLoadCalc<Doc>::RunRoomLoad(int r, const CLoadSettings& s, CLoadProgress& progress,
                                     bool batch, CAirconData& room) {
    const CAirconData& record = m_doc.m_RoomArray[r];
    m_doc.m_dAbsorptance = s.dAbsorptance;
    m_doc.m_dAlphaO = s.dAlphaO;
    m_doc.m_strRoom = record.m_strRoom;
    m_doc.m_strFloor = record.m_strFloor;
    if (!batch) m_doc.m_bWallTypesFound = 1;
    if (m_doc.m_ResultArray.GetSize() == 0) m_doc.m_ResultArray.SetSize(m_doc.m_RoomArray.GetSize());
    if (!batch) {
        m_doc.m_ResultArray[r] = CResultData();
        m_doc.ClearSunTables();
    }
    LocalTime time = ports::Clock().Now();
    progress.BeginProgress(11);
    progress.SetProgressTitle(record.m_strFloor + " - " + record.m_strRoom);
    CLoadRun run(m_doc.m_Location, m_doc.m_strDataFolder, m_doc.m_WallCompArray, m_doc.m_nWinter, time.year);
    CRoomLoadOutcome out;
    out.result = &m_doc.m_ResultArray[r];
    RunRoomLoadJob(run.Prepare(record, s), out);
    room = record;
    room.m_OtherData.m_dPersonSensible = out.dPersonSensible;
    room.m_OtherData.m_dPersonLatent = out.dPersonLatent;
    return ApplyOutcome(run, r, s, out, &progress, batch);
}

template <class Doc>
BOOL CRoomLoadCalc<Doc>::ApplyOutcome(CLoadRun& run, int r, const CLoadSettings& s,
                                      const CRoomLoadOutcome& out, CLoadProgress* progress, bool batch) {
    const CLoadPeriod& p = s.period;
    m_doc.m_strRoom = m_doc.m_RoomArray[r].m_strRoom;
    m_doc.m_strFloor = m_doc.m_RoomArray[r].m_strFloor;
    if (!out.bWallTypesFound) m_doc.m_bWallTypesFound = 0;
    if (out.bGlassUSet) m_doc.m_dGlassU = out.dGlassU;
    for (int pass = 0; pass < 12; ++pass) {
        if (PassComputes(pass, p)) {
            const bool failed = pass == out.nFailedPass;
            ApplyMonth(run, s.nElevation, PassMonth(pass, p), failed);
            if (failed) {
                AfxMessageBoxWithHelp("外気温度データがないか破損しています、計算を中断します。", MB_ICONEXCLAMATION,
                                      kOutdoorDataHelpPath);
                m_doc.RepaintViews();
                if (progress) progress->EndProgress();
                return FALSE;
            }
        }
        if (progress) progress->SetProgressPos(pass);
    }
    if (progress) progress->EndProgress();
    if (!batch && m_doc.m_bWallTypesFound == 0)
        AfxMessageBox("登録されていない、壁タイプが使われました！　詳細モードで負荷計算し、赤字で表示された行のタイプを確認して下さい。",
                      MB_ICONEXCLAMATION);
    ApplyHumidity(run, p);
    return TRUE;
}

// The location keeps the elevation of the last month calculated, as the project file saves it.
template <class Doc>
void CRoomLoadCalc<Doc>::SetElevation(int elevation) {
    if (m_doc.m_Location.GetAlt() == elevation) return;
    m_doc.m_Location.SetAlt(elevation);
    m_doc.SetModifiedFlag(TRUE);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CopySunMonth(const loadcalc::CSunTables& sun, int month) {
    const int m = month - 1;
    for (int o = 0; o < 9; ++o)
        for (int h = 0; h < 24; ++h) {
            m_doc.m_dSunDiffuse[o][h][m] = sun.diffuse[o][h][m];
            m_doc.m_dSunDirect[o][h][m] = sun.direct[o][h][m];
            m_doc.m_dSunGlass[o][h][m] = sun.glass[o][h][m];
            m_doc.m_dSunCos[o][h][m] = sun.cosi[o][h][m];
            m_doc.m_dSunTanA[o][h][m] = sun.tanA[o][h][m];
            m_doc.m_dSunTanB[o][h][m] = sun.tanB[o][h][m];
        }
}

// A month that failed is read again into the document's table, which leaves there what the
// file gave and shows the message about a damaged line.
template <class Doc>
void CRoomLoadCalc<Doc>::ApplyMonth(CLoadRun& run, int elevation, int month, bool failed) {
    SetElevation(elevation);
    if (run.SunToCopy(month, elevation)) CopySunMonth(run.Sun(elevation), month);
    if (failed) {
        run.Source().ReadTemperature(m_doc.m_Location.GetCountryName(), month, m_doc.m_dOaTemp);
        return;
    }
    for (int h = 0; h < 24; ++h) m_doc.m_dOaTemp[h][month - 1] = run.Outdoor().temp[h][month - 1];
}

template <class Doc>
void CRoomLoadCalc<Doc>::ApplyHumidity(CLoadRun& run, const CLoadPeriod& period) {
    const loadcalc::COutdoorTables& outdoor = run.Outdoor();
    bool last = false;
    loadcalc::ForEachPeriodMonth(period, [&](int month) {
        last = outdoor.humidityRead[month - 1];
        if (!last) {
            run.Source().ReadHumidity(m_doc.m_Location.GetCountryName(), month, m_doc.m_nOaRh);
            MarkHumidity(month, false);
            return;
        }
        for (int h = 0; h < 24; ++h) m_doc.m_nOaRh[h][month - 1] = outdoor.rh[h][month - 1];
        MarkHumidity(month, true);
    });
    if (period.nStartHour <= period.nEndHour) m_doc.m_bHumidityRead = last ? 1 : 0;
}

// A month without humidities shows the design humidity that stood in for them, and says so.
template <class Doc>
void CRoomLoadCalc<Doc>::MarkHumidity(int month, bool read) {
    m_doc.m_bOaRhMissing[month - 1] = read ? 0 : 1;
    if (read) return;
    const int design = static_cast<int>(std::lround(loadcalc::DesignHumidity(m_hx, m_doc.m_Location)));
    for (int h = 0; h < 24; ++h) m_doc.m_nOaRh[h][month - 1] = design;
}

template <class Doc>
loadcalc::CLoadTableView CRoomLoadCalc<Doc>::DocTables() const {
    loadcalc::CLoadTableView v;
    v.direct = &m_doc.m_dSunDirect;
    v.diffuse = &m_doc.m_dSunDiffuse;
    v.glass = &m_doc.m_dSunGlass;
    v.tanA = &m_doc.m_dSunTanA;
    v.tanB = &m_doc.m_dSunTanB;
    v.oaTemp = &m_doc.m_dOaTemp;
    v.components = &m_doc.m_WallCompArray;
    v.nWinter = m_doc.m_nWinter;
    return v;
}

template <class Doc>
BOOL CRoomLoadCalc<Doc>::CalcMonthLoad(const CAirconData& room, const LocalTime& time,
                                       const CLoadPeriod& period, int month, int elevation, int r,
                                       double a, double alphaO) {
    SetElevation(elevation);
    auto sun = std::make_unique<loadcalc::CSunTables>();
    loadcalc::CalcSunMonth(m_doc.m_Location, time.year, month, *sun);
    CopySunMonth(*sun, month);
    if (!ReadTemperatureData(m_doc.m_Location.GetCountryName(), month)) {
        AfxMessageBoxWithHelp("外気温度データがないか破損しています、計算を中断します。", MB_ICONEXCLAMATION,
                                      kOutdoorDataHelpPath);
        m_doc.RepaintViews();
        return FALSE;
    }
    const loadcalc::CRoomRows rows(room, m_doc.m_WallCompArray);
    if (!rows.bAllFound) m_doc.m_bWallTypesFound = 0;
    CLoadSettings s;
    s.period = period;
    s.dAbsorptance = a;
    s.dAlphaO = alphaO;
    loadcalc::MonthWalls(DocTables(), rows, s, month, m_doc.m_ResultArray[r]);
    loadcalc::MonthWindows(DocTables(), rows, period, month, m_doc.m_ResultArray[r]);
    if (!rows.windows.empty() && period.nStartHour <= period.nEndHour) m_doc.m_dGlassU = rows.dGlassU;
    return TRUE;
}

template <class Doc>
BOOL CRoomLoadCalc<Doc>::ReadTemperatureData(const CString& name, int month) {
    return m_kvd.ReadTemperature(name, month, m_doc.m_dOaTemp);
}

template <class Doc>
BOOL CRoomLoadCalc<Doc>::ReadHumidityData(const CString& name, int month) {
    int& state = m_nHumidity[month - 1];
    if (state == 0) {
        state = m_kvd.ReadHumidity(name, month, m_doc.m_nOaRh) ? 1 : -1;
        MarkHumidity(month, state == 1);
    }
    return state == 1;
}

// Whether the yearly file gives the month's temperatures, read once without a message (a file
// the user declined to look for is not asked for again).
template <class Doc>
bool CRoomLoadCalc<Doc>::TemperatureRead(int month) {
    if (!m_year) {
        m_year = std::make_unique<loadcalc::COutdoorTables>();
        m_kvd.ReadYear(m_doc.m_Location.GetCountryName(), *m_year);
    }
    return m_year->tempRead[month - 1] == loadcalc::MonthRead::ok;
}

// Walls and windows on the document's tables.

template <class Doc>
int CRoomLoadCalc<Doc>::FindWallComp(const CString& code) {
    int i = loadcalc::FindComponent(m_doc.m_WallCompArray, code);
    if (i < 0) m_doc.m_bWallTypesFound = 0;
    return i;
}

template <class Doc>
double CRoomLoadCalc<Doc>::ConvolveComponent(const CString& code, const double etd[24], int hour) {
    return loadcalc::ConvolveComponent(DocTables(), FindWallComp(code), etd, hour);
}

template <class Doc>
double CRoomLoadCalc<Doc>::CalcWallSolAirLoad(int month, int hour, int orient, double roomDb,
                                              const CString& code, double a, double alphaO) {
    double etd[24];
    loadcalc::SolAirEtd(DocTables(), month, orient, roomDb, a, alphaO, etd);
    return ConvolveComponent(code, etd, hour);
}

template <class Doc>
double CRoomLoadCalc<Doc>::CalcWallTempLoad(int month, int hour, double roomDb, const CString& code) {
    double etd[24];
    loadcalc::InnerEtd(DocTables(), month, roomDb, etd);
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
    const loadcalc::CLoadTableView t = DocTables();
    loadcalc::WallEtd(t, in, month, platform::LeadingDecimal(room.m_strRoomDb), a, alphaO, etd);
    return loadcalc::WallRowLoad(t, in, etd, FindWallComp(row.m_strType), hour);
}

template <class Doc>
double CRoomLoadCalc<Doc>::CalcGlassLoad(const CAirconData& room, int month, int hour, int g) {
    m_doc.m_nShadeMode = 0;
    const double u = CGlassDlgTables::GetGlassU(room.m_nGlassType);
    m_doc.m_dGlassU = u;
    return loadcalc::GlassRowLoad(DocTables(), ReadGlassRow(room.m_GlassArray[g]), platform::LeadingDecimal(room.m_strRoomDb),
                                  u, month, hour);
}

// Internal loads, infiltration and outdoor air.

template <class Doc>
void CRoomLoadCalc<Doc>::CalcInternalLoad(CAirconData& room, const CLoadPeriod& period, int r) {
    loadcalc::CalcLightLoad(room, period, m_doc.m_ResultArray[r]);
    CalcPeopleLoad(room, period, r);
    loadcalc::CalcMachineLoad(room, period, m_doc.m_ResultArray[r]);
    CalcAirLoadTables(room, period, r);
    CalcOutdoorAirLoad(period, r);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcPeopleLoad(CAirconData& room, const CLoadPeriod& period, int r) {
    loadcalc::CalcPeopleLoad(room, period, m_doc.m_ResultArray[r]);
}

template <class Doc>
const _HYXMATH& CRoomLoadCalc<Doc>::RoomState(const CAirconData& room) {
    double db = platform::LeadingDecimal(room.m_strRoomDb);
    double rh = platform::LeadingDecimal(room.m_strRoomRh);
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
    if (!air.bKnown || air.bRead != read || air.dTemp != temp || (read && air.nRh != rh)) {
        const bool tempRead = read || TemperatureRead(month);
        _HYXMATH outside = loadcalc::OutdoorState(m_hx, read, tempRead, temp, rh, m_doc.m_Location);
        air = CHourAir{true, read, temp, rh, loadcalc::AirEnthalpyChange(m_hx, outside, inside)};
    }
    return loadcalc::AirLoadOf(m_hx, air.change, quantity);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcAirLoadTables(const CAirconData& room, const CLoadPeriod& period, int r) {
    const _HYXMATH& inside = RoomState(room);
    double quantity = room.m_OtherData.m_dInfiltration;
    CResultData& result = m_doc.m_ResultArray[r];
    loadcalc::ForEachPeriodMonth(period, [&](int month) {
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
    loadcalc::ForEachPeriodMonth(period, [&](int month) {
        for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
            CAirLoad load = CalcAirLoadHour(quantity, r, h, month);
            if (quantity == 0) load = CAirLoad();
            result.m_dOaSensible[h - 1][month - 1] = load.dSensible;
            result.m_dOaLatent[h - 1][month - 1] = load.dLatent;
        }
    });
}
