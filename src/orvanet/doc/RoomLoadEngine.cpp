#include "RoomLoadEngine.h"

#include <cmath>
#include <cstdlib>

#include "CShading.h"
#include "DecimalNumber.h"
#include "GlassDlgTables.h"
#include "OtherDlgTables.h"
#include "RoomLoadPeak.h"

namespace loadcalc {

namespace {
// A row whose orientation is none of the nine codes has no sun.
double SunAt(const SunTable& table, int orient, int hour, int month) {
    return orient < 0 ? 0.0 : table[orient][hour - 1][month - 1];
}
}  // namespace

CLoadTableView ViewOf(const CSunTables& sun, const HourMonthTable& oaTemp,
                      const CWallCompArray& components, int winter) {
    CLoadTableView v;
    v.direct = &sun.direct;
    v.diffuse = &sun.diffuse;
    v.glass = &sun.glass;
    v.tanA = &sun.tanA;
    v.tanB = &sun.tanB;
    v.oaTemp = &oaTemp;
    v.components = &components;
    v.nWinter = winter;
    return v;
}

int FindComponent(const CWallCompArray& components, const CString& code) {
    for (int i = 0; i < components.GetSize(); ++i)
        if (components[i].m_strCode == code) return i;
    return -1;
}

void SolAirEtd(const CLoadTableView& t, int month, int orient, double roomDb, double a, double alphaO,
               double etd[24]) {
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
    case EtdKind::Fixed:
        for (int j = 0; j < 24; ++j) etd[j] = in.dFixedEtd;
        break;
    }
}

double ConvolveComponent(const CLoadTableView& t, int comp, const double etd[24], int hour) {
    return comp < 0 ? 0.0 : Convolve((*t.components)[comp].m_dFactor, etd, hour);
}

void ConvolveComponentDay(const CLoadTableView& t, int comp, const double etd[24], double sums[24]) {
    if (comp >= 0) {
        ConvolveDay((*t.components)[comp].m_dFactor, etd, sums);
        return;
    }
    for (int h = 0; h < 24; ++h) sums[h] = 0.0;
}

double WallRowLoadOf(const CWallRowInputs& in, double sum, int winter) {
    return WinterClamp(in.dU * in.dArea * sum, winter);
}

double WallRowLoad(const CLoadTableView& t, const CWallRowInputs& in, const double etd[24], int comp,
                   int hour) {
    return WallRowLoadOf(in, ConvolveComponent(t, comp, etd, hour), t.nWinter);
}

double GlassRowLoad(const CLoadTableView& t, const CGlassRowInputs& in, double roomDb, double u,
                    int month, int hour) {
    double irradiation = 0.0;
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
    for (int h = period.nStartHour; h <= period.nEndHour; ++h)
        result.m_dLight[h - 1] =
            area * other.m_dLightWatt * PatternFactor(other.m_nLightMode, other.m_nLightPattern, h) * kWattToKcal;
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
        result.m_dPeopleSensible[h - 1] = other.m_nPersons * *sensible * factor;
        result.m_dPeopleLatent[h - 1] = other.m_nPersons * *latent * factor;
    }
}

void CalcPeopleLoad(CAirconData& room, const CLoadPeriod& period, CResultData& result) {
    COtherData& other = room.m_OtherData;
    CalcPeopleLoad(room, period, result, &other.m_dPersonSensible, &other.m_dPersonLatent);
}

void CalcMachineLoad(const CAirconData& room, const CLoadPeriod& period, CResultData& result) {
    const COtherData& other = room.m_OtherData;
    for (int h = period.nStartHour; h <= period.nEndHour; ++h)
        result.m_dMachine[h - 1] = std::floor(other.m_dDiversity / 100 * other.m_dMachineKw * kKwToKcal *
                                              PatternFactor(other.m_nMachineMode, other.m_nMachinePattern, h));
}

