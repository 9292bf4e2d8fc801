#pragma once
// One wall row of a room, as typed in the wall grid: every value stays text.
#include "CObject.h"
#include "CString.h"

class CWallData : public CObject {
  DECLARE_SERIAL(CWallData)
public:
  CWallData() = default;
  CWallData(const CWallData& src) = default;
  CWallData& operator=(const CWallData& src) = default;
  ~CWallData() override = default;
  void Serialize(CArchive& ar) override;

  CString m_strOrient;  // "N" .. "NW", "H"
  CString m_strType;    // registered wall component code
  CString m_strArea;    // m²
  CString m_strU;       // kcal/h·m²·°C
  CString m_strEtd;     // "A"/"AUTO", "R" or a fixed difference in °C
  CString m_strNote;    // kept with the row; the calculation does not read it

  // The row's texts in the order of its record.
  static CString CWallData::* const kTexts[6];
};
