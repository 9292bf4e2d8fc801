#pragma once
// The operating period of a room calculation and the order in which its months are visited.
#include <type_traits>

// Start hour, end hour (1 to 24), start month, end month (1 to 12), in this order. The start
// month may lie after the end month: the period then runs over the year end.
struct CLoadPeriod {
    int nStartHour = 0;
    int nEndHour = 0;
    int nStartMonth = 0;
    int nEndMonth = 0;
};

// Month and hour of a load peak or minimum.
struct CMonthHour {
    int nMonth = 0;
    int nHour = 0;
};

// The month that pass i (0 to 11) looks at: the start month first, in calendar order.
int PassMonth(int pass, const CLoadPeriod& period);

// The span of months that pass i may compute, as first and last month in the last two members
// (the hours are 0).
CLoadPeriod GetMonthSpan(int pass, const CLoadPeriod& period);

// The months of a building that holds rooms of the given periods, as start and end month in the
// last two members (the hours are 0). Without a period over the year end this is the earliest
// start to the latest end month; with one, the span runs over the year end and leaves out the
// longest run of months no room uses (the earliest such run when two are equally long), and
// months outside 1 to 12 are not counted. Without any period the span is 12 to 1.
CLoadPeriod BuildingMonthSpan(const CLoadPeriod* periods, int count);

// True when pass i computes its month.
bool PassComputes(int pass, const CLoadPeriod& period);

namespace loadcalc {

namespace detail {

// fn(month, pass) or fn(month); true unless fn returns false.
template <class Fn>
bool VisitMonth(Fn& fn, int month, int pass) {
    if constexpr (std::is_invocable_v<Fn&, int, int>) {
        if constexpr (std::is_void_v<std::invoke_result_t<Fn&, int, int>>) fn(month, pass);
        else return fn(month, pass);
    } else {
        if constexpr (std::is_void_v<std::invoke_result_t<Fn&, int>>) fn(month);
        else return fn(month);
    }
    return true;
}

struct NoPassStep {
    void operator()(int) const {}
};

}  // namespace detail

// Calls fn(month) or fn(month, pass) for the months of the period in pass order, and
// afterPass(pass) after every pass, whether it computes a month or not. A fn that returns false
// stops the walk there, before that pass's afterPass; the result is then false.
template <class Fn, class AfterPass = detail::NoPassStep>
bool ForEachPeriodMonth(const CLoadPeriod& period, Fn fn, AfterPass afterPass = {}) {
    for (int pass = 0; pass < 12; ++pass) {
        if (PassComputes(pass, period) && !detail::VisitMonth(fn, PassMonth(pass, period), pass)) return false;
        afterPass(pass);
    }
    return true;
}

}  // namespace loadcalc
