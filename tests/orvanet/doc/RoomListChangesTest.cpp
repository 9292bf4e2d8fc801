// Which rooms keep their results after the room list: a table of what the user did in the list.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RoomFields.h"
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

// A value of the field other than the room's: a range edge for a number, one more letter for a
// text.
CString OtherValue(const roomfield::Field& f, const CAirconData& room) {
  if (f.kind == roomfield::Kind::Text) return roomfield::TextOf(f, room) + "x";
  const double edge = roomfield::NumberOf(f, room) == f.range.hi ? f.range.lo : f.range.hi;
  CString text;
  text.Format("%g", edge);
  return text;
}

// Each field the calculation reads, changed alone in the list, drops the room's result; so does
// deleting the first of two rooms that differ in that field only (the second moves into its
// place). A field added to the room's table is walked by itself.
TEST(RoomListChanges, EachCalculatedFieldChangedAloneDropsTheResult) {
  const CAirconData base = Room("A", "20");
  int walked = 0;
  for (const roomfield::Field& f : roomfield::Fields()) {
    CString name = f.range.what;
    name.AppendFormat(" %d", f.index);
    SCOPED_TRACE(name.GetString());
    CAirconData other = base;
    roomfield::SetFromText(f, other, OtherValue(f, base));
    ASSERT_FALSE(roomfield::Same(f, base, other));
    CArray<CAirconData, CAirconData> rooms;
    rooms.Add(base);
    rooms.Add(other);
    CArray<CResultData, CResultData> results;
    results.SetSize(2);
    results[0].m_nStatus = results[1].m_nStatus = 1;
    CArray<CRoomData, CRoomData> changed;
    changed.Add(ToRoomData(other));
    changed.Add(ToRoomData(other));
    EXPECT_EQ(ResultsAfterRoomList(results, rooms, changed)[0].m_nStatus, f.calculated ? 0 : 1) << "changed";
    CArray<CRoomData, CRoomData> firstDeleted;
    firstDeleted.Add(ToRoomData(other));
    EXPECT_EQ(ResultsAfterRoomList(results, rooms, firstDeleted)[0].m_nStatus, f.calculated ? 0 : 1) << "deleted";
    walked += f.calculated;
  }
  EXPECT_GT(walked, 0);
}

// Every field of the room goes through the room list and back unchanged: none is lost on OK.
TEST(RoomListChanges, EveryFieldPassesThroughTheRoomListUnchanged) {
  const CAirconData base = Room("A", "20");
  for (const roomfield::Field& f : roomfield::Fields()) {
    CAirconData room = base;
    roomfield::SetFromText(f, room, OtherValue(f, base));
    CAirconData back;
    back = ToRoomData(room);
    EXPECT_TRUE(roomfield::Same(f, room, back)) << f.range.what << " " << f.index;
  }
}

// What the calculation does not read is the simple calculation's values and the status, and
// nothing else: a field of the room's table marked so by mistake would keep a stale result.
TEST(RoomListChanges, OnlyTheSimpleValuesAndTheStatusAreLeftOut) {
  CAirconData room;
  const char* simple = reinterpret_cast<const char*>(&room.m_SimpleData);
  for (const roomfield::Field& f : roomfield::Fields()) {
    if (f.calculated) continue;
    const char* at = std::visit([](auto* v) { return reinterpret_cast<const char*>(v); }, f.at(room, f.index));
    const bool inSimple = at >= simple && at < simple + sizeof room.m_SimpleData;
    EXPECT_TRUE(inSimple || at == reinterpret_cast<const char*>(&room.m_strStatus)) << f.range.what;
  }
}

// The same for each text of a wall's and a window's row.
template <class Row>
void EachRowTextDropsTheResult(const char* what, CArray<Row, Row> CRoomData::* rows) {
  CAirconData base = Room("A", "20");
  base.m_GlassArray.Add(CGlassData());
  for (CString Row::* text : Row::kTexts) {
    CRoomData other = ToRoomData(base);
    ((other.*rows)[0].*text) += "9";
    CArray<CAirconData, CAirconData> rooms;
    rooms.Add(base);
    CArray<CResultData, CResultData> results;
    results.SetSize(1);
    results[0].m_nStatus = 1;
    CArray<CRoomData, CRoomData> list;
    list.Add(other);
    EXPECT_EQ(ResultsAfterRoomList(results, rooms, list)[0].m_nStatus, 0) << what;
  }
}

TEST(RoomListChanges, EachWallAndWindowTextChangedAloneDropsTheResult) {
  EachRowTextDropsTheResult("wall", &CRoomData::m_WallArray);
  EachRowTextDropsTheResult("window", &CRoomData::m_GlassArray);
}

}  // namespace
