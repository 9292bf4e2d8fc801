/*
 * Computes one room's hourly loads from tables that a job hands it, without touching the document.
 * RunRoomLoadJob reads the room's wall and window rows once into CRoomRows. For each month of the
 * period it fills the wall and window loads from the sun, outdoor-temperature and component
 * tables, seen through a CLoadTableView. If every month's temperatures were read, it then adds the
 * lighting, people, machine, infiltration and outdoor-air loads, stamps the period and the peak
 * and minimum hours, and fills the per-row details at the peak. Output goes only into the job's
 * outcome and the result it points to.
 */
#include "RoomLoadEngine.h"

#include <cmath>
#include <cstdlib>

#include "CShading.h"
#include "DecimalNumber.h"
#include "GlassDlgTables.h"
#include "OtherDlgTables.h"
#include "RoomLoadPeak.h"
#include "UnitConversions.h"

namespace loadcalc {

namespace {
// A row whose orientation is none of the nine codes has no sun.
double SunAt(const SunTable& table, int orient, int hour, int month) {
    // Hour and month are 1-based while the tables are 0-based, so hour 13 of July reads
    // [orient][12][6].
    return orient < 0 ? 0.0 : table[orient][hour - 1][month - 1];
}
}  // namespace

CLoadTableView ViewOf(const CSunTables& sun, const HourMonthTable& oaTemp,
                      const CWallCompArray& components, int winter) {
    // The view holds addresses only, so the sun tables, outdoor temperatures and components must
    // outlive every use of it.
    CLoadTableView v;
    v.direct = &sun.direct;
    v.diffuse = &sun.diffuse;
    v.glass = &sun.glass;
    v.tanA = &sun.tanA;
    v.tanB = &sun.tanB;
    v.cosi = &sun.cosi;
    v.oaTemp = &oaTemp;
    v.components = &components;
    v.nWinter = winter;
    return v;
}

int FindComponent(const CWallCompArray& components, const CString& code) {
    // A linear search by exact code. With duplicate codes the first one wins. A return of -1 means
    // the code is not registered, and the convolution functions turn that into zero load.
    for (int i = 0; i < components.GetSize(); ++i)
        if (components[i].m_strCode == code) return i;
    return -1;
}

void SolAirEtd(const CLoadTableView& t, int month, int orient, double roomDb, double a, double alphaO,
               double etd[24]) {
    // Fills the day's temperature differences for one orientation; a row with a negative
    // orientation gets zero direct and diffuse sun.
    for (int j = 1; j <= 24; ++j)
        etd[j - 1] = SolAirEtd(SunAt(*t.direct, orient, j, month), SunAt(*t.diffuse, orient, j, month), a,
                               alphaO, (*t.oaTemp)[j - 1][month - 1], roomDb);
}

void InnerEtd(const CLoadTableView& t, int month, double roomDb, double etd[24]) {
    for (int j = 1; j <= 24; ++j) etd[j - 1] = InnerEtd((*t.oaTemp)[j - 1][month - 1], roomDb);
}

void WallEtd(const CLoadTableView& t, const CWallRowInputs& in, int month, double roomDb, double a,
             double alphaO, double etd[24]) {
    switch (in.kind) {
    case EtdKind::SolAir:
        SolAirEtd(t, month, in.nOrient, roomDb, a, alphaO, etd);
        break;
    case EtdKind::Inner:
        InnerEtd(t, month, roomDb, etd);
        break;
    // Fixed rows use the same difference every hour, whatever the month or room temperature.
    case EtdKind::Fixed:
        for (int j = 0; j < 24; ++j) etd[j] = in.dFixedEtd;
        break;
    }
}

double ConvolveComponent(const CLoadTableView& t, int comp, const double etd[24], int hour) {
    // An unregistered component (comp < 0) contributes 0, whatever the differences are.
    return comp < 0 ? 0.0 : Convolve((*t.components)[comp].m_dFactor, etd, hour);
}

void ConvolveComponentDay(const CLoadTableView& t, int comp, const double etd[24], double sums[24]) {
    // Does what ConvolveComponent does, but for all 24 hours at once. For an unregistered
    // component the sums are still zeroed, because the caller reads them.
    if (comp >= 0) {
        ConvolveDay((*t.components)[comp].m_dFactor, etd, sums);
        return;
    }
    for (int h = 0; h < 24; ++h) sums[h] = 0.0;
}

double WallRowLoadOf(const CWallRowInputs& in, double sum, int winter) {
    // The load is U times area times the convolved difference, before WinterClamp applies the
    // winter setting; for example, U 0.5, area 10 and sum 8 give 40.
    return WinterClamp(in.dU * in.dArea * sum, winter);
}

double WallRowLoad(const CLoadTableView& t, const CWallRowInputs& in, const double etd[24], int comp,
                   int hour) {
    return WallRowLoadOf(in, ConvolveComponent(t, comp, etd, hour), t.nWinter);
}

double GlassRowLoad(const CLoadTableView& t, const CGlassRowInputs& in, double roomDb, double u,
                    int month, int hour) {
    double irradiation = 0.0;
    // Only a row with an orientation gets solar gain: a shade ratio from the two sun-angle
    // tangents and the window, then the irradiation. Conduction uses that hour's outdoor
    // temperature for every row.
    if (in.nOrient >= 0) {
        const int o = in.nOrient;
        double shaded = CShading().GetShadeRatio(0, SunAt(*t.tanA, o, hour, month),
                                                 SunAt(*t.tanB, o, hour, month), in.window);
        irradiation = GlassIrradiation(SunAt(*t.glass, o, hour, month), shaded,
                                       SunAt(*t.direct, o, hour, month), SunAt(*t.diffuse, o, hour, month));
    }
    double solar = GlassSolarGain(in.dArea, in.dGf, irradiation, t.nWinter);
    double conduction = GlassConduction(in.dArea, u, (*t.oaTemp)[hour - 1][month - 1], roomDb, t.nWinter);
    return conduction + solar;
}

void CalcLightLoad(const CAirconData& room, const CLoadPeriod& period, CResultData& result) {
    const COtherData& other = room.m_OtherData;
    double area = platform::LeadingDecimal(room.m_strArea);
    // Only hours inside the period are written; the other hours keep whatever the result already
    // held.
    for (int h = period.nStartHour; h <= period.nEndHour; ++h)
        result.m_dLight[h - 1] =
            LightHeat(area, other.m_dLightWatt, PatternFactor(other.m_nLightMode, other.m_nLightPattern, h));
}

void CalcPeopleLoad(const CAirconData& room, const CLoadPeriod& period, CResultData& result,
                    double* sensible, double* latent) {
    const COtherData& other = room.m_OtherData;
    *sensible = other.m_dPersonSensible;
    *latent = other.m_dPersonLatent;
    if (other.m_nActivity != -1) {
        PersonHeat heat = COtherDlgTables::GetPersonHeat(other.m_nActivity, platform::LeadingDecimal(room.m_strRoomDb));
        *sensible = heat.dSensible;
        *latent = heat.dLatent;
    }
    for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
        double factor = PatternFactor(other.m_nPeopleMode, other.m_nPeoplePattern, h);
        result.m_dPeopleSensible[h - 1] = PeopleHeat(other.m_nPersons, *sensible, factor);
        result.m_dPeopleLatent[h - 1] = PeopleHeat(other.m_nPersons, *latent, factor);
    }
}

