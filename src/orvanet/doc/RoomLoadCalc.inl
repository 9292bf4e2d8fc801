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
    const bool complete = loadcalc::ForEachPeriodMonth(
        p,
        [&](int month, int pass) {
            const bool failed = pass == out.nFailedPass;
            ApplyMonth(run, s.nElevation, month, failed);
            return !failed;
        },
        [&](int pass) {
            if (progress) progress->SetProgressPos(pass);
        });
    if (!complete) {
        AfxMessageBoxWithHelp("外気温度データがないか破損しています、計算を中断します。", MB_ICONEXCLAMATION,
                              kOutdoorDataHelpPath);
        m_doc.RepaintViews();
        if (progress) progress->EndProgress();
        return FALSE;
    }
    if (progress) progress->EndProgress();
    if (!batch && m_doc.m_bWallTypesFound == 0)
        AfxMessageBox("登録されていない、壁タイプが使われました！　詳細モードで負荷計算し、赤字で表示された行のタイプを確認して下さい。",
                      MB_ICONEXCLAMATION);
    ApplyHumidity(run, p);
    return TRUE;
}

// The run of the single routines: its outdoor data and air states; they take no sun from it
// (CalcMonthLoad works out its month's own), so it needs no year.
template <class Doc>
CLoadRun& CRoomLoadCalc<Doc>::Run() {
    if (!m_run)
        m_run = std::make_unique<CLoadRun>(m_doc.m_Location, m_doc.m_strDataFolder, m_doc.m_WallCompArray,
                                           m_doc.m_nWinter, 0);
    return *m_run;
}

// The yearly file of that name as the run reads it.
template <class Doc>
const loadcalc::COutdoorTables& CRoomLoadCalc<Doc>::Year(const CString& name) {
    if (name == m_doc.m_Location.GetCountryName()) return Run().Outdoor();
    if (!m_other || m_strOther != name) {
        m_other = std::make_unique<loadcalc::COutdoorTables>();
        m_strOther = name;
        Run().Source().ReadYear(name, *m_other);
    }
    return *m_other;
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
    v.cosi = &m_doc.m_dSunCos;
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
    loadcalc::MonthLoad(DocTables(), rows, s, month, m_doc.m_ResultArray[r]);
    if (!rows.windows.empty() && period.nStartHour <= period.nEndHour) m_doc.m_dGlassU = rows.dGlassU;
    return TRUE;
}

template <class Doc>
BOOL CRoomLoadCalc<Doc>::ReadTemperatureData(const CString& name, int month) {
    return Run().Source().ReadTemperature(name, month, m_doc.m_dOaTemp);
}

template <class Doc>
BOOL CRoomLoadCalc<Doc>::ReadHumidityData(const CString& name, int month) {
    const loadcalc::COutdoorTables& year = Year(name);
    const bool read = year.humidityRead[month - 1];
    if (read)
        for (int h = 0; h < 24; ++h) m_doc.m_nOaRh[h][month - 1] = year.rh[h][month - 1];
    MarkHumidity(month, read);
    return read;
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
    COtherData& other = room.m_OtherData;
    loadcalc::InternalLoads(Run().Air(room, period), room, period, m_doc.m_ResultArray[r], &other.m_dPersonSensible,
                            &other.m_dPersonLatent);
    ApplyHumidity(Run(), period);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcPeopleLoad(CAirconData& room, const CLoadPeriod& period, int r) {
    loadcalc::CalcPeopleLoad(room, period, m_doc.m_ResultArray[r]);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcAirLoadTables(const CAirconData& room, const CLoadPeriod& period, int r) {
    loadcalc::InfiltrationLoads(Run().Air(room, period), room.m_OtherData.m_dInfiltration, period,
                                m_doc.m_ResultArray[r]);
    ApplyHumidity(Run(), period);
}

template <class Doc>
void CRoomLoadCalc<Doc>::CalcOutdoorAirLoad(const CLoadPeriod& period, int r) {
    const CAirconData& room = m_doc.m_RoomArray[r];
    loadcalc::OutdoorAirLoads(Run().Air(room, period), room.m_OtherData.m_dOaTotal, period, m_doc.m_ResultArray[r]);
    ApplyHumidity(Run(), period);
}

template <class Doc>
CAirLoad CRoomLoadCalc<Doc>::CalcAirLoadHour(double quantity, int r, int hour, int month) {
    const loadcalc::CRoomAir& air = Run().Air(m_doc.m_RoomArray[r], CLoadPeriod{hour, hour, month, month});
    m_doc.m_bHumidityRead = ReadHumidityData(m_doc.m_Location.GetCountryName(), month) ? 1 : 0;
    return loadcalc::OutdoorAirLoad(m_hx, air, quantity, hour, month);
}
