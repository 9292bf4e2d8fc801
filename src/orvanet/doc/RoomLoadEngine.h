#pragma once
// The hourly cooling load of one room as a computation: a room record, the period and
// settings, and the run's shared tables in; the room's result, its calculated copy and what the
// document must be told out. It writes nothing else and shows nothing, so rooms run in
// parallel.
#include <vector>

#include "CAirconData.h"
#include "CResultData.h"
#include "CWallCompData.h"
#include "LoadPeriod.h"
#include "LoadRows.h"
#include "LoadTables.h"

// The settings of one room calculation besides its period.
struct CLoadSettings {
    CLoadPeriod period;
    int nElevation = 10;        // m
    double dAbsorptance = 0.7;  // fraction
    double dAlphaO = 15.0;      // kcal/h m2 degC
};

namespace loadcalc {

// The tables a wall or window row is computed from.
struct CLoadTableView {
    const SunTable* direct = nullptr;
    const SunTable* diffuse = nullptr;
    const SunTable* glass = nullptr;
    const SunTable* tanA = nullptr;
    const SunTable* tanB = nullptr;
    const SunTable* cosi = nullptr;
    const HourMonthTable* oaTemp = nullptr;
    const CWallCompArray* components = nullptr;
    int nWinter = 1;
};

CLoadTableView ViewOf(const CSunTables& sun, const HourMonthTable& oaTemp,
                      const CWallCompArray& components, int winter);

// Index of the component with exactly this code, -1 when none is registered.
int FindComponent(const CWallCompArray& components, const CString& code);

// The temperature difference of a wall row at every hour of month m.
void WallEtd(const CLoadTableView& t, const CWallRowInputs& in, int month, double roomDb, double a,
             double alphaO, double etd[24]);
void SolAirEtd(const CLoadTableView& t, int month, int orient, double roomDb, double a, double alphaO,
               double etd[24]);
void InnerEtd(const CLoadTableView& t, int month, double roomDb, double etd[24]);

// U x A x the convolution of a row with component comp (-1: none, 0) under the winter switch.
double WallRowLoad(const CLoadTableView& t, const CWallRowInputs& in, const double etd[24], int comp,
                   int hour);
// The convolution sum of component comp, 0 for -1.
double ConvolveComponent(const CLoadTableView& t, int comp, const double etd[24], int hour);
// The same at every hour 1 to 24 into sums[h - 1].
void ConvolveComponentDay(const CLoadTableView& t, int comp, const double etd[24], double sums[24]);
// U x A x a row's convolution sum under the winter switch.
double WallRowLoadOf(const CWallRowInputs& in, double sum, int winter);

// Solar gain and conduction of a window row at one hour.
double GlassRowLoad(const CLoadTableView& t, const CGlassRowInputs& in, double roomDb, double u,
                    int month, int hour);

// Light, people and machine tables; people writes the per-person heat of an activity into the
// room.
void CalcLightLoad(const CAirconData& room, const CLoadPeriod& period, CResultData& result);
void CalcPeopleLoad(CAirconData& room, const CLoadPeriod& period, CResultData& result);
// The same with the per-person heat written into *sensible and *latent instead.
void CalcPeopleLoad(const CAirconData& room, const CLoadPeriod& period, CResultData& result,
                    double* sensible, double* latent);
void CalcMachineLoad(const CAirconData& room, const CLoadPeriod& period, CResultData& result);

// Infiltration and outdoor air of quantity m3/h over the period from the room air's enthalpy
// changes. Outdoor air of quantity 0 gives 0 (the enthalpy changes may be out of range there).
void InfiltrationLoads(const CRoomAir& air, double quantity, const CLoadPeriod& period, CResultData& result);
void OutdoorAirLoads(const CRoomAir& air, double quantity, const CLoadPeriod& period, CResultData& result);
CAirLoad OutdoorAirLoad(const CHyxmathApp& hx, const CRoomAir& air, double quantity, int hour, int month);
// Light, people, machines, infiltration and outdoor air of the room; the per-person heat as
// used goes to *sensible and *latent.
void InternalLoads(const CRoomAir& air, const CAirconData& room, const CLoadPeriod& period, CResultData& result,
                   double* sensible, double* latent);

// A room's wall and window rows with their texts converted, once for all months.
struct CRoomRows {
    struct Wall {
        CWallRowInputs in;
        int comp = -1;
    };
    std::vector<Wall> walls;
    std::vector<CGlassRowInputs> windows;
    double dRoomDb = 0.0;
    double dGlassU = 0.0;
    bool bAllFound = true;  // every wall row names a registered component

    CRoomRows(const CAirconData& room, const CWallCompArray& components);
};

// Month m's wall and window tables of the result over the period's hours.
void MonthWalls(const CLoadTableView& t, const CRoomRows& rows, const CLoadSettings& s, int month,
                CResultData& result);
void MonthWindows(const CLoadTableView& t, const CRoomRows& rows, const CLoadPeriod& p, int month,
                  CResultData& result);
// Both of them.
void MonthLoad(const CLoadTableView& t, const CRoomRows& rows, const CLoadSettings& s, int month,
               CResultData& result);

// The wall and window rows at the result's peak hour and month and the room's glass U, into the
// result for the report (rows without a valid peak get zeros and no sun).
void PeakRows(const CLoadTableView& t, const CRoomRows& rows, const CLoadSettings& s, CResultData& result);

}  // namespace loadcalc

// One room's calculation in a run.
struct CRoomLoadJob {
    const CAirconData* room = nullptr;
    CLoadSettings settings;
    const CWallCompArray* components = nullptr;
    int nWinter = 1;
    const loadcalc::CSunTables* sun = nullptr;  // at the room's elevation
    const loadcalc::COutdoorTables* outdoor = nullptr;
    const loadcalc::CRoomAir* air = nullptr;    // needed only when every month has its temperatures
};

struct CRoomLoadOutcome {
    CResultData* result = nullptr; // the result the calculation writes into, its own
    double dPersonSensible = 0.0;  // the room's per-person heat as calculated
    double dPersonLatent = 0.0;
    int nFailedPass = -1;          // the pass whose month had no temperatures; -1 when none
    bool bWallTypesFound = true;   // false when a wall row named no registered component
    bool bGlassUSet = false;       // a window was computed, with U dGlassU
    double dGlassU = 0.0;
};

// The month passes, the internal, infiltration and outdoor-air loads and the peak, into
// *out.result.
void RunRoomLoadJob(const CRoomLoadJob& job, CRoomLoadOutcome& out);
