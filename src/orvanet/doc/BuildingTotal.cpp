#include "BuildingTotal.h"

#include <cmath>
#include <cstring>

double SumBuildingLoadAt(COrvanetDocData& doc, const CResultArray& results, int count, int hour, int month) {
    const int h = hour - 1, m = month - 1;
    double skin = 0, light = 0, peopleSensible = 0, peopleLatent = 0, machine = 0, infilt = 0, oa = 0;
    for (int i = 0; i < count && i < results.GetSize(); ++i) {
        const CResultData& r = results[i];
        if (r.m_nStatus != 1) continue;
        skin += r.m_dGlass[h][m] + r.m_dWall[h][m];
        light += r.m_dLight[h];
        peopleSensible += r.m_dPeopleSensible[h];
        peopleLatent += r.m_dPeopleLatent[h];
        machine += r.m_dMachine[h];
        infilt += r.m_dInfiltSensible[h][m] + r.m_dInfiltLatent[h][m];
        oa += r.m_dOaSensible[h][m] + r.m_dOaLatent[h][m];
    }
    doc.m_dTotalSkin[h][m] = skin;
    doc.m_dTotalLight[h] = light;
    doc.m_dTotalPeopleSensible[h] = peopleSensible;
    doc.m_dTotalPeopleLatent[h] = peopleLatent;
    doc.m_dTotalMachine[h] = machine;
    doc.m_dTotalInfilt[h][m] = std::floor(infilt);
    doc.m_dTotalOa[h][m] = std::floor(oa);
    return skin + light + peopleSensible + peopleLatent + machine + infilt + oa;
}

void ResetBuildingTotal(COrvanetDocData& doc) {
    doc.m_nTotalStartHour = doc.m_nTotalEndHour = 0;
    doc.m_dEquipOaDb = doc.m_dEquipOaWb = 0.0;
    doc.m_nTotalPeakMonth = doc.m_nTotalPeakHour = 0;
    doc.m_nTotalMinMonth = doc.m_nTotalMinHour = 0;
    std::memset(doc.m_dTotalSkin, 0, sizeof doc.m_dTotalSkin);
    std::memset(doc.m_dTotalLight, 0, sizeof doc.m_dTotalLight);
    std::memset(doc.m_dTotalPeopleSensible, 0, sizeof doc.m_dTotalPeopleSensible);
    std::memset(doc.m_dTotalPeopleLatent, 0, sizeof doc.m_dTotalPeopleLatent);
    std::memset(doc.m_dTotalMachine, 0, sizeof doc.m_dTotalMachine);
    std::memset(doc.m_dTotalInfilt, 0, sizeof doc.m_dTotalInfilt);
    std::memset(doc.m_dTotalOa, 0, sizeof doc.m_dTotalOa);
}

namespace {
bool ValidPeriod(const CLoadPeriod& p) {
    auto in = [](int v, int hi) { return v >= 1 && v <= hi; };
    return in(p.nStartHour, 24) && in(p.nEndHour, 24) && in(p.nStartMonth, 12) && in(p.nEndMonth, 12);
}
}  // namespace

void CalcBuildingTotal(COrvanetDocData& doc, const CResultArray& results, int count, const CLoadPeriod& period) {
    ResetBuildingTotal(doc);
    // Hours and months outside the tables would be read out of bounds; such a period has no total.
    if (!ValidPeriod(period)) return;
    double best = SumBuildingLoadAt(doc, results, count, period.nStartHour, period.nStartMonth);
    double low = best;
    doc.m_nTotalPeakHour = doc.m_nTotalMinHour = period.nStartHour;
    doc.m_nTotalPeakMonth = doc.m_nTotalMinMonth = period.nStartMonth;
    for (int pass = 0; pass < 12; ++pass) {
        if (!PassComputes(pass, period)) continue;
        const int month = PassMonth(pass, period);
        for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
            const double v = SumBuildingLoadAt(doc, results, count, h, month);
            if (v > best) {
                best = v;
                doc.m_nTotalPeakHour = h;
                doc.m_nTotalPeakMonth = month;
            }
            if (doc.m_bYearMinimum == 1 && v < low) {
                low = v;
                doc.m_nTotalMinHour = h;
                doc.m_nTotalMinMonth = month;
            }
        }
    }
    if (doc.m_bYearMinimum == 1) return;
    for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
        const double v = SumBuildingLoadAt(doc, results, count, h, doc.m_nTotalPeakMonth);
        if (h == period.nStartHour || v <= low) {
            low = v;
            doc.m_nTotalMinHour = h;
            doc.m_nTotalMinMonth = doc.m_nTotalPeakMonth;
        }
    }
}

bool AnyResultIncluded(const CResultArray& results) {
    for (int i = 0; i < results.GetSize(); ++i)
        if (results[i].m_nStatus == 1) return true;
    return false;
}
