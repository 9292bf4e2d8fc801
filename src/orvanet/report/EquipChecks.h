#pragma once
// The two checks of a kept air-handling-unit result that the unit page reports.
#include "AutoCalRecords.h"

// Coil air volume over total capacity: 1 below 0.14, 2 above 0.25, else 0.
int CheckFlowHeatRatio(const CAutoCal_Ret& result);
// Coil air volume: 1 below 1200 m3/h, 2 above 32400 m3/h, else 0.
int CheckAirVolume(const CAutoCal_Ret& result);
