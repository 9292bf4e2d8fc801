#include "CAirconData.h"

#include "CArchive.h"
#include "CRoomData.h"
#include "RoomFields.h"

IMPLEMENT_SERIAL(CAirconData, CObject, 0)

CAirconData& CAirconData::operator=(const CRoomData& src) {
  m_strFloor = src.m_strFloor;
  m_strRoom = src.m_strRoom;
  m_strArea = src.m_strArea;
  m_strHeight = src.m_strHeight;
  m_strRoomDb = src.m_strRoomDb;
  m_strRoomRh = src.m_strRoomRh;
  m_nGlassType = src.m_nGlassType;
  m_strStatus = src.m_strStatus;
  m_SimpleData = src.m_SimpleData;
  m_OtherData = src.m_OtherData;
  m_WallArray = src.m_WallArray;
  m_GlassArray = src.m_GlassArray;
  return *this;
}

void CAirconData::Serialize(CArchive& ar) {
  for (const roomfield::Field& field : roomfield::Fields()) {
    if (!field.stored) continue;
    std::visit(
        [&](auto* value) {
          if (ar.IsStoring()) ar << *value;
          else ar >> *value;
        },
        field.at(*this, field.index));
  }
  // The activity is not stored: the document derives it again from the per-person values.
  if (ar.IsLoading()) m_OtherData.m_nActivity = -1;
}
