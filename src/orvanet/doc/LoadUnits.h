#pragma once
// The units of the load calculation, one definition each. The engine counts heat in kcal/h; the
// pages and dialogs show kcal/h or W by the project's unit selection.
#include "AirDensity.h"
#include "HeatUnits.h"
#include "UnitConversions.h"

namespace loadcalc {

// The method's conversions into kcal/h: 1 W = 0.86 kcal/h, 1 kW = 860 kcal/h.
constexpr double kWattToKcal = 0.86;
constexpr double kKwToKcal = hyxmath::kKcalPerKw;

// kcal/h to W for display, the set's one conversion. It is not the exact inverse of kWattToKcal,
// and stored results depend on both as they stand.
constexpr double kWattPerKcal = units::kWattPerKcal;

// Atmospheric pressure of every psychrometric state of the calculation, hPa.
constexpr double kPressure = units::kStandardPressure;

using hyxmath::kAirDensity;

// Conduction through a window as the method takes it: the glass covers 0.9 of the window's area
// and the frame the rest, with a frame U of 2.455 kcal/m2h°C; the outdoor temperature is taken
// 0.5031 °C lower for both.
constexpr double kGlassShare = 0.9;
constexpr double kFrameU = 2.455;
constexpr double kGlassDtOffset = 0.5031;

// Unit selection 0 shows kcal/h; any other shows W (a project file may hold any number).
inline bool IsSiUnit(int unit) { return unit != 0; }

// The display factor of a unit selection: heat in kcal/h times this is what is shown.
inline double UnitFactor(int unit) { return IsSiUnit(unit) ? kWattPerKcal : 1.0; }

}  // namespace loadcalc
