/*
 * Decides which rooms keep their results after the room list is edited. ToRoomData copies a room
 * into the list's record. SameCalculatedRoom turns an edited record back into a room and compares
 * it with the old room: first every field the calculation reads, then the wall and window rows.
 * ResultsAfterRoomList applies that comparison index by index.
 */
#include "RoomListChanges.h"

#include <algorithm>
#include <iterator>

#include "RoomFields.h"

namespace {

// Two rows match when every member named in Row::kTexts compares equal; members not listed there
// are never compared.
template <class Row>
bool SameRow(const Row& a, const Row& b) {
  return std::all_of(std::begin(Row::kTexts), std::end(Row::kTexts), [&](CString Row::*t) { return a.*t == b.*t; });
}

template <class T>
bool SameRows(const CArray<T, T>& a, const CArray<T, T>& b) {
  // A row added or removed makes the arrays differ before any row is compared.
  if (a.GetSize() != b.GetSize()) return false;
  for (int i = 0; i < a.GetSize(); ++i)
    if (!SameRow(a[i], b[i])) return false;
  return true;
}

}  // namespace

CRoomData ToRoomData(const CAirconData& room) {
  CRoomData d;
  d.m_strFloor = room.m_strFloor;
  d.m_strRoom = room.m_strRoom;
  d.m_strArea = room.m_strArea;
  d.m_strHeight = room.m_strHeight;
  d.m_strRoomDb = room.m_strRoomDb;
  d.m_strRoomRh = room.m_strRoomRh;
  d.m_nGlassType = room.m_nGlassType;
  d.m_strStatus = room.m_strStatus;
  d.m_SimpleData = room.m_SimpleData;
  d.m_OtherData = room.m_OtherData;
  d.m_WallArray = room.m_WallArray;
  d.m_GlassArray = room.m_GlassArray;
  return d;
}

bool SameCalculatedRoom(const CAirconData& before, const CRoomData& after) {
  CAirconData room;
  // The record goes into a room so that roomfield::Same can read both sides through the same field
  // table.
  room = after;
  for (const roomfield::Field& field : roomfield::Fields())
    if (field.calculated && !roomfield::Same(field, before, room)) return false;
  return SameRows(before.m_WallArray, room.m_WallArray) && SameRows(before.m_GlassArray, room.m_GlassArray);
}

CArray<CResultData, CResultData> ResultsAfterRoomList(const CArray<CResultData, CResultData>& results,
                                                      const CArray<CAirconData, CAirconData>& rooms,
                                                      const CArray<CRoomData, CRoomData>& list) {
  CArray<CResultData, CResultData> kept;
  // SetSize gives every index a default result, so a room past the end of the old arrays, or one
  // that changed, ends with an empty result.
  kept.SetSize(list.GetSize());
  for (int i = 0; i < list.GetSize(); ++i)
    if (i < results.GetSize() && i < rooms.GetSize() && SameCalculatedRoom(rooms[i], list[i])) kept[i] = results[i];
  return kept;
}
