#pragma once
// Heat in kcal/h and in kW: 1 kW = 860 kcal/h, the conversion every program of the set uses.

namespace hyxmath {

constexpr double kKcalPerKw = 860.0;

}  // namespace hyxmath
