#pragma once
// The ranges of the quantities that more than one program takes: the main program's selection
// options hand them to the chart, and the chart used on its own takes them in its own dialogs.
// Each is held here once, so that a value one program took is never refused by the next.

namespace quantity {

struct Span {
  double lo;
  double hi;
};

// Atmospheric pressure of the chart and of the air-handling-unit selection, hPa (mb).
inline constexpr Span kPressure{900, 1300};
// The cooling coil's contact factor.
inline constexpr Span kContactFactor{0.7, 1.0};
// Air changes per hour the supply air must reach.
inline constexpr Span kAirChanges{1, 500};
// The lowest supply-air temperature of the selection, degC.
inline constexpr Span kMinSupplyTemp{5, 40};
// A room's floor area (m2) and ceiling height (m): a room higher than 100 m is a typing slip.
inline constexpr Span kFloorArea{0, 100000};
inline constexpr Span kCeilingHeight{0, 100};

}  // namespace quantity
