#pragma once
// Totals of a room's result and the hours of its largest and smallest load.
#include "CResultData.h"
#include "LoadPeriod.h"

// Sum of the ten load tables at hour h and month m (both from 1).
double RoomTotalLoad(const CResultData& result, int hour, int month);

// The room's sensible load at (h, m): walls, windows, lighting, people sensible, machines and
// infiltration sensible.
double RoomSensibleLoad(const CResultData& result, int hour, int month);

// Month and hour of the largest total over the operating period, scanned in pass order and
// ascending hours; ties go to the last hour met.
CMonthHour FindMaxLoad(const CResultData& result, const CLoadPeriod& period);
// The same for the smallest total.
CMonthHour FindMinLoad(const CResultData& result, const CLoadPeriod& period);
