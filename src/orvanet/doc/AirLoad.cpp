#include "AirLoad.h"

#include "CItems.h"
#include "LoadComponents.h"

namespace loadcalc {

_HYXMATH OutdoorState(const CHyxmathApp& hx, bool humidityRead, double oaTemp, int oaRh,
                      const CItems& location) {
    if (humidityRead) return hx.cal_DBRH(oaTemp, oaRh, kPressure);
    return hx.cal_DBWB(location.GetOaDb(), location.GetOaWb(), kPressure);
}

CAirLoad AirLoadOf(const CHyxmathApp& hx, const _HYXMATH& outdoor, const _HYXMATH& room,
                   double quantity) {
    double mass = quantity * kAirDensity;
    // Air below the room's enthalpy may be too cold to hold the room's humidity ratio, which
    // the state function refuses; its enthalpy at that ratio is still well defined.
    double mixed = outdoor.Hi < room.Hi ? hx.Entalpy(outdoor.Db, room.Xi)
                                        : hx.cal_DBX(outdoor.Db, room.Xi, kPressure).Hi;
    CAirLoad load;
    load.dSensible = hx.cal_TH_GDh(mass, mixed - room.Hi);
    load.dLatent = hx.cal_TH_GDh(mass, outdoor.Hi - mixed);
    return load;
}

}  // namespace loadcalc
