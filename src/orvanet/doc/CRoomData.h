#pragma once
// A room as the room list dialog edits it: the content of CAirconData in the dialog's order.
#include "CArray.h"
#include "CGlassData.h"
#include "CObject.h"
#include "COtherData.h"
#include "CSimpleData.h"
#include "CString.h"
#include "CWallData.h"

class CRoomData : public CObject {
  DECLARE_DYNAMIC(CRoomData)
public:
  CRoomData() = default;
  CRoomData(const CRoomData& src) = default;
  CRoomData& operator=(const CRoomData& src) = default;
  ~CRoomData() override = default;

  CString m_strFloor;
  CString m_strRoom;
  CString m_strArea;
  CString m_strHeight;
  CString m_strRoomDb;
  CString m_strRoomRh;
  int m_nGlassType = 0;
  CString m_strStatus = "Yet";
  CSimpleData m_SimpleData;
  COtherData m_OtherData;
  CArray<CWallData, CWallData> m_WallArray;
  CArray<CGlassData, CGlassData> m_GlassArray;
};
