#include "EquipChecks.h"

int CheckFlowHeatRatio(const CAutoCal_Ret& result) {
  const double r = result.m_dCoilQtyMax / result.m_dEqTotal;
  if (r < 0.14) return 1;
  if (r > 0.25) return 2;
  return 0;
}

int CheckAirVolume(const CAutoCal_Ret& result) {
  const double q = result.m_dCoilQtyMax;
  if (q < 1200) return 1;
  if (q > 32400) return 2;
  return 0;
}
