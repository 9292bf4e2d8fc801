#pragma once
// The values of a room's simple (floor-area based) calculation. The room's archive record
// carries these fields; the class has no record of its own.
#include "CObject.h"
#include "InternalLoadValues.h"

class CSimpleData : public CObject, public CInternalLoadValues {
  DECLARE_DYNAMIC(CSimpleData)
public:
  CSimpleData() = default;
  CSimpleData(const CSimpleData& src) = default;
  CSimpleData& operator=(const CSimpleData& src) = default;
  ~CSimpleData() override = default;

  double m_dSkinLoad = 0.0;        // kcal/h·m²
  double m_dOaPerArea = 0.0;       // m³/h·m²
};
