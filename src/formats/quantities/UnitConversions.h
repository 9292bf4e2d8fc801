#pragma once
// The conversions every program of the set shares, one definition each: the main program, the
// chart, the psychrometric and solar libraries and the solar gain program take them from here, so
// a heat shown in W or an angle in radians is the same number wherever it is worked out.

namespace units {

// kcal/h to W: 1 / 0.86 to ten digits. A heat in kcal/h times this is what is shown in W, and a
// typed W is divided by it.
inline constexpr double kWattPerKcal = 1.162790698;

// kcal per kJ: the psychrometric library's enthalpy unit factor, and its inverse for kcal to kJ.
inline constexpr double kKcalPerKj = 0.2388886;
inline constexpr double kKjPerKcal = 1.0 / kKcalPerKj;  // 4.18605157382981

// The standard atmospheric pressure, hPa: every psychrometric state of the load calculation, and
// what the chart and the air-handling-unit selection open with.
inline constexpr double kStandardPressure = 1013.25;

// Degrees to radians, as the solar model and the location file's coordinates take it (pi / 180
// to fifteen digits).
inline constexpr double kRadiansPerDegree = 0.0174532925199433;

}  // namespace units