void CalcPeopleLoad(CAirconData& room, const CLoadPeriod& period, CResultData& result) {
    COtherData& other = room.m_OtherData;
    // This overload writes the heats back into the room itself.
    CalcPeopleLoad(room, period, result, &other.m_dPersonSensible, &other.m_dPersonLatent);
}

void CalcMachineLoad(const CAirconData& room, const CLoadPeriod& period, CResultData& result) {
    const COtherData& other = room.m_OtherData;
    for (int h = period.nStartHour; h <= period.nEndHour; ++h)
        result.m_dMachine[h - 1] = MachineHeat(other.m_dDiversity, other.m_dMachineKw,
                                               PatternFactor(other.m_nMachineMode, other.m_nMachinePattern, h));
}

void InfiltrationLoads(const CRoomAir& air, double quantity, const CLoadPeriod& p, CResultData& result) {
    const CHyxmathApp hx;
    // Each month of the period, and each hour within the period, takes the air change of that hour
    // and month times the quantity.
    ForEachPeriodMonth(p, [&](int month) {
        for (int h = p.nStartHour; h <= p.nEndHour; ++h) {
            CAirLoad in = AirLoadOf(hx, air.change[h - 1][month - 1], quantity);
            result.m_dInfiltSensible[h - 1][month - 1] = in.dSensible;
            result.m_dInfiltLatent[h - 1][month - 1] = in.dLatent;
        }
    });
}

CAirLoad OutdoorAirLoad(const CHyxmathApp& hx, const CRoomAir& air, double quantity, int hour, int month) {
    // A zero quantity returns an empty load without reading the air table.
    return quantity == 0 ? CAirLoad() : AirLoadOf(hx, air.change[hour - 1][month - 1], quantity);
}

