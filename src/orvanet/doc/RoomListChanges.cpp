#include "RoomListChanges.h"

#include <algorithm>
#include <iterator>

namespace {

template <class T, size_t N>
bool SameTexts(const T& a, const T& b, CString T::* const (&fields)[N]) {
  return std::all_of(std::begin(fields), std::end(fields), [&](CString T::*f) { return a.*f == b.*f; });
}

bool SameWall(const CWallData& a, const CWallData& b) {
  static CString CWallData::* const fields[] = {&CWallData::m_strOrient, &CWallData::m_strType, &CWallData::m_strArea,
                                                 &CWallData::m_strU, &CWallData::m_strEtd, &CWallData::m_strNote};
  return SameTexts(a, b, fields);
}

bool SameGlass(const CGlassData& a, const CGlassData& b) {
  static CString CGlassData::* const fields[] = {
      &CGlassData::m_strOrient, &CGlassData::m_strGf, &CGlassData::m_strWidth, &CGlassData::m_strHeight,
      &CGlassData::m_strType,   &CGlassData::m_strD,  &CGlassData::m_strH1,    &CGlassData::m_strH2,
      &CGlassData::m_strW1,     &CGlassData::m_strW2};
  return SameTexts(a, b, fields);
}

bool SameOther(const COtherData& a, const COtherData& b) {
  static double COtherData::* const reals[] = {
      &COtherData::m_dLightWatt, &COtherData::m_dPersonSensible, &COtherData::m_dPersonLatent,
      &COtherData::m_dDiversity, &COtherData::m_dMachineWatt,    &COtherData::m_dMachineKw,
      &COtherData::m_dInfiltration, &COtherData::m_dExhaust,    &COtherData::m_dOaPerPerson,
      &COtherData::m_dOaTotal};
  static int COtherData::* const ints[] = {&COtherData::m_nPersons, &COtherData::m_nActivity,
                                           &COtherData::m_nLightMode, &COtherData::m_nPeopleMode,
                                           &COtherData::m_nMachineMode};
  for (auto f : reals)
    if (a.*f != b.*f) return false;
  for (auto f : ints)
    if (a.*f != b.*f) return false;
  return std::equal(std::begin(a.m_nLightPattern), std::end(a.m_nLightPattern), std::begin(b.m_nLightPattern)) &&
         std::equal(std::begin(a.m_nPeoplePattern), std::end(a.m_nPeoplePattern), std::begin(b.m_nPeoplePattern)) &&
         std::equal(std::begin(a.m_nMachinePattern), std::end(a.m_nMachinePattern), std::begin(b.m_nMachinePattern));
}

template <class T, class Same>
bool SameRows(const CArray<T, T>& a, const CArray<T, T>& b, Same same) {
  if (a.GetSize() != b.GetSize()) return false;
  for (int i = 0; i < a.GetSize(); ++i)
    if (!same(a[i], b[i])) return false;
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
  return before.m_strFloor == after.m_strFloor && before.m_strRoom == after.m_strRoom &&
         before.m_strArea == after.m_strArea && before.m_strHeight == after.m_strHeight &&
         before.m_strRoomDb == after.m_strRoomDb && before.m_strRoomRh == after.m_strRoomRh &&
         before.m_nGlassType == after.m_nGlassType && SameOther(before.m_OtherData, after.m_OtherData) &&
         SameRows(before.m_WallArray, after.m_WallArray, SameWall) &&
         SameRows(before.m_GlassArray, after.m_GlassArray, SameGlass);
}

CArray<CResultData, CResultData> ResultsAfterRoomList(const CArray<CResultData, CResultData>& results,
                                                      const CArray<CAirconData, CAirconData>& rooms,
                                                      const CArray<CRoomData, CRoomData>& list) {
  CArray<CResultData, CResultData> kept;
  kept.SetSize(list.GetSize());
  for (int i = 0; i < list.GetSize(); ++i)
    if (i < results.GetSize() && i < rooms.GetSize() && SameCalculatedRoom(rooms[i], list[i])) kept[i] = results[i];
  return kept;
}
