#include "BuildingTotal.h"

#include <algorithm>
#include <cmath>
#include <execution>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// The included rooms' sums at one hour and month, unrounded: by column of the sheet, and the
// building's load as the sum of the rooms' totals, so a building of one room is that room.
struct CBuildingCell {
    double column[kBuildingColumnCount] = {};
    double load = 0;
};

// Adds room r to the sums at (h, m) when it is included; each column gets the room's part at once.
void AddRoom(CBuildingCell& c, const CResultData& r, int h, int m) {
    if (r.m_nStatus != 1) return;
    double part[kBuildingColumnCount] = {};
    c.load += WalkLoadComponents(r, h, m, [&](const CLoadComponent& k, double v) {
        part[static_cast<std::size_t>(k.column)] += v;
    });
    for (std::size_t i = 0; i < kBuildingColumnCount; ++i) c.column[i] += part[i];
}

CBuildingCell SumCell(const CResultArray& results, int count, int h, int m) {
    CBuildingCell c;
    for (int i = 0; i < count && i < results.GetSize(); ++i) AddRoom(c, results[i], h, m);
    return c;
}

// Writes the building tables at (h, m) and returns the building's load there.
double StoreCell(COrvanetDocData& doc, const CBuildingCell& c, int h, int m) {
    for (std::size_t i = 0; i < kBuildingColumnCount; ++i) {
        const CBuildingColumnTable& column = kBuildingColumns[i];
        column.table.At(doc, h, m) = column.bFloored ? std::floor(c.column[i]) : c.column[i];
    }
    return c.load;
}

// The sums of the start and of every hour and month of the period (a valid one). Each hour is
// one task, which goes through the rooms once and adds each room to the hour's months, so every
// sum still adds the rooms in room order.
struct CBuildingCells {
    CBuildingCell cell[24][12];

    CBuildingCells(const CResultArray& results, int count, const CLoadPeriod& period, bool parallel) {
        bool needed[24][12] = {};
        needed[period.nStartHour - 1][period.nStartMonth - 1] = true;
        loadcalc::ForEachPeriodMonth(period, [&](int month) {
            for (int h = period.nStartHour; h <= period.nEndHour; ++h) needed[h - 1][month - 1] = true;
        });
        std::vector<int> hours;
        for (int h = 0; h < 24; ++h)
            if (std::find(std::begin(needed[h]), std::end(needed[h]), true) != std::end(needed[h])) hours.push_back(h);
        auto sum = [&](int h) { SumHour(results, count, h, needed[h]); };
        if (parallel) std::for_each(std::execution::par, hours.begin(), hours.end(), sum);
        else std::for_each(hours.begin(), hours.end(), sum);
    }

    void SumHour(const CResultArray& results, int count, int h, const bool (&months)[12]) {
        for (int i = 0; i < count && i < results.GetSize(); ++i)
            for (int m = 0; m < 12; ++m)
                if (months[m]) AddRoom(cell[h][m], results[i], h, m);
    }
};

}  // namespace

double SumBuildingLoadAt(COrvanetDocData& doc, const CResultArray& results, int count, int hour, int month) {
    return StoreCell(doc, SumCell(results, count, hour - 1, month - 1), hour - 1, month - 1);
}

void ResetBuildingTotal(COrvanetDocData& doc) {
    doc.m_nTotalStartHour = doc.m_nTotalEndHour = 0;
    doc.m_dEquipOaDb = doc.m_dEquipOaWb = 0.0;
    doc.m_nTotalPeakMonth = doc.m_nTotalPeakHour = 0;
    doc.m_nTotalMinMonth = doc.m_nTotalMinHour = 0;
    for (const CBuildingColumnTable& column : kBuildingColumns)
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 12; ++m) column.table.At(doc, h, m) = 0.0;
}

namespace {
bool ValidPeriod(const CLoadPeriod& p) {
    auto in = [](int v, int hi) { return v >= 1 && v <= hi; };
    return in(p.nStartHour, 24) && in(p.nEndHour, 24) && in(p.nStartMonth, 12) && in(p.nEndMonth, 12);
}
}  // namespace

void CalcBuildingTotal(COrvanetDocData& doc, const CResultArray& results, int count, const CLoadPeriod& period,
                       bool parallel) {
    ResetBuildingTotal(doc);
    // Hours and months outside the tables would be read out of bounds; such a period has no total.
    if (!ValidPeriod(period)) return;
    const auto cells = std::make_unique<CBuildingCells>(results, count, period, parallel);
    auto at = [&](int hour, int month) {
        return StoreCell(doc, cells->cell[hour - 1][month - 1], hour - 1, month - 1);
    };
    double best = at(period.nStartHour, period.nStartMonth);
    double low = best;
    doc.m_nTotalPeakHour = doc.m_nTotalMinHour = period.nStartHour;
    doc.m_nTotalPeakMonth = doc.m_nTotalMinMonth = period.nStartMonth;
    loadcalc::ForEachPeriodMonth(period, [&](int month) {
        for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
            const double v = at(h, month);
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
    });
    if (doc.m_bYearMinimum == 1) return;
    for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
        const double v = at(h, doc.m_nTotalPeakMonth);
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
