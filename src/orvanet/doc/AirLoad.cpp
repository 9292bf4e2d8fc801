#include "AirLoad.h"

#include <algorithm>

#include "CItems.h"
#include "LoadComponents.h"

namespace loadcalc {

double DesignHumidity(const CHyxmathApp& hx, const CItems& location) {
    const double rh = hx.cal_DBWB(location.GetOaDb(), location.GetOaWb(), kPressure).Rh;
    // Never above saturation, whatever the design state gave (999 out of range).
    if (!(rh >= 0.0)) return 0.0;
    return std::min(rh, 100.0);
}

_HYXMATH OutdoorState(const CHyxmathApp& hx, bool humidityRead, bool temperatureRead, double oaTemp, int oaRh,
                      const CItems& location) {
    if (humidityRead) return hx.cal_DBRH(oaTemp, oaRh, kPressure);
    if (temperatureRead) return hx.cal_DBRH(oaTemp, DesignHumidity(hx, location), kPressure);
    return hx.cal_DBWB(location.GetOaDb(), location.GetOaWb(), kPressure);
}

CAirLoad AirEnthalpyChange(const CHyxmathApp& hx, const _HYXMATH& outdoor, const _HYXMATH& room) {
    // Air below the room's enthalpy may be too cold to hold the room's humidity ratio, which
    // the state function refuses; its enthalpy at that ratio is still well defined.
    double mixed = outdoor.Hi < room.Hi ? hx.Entalpy(outdoor.Db, room.Xi)
                                        : hx.cal_DBX(outdoor.Db, room.Xi, kPressure).Hi;
    CAirLoad change;
    change.dSensible = mixed - room.Hi;
    change.dLatent = outdoor.Hi - mixed;
    return change;
}

CAirLoad AirLoadOf(const CHyxmathApp& hx, const CAirLoad& change, double quantity) {
    double mass = quantity * kAirDensity;
    CAirLoad load;
    load.dSensible = hx.cal_TH_GDh(mass, change.dSensible);
    load.dLatent = hx.cal_TH_GDh(mass, change.dLatent);
    return load;
}

CAirLoad AirLoadOf(const CHyxmathApp& hx, const _HYXMATH& outdoor, const _HYXMATH& room,
                   double quantity) {
    return AirLoadOf(hx, AirEnthalpyChange(hx, outdoor, room), quantity);
}

}  // namespace loadcalc
