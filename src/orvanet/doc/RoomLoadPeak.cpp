#include "RoomLoadPeak.h"

#include "LoadComponentTable.h"

double RoomTotalLoad(const CResultData& r, int hour, int month) {
    return WalkLoadComponents(r, hour - 1, month - 1, [](const CLoadComponent&, double) {});
}

double RoomSensibleLoad(const CResultData& r, int hour, int month) {
    int h = hour - 1, m = month - 1;
    return r.m_dGlass[h][m] + r.m_dWall[h][m] + r.m_dLight[h] + r.m_dPeopleSensible[h] +
           r.m_dMachine[h] + r.m_dInfiltSensible[h][m];
}

namespace {

// better(candidate, best) decides whether the candidate takes the place of the best so far.
template <class Better>
CMonthHour FindExtreme(const CResultData& result, const CLoadPeriod& period, Better better) {
    double best = RoomTotalLoad(result, period.nStartHour, period.nStartMonth);
    CMonthHour at{period.nStartMonth, period.nStartHour};
    loadcalc::ForEachPeriodMonth(period, [&](int month) {
        for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
            double total = RoomTotalLoad(result, h, month);
            if (better(total, best)) {
                best = total;
                at = CMonthHour{month, h};
            }
        }
    });
    return at;
}

}  // namespace

CMonthHour FindMaxLoad(const CResultData& result, const CLoadPeriod& period) {
    return FindExtreme(result, period, [](double total, double best) { return total >= best; });
}

CMonthHour FindMinLoad(const CResultData& result, const CLoadPeriod& period) {
    return FindExtreme(result, period, [](double total, double best) { return best >= total; });
}
