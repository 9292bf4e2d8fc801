#pragma once
// The records that cross the chart's boundary in the automatic air-handling-unit selection: the
// design input, the result, and the answer passed between the steps of a run. Every load is in
// kcal/h whatever unit the chart shows.
#include "CString.h"

class CAutoCal {
public:
  CAutoCal();
  CAutoCal(const CAutoCal& other) = default;
  CAutoCal& operator=(const CAutoCal& other) = default;

  CString m_strName;        // room or system name; empty: the chart's current system name
  int m_nType;              // 0 simple cooling, 1 bypass control, 2 secondary cycle
  double m_dPressure;       // hPa
  double m_dOaDb;           // outdoor (or pre-treated outdoor-air) dry bulb, deg C
  double m_dOaWb;           // outdoor (or pre-treated outdoor-air) wet bulb, deg C
  double m_dOaQty;          // outdoor-air volume, m3/h; 0 or less: none
  double m_dRoomDb;         // deg C
  double m_dRoomRh;         // %
  double m_dFloorArea;      // m2
  double m_dCeilingHeight;  // m
  double m_dAirChange;      // required minimum air changes per hour
  double m_dFanHeat;        // fan heat of the last run, kcal/h; written by the chart only
  double m_dMaxSensible;    // room loads at the peak, kcal/h
  double m_dMaxLatent;
  double m_dMinSensible;    // room loads at the minimum (bypass control), kcal/h
  double m_dMinLatent;
  double m_dContactFactor;
  double m_dMinSaTemp;      // lowest allowed supply-air temperature, deg C
  int m_bInput;             // 1: entered in the chart's own design-condition dialog

  // Empties every member except the fan heat and the input flag.
  void ClearInput();
};

class CAutoCal_Ret {
public:
  CAutoCal_Ret& operator=(const CAutoCal_Ret& other);
  void Zero();

  int m_nRoom = 0;
  CString m_strName;
  int m_nType = 0;
  double m_dPressure = 0;
  double m_dFloorArea = 0;
  double m_dCeilingHeight = 0;
  double m_dSaQty = 0;
  double m_dOaQty = 0;
  double m_dCoilQtyMax = 0;
  double m_dCoilQtyMin = 0;
  double m_dBypassQtyMax = 0;
  double m_dBypassQtyMin = 0;
  double m_dAirChange = 0;
  double m_dCoilInDb = 0;
  double m_dCoilInWb = 0;
  double m_dCoilOutDb = 0;
  double m_dCoilOutWb = 0;
  double m_dSaDb = 0;
  double m_dSaWb = 0;
  double m_dOaLoad = 0;
  double m_dFanLoad = 0;
  double m_dSysReheat = 0;
  double m_dLoadReheat = 0;
  double m_dEqSensible = 0;
  double m_dEqTotal = 0;  // 0: no automatic run took place
};

// What the cooling part of a run hands to its system type and on to the result.
class CAutoCal_Answer {
public:
  CString m_strName;
  int m_nRoom = 0;       // point numbers of the current system; 0 = none
  int m_nSupply = 0;
  int m_nCorrected = 0;
  int m_nCoilOut = 0;
  int m_nOa = 0;
  int m_nMix = 0;
  double m_dPressure = 0;
  double m_dFloorArea = 0;
  double m_dCeilingHeight = 0;
  double m_dCoilQty = 0;
  double m_dRaisedQty = 0;
  double m_dMinCoilQty = 0;
  double m_dOaQty = 0;
  double m_dSysReheat = 0;
  double m_dLoadReheat = 0;
};