void OutdoorAirLoads(const CRoomAir& air, double quantity, const CLoadPeriod& p, CResultData& result) {
    const CHyxmathApp hx;
    ForEachPeriodMonth(p, [&](int month) {
        for (int h = p.nStartHour; h <= p.nEndHour; ++h) {
            CAirLoad oa = OutdoorAirLoad(hx, air, quantity, h, month);
            result.m_dOaSensible[h - 1][month - 1] = oa.dSensible;
            result.m_dOaLatent[h - 1][month - 1] = oa.dLatent;
        }
    });
}

void InternalLoads(const CRoomAir& air, const CAirconData& room, const CLoadPeriod& p, CResultData& result,
                   double* sensible, double* latent) {
    // Each part writes its own arrays of the result, so their order does not change the figures.
    CalcLightLoad(room, p, result);
    CalcPeopleLoad(room, p, result, sensible, latent);
    CalcMachineLoad(room, p, result);
    InfiltrationLoads(air, room.m_OtherData.m_dInfiltration, p, result);
    OutdoorAirLoads(air, room.m_OtherData.m_dOaTotal, p, result);
}

CRoomRows::CRoomRows(const CAirconData& room, const CWallCompArray& components) {
    dRoomDb = platform::LeadingDecimal(room.m_strRoomDb);
    dGlassU = CGlassDlgTables::GetGlassU(room.m_nGlassType);
    walls.reserve(room.m_WallArray.GetSize());
    for (int w = 0; w < room.m_WallArray.GetSize(); ++w) {
        const CWallData& row = room.m_WallArray[w];
        // A wall whose type code is not registered clears bAllFound but is still kept, and it
        // contributes zero load.
        Wall r{ReadWallRow(row), FindComponent(components, row.m_strType)};
        if (r.comp < 0) bAllFound = false;
        walls.push_back(r);
    }
    windows.reserve(room.m_GlassArray.GetSize());
    for (int g = 0; g < room.m_GlassArray.GetSize(); ++g) windows.push_back(ReadGlassRow(room.m_GlassArray[g]));
}

void MonthWalls(const CLoadTableView& t, const CRoomRows& rows, const CLoadSettings& s, int month,
                CResultData& result) {
    const CLoadPeriod& p = s.period;
    double walls[24] = {};
    for (const CRoomRows::Wall& row : rows.walls) {
        // Each wall's 24 differences are computed and convolved once per month, and only the
        // period's hours are added. A period whose start hour is after its end hour writes
        // nothing.
        double etd[24], sums[24];
        WallEtd(t, row.in, month, rows.dRoomDb, s.dAbsorptance, s.dAlphaO, etd);
        ConvolveComponentDay(t, row.comp, etd, sums);
        for (int h = p.nStartHour; h <= p.nEndHour; ++h) walls[h - 1] += WallRowLoadOf(row.in, sums[h - 1], t.nWinter);
    }
    for (int h = p.nStartHour; h <= p.nEndHour; ++h) result.m_dWall[h - 1][month - 1] = walls[h - 1];
}

void MonthWindows(const CLoadTableView& t, const CRoomRows& rows, const CLoadPeriod& p, int month,
                  CResultData& result) {
    double windows[24] = {};
    for (const CGlassRowInputs& in : rows.windows)
        for (int h = p.nStartHour; h <= p.nEndHour; ++h)
            windows[h - 1] += GlassRowLoad(t, in, rows.dRoomDb, rows.dGlassU, month, h);
    // Window totals are floored hour by hour (123.9 becomes 123); wall totals are not.
    for (int h = p.nStartHour; h <= p.nEndHour; ++h) result.m_dGlass[h - 1][month - 1] = std::floor(windows[h - 1]);
}

void MonthLoad(const CLoadTableView& t, const CRoomRows& rows, const CLoadSettings& s, int month,
               CResultData& result) {
    MonthWalls(t, rows, s, month, result);
    MonthWindows(t, rows, s.period, month, result);
}

