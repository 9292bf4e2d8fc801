#pragma once
// The room the outdoor-air unit tests hand to 外調機の設定: an office at 26 °C / 50 % with
// 8,600 kcal/h sensible and 2,150 kcal/h latent load (SHF 0.8).
#include "CInletAir_Dlg.h"

inline void SetOfficeRoom(CInletAir_Dlg& dlg) {
  dlg.m_strRoomName = "事務室";
  dlg.m_dPressure = 1013.25;
  dlg.m_dRoomDb = 26;
  dlg.m_dRoomRh = 50;
  dlg.m_dSensible = 8600;
  dlg.m_dLatent = 2150;
  dlg.m_dShf = 0.8;
  dlg.m_dPersonAir = 1250.4;
  dlg.m_dExhaust = 300;
}
