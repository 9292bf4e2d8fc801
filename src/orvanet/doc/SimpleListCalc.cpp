// The simple calculation list: area-based loads of every room whose simple values are set.
#include <algorithm>
#include <cstdlib>

#include "CHyxmathApp.h"
#include "COrvanetDoc.h"
#include "DecimalNumber.h"
#include "DocHints.h"
#include "LoadComponents.h"

namespace {
using loadcalc::kAirDensity;
using loadcalc::kPressure;
const char kDone[] = "Done";

struct SimpleLoads {
    double skin = 0, sensible = 0, latent = 0, oa = 0;
};

SimpleLoads RoomSimpleLoads(const CAirconData& room, const CItems& location) {
    const CHyxmathApp hx;
    const CSimpleData& s = room.m_SimpleData;
    const double area = platform::LeadingDecimal(room.m_strArea);
    const _HYXMATH inside = hx.cal_DBRH(platform::LeadingDecimal(room.m_strRoomDb), platform::LeadingDecimal(room.m_strRoomRh), kPressure);
    const _HYXMATH outside = hx.cal_DBWB(location.GetOaDb(), location.GetOaWb(), kPressure);
    const _HYXMATH mixed = hx.cal_DBX(location.GetOaDb(), inside.Xi, kPressure);
    auto mass = [](double q) { return q * kAirDensity; };
    SimpleLoads l;
    l.skin = area * s.m_dSkinLoad;
    // Lighting power is in W, counted as heat the way the detailed calculation counts it.
    l.sensible = loadcalc::PeopleHeat(s.m_nPersons, s.m_dPersonSensible, 1.0) +
                 loadcalc::LightHeat(area, s.m_dLightWatt, 1.0) + loadcalc::MachinePower(s.m_dDiversity, s.m_dMachineKw);
    l.latent = loadcalc::PeopleHeat(s.m_nPersons, s.m_dPersonLatent, 1.0);
    if (s.m_dInfiltration != 0) {
        l.sensible += hx.cal_TH_GDh(mass(s.m_dInfiltration), mixed.Hi - inside.Hi);
        l.latent += hx.cal_TH_GDh(mass(s.m_dInfiltration), outside.Hi - mixed.Hi);
    }
    const double q = std::max(s.m_dOaTotal, s.m_dExhaust);
    l.oa = hx.cal_TH_GDh(mass(q), mixed.Hi - inside.Hi) + hx.cal_TH_GDh(mass(q), outside.Hi - mixed.Hi);
    return l;
}
}  // namespace

void COrvanetDoc::CalcSimpleList() {
    const int n = m_RoomArray.GetSize();
    m_SimpleSkin.SetSize(n);
    m_SimpleSensible.SetSize(n);
    m_SimpleLatent.SetSize(n);
    m_SimpleOa.SetSize(n);
    for (int i = 0; i < n; ++i) {
        if (m_RoomArray[i].m_strStatus != kDone) continue;
        const SimpleLoads l = RoomSimpleLoads(m_RoomArray[i], m_Location);
        m_SimpleSkin[i] = l.skin;
        m_SimpleSensible[i] = l.sensible;
        m_SimpleLatent[i] = l.latent;
        m_SimpleOa[i] = l.oa;
    }
    CReportFlags flags;
    flags.s = 1;
    flags.x = 1;
    SetReportFlags(*this, flags);
    CRoomListHint rooms(m_RoomArray);
    UpdateAllViews(GetTreeView(), -3, &rooms);
}
