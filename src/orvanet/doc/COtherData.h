#pragma once
// Internal loads, air and the 24-hour usage patterns of a room's detailed calculation.
#include "CObject.h"
#include "InternalLoadValues.h"

class COtherData : public CObject, public CInternalLoadValues {
  DECLARE_DYNAMIC(COtherData)
public:
  COtherData() = default;
  COtherData(const COtherData& src) = default;
  COtherData& operator=(const COtherData& src) = default;
  ~COtherData() override = default;

  int m_nActivity = -1;            // 0..3 activity of the per-person formulas; -1: typed values
  double m_dOaPerPerson = 0.0;     // m³/h per person
  int m_nLightMode = 0;            // 1: scaled by the lighting pattern
  int m_nPeopleMode = 0;           // 1: scaled by the people pattern
  int m_nMachineMode = 0;          // 1: scaled by the machine pattern
  int m_nLightPattern[24] = {};    // % for hours 1..24 (index 0 is hour 1)
  int m_nPeoplePattern[24] = {};
  int m_nMachinePattern[24] = {};
};
