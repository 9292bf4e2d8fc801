#pragma once
// Display conversions of the report pages: loads are held in kcal/h.
#include "CCheckData.h"
#include "CString.h"

namespace report {

constexpr double kWattPerKcal = 1.162790698;
constexpr double kKcalPerKw = 860.0;
constexpr double kKcalPerTon = 3024.0;

// 1 for kcal/h (unit 0), the watt factor for any other selection.
inline double UnitFactor(int unit) { return unit == 0 ? 1.0 : kWattPerKcal; }

// value with thousands commas and the given fraction digits (cut, not rounded).
inline CString Nci(int digits, double value) { return CCheckData().nci(digits, value); }

// printf into a new text.
CString Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace report
