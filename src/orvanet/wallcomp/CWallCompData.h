#pragma once
// One registered wall, roof, floor or ceiling construction: its code, the composition name, U as
// text (kcal/(m²·h·°C)) and the 24 normalised periodic response factors (summing to 1).
#include "CArray.h"
#include "CObject.h"
#include "CString.h"

class CWallCompData : public CObject {
public:
  CWallCompData();
  CWallCompData(const CWallCompData& other);
  CWallCompData& operator=(const CWallCompData& other);
  ~CWallCompData() override = default;

  // The record is kept in the component file, not in archives.
  void Serialize(CArchive& ar) override;

  CString m_strCode;
  CString m_strName;
  CString m_strU;
  double m_dFactor[24];
};

using CWallCompArray = CArray<CWallCompData, const CWallCompData&>;
