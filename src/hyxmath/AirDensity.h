#pragma once
// The density of air that turns an air volume (m3/h) into an air mass (kg/h) wherever a load or a
// coil is worked out from a flow: the method's fixed 1.20479 kg/m3, not the state's own density.

namespace hyxmath {

constexpr double kAirDensity = 1.20479;  // kg/m3

}  // namespace hyxmath
