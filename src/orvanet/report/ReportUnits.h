#pragma once
// Display conversions of the report pages: loads are held in kcal/h.
#include "CCheckData.h"
#include "CString.h"
#include "LoadUnits.h"

namespace report {

using loadcalc::kWattPerKcal;
using loadcalc::UnitFactor;
constexpr double kKcalPerKw = loadcalc::kKwToKcal;
constexpr double kKcalPerTon = 3024.0;

// value with thousands commas and the given fraction digits (cut, not rounded).
inline CString Nci(int digits, double value) { return CCheckData().nci(digits, value); }

// The value without the noise a unit conversion leaves in its last digits (kept to twelve
// significant digits), so that a cut to whole numbers shows 75 W held as 64.5 kcal/h as 75, not 74.
double Clean(double value);

// A cut number of a converted value: Nci of the cleaned value.
inline CString CleanNci(int digits, double value) { return Nci(digits, Clean(value)); }

// printf into a new text.
CString Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace report
