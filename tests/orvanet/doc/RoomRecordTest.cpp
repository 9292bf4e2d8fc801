#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CAirconData.h"
#include "CArchive.h"
#include "CFile.h"
#include "CGlassData.h"
#include "CResultData.h"
#include "CRoomData.h"
#include "CWallData.h"
#include "ScriptedPorts.h"

namespace {

using Bytes = std::vector<BYTE>;

template <class F>
Bytes StoreArchive(F body) {
  TempFolder tmp;
  {
    CFile f;
    EXPECT_TRUE(f.Open("room.air", CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&f, CArchive::store);
    body(ar);
    ar.Close();
  }
  CFile f;
  EXPECT_TRUE(f.Open("room.air", CFile::modeRead));
  Bytes out(static_cast<size_t>(f.GetLength()));
  if (!out.empty()) f.Read(out.data(), static_cast<UINT>(out.size()));
  return out;
}

template <class F>
void LoadArchive(const Bytes& bytes, F body) {
  TempFolder tmp;
  {
    CFile f;
    ASSERT_TRUE(f.Open("room.air", CFile::modeCreate | CFile::modeWrite));
    if (!bytes.empty()) f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  }
  CFile f;
  ASSERT_TRUE(f.Open("room.air", CFile::modeRead));
  CArchive ar(&f, CArchive::load);
  body(ar);
}

// Builds the expected bytes of a record field by field.
struct Expect {
  Bytes b;
  Expect& Word(WORD v) { return Raw(&v, 2); }
  Expect& Int(int v) { return Raw(&v, 4); }
  Expect& Dbl(double v) { return Raw(&v, 8); }
  Expect& Str(const CString& s) {
    b.push_back(static_cast<BYTE>(s.GetLength()));  // the texts here are shorter than 255
    return Raw(s.GetString(), s.GetLength());
  }
  Expect& NewClass(const char* name) {
    Word(0xFFFF).Word(0).Word(static_cast<WORD>(std::strlen(name)));
    return Raw(name, static_cast<int>(std::strlen(name)));
  }
  Expect& Raw(const void* p, int n) {
    b.insert(b.end(), static_cast<const BYTE*>(p), static_cast<const BYTE*>(p) + n);
    return *this;
  }
};

CWallData Wall(int n) {
  CWallData w;
  w.m_strOrient = "SE";
  w.m_strType = "W-1 ";
  w.m_strArea = CString("12.5") + CString('0' + n);
  w.m_strU = "0.52";
  w.m_strEtd = "auto";
  w.m_strNote = "外壁メモ";
  return w;
}

CGlassData Glass() {
  CGlassData g;
  const char* texts[] = {"S", "0.8", "1.8", "1.2", "3", "0.6", "-", "0.3", "abc", "0.1"};
  CString* members[] = {&g.m_strOrient, &g.m_strGf, &g.m_strWidth, &g.m_strHeight, &g.m_strType,
                        &g.m_strD,      &g.m_strH1, &g.m_strH2,    &g.m_strW1,     &g.m_strW2};
  for (int i = 0; i < 10; ++i) *members[i] = texts[i];
  return g;
}

CAirconData SampleRoom() {
  CAirconData r;
  r.m_nGlassType = 2;
  r.m_strFloor = "3";
  r.m_strRoom = "会議室";
  r.m_strArea = "48.5";
  r.m_strHeight = "2.7";
  r.m_strRoomDb = "26";
  r.m_strRoomRh = "50";
  r.m_strStatus = "Done";
  CSimpleData& s = r.m_SimpleData;
  s.m_dSkinLoad = 1.5; s.m_dLightWatt = 21; s.m_nPersons = 7; s.m_dPersonSensible = 2;
  s.m_dPersonLatent = 3; s.m_dDiversity = 4; s.m_dMachineWatt = 5; s.m_dMachineKw = 6;
  s.m_dInfiltration = 7; s.m_dExhaust = 8; s.m_dOaPerArea = 9; s.m_dOaTotal = 10;
  COtherData& o = r.m_OtherData;
  o.m_dLightWatt = 11; o.m_nPersons = 12; o.m_nActivity = 2; o.m_dPersonSensible = 13;
  o.m_dPersonLatent = 14; o.m_dDiversity = 15; o.m_dMachineWatt = 16; o.m_dMachineKw = 17;
  o.m_dInfiltration = 18; o.m_dExhaust = 19; o.m_dOaPerPerson = 20; o.m_dOaTotal = 21;
  o.m_nLightMode = 1; o.m_nPeopleMode = 0; o.m_nMachineMode = 1;
  for (int h = 0; h < 24; ++h) {
    o.m_nLightPattern[h] = 100 + h;
    o.m_nPeoplePattern[h] = 200 + h;
    o.m_nMachinePattern[h] = 300 + h;
  }
  for (int i = 0; i < 3; ++i) r.m_WallArray.Add(Wall(i));
  r.m_GlassArray.Add(Glass());
  return r;
}

void ExpectRoomRecord(Expect& e, const CAirconData& r) {
  e.Int(r.m_nGlassType);
  for (const CString* s : {&r.m_strFloor, &r.m_strRoom, &r.m_strArea, &r.m_strHeight, &r.m_strRoomDb,
                           &r.m_strRoomRh, &r.m_strStatus})
    e.Str(*s);
  const CSimpleData& s = r.m_SimpleData;
  e.Dbl(s.m_dSkinLoad).Dbl(s.m_dLightWatt).Int(s.m_nPersons);
  for (double d : {s.m_dPersonSensible, s.m_dPersonLatent, s.m_dDiversity, s.m_dMachineWatt, s.m_dMachineKw,
                   s.m_dInfiltration, s.m_dExhaust, s.m_dOaPerArea, s.m_dOaTotal})
    e.Dbl(d);
  const COtherData& o = r.m_OtherData;
  e.Dbl(o.m_dLightWatt).Int(o.m_nPersons);
  for (double d : {o.m_dPersonSensible, o.m_dPersonLatent, o.m_dDiversity, o.m_dMachineWatt, o.m_dMachineKw,
                   o.m_dInfiltration, o.m_dExhaust, o.m_dOaPerPerson, o.m_dOaTotal})
    e.Dbl(d);
  e.Int(o.m_nLightMode).Int(o.m_nPeopleMode).Int(o.m_nMachineMode);
  for (int h = 0; h < 24; ++h) e.Int(o.m_nLightPattern[h]).Int(o.m_nPeoplePattern[h]).Int(o.m_nMachinePattern[h]);
}

void ExpectWall(Expect& e, const CWallData& w) {
  e.Str(w.m_strOrient).Str(w.m_strType).Str(w.m_strArea).Str(w.m_strU).Str(w.m_strEtd).Str(w.m_strNote);
}

void ExpectGlass(Expect& e, const CGlassData& g) {
  for (const CString* s : {&g.m_strOrient, &g.m_strGf, &g.m_strWidth, &g.m_strHeight, &g.m_strType, &g.m_strD,
                           &g.m_strH1, &g.m_strH2, &g.m_strW1, &g.m_strW2})
    e.Str(*s);
}

void ExpectSameRoom(const CAirconData& a, const CAirconData& b) {
  Expect ea, eb;
  ExpectRoomRecord(ea, a);
  ExpectRoomRecord(eb, b);
  EXPECT_EQ(ea.b, eb.b);
  EXPECT_EQ(a.m_OtherData.m_nActivity, b.m_OtherData.m_nActivity);
  ASSERT_EQ(a.m_WallArray.GetSize(), b.m_WallArray.GetSize());
  for (int i = 0; i < a.m_WallArray.GetSize(); ++i) {
    Expect wa, wb;
    ExpectWall(wa, a.m_WallArray[i]);
    ExpectWall(wb, b.m_WallArray[i]);
    EXPECT_EQ(wa.b, wb.b) << i;
  }
  ASSERT_EQ(a.m_GlassArray.GetSize(), b.m_GlassArray.GetSize());
  for (int i = 0; i < a.m_GlassArray.GetSize(); ++i) {
    Expect ga, gb;
    ExpectGlass(ga, a.m_GlassArray[i]);
    ExpectGlass(gb, b.m_GlassArray[i]);
    EXPECT_EQ(ga.b, gb.b) << i;
  }
}

// A room with its rows, stored as the project file stores it.
void StoreRoomWithRows(CArchive& ar, CAirconData& room) {
  ar << &room << room.m_WallArray.GetSize();
  for (int i = 0; i < room.m_WallArray.GetSize(); ++i) ar << &room.m_WallArray[i];
  ar << room.m_GlassArray.GetSize();
  for (int i = 0; i < room.m_GlassArray.GetSize(); ++i) ar << &room.m_GlassArray[i];
}

TEST(RoomRecordTest, RoomWithRowsIsStoredFieldByFieldWithPatternsHourByHour) {
  CAirconData room = SampleRoom();
  Bytes bytes = StoreArchive([&](CArchive& ar) { StoreRoomWithRows(ar, room); });

  Expect e;
  e.NewClass("CAirconData");
  ExpectRoomRecord(e, room);
  e.Int(3).NewClass("CWallData");
  ExpectWall(e, room.m_WallArray[0]);
  e.Word(0x8003);
  ExpectWall(e, room.m_WallArray[1]);
  e.Word(0x8003);
  ExpectWall(e, room.m_WallArray[2]);
  e.Int(1).NewClass("CGlassData");
  ExpectGlass(e, room.m_GlassArray[0]);
  EXPECT_EQ(bytes, e.b);

  // The last int of the room's record is the machine pattern of hour 24, after the people
  // pattern of hour 24 and the machine pattern of hour 23.
  Expect only;
  only.NewClass("CAirconData");
  ExpectRoomRecord(only, room);
  auto intAt = [&](size_t end, int back) {
    int v;
    std::memcpy(&v, &bytes[end - 4 * back], 4);
    return v;
  };
  const size_t end = only.b.size();
  EXPECT_EQ(intAt(end, 1), 323);  // machine, hour 24
  EXPECT_EQ(intAt(end, 2), 223);  // people, hour 24
  EXPECT_EQ(intAt(end, 3), 123);  // light, hour 24
  EXPECT_EQ(intAt(end, 4), 322);  // machine, hour 23
}

TEST(RoomRecordTest, RoundTripKeepsEveryMemberButTheActivity) {
  CAirconData room = SampleRoom();
  CAirconData second;
  second.m_strRoom = "廊下";
  Bytes bytes = StoreArchive([&](CArchive& ar) {
    StoreRoomWithRows(ar, room);
    StoreRoomWithRows(ar, second);
  });
  LoadArchive(bytes, [&](CArchive& ar) {
    for (CAirconData* source : {&room, &second}) {
      CAirconData* loaded = nullptr;
      ar >> loaded;
      ASSERT_NE(loaded, nullptr);
      std::unique_ptr<CAirconData> own(loaded);
      EXPECT_EQ(loaded->m_OtherData.m_nActivity, -1);
      int walls = 0;
      ar >> walls;
      for (int i = 0; i < walls; ++i) {
        CWallData* w = nullptr;
        ar >> w;
        std::unique_ptr<CWallData> ownWall(w);
        loaded->m_WallArray.Add(*w);
      }
      int glasses = 0;
      ar >> glasses;
      for (int i = 0; i < glasses; ++i) {
        CGlassData* g = nullptr;
        ar >> g;
        std::unique_ptr<CGlassData> ownGlass(g);
        loaded->m_GlassArray.Add(*g);
      }
      loaded->m_OtherData.m_nActivity = source->m_OtherData.m_nActivity;
      ExpectSameRoom(*loaded, *source);
    }
  });
}

TEST(RoomRecordTest, RowsRoundTripAlone) {
  CWallData wall = Wall(4);
  CGlassData glass = Glass();
  Bytes bytes = StoreArchive([&](CArchive& ar) { ar << &glass << &wall; });
  LoadArchive(bytes, [&](CArchive& ar) {
    std::unique_ptr<CObject> g(ar.ReadObject(RUNTIME_CLASS(CGlassData)));
    std::unique_ptr<CObject> w(ar.ReadObject(RUNTIME_CLASS(CWallData)));
    const CGlassData& gl = static_cast<const CGlassData&>(*g);
    EXPECT_EQ(gl.m_strH1, CString("-"));
    EXPECT_EQ(gl.m_strW2, CString("0.1"));
    EXPECT_EQ(gl.m_strType, CString("3"));
    const CWallData& wl = static_cast<const CWallData&>(*w);
    EXPECT_EQ(wl.m_strNote, CString("外壁メモ"));
    EXPECT_EQ(wl.m_strType, CString("W-1 "));
  });
}

TEST(RoomRecordTest, ARowOfAnotherClassIsRefused) {
  CGlassData glass = Glass();
  Bytes bytes = StoreArchive([&](CArchive& ar) { ar << &glass; });
  LoadArchive(bytes, [&](CArchive& ar) {
    CWallData* w = nullptr;
    EXPECT_THROW(ar >> w, CArchiveException);
  });
}

TEST(RoomRecordTest, TruncatedRoomThrows) {
  CAirconData room = SampleRoom();
  Bytes full = StoreArchive([&](CArchive& ar) { ar << &room; });
  for (size_t n : {size_t(0), size_t(5), size_t(20), full.size() / 2, full.size() - 1}) {
    LoadArchive(Bytes(full.begin(), full.begin() + n), [&](CArchive& ar) {
      CAirconData* loaded = nullptr;
      EXPECT_THROW(ar >> loaded, CArchiveException) << n;
    });
  }
}

TEST(RoomRecordTest, DefaultsAndConversionFromTheRoomList) {
  CAirconData fresh;
  EXPECT_EQ(fresh.m_strStatus, CString(""));
  EXPECT_EQ(fresh.m_SimpleData.m_dLightWatt, 20.0);
  EXPECT_EQ(fresh.m_SimpleData.m_dDiversity, 50.0);
  EXPECT_EQ(fresh.m_OtherData.m_nActivity, -1);
  EXPECT_EQ(fresh.m_OtherData.m_dDiversity, 50.0);
  EXPECT_EQ(fresh.m_OtherData.m_nMachinePattern[23], 0);
  CRoomData listed;
  EXPECT_EQ(listed.m_strStatus, CString("Yet"));

  CAirconData converted = SampleRoom();
  converted = listed;
  EXPECT_EQ(converted.m_strStatus, CString("Yet"));
  EXPECT_EQ(converted.m_strRoom, CString(""));
  EXPECT_EQ(converted.m_WallArray.GetSize(), 0);

  CAirconData sample = SampleRoom();
  listed.m_strFloor = sample.m_strFloor;
  listed.m_strRoom = sample.m_strRoom;
  listed.m_strArea = sample.m_strArea;
  listed.m_strHeight = sample.m_strHeight;
  listed.m_strRoomDb = sample.m_strRoomDb;
  listed.m_strRoomRh = sample.m_strRoomRh;
  listed.m_nGlassType = sample.m_nGlassType;
  listed.m_strStatus = sample.m_strStatus;
  listed.m_SimpleData = sample.m_SimpleData;
  listed.m_OtherData = sample.m_OtherData;
  listed.m_WallArray = sample.m_WallArray;
  listed.m_GlassArray = sample.m_GlassArray;
  converted = listed;
  ExpectSameRoom(converted, sample);
  EXPECT_EQ(converted.m_OtherData.m_nActivity, 2);
}

TEST(RoomRecordTest, CopiesShareNothingAndTakeTheSourceRowCount) {
  CAirconData five = SampleRoom();
  five.m_WallArray.RemoveAll();
  for (int i = 0; i < 5; ++i) five.m_WallArray.Add(Wall(i));
  CAirconData two = SampleRoom();
  two.m_WallArray.SetSize(2);
  two = five;
  ASSERT_EQ(two.m_WallArray.GetSize(), 5);
  ExpectSameRoom(two, five);

  CAirconData copy(five);
  copy.m_WallArray[0].m_strArea = "99";
  copy.m_OtherData.m_nLightPattern[0] = 7;
  copy.m_strRoom = "別室";
  EXPECT_EQ(five.m_WallArray[0].m_strArea, Wall(0).m_strArea);
  EXPECT_EQ(five.m_OtherData.m_nLightPattern[0], 100);
  EXPECT_EQ(five.m_strRoom, CString("会議室"));

  CRoomData a;
  a.m_OtherData.m_nPeoplePattern[5] = 40;
  CRoomData b(a);
  b.m_OtherData.m_nPeoplePattern[5] = 10;
  EXPECT_EQ(a.m_OtherData.m_nPeoplePattern[5], 40);
}

TEST(ResultDataTest, StartsEmptyAndCopiesEveryTable) {
  CResultData r;
  EXPECT_EQ(r.m_nStatus, 0);
  EXPECT_EQ(r.m_nPeakMonth, 0);
  EXPECT_TRUE(r.m_strRoom.IsEmpty());
  EXPECT_EQ(r.m_dOaLatent[23][11], 0.0);
  EXPECT_EQ(r.m_dMachine[23], 0.0);
  r.m_nStatus = 1;
  r.m_strFloor = "2";
  r.m_dWall[23][11] = 5.5;
  r.m_dLight[0] = 1.25;
  CResultData c(r);
  r.m_dWall[23][11] = 0;
  EXPECT_EQ(c.m_dWall[23][11], 5.5);
  EXPECT_EQ(c.m_dLight[0], 1.25);
  EXPECT_EQ(c.m_strFloor, CString("2"));
  CResultData d;
  d = c;
  EXPECT_EQ(d.m_nStatus, 1);
}

}  // namespace
