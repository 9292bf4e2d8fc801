// Which rooms keep their results after the room list: a table of what the user did in the list.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RoomListChanges.h"

namespace {

CAirconData Room(const char* name, const char* wallArea) {
  CAirconData room;
  room.m_strFloor = "1";
  room.m_strRoom = name;
  room.m_strArea = "  100.0";
  room.m_strHeight = "  2.7";
  room.m_strRoomDb = "26";
  room.m_strRoomRh = "50";
  CWallData wall;
  wall.m_strOrient = "S";
  wall.m_strType = "OW1";
  wall.m_strArea = wallArea;
  wall.m_strEtd = "A";
  room.m_WallArray.Add(wall);
  return room;
}

// A room typed anew into the list's first empty row: its texts only.
CRoomData Typed(const char* name) {
  CRoomData d;
  d.m_strFloor = "1";
  d.m_strRoom = name;
  d.m_strArea = "  100.0";
  d.m_strHeight = "  2.7";
  d.m_strRoomDb = "26";
  d.m_strRoomRh = "50";
  return d;
}

struct Case {
  const char* what;
  std::function<void(CArray<CRoomData, CRoomData>&)> edit;
  std::vector<int> kept;  // per room of the list afterwards: 1 keeps its result
};

TEST(RoomListChanges, OnlyRoomsLeftAsTheyWereKeepTheirResults) {
  const Case cases[] = {
      {"nothing changed", [](auto&) {}, {1, 1, 1}},
      {"simple values entered", [](auto& l) {
         l[1].m_SimpleData.m_dSkinLoad = 60;
         l[1].m_strStatus = "Done";
       }, {1, 1, 1}},
      {"room appended", [](auto& l) { l.Add(Typed("D")); }, {1, 1, 1, 0}},
      {"floor area changed", [](auto& l) { l[1].m_strArea = "   80.0"; }, {1, 0, 1}},
      {"room air changed", [](auto& l) { l[2].m_strRoomRh = "55"; }, {1, 1, 0}},
      {"first room deleted", [](auto& l) { l.RemoveAt(0); }, {0, 0}},
      {"last room deleted", [](auto& l) { l.RemoveAt(2); }, {1, 1}},
      {"room deleted and typed again", [](auto& l) {
         l.RemoveAt(2);
         l.Add(Typed("C"));
       }, {1, 1, 0}},
      {"everything deleted", [](auto& l) { l.RemoveAll(); }, {}},
  };
  CArray<CAirconData, CAirconData> rooms;
  rooms.Add(Room("A", "20"));
  rooms.Add(Room("B", "15"));
  rooms.Add(Room("C", "10"));
  CArray<CResultData, CResultData> results;
  results.SetSize(3);
  for (int i = 0; i < 3; ++i) {
    results[i].m_nStatus = 1;
    results[i].m_nPeakHour = 10 + i;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CArray<CRoomData, CRoomData> list;
    for (int i = 0; i < rooms.GetSize(); ++i) list.Add(ToRoomData(rooms[i]));
    c.edit(list);
    const CArray<CResultData, CResultData> after = ResultsAfterRoomList(results, rooms, list);
    ASSERT_EQ(after.GetSize(), static_cast<int>(c.kept.size()));
    for (int i = 0; i < after.GetSize(); ++i) {
      EXPECT_EQ(after[i].m_nStatus, c.kept[i]) << "room " << i;
      EXPECT_EQ(after[i].m_nPeakHour, c.kept[i] ? 10 + i : 0) << "room " << i;
    }
  }
}

// Rooms that differ only in rows the list does not show are not the same room.
TEST(RoomListChanges, WallsWindowsAndOtherLoadsMakeARoomAnother) {
  const CAirconData a = Room("A", "20");
  EXPECT_TRUE(SameCalculatedRoom(a, ToRoomData(a)));
  CRoomData wall = ToRoomData(a);
  wall.m_WallArray[0].m_strArea = "21";
  EXPECT_FALSE(SameCalculatedRoom(a, wall));
  CRoomData glass = ToRoomData(a);
  glass.m_GlassArray.Add(CGlassData());
  EXPECT_FALSE(SameCalculatedRoom(a, glass));
  CRoomData other = ToRoomData(a);
  other.m_OtherData.m_nPeoplePattern[13] = 50;
  EXPECT_FALSE(SameCalculatedRoom(a, other));
  CRoomData grade = ToRoomData(a);
  grade.m_nGlassType = 2;
  EXPECT_FALSE(SameCalculatedRoom(a, grade));
}

}  // namespace
