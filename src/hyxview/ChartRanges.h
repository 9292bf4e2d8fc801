#pragma once
// What each number box of the chart's dialogs takes, with the chart's message (error code) that
// refuses anything else: the one place the dialogs' data exchange takes its ranges from. Code 0:
// the class library's standard message. Heats are in the chart's display unit (kcal/h or W),
// enthalpies in kcal/kg or kJ/kg, as typed.
#include "DataExchange.h"
#include "SharedRanges.h"

namespace chartrange {

// A quantity the main program hands over, in the range both programs share.
constexpr NumberRange Of(quantity::Span s) { return {s.lo, s.hi}; }

struct Box {
  NumberRange range;
  int code;
};

// Where the process line stays on the chart: the range error 3 names.
inline constexpr Box kShf{{0.5, 1.0}, 3};
// The coil's contact factor: the range error 4 names.
inline constexpr Box kContactFactor{Of(quantity::kContactFactor), 4};
// A supply temperature of the cooling, as the point entry takes a dry bulb.
inline constexpr Box kSupplyTemp{{-50, 100}, 2};
// A heating's temperature rise.
inline constexpr Box kTempRise{{0, 100}, 2};
// A heat the heating adds (0: none).
inline constexpr Box kHeatingHeat{{0, 100000000}, 8};
// A heat that must carry air: the coil capacity and the air-change monitor.
inline constexpr Box kHeat{{1, 100000000}, 8};
// An air volume, m3/h.
inline constexpr Box kAirVolume{{1, 10000000}, 7};
// Air volume of point [A] per air volume of point [B].
inline constexpr Box kMixRatio{{0.001, 1000}, 6};
// Hot water of the humidifier, degC.
inline constexpr Box kWaterTemp{{0, 100}, 14};
// Distances along the slope from [A]: dry bulb degC, enthalpy.
inline constexpr Box kSlopeDb{{0, 150}, 2};
inline constexpr Box kSlopeEnthalpy{{0, 500}, 5};
// The air-change monitor: room volume m3 and whole air changes per hour.
inline constexpr Box kRoomVolume{{1, 1000000}, 11};
// The monitor's table counts whole air changes.
inline constexpr Box kAirChanges{{quantity::kAirChanges.lo, quantity::kAirChanges.hi, true}, 12};
// The calculator: every quantity may stay empty (not given).
inline constexpr Box kCalcHeat{{0, 100000000}, 0};
inline constexpr Box kCalcAirVolume{{0, 10000000}, 0};
inline constexpr Box kCalcEnthalpy{{0, 500}, 0};
inline constexpr Box kCalcTempDiff{{0, 150}, 0};

// Air as the point entry takes it: dry and wet bulb degC, relative humidity %.
inline constexpr NumberRange kAirTemp{-50, 100};
inline constexpr NumberRange kAirHumidity{0, 100};
// The chart's atmospheric pressure, hPa (mb): the range of the selection options that hand it over.
inline constexpr NumberRange kPressure = Of(quantity::kPressure);
// Kilograms of dry air per m3 as the point entry shows them: no calculation reads the box.
inline constexpr NumberRange kDensity{0, 2};

// A point of the current system: 1 to the number of points (error 1).
Box Points(int count);
// The reheat's supply temperature: not below the coil's lowest outlet temperature (error 2).
Box ReheatSupply(double coilOutMin);

}  // namespace chartrange
