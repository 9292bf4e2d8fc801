#pragma once
// Sensible and latent loads of air entering a room: infiltration and outdoor air.
#include "CHyxmathApp.h"

class CItems;

struct CAirLoad {
    double dSensible = 0.0;  // kcal/h
    double dLatent = 0.0;    // kcal/h
};

namespace loadcalc {

// The location's design relative humidity (of its design dry and wet bulb), 0 to 100 %.
double DesignHumidity(const CHyxmathApp& hx, const CItems& location);

// The outdoor state of one hour: the month's temperature with its humidity when the humidity
// block was read, else with the design relative humidity. A temperature read always stands: the
// design dry bulb of summer is no stand-in for a January hour. Only a month without either takes
// the design dry and wet bulb.
_HYXMATH OutdoorState(const CHyxmathApp& hx, bool humidityRead, bool temperatureRead, double oaTemp, int oaRh,
                      const CItems& location);

// Enthalpy changes per kg of outdoor state O replacing room air R: sensible and latent.
CAirLoad AirEnthalpyChange(const CHyxmathApp& hx, const _HYXMATH& outdoor, const _HYXMATH& room);

// Loads of quantity m3/h of air with the enthalpy changes per kg of change.
CAirLoad AirLoadOf(const CHyxmathApp& hx, const CAirLoad& change, double quantity);

// quantity m3/h of outdoor state O replacing room air R. The sensible part is the dry-bulb
// change at the room's humidity ratio and the latent part the humidity change, each with its
// own sign, so air colder and drier than the room gives negative loads.
CAirLoad AirLoadOf(const CHyxmathApp& hx, const _HYXMATH& outdoor, const _HYXMATH& room,
                   double quantity);

}  // namespace loadcalc