namespace {

constexpr double kDegree = units::kRadiansPerDegree;

CWallPeakRow WallAtPeak(const CLoadTableView& t, const CRoomRows& rows, const CRoomRows::Wall& row,
                        const CLoadSettings& s, int hour, int month) {
    double etd[24];
    // Recomputes the wall's differences for the peak month but convolves only the peak hour; dEtd
    // keeps that convolved difference.
    WallEtd(t, row.in, month, rows.dRoomDb, s.dAbsorptance, s.dAlphaO, etd);
    CWallPeakRow peak;
    peak.dEtd = ConvolveComponent(t, row.comp, etd, hour);
    peak.dLoad = WallRowLoadOf(row.in, peak.dEtd, t.nWinter);
    return peak;
}

CGlassPeakRow GlassAtPeak(const CLoadTableView& t, const CRoomRows& rows, const CGlassRowInputs& in, int hour,
                          int month) {
    CGlassPeakRow peak;
    const int o = in.nOrient;
    // A window counts as sunlit only when the glass table is positive at that hour. The angle is
    // the acos of the incidence cosine, in degrees, so a cosine of 0.5 gives 60.
    if (o >= 0 && (*t.glass)[o][hour - 1][month - 1] > 0) {
        peak.bSunlit = true;
        peak.dShade = CShading().GetShadeRatio(0, (*t.tanA)[o][hour - 1][month - 1], (*t.tanB)[o][hour - 1][month - 1],
                                               in.window);
        peak.dAngle = std::acos((*t.cosi)[o][hour - 1][month - 1]) / kDegree;
    }
    peak.dGain = GlassRowLoad(t, in, rows.dRoomDb, rows.dGlassU, month, hour);
    return peak;
}

}  // namespace

void PeakRows(const CLoadTableView& t, const CRoomRows& rows, const CLoadSettings& s, CResultData& result) {
    const int h = result.m_nPeakHour, m = result.m_nPeakMonth;
    const bool known = h >= 1 && h <= 24 && m >= 1 && m <= 12;
    result.m_dGlassU = rows.dGlassU;
    result.m_WallPeak.assign(rows.walls.size(), CWallPeakRow());
    result.m_GlassPeak.assign(rows.windows.size(), CGlassPeakRow());
    // With a peak outside 1..24 hours or 1..12 months, every row stays at its default, but the
    // arrays still get one entry per wall and per window.
    if (!known) return;
    for (size_t w = 0; w < rows.walls.size(); ++w) result.m_WallPeak[w] = WallAtPeak(t, rows, rows.walls[w], s, h, m);
    for (size_t g = 0; g < rows.windows.size(); ++g) result.m_GlassPeak[g] = GlassAtPeak(t, rows, rows.windows[g], h, m);
}

}  // namespace loadcalc

namespace {

using namespace loadcalc;

void FinishResult(const CAirconData& room, const CLoadPeriod& period, CResultData& result) {
    result.m_nStartMonth = period.nStartMonth;
    result.m_nEndMonth = period.nEndMonth;
    result.m_nStartHour = period.nStartHour;
    result.m_nEndHour = period.nEndHour;
    result.m_strFloor = room.m_strFloor;
    result.m_strRoom = room.m_strRoom;
    // This must run after every hourly load is in the result, because the peak and the minimum are
    // searched over those loads.
    CMonthHour peak = FindMaxLoad(result, period);
    CMonthHour low = FindMinLoad(result, period);
    result.m_nPeakMonth = peak.nMonth;
    result.m_nPeakHour = peak.nHour;
    result.m_nMinMonth = low.nMonth;
    result.m_nMinHour = low.nHour;
    result.m_nStatus = 1;
}

}  // namespace

void RunRoomLoadJob(const CRoomLoadJob& job, CRoomLoadOutcome& out) {
    const CAirconData& room = *job.room;
    CResultData& result = *out.result;
    // When a month's temperatures were not read, nFailedPass takes that month's pass number.
    // Months before it keep their loads, but no internal loads, peak or status are written.
    out.nFailedPass = -1;
    out.dPersonSensible = room.m_OtherData.m_dPersonSensible;
    out.dPersonLatent = room.m_OtherData.m_dPersonLatent;
    const CLoadSettings& s = job.settings;
    const CLoadPeriod& p = s.period;
    const loadcalc::CRoomRows rows(room, *job.components);
    const CLoadTableView view = ViewOf(*job.sun, job.outdoor->temp, *job.components, job.nWinter);
    bool computed = false;
    // Returning false from the callback stops the months; true goes on to the next one.
    ForEachPeriodMonth(p, [&](int month, int pass) {
        if (job.outdoor->tempRead[month - 1] != MonthRead::ok) {
            out.nFailedPass = pass;
            return false;
        }
        computed = true;
        MonthLoad(view, rows, s, month, result);
        return true;
    });
    if (computed) {
        // These flags are set only once a month was computed. A room without walls counts its
        // types as found. The glass U is reported only when there are windows and the hour range
        // is not empty.
        out.bWallTypesFound = rows.walls.empty() || rows.bAllFound;
        out.bGlassUSet = !rows.windows.empty() && p.nStartHour <= p.nEndHour;
        out.dGlassU = rows.dGlassU;
    }
    if (out.nFailedPass >= 0) return;
    InternalLoads(*job.air, room, p, result, &out.dPersonSensible, &out.dPersonLatent);
    FinishResult(room, p, result);
    PeakRows(view, rows, s, result);
}
