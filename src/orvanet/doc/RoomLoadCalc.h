#pragma once
// One room's hourly cooling load on the document. Doc is the document type: it holds the sun
// and outdoor tables, the location, the wall components, the rooms, their results and the
// calculation flags under their usual member names, and offers ClearSunTables, RepaintViews and
// SetModifiedFlag. A whole room calculation gathers its inputs into a run (CLoadRun), computes
// the room without touching the document (RunRoomLoadJob) and then writes the outcome into the
// document with the progress and the messages. The single routines are the run's own pieces:
// walls and windows on the document's tables, the air loads on the run's air states. One object
// serves one calculation: its run (the outdoor data file it found, the search the user
// declined, the year it read) lives as long as it does.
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
    explicit CRoomLoadCalc(Doc& doc) : m_doc(doc) {}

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
    void CalcOutdoorAirLoad(const CLoadPeriod& period, int r);
    CAirLoad CalcAirLoadHour(double quantity, int r, int hour, int month);

private:
    CLoadRun& Run();
    const loadcalc::COutdoorTables& Year(const CString& name);
    loadcalc::CLoadTableView DocTables() const;
    void SetElevation(int elevation);
    void CopySunMonth(const loadcalc::CSunTables& sun, int month);
    void ApplyMonth(CLoadRun& run, int elevation, int month, bool failed);
    void ApplyHumidity(CLoadRun& run, const CLoadPeriod& period);
    void MarkHumidity(int month, bool read);
    double ConvolveComponent(const CString& code, const double etd[24], int hour);

    Doc& m_doc;
    CHyxmathApp m_hx;
    std::unique_ptr<CLoadRun> m_run;
    // The year of a file named otherwise than the project's place.
    CString m_strOther;
    std::unique_ptr<loadcalc::COutdoorTables> m_other;
};

#include "RoomLoadCalc.inl"
