#pragma once
// One row of the layer table of the layer calculation, and the composition that the calculation
// hands to the component registry: its layers (thickness in mm, surface films included), the
// composition text and the 24 normalised response factors.
#include "CArray.h"
#include "CObject.h"
#include "CString.h"
#include "CW_Material.h"

class CThermalTransData : public CObject {
public:
  CThermalTransData() = default;
  CThermalTransData(const CThermalTransData& other) = default;
  CThermalTransData& operator=(const CThermalTransData& other) = default;
  ~CThermalTransData() override = default;

  // The table lives only while the dialog is open.
  void Serialize(CArchive&) override {}

  CString m_strName;
  CString m_strLambda;  // kcal, "%3.3f"; the conductance of an air space
  CString m_strThick;   // mm as shown, without separators; "N.A" for an air space
  double m_dThick = 0.0;
  double m_dLambda = 0.0;
  double m_dCapa = 0.0;
};

using CThermalTransArray = CArray<CThermalTransData, const CThermalTransData&>;
using CMaterialArray = CArray<CW_Material, const CW_Material&>;

class CWallComposition {
public:
  CWallComposition();
  CWallComposition(const CWallComposition& other) = default;
  CWallComposition& operator=(const CWallComposition& other) = default;

  CMaterialArray m_Layers;
  CString m_strComposition;
  double m_dFactor[24];
};
