#include "LoadPeriod.h"

int PassMonth(int pass, const CLoadPeriod& period) {
    return ((period.nStartMonth - 1 + pass) % 12) + 1;
}

CLoadPeriod GetMonthSpan(int pass, const CLoadPeriod& period) {
    CLoadPeriod span;
    if (period.nStartMonth <= period.nEndMonth) {
        span.nStartMonth = period.nStartMonth;
        span.nEndMonth = period.nEndMonth;
    } else if ((period.nStartMonth + pass - 1) / 12 == 0) {
        span.nStartMonth = period.nStartMonth;
        span.nEndMonth = 12;
    } else {
        span.nStartMonth = 1;
        span.nEndMonth = period.nEndMonth;
    }
    return span;
}

bool PassComputes(int pass, const CLoadPeriod& period) {
    int month = PassMonth(pass, period);
    CLoadPeriod span = GetMonthSpan(pass, period);
    return span.nStartMonth <= month && month <= span.nEndMonth;
}
