#pragma once
// The values of a room's simple (floor-area based) calculation. The room's archive record
// carries these fields; the class has no record of its own.
#include "CObject.h"

class CSimpleData : public CObject {
  DECLARE_DYNAMIC(CSimpleData)
public:
  CSimpleData() = default;
  CSimpleData(const CSimpleData& src) = default;
  CSimpleData& operator=(const CSimpleData& src) = default;
  ~CSimpleData() override = default;

  double m_dSkinLoad = 0.0;        // kcal/h·m²
  double m_dLightWatt = 20.0;      // W/m²
  int m_nPersons = 0;
  double m_dPersonSensible = 0.0;  // kcal/h per person
  double m_dPersonLatent = 0.0;    // kcal/h per person
  double m_dDiversity = 50.0;      // %
  double m_dMachineWatt = 0.0;     // W/m²
  double m_dMachineKw = 0.0;       // kW
  double m_dInfiltration = 0.0;    // m³/h
  double m_dExhaust = 0.0;         // m³/h
  double m_dOaPerArea = 0.0;       // m³/h·m²
  double m_dOaTotal = 0.0;         // m³/h
};
