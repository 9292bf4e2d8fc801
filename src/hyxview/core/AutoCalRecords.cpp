#include "AutoCalRecords.h"

CAutoCal::CAutoCal()
    : m_nType(0), m_dPressure(0), m_dOaDb(0), m_dOaWb(0), m_dOaQty(0), m_dRoomDb(0),
      m_dRoomRh(0), m_dFloorArea(0), m_dCeilingHeight(0), m_dAirChange(0), m_dFanHeat(0),
      m_dMaxSensible(0), m_dMaxLatent(0), m_dMinSensible(0), m_dMinLatent(0),
      m_dContactFactor(0), m_dMinSaTemp(0), m_bInput(0) {}

void CAutoCal::ClearInput() {
  const double fanHeat = m_dFanHeat;
  const int input = m_bInput;
  *this = CAutoCal();
  m_dFanHeat = fanHeat;
  m_bInput = input;
}

CAutoCal_Ret& CAutoCal_Ret::operator=(const CAutoCal_Ret& o) {
  if (this == &o) return *this;
  m_nRoom = o.m_nRoom;
  m_strName = o.m_strName;
  m_nType = o.m_nType;
  m_dPressure = o.m_dPressure;
  m_dFloorArea = o.m_dFloorArea;
  m_dCeilingHeight = o.m_dCeilingHeight;
  m_dSaQty = o.m_dSaQty;
  m_dOaQty = o.m_dOaQty;
  m_dCoilQtyMax = o.m_dCoilQtyMax;
  m_dCoilQtyMin = o.m_dCoilQtyMin;
  m_dBypassQtyMax = o.m_dBypassQtyMax;
  m_dBypassQtyMin = o.m_dBypassQtyMin;
  m_dAirChange = o.m_dAirChange;
  m_dCoilInDb = o.m_dCoilInDb;
  m_dCoilInWb = o.m_dCoilInWb;
  m_dCoilOutDb = o.m_dCoilOutDb;
  m_dCoilOutWb = o.m_dCoilOutWb;
  m_dSaDb = o.m_dSaDb;
  m_dSaWb = o.m_dSaWb;
  m_dOaLoad = o.m_dOaLoad;
  m_dFanLoad = o.m_dFanLoad;
  m_dSysReheat = o.m_dSysReheat;
  m_dLoadReheat = o.m_dLoadReheat;
  m_dEqSensible = o.m_dEqSensible;
  m_dEqTotal = o.m_dEqTotal;
  return *this;
}

void CAutoCal_Ret::Zero() {
  m_nRoom = 0;
  m_strName.Empty();
  m_nType = 0;
  m_dPressure = m_dFloorArea = m_dCeilingHeight = m_dSaQty = m_dOaQty = 0;
  m_dCoilQtyMax = m_dCoilQtyMin = m_dBypassQtyMax = m_dBypassQtyMin = m_dAirChange = 0;
  m_dCoilInDb = m_dCoilInWb = m_dCoilOutDb = m_dCoilOutWb = m_dSaDb = m_dSaWb = 0;
  m_dOaLoad = m_dFanLoad = m_dSysReheat = m_dLoadReheat = m_dEqSensible = m_dEqTotal = 0;
}
