#pragma once
// One room of a project: names, design room conditions, the simple and the detailed
// calculation's values and the wall and window rows. A plain value: copies share nothing.
#include "CArray.h"
#include "CGlassData.h"
#include "CObject.h"
#include "COtherData.h"
#include "CSimpleData.h"
#include "CString.h"
#include "CWallData.h"

class CRoomData;

class CAirconData : public CObject {
  DECLARE_SERIAL(CAirconData)
public:
  CAirconData() = default;
  CAirconData(const CAirconData& src) = default;
  CAirconData& operator=(const CAirconData& src) = default;
  CAirconData& operator=(const CRoomData& src);
  ~CAirconData() override = default;

  // The room's own record; the document writes the wall and window rows after it.
  void Serialize(CArchive& ar) override;

  int m_nGlassType = 0;  // 0 single glazing, 1..4 better grades
  CString m_strFloor;
  CString m_strRoom;
  CString m_strArea;     // m²
  CString m_strHeight;   // m
  CString m_strRoomDb;   // °C
  CString m_strRoomRh;   // %
  CString m_strStatus;   // "Done" once the simple-calculation values are set
  CSimpleData m_SimpleData;
  COtherData m_OtherData;
  CArray<CWallData, CWallData> m_WallArray;
  CArray<CGlassData, CGlassData> m_GlassArray;
};
