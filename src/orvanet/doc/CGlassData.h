#pragma once
// One window row of a room, as typed in the window grid: every value stays text.
#include "CObject.h"
#include "CString.h"

class CGlassData : public CObject {
  DECLARE_SERIAL(CGlassData)
public:
  CGlassData() = default;
  CGlassData(const CGlassData& src) = default;
  CGlassData& operator=(const CGlassData& src) = default;
  ~CGlassData() override = default;
  void Serialize(CArchive& ar) override;

  CString m_strOrient;  // orientation code as for walls
  CString m_strGf;      // solar transmission factor, 1.0 or less
  CString m_strWidth;   // m
  CString m_strHeight;  // m
  CString m_strType;    // shading shape code 0 to 9, read as an integer
  CString m_strD;       // projection of eaves or fin, m
  CString m_strH1;      // "-" where the distance does not apply
  CString m_strH2;
  CString m_strW1;
  CString m_strW2;

  // The row's texts in the order of its record.
  static CString CGlassData::* const kTexts[10];
};
