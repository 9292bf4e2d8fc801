#pragma once
// One room's hourly cooling load on the document. Doc is the document type: it holds the sun
// and outdoor tables, the location, the wall components, the rooms, their results and the
// calculation flags under their usual member names, and offers ClearSunTables, RepaintViews and
// SetModifiedFlag. A whole room calculation gathers its inputs into a run (CLoadRun), computes
// the room without touching the document (RunRoomLoadJob) and then writes the outcome into the
// document with the progress and the messages; the single routines serve the report's detail
// rows on the document's own tables. One object serves one calculation: the outdoor data file
// it found, the search the user declined and the humidity blocks it read are remembered while
// it lives.
#include <cmath>
#include <cstdlib>
#include <memory>

#include "AirLoad.h"
#include "CAirconData.h"
#include "CDate.h"
#include "CItems.h"
#include "CResultData.h"
#include "CWallCompData.h"
#include "DecimalNumber.h"
#include "GlassDlgTables.h"
#include "LoadComponents.h"
#include "LoadPeriod.h"
#include "LoadProgress.h"
#include "LoadRows.h"
#include "LoadRun.h"
#include "OutdoorDataSource.h"
#include "Ports.h"
#include "RoomLoadEngine.h"
#include "RoomLoadPeak.h"

template <class Doc>
class CRoomLoadCalc {
public:
    explicit CRoomLoadCalc(Doc& doc) : m_doc(doc), m_kvd(doc.m_strDataFolder) {}

    // Steps of the room calculation after the operating dialog: months, internal loads, peak.
    // A batch run neither clears the room's result and the tables nor reports unregistered wall
    // components. room receives the calculated copy of the room. FALSE when a month failed.
    BOOL RunRoomLoad(int r, const CLoadSettings& settings, CLoadProgress& progress, bool batch,
                     CAirconData& room);
    // Writes the rest of a room's outcome of run (its result is in place already) into the
    // document as RunRoomLoad does, showing the progress passes and the messages. FALSE when a
    // month failed.
    BOOL ApplyOutcome(CLoadRun& run, int r, const CLoadSettings& settings, const CRoomLoadOutcome& out,
                      CLoadProgress* progress, bool batch);

    BOOL CalcMonthLoad(const CAirconData& room, const LocalTime& time, const CLoadPeriod& period,
                       int month, int elevation, int r, double a, double alphaO);
    BOOL ReadTemperatureData(const CString& name, int month);
    BOOL ReadHumidityData(const CString& name, int month);

    double CalcWallLoad(const CAirconData& room, int month, int hour, int w, double a, double alphaO);
    double CalcWallSolAirLoad(int month, int hour, int orient, double roomDb, const CString& code,
                              double a, double alphaO);
    double CalcWallTempLoad(int month, int hour, double roomDb, const CString& code);
    double CalcWallConstantLoad(double dt, const CString& code);
    int FindWallComp(const CString& code);

    double CalcGlassLoad(const CAirconData& room, int month, int hour, int g);

    void CalcInternalLoad(CAirconData& room, const CLoadPeriod& period, int r);
    void CalcPeopleLoad(CAirconData& room, const CLoadPeriod& period, int r);
    void CalcAirLoadTables(const CAirconData& room, const CLoadPeriod& period, int r);
    CAirLoad CalcAirLoadHour(double quantity, int r, int hour, int month);

private:
    // Enthalpy changes per kg of one hour's outdoor air, kept with the inputs they came from.
    struct CHourAir {
        bool bKnown = false;
        bool bRead = false;
        double dTemp = 0.0;
        int nRh = 0;
        CAirLoad change;
    };

    loadcalc::CLoadTableView DocTables() const;
    void SetElevation(int elevation);
    void CopySunMonth(const loadcalc::CSunTables& sun, int month);
    void ApplyMonth(CLoadRun& run, int elevation, int month, bool failed);
    void ApplyHumidity(CLoadRun& run, const CLoadPeriod& period);
    void MarkHumidity(int month, bool read);
    bool TemperatureRead(int month);
    double ConvolveComponent(const CString& code, const double etd[24], int hour);
    const _HYXMATH& RoomState(const CAirconData& room);
    CAirLoad HourAirLoad(double quantity, const _HYXMATH& inside, bool read, int hour, int month);
    void CalcOutdoorAirLoad(const CLoadPeriod& period, int r);

    Doc& m_doc;
    CKvdSource m_kvd;
    CHyxmathApp m_hx;
    int m_nHumidity[12] = {};  // per month: 0 not read yet, 1 read, -1 failed
    std::unique_ptr<loadcalc::COutdoorTables> m_year;  // the file as read for TemperatureRead
    bool m_bRoomKnown = false;
    double m_dRoomDb = 0.0, m_dRoomRh = 0.0;
    _HYXMATH m_room{};
    CHourAir m_air[24][12];
};

#include "RoomLoadCalc.inl"