CRoomRows::CRoomRows(const CAirconData& room, const CWallCompArray& components) {
    dRoomDb = platform::LeadingDecimal(room.m_strRoomDb);
    dGlassU = CGlassDlgTables::GetGlassU(room.m_nGlassType);
    walls.reserve(room.m_WallArray.GetSize());
    for (int w = 0; w < room.m_WallArray.GetSize(); ++w) {
        const CWallData& row = room.m_WallArray[w];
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
    for (int h = p.nStartHour; h <= p.nEndHour; ++h) result.m_dGlass[h - 1][month - 1] = std::floor(windows[h - 1]);
}

}  // namespace loadcalc

namespace {

using namespace loadcalc;

// Infiltration with the room's infiltration and outdoor air with its outdoor-air quantity;
// the enthalpy changes of an hour serve both.
void AirLoads(const CRoomAir& air, const CAirconData& room, const CLoadPeriod& p, CResultData& result) {
    const CHyxmathApp hx;
    const double infiltration = room.m_OtherData.m_dInfiltration;
    const double outdoor = room.m_OtherData.m_dOaTotal;
    ForEachPeriodMonth(p, [&](int month) {
        for (int h = p.nStartHour; h <= p.nEndHour; ++h) {
            const CAirLoad& change = air.change[h - 1][month - 1];
            CAirLoad in = AirLoadOf(hx, change, infiltration);
            result.m_dInfiltSensible[h - 1][month - 1] = in.dSensible;
            result.m_dInfiltLatent[h - 1][month - 1] = in.dLatent;
        }
    });
    ForEachPeriodMonth(p, [&](int month) {
        for (int h = p.nStartHour; h <= p.nEndHour; ++h) {
            CAirLoad oa = outdoor == 0 ? CAirLoad() : AirLoadOf(hx, air.change[h - 1][month - 1], outdoor);
            result.m_dOaSensible[h - 1][month - 1] = oa.dSensible;
            result.m_dOaLatent[h - 1][month - 1] = oa.dLatent;
        }
    });
}

void FinishResult(const CAirconData& room, const CLoadPeriod& period, CResultData& result) {
    result.m_nStartMonth = period.nStartMonth;
    result.m_nEndMonth = period.nEndMonth;
    result.m_nStartHour = period.nStartHour;
    result.m_nEndHour = period.nEndHour;
    result.m_strFloor = room.m_strFloor;
    result.m_strRoom = room.m_strRoom;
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
    out.nFailedPass = -1;
    out.dPersonSensible = room.m_OtherData.m_dPersonSensible;
    out.dPersonLatent = room.m_OtherData.m_dPersonLatent;
    const CLoadSettings& s = job.settings;
    const CLoadPeriod& p = s.period;
    const loadcalc::CRoomRows rows(room, *job.components);
    const CLoadTableView view = ViewOf(*job.sun, job.outdoor->temp, *job.components, job.nWinter);
    bool computed = false;
    for (int pass = 0; pass < 12; ++pass) {
        if (!PassComputes(pass, p)) continue;
        const int month = PassMonth(pass, p);
        if (job.outdoor->tempRead[month - 1] != MonthRead::ok) {
            out.nFailedPass = pass;
            break;
        }
        computed = true;
        MonthWalls(view, rows, s, month, result);
        MonthWindows(view, rows, p, month, result);
    }
    if (computed) {
        out.bWallTypesFound = rows.walls.empty() || rows.bAllFound;
        out.bGlassUSet = !rows.windows.empty() && p.nStartHour <= p.nEndHour;
        out.dGlassU = rows.dGlassU;
    }
    if (out.nFailedPass >= 0) return;
    CalcLightLoad(room, p, result);
    CalcPeopleLoad(room, p, result, &out.dPersonSensible, &out.dPersonLatent);
    CalcMachineLoad(room, p, result);
    AirLoads(*job.air, room, p, result);
    FinishResult(room, p, result);
}
