// Automatic air-handling-unit selection for each system type, against values worked out here
// step by step from the psychrometric library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CCheckData.h"
#include "CHyxmathApp.h"
#include "ChartTestSupport.h"
#include "HyxTexts.h"

namespace {

constexpr double kRho = 1.20479;

// The cooling part of a run worked out by hand: the fan heat is found by repeating
//   SHF = (fan + S) / (fan + A);  off-coil = cal_SHF(room, SHF, CF, 99, P, T);
//   Q = (fan + A) / ((room.Hi - off.Hi) * rho), at least V x N;  fan = Q / 60 x 20 / 3060 x 860
// until the total stops growing; the coil air volume then carries fan + A over room - off-coil.
struct Expected {
  _HYXMATH room{}, off{};
  double fan = 0, shf = 0, coil = 0;
};

Expected WorkOut(const CAutoCal& a) {
  CHyxmathApp app;
  Expected e;
  const double P = a.m_dPressure, S = a.m_dMaxSensible, A = S + a.m_dMaxLatent;
  const double V = a.m_dFloorArea * a.m_dCeilingHeight;
  e.room = app.cal_DBRH(a.m_dRoomDb, a.m_dRoomRh, P);
  double T = a.m_dMinSaTemp, fan = 0, total = A, Q = 0;
  for (int i = 0; i < 100; ++i) {
    e.shf = (fan + S) / total;
    const _HYXMATH r = app.cal_SHF(e.room, e.shf, a.m_dContactFactor, 99.0, P, T);
    EXPECT_GT(r.Db, T) << "the chosen case keeps the off-coil point above the limit";
    T = r.Db;
    Q = std::max(total / ((e.room.Hi - r.Hi) * kRho), V * a.m_dAirChange);
    fan = Q / 60 * 20 / 3060 * 860;
    if (!(fan + A - total > 1e-6)) break;
    total = fan + A;
  }
  e.fan = fan;
  e.off = app.cal_SHF(e.room, e.shf, a.m_dContactFactor, 99.0, P, 10.0);
  e.coil = (fan + A) / std::fabs(e.room.Hi - e.off.Hi) / kRho;
  return e;
}

void ExpectNear(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-6 + 1e-6) << what;
}

TEST(AutoSelection, SimpleCoolingCycleWithOutdoorAir) {
  TestChart c;
  RecordingMessageBox box;
  c.m_bAutoMode = 1;
  c.m_nUnit = 0;
  c.m_AutoCal = OfficeDesign(0);
  c.AutoCal();
  const Expected e = WorkOut(OfficeDesign(0));
  const CAutoCal_Ret& r = c.m_AutoCalRet;
  CHyxmathApp app;
  // Coil inlet: 300 m3/h of outdoor air per (coil - 300) of room air.
  const _HYXMATH oa = app.cal_DBWB(33, 27, 1013.25);
  const _HYXMATH mix = app.cal_Mix(oa, e.room, 300 / (e.coil - 300), 1013.25);
  // Outdoor-air load split at the outdoor dry bulb on the room's humidity ratio.
  const _HYXMATH p3 = app.cal_DBX(oa.Db, e.room.Xi, 1013.25);
  const double oaLatent = (oa.Hi - p3.Hi) * 300 * kRho;
  const double oaSensible = (p3.Hi - e.room.Hi) * 300 * kRho;
  const double fanLoad = e.coil / 60 * 20 / 3060 * 860;

  EXPECT_EQ(r.m_strName, "Office");
  EXPECT_EQ(r.m_nType, 0);
  EXPECT_EQ(r.m_nRoom, 0);
  ExpectNear(r.m_dCoilQtyMax, e.coil, "coil air volume");
  ExpectNear(r.m_dSaQty, e.coil, "supply air volume");
  EXPECT_EQ(r.m_dBypassQtyMax, 0);
  EXPECT_EQ(r.m_dCoilQtyMin, 0);
  ExpectNear(r.m_dCoilOutDb, e.off.Db, "coil outlet");
  ExpectNear(r.m_dSaDb, e.off.Db, "supply = coil outlet without reheat");
  ExpectNear(r.m_dCoilInDb, mix.Db, "coil inlet");
  ExpectNear(r.m_dCoilInWb, mix.Wb, "coil inlet wet bulb");
  ExpectNear(r.m_dOaLoad, oaLatent + oaSensible, "outdoor-air load");
  ExpectNear(r.m_dFanLoad, fanLoad, "fan load");
  ExpectNear(r.m_dAirChange, e.coil / 270, "air changes");
  ExpectNear(r.m_dEqSensible, 8000 + oaSensible + fanLoad, "unit sensible");
  ExpectNear(r.m_dEqTotal, 8000 + oaSensible + fanLoad + 2000 + oaLatent, "unit total");
  ExpectNear(c.m_AutoCal.m_dFanHeat, e.fan, "fan heat");
  EXPECT_EQ(r.m_dSysReheat, 0);

  // Points of the run: room, off-coil, outdoor air, mixed air.
  ASSERT_EQ(c.GetDataSize(), 4);
  EXPECT_EQ(c.Get_PointName(1), "RM");
  EXPECT_EQ(c.Get_PointName(2), "OFF");
  EXPECT_EQ(c.Get_PointName(3), "OA");
  EXPECT_EQ(c.Get_PointName(4), "Mix");
  EXPECT_EQ(c.m_strSystem, "Office");
  EXPECT_EQ(c.m_strPressure, "1013.25");
  EXPECT_FALSE(c.IsAutoButtonEnabled());
  EXPECT_EQ(c.m_bAutoMode, 1);
  EXPECT_TRUE(c.displayed.empty());

  CString lowest, changes;
  // The messages show the supply temperature and the air changes with the digits of the result.
  const CCheckData cd;
  lowest.Format("%s %4s %s", hyxtext::kMinSaReset1, cd.nci(1, r.m_dSaDb).GetString(), hyxtext::kMinSaReset2);
  changes.Format("%s %4s %s", hyxtext::kAirChangeSet1, cd.nci(1, r.m_dAirChange).GetString(),
                 hyxtext::kAirChangeSet2);
  ASSERT_EQ(box.texts.size(), 2u);
  EXPECT_EQ(box.texts[0], lowest);
  EXPECT_EQ(box.texts[1], changes);
}

TEST(AutoSelection, BypassControlWithMinimumLoad) {
  TestChart c;
  RecordingMessageBox box;
  c.m_bAutoMode = 1;
  c.m_AutoCal = OfficeDesign(1);
  c.m_AutoCal.m_bInput = 1;
  c.AutoCal();
  const Expected e = WorkOut(OfficeDesign(1));
  const CAutoCal_Ret& r = c.m_AutoCalRet;
  // The minimum load of 4000 kcal/h over the same enthalpy drop.
  const double minCoil = 4000 / std::fabs(e.room.Hi - e.off.Hi) / kRho;
  EXPECT_EQ(r.m_nType, 1);
  ExpectNear(r.m_dSaQty, e.coil, "supply");
  ExpectNear(r.m_dCoilQtyMax, e.coil, "coil largest");
  ExpectNear(r.m_dCoilQtyMin, minCoil, "coil smallest");
  ExpectNear(r.m_dBypassQtyMax, e.coil - minCoil, "bypass largest");
  EXPECT_NEAR(r.m_dBypassQtyMin, 0, 1e-9);
  // The bypass point lies on room - off-coil, 4000 / (coil x rho) below the room enthalpy.
  ASSERT_EQ(c.GetDataSize(), 5);
  EXPECT_EQ(c.Get_PointName(3), "B.P");
  ExpectNear(c.Get_APoint(3).Hi, e.room.Hi - 4000 / (e.coil * kRho), "bypass point");
  ASSERT_EQ(c.displayed.size(), 1u);  // entered in the chart itself: the result is shown
  EXPECT_EQ(c.displayed[0].m_dEqTotal, r.m_dEqTotal);
}

TEST(AutoSelection, BypassControlWithoutMinimumLoadHasNoSmallestVolumes) {
  TestChart c;
  RecordingMessageBox box;
  c.m_bAutoMode = 1;
  c.m_AutoCal = OfficeDesign(1);
  c.m_AutoCal.m_dMinSensible = 0;
  c.m_AutoCal.m_dMinLatent = 0;
  c.AutoCal();
  EXPECT_EQ(c.m_AutoCalRet.m_dCoilQtyMin, 0);
  EXPECT_EQ(c.m_AutoCalRet.m_dBypassQtyMin, 0);
  EXPECT_EQ(c.m_AutoCalRet.m_dBypassQtyMax, 0);
  EXPECT_GT(c.m_AutoCalRet.m_dEqTotal, 0);
}

TEST(AutoSelection, SecondaryCycleMixesPretreatedAirWithoutOutdoorLoad) {
  TestChart c;
  RecordingMessageBox box;
  CAutoCal a = OfficeDesign(2);
  a.m_dOaDb = 20;  // pre-treated outdoor air
  a.m_dOaWb = 15;
  c.m_bAutoMode = 1;
  c.m_AutoCal = a;
  c.AutoCal();
  const Expected e = WorkOut(a);
  CHyxmathApp app;
  const _HYXMATH oa = app.cal_DBWB(20, 15, 1013.25);
  const _HYXMATH in = app.cal_Mix(oa, e.room, 300 / (e.coil - 300), 1013.25);
  const double fanLoad = e.coil / 60 * 20 / 3060 * 860;
  const CAutoCal_Ret& r = c.m_AutoCalRet;
  EXPECT_EQ(r.m_nType, 2);
  EXPECT_EQ(r.m_dOaLoad, 0);
  EXPECT_EQ(r.m_dOaQty, 300);
  ExpectNear(r.m_dCoilInDb, in.Db, "coil inlet");
  ExpectNear(r.m_dEqSensible, 8000 + fanLoad, "unit sensible");
  ExpectNear(r.m_dEqTotal, 10000 + fanLoad, "unit total");
  EXPECT_EQ(c.Get_PointName(c.GetDataSize()), "Mix");
  EXPECT_EQ(c.Get_PointName(c.GetDataSize() - 1), "OA");
}

// Outdoor air of at least the coil volume (a room with a large exhaust) leaves no return air in
// the coil: the inlet is the outdoor state itself, never a mix beyond its two states.
TEST(AutoSelection, OutdoorAirOfTheCoilVolumeOrMoreIsTheCoilInlet) {
  const double coil = WorkOut(OfficeDesign(0)).coil;
  struct Case {
    int type;
    double oaQty;
    double oaDb, oaWb;
  };
  const Case cases[] = {
      {0, 5000, 33, 27}, {0, coil, 33, 27}, {1, 5000, 33, 27}, {2, 5000, 20, 15},
  };
  CHyxmathApp app;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "type " << k.type << ", outdoor air " << k.oaQty);
    ASSERT_GE(k.oaQty, coil);
    TestChart c;
    RecordingMessageBox box;
    CAutoCal a = OfficeDesign(k.type);
    a.m_dOaQty = k.oaQty;
    a.m_dOaDb = k.oaDb;
    a.m_dOaWb = k.oaWb;
    c.m_AutoCal = a;
    c.AutoCal();
    const _HYXMATH oa = app.cal_DBWB(k.oaDb, k.oaWb, 1013.25);
    const CAutoCal_Ret& r = c.m_AutoCalRet;
    ExpectNear(r.m_dCoilInDb, oa.Db, "coil inlet");
    ExpectNear(r.m_dCoilInWb, oa.Wb, "coil inlet wet bulb");
    const int last = c.GetDataSize();
    EXPECT_EQ(c.Get_PointName(last), "Mix");
    ExpectNear(c.Get_APoint(last).Xi, oa.Xi, "mixed humidity ratio");
    EXPECT_EQ(r.m_dOaQty, k.oaQty);
    ExpectNear(r.m_dCoilQtyMax, coil, "coil volume as the loads give it");
  }
}

TEST(AutoSelection, NoOutdoorAirTakesTheRoomAsCoilInlet) {
  TestChart c;
  RecordingMessageBox box;
  CAutoCal a = OfficeDesign(0);
  a.m_dOaQty = 0;
  c.m_AutoCal = a;
  c.AutoCal();
  const Expected e = WorkOut(a);
  EXPECT_EQ(c.GetDataSize(), 2);  // room and off-coil only
  ExpectNear(c.m_AutoCalRet.m_dCoilInDb, e.room.Db, "coil inlet");
  EXPECT_EQ(c.m_AutoCalRet.m_dOaLoad, 0);
}

TEST(AutoSelection, AirChangesAboveTheLoadRaiseTheVolumeByBypass) {
  TestChart c;
  RecordingMessageBox box;
  CAutoCal a = OfficeDesign(0);
  a.m_dAirChange = 20;  // 5400 m3/h, more than the load needs
  a.m_dOaQty = 0;
  c.m_AutoCal = a;
  c.AutoCal();
  EXPECT_TRUE(box.Saw(hyxtext::kRaiseByBypass));
  const CAutoCal_Ret& r = c.m_AutoCalRet;
  ExpectNear(r.m_dSaQty, 5400, "supply = air changes x volume");
  ExpectNear(r.m_dBypassQtyMax, 5400 - r.m_dCoilQtyMax, "bypass");
  EXPECT_LT(r.m_dCoilQtyMax, 5400);
  EXPECT_EQ(c.Get_PointName(3), "B.P");
  // The bypass point's enthalpy is the total load over the raised air mass below the room's.
  const double A = 10000;
  ExpectNear(c.Get_APoint(3).Hi, c.Get_APoint(1).Hi - A / (5400 * kRho), "bypass enthalpy");
}

TEST(AutoSelection, LowestSupplyTemperatureAboveTheCoilGivesABypassPointThere) {
  TestChart c;
  RecordingMessageBox box;
  CAutoCal a = OfficeDesign(0);
  a.m_dMinSaTemp = 16;
  a.m_dOaQty = 0;
  c.m_AutoCal = a;
  c.AutoCal();
  CString lowest;
  lowest.Format("%s", hyxtext::kMinSaReset1);
  for (const CString& t : box.texts) EXPECT_EQ(t.Find(lowest), -1);
  ASSERT_GE(c.GetDataSize(), 3);
  EXPECT_EQ(c.Get_PointName(3), "B.P");
  EXPECT_NEAR(c.Get_APoint(3).Db, 16.0, 1e-6);
  EXPECT_GT(c.m_AutoCalRet.m_dSaQty, 0);
}

TEST(AutoSelection, EmptyNameTakesTheSystemName) {
  TestChart c;
  RecordingMessageBox box;
  CAutoCal a = OfficeDesign(0);
  a.m_strName.Empty();
  c.m_bAutoMode = 1;
  c.m_AutoCal = a;
  c.AutoCal();
  EXPECT_EQ(c.m_AutoCalRet.m_strName, "System 1");
}

TEST(AutoSelection, UnknownTypeComputesNothing) {
  TestChart c;
  RecordingMessageBox box;
  c.m_bAutoMode = 1;
  c.m_AutoCal = OfficeDesign(3);
  c.m_AutoCalRet.m_dEqTotal = 123;
  c.AutoCal();
  EXPECT_EQ(c.m_AutoCalRet.m_dEqTotal, 123);
  EXPECT_EQ(c.GetDataSize(), 0);
  EXPECT_FALSE(c.IsAutoButtonEnabled());
  EXPECT_TRUE(box.texts.empty());
}

TEST(AutoSelection, ResetLeavesAutomaticModeAndKeepsTheResult) {
  TestChart c;
  RecordingMessageBox box;
  c.m_bAutoMode = 1;
  c.m_AutoCal = OfficeDesign(0);
  c.AutoCal();
  const double total = c.m_AutoCalRet.m_dEqTotal;
  const double fan = c.m_AutoCal.m_dFanHeat;
  box.texts.clear();
  box.types.clear();
  c.OnReset();
  ASSERT_FALSE(box.texts.empty());
  EXPECT_EQ(box.texts[0], hyxtext::kEndAutoMode);
  EXPECT_EQ(box.types[0], static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(c.m_bAutoMode, 0);
  EXPECT_EQ(c.ArchiveResults().GetSize(), 1);
  EXPECT_EQ(c.m_AutoCalRet.m_dEqTotal, total);
  EXPECT_TRUE(c.m_AutoCal.m_strName.IsEmpty());
  EXPECT_EQ(c.m_AutoCal.m_dMaxSensible, 0);
  EXPECT_EQ(c.m_AutoCal.m_dFanHeat, fan);
  EXPECT_EQ(c.m_strSystem, "System 2");
  EXPECT_FALSE(c.IsEqcButtonEnabled());
}

// A room or outdoor-air state outside the shown range ends the run after the range message: no
// other point stands in for it and nothing is stored.
TEST(AutoSelection, AStateOutsideTheShownRangeStopsTheRunAndStoresNothing) {
  for (int type = 0; type < 3; ++type) {
    for (const bool room : {true, false}) {
      SCOPED_TRACE(std::string(room ? "room" : "outdoor air") + " type " + std::to_string(type));
      TestChart c;
      RecordingMessageBox box;
      CHyxmathApp app;
      CHyxData earlier;
      earlier.SetN(1);
      earlier.SetStrPn("A");
      earlier.SetStrStyle(STYLE_POINT);
      const _HYXMATH s = app.cal_DBRH(20, 50, 1013.25);
      earlier.SetDb(s.Db);
      earlier.SetWb(s.Wb);
      earlier.SetRh(s.Rh);
      earlier.SetHi(s.Hi);
      earlier.SetXi(s.Xi);
      if (room) c.AddData(earlier);  // the point a failed room state must not stand in for
      CAutoCal a = OfficeDesign(type);
      if (room) {
        a.m_dRoomDb = 50.0;  // beyond the shown 45 degC
      } else {
        a.m_dOaDb = 50.0;
        a.m_dOaWb = 30.0;
      }
      c.m_AutoCal = a;
      c.AutoCal();
      EXPECT_TRUE(box.Saw(hyxtext::kOutOfView));
      EXPECT_EQ(c.m_AutoCalRet.m_dEqTotal, 0);
      EXPECT_EQ(c.m_AutoCalRet.m_dSaQty, 0);
      EXPECT_EQ(c.m_bAutoMode, 0);
      if (room) {
        EXPECT_EQ(c.GetDataSize(), 1);  // the earlier point only
      }
      EXPECT_TRUE(c.displayed.empty());
    }
  }
}

TEST(AutoSelection, ReheatCancelledStopsTheRun) {
  TestChart c;
  RecordingMessageBox box;
  CAutoCal a = OfficeDesign(0);
  a.m_dMaxSensible = 4000;  // SHF 0.5 and below: the coil cannot reach the line
  a.m_dMaxLatent = 6000;
  c.m_AutoCal = a;
  c.AutoCal();  // the reheat dialog is cancelled
  EXPECT_TRUE(box.Saw(hyxtext::kReheatNeeded));
  EXPECT_EQ(c.m_AutoCalRet.m_dEqTotal, 0);
  EXPECT_EQ(c.GetDataSize(), 1);  // the room point only
}

TEST(AutoSelection, ReheatToAGivenSupplyTemperatureCountsTheSystemReheat) {
  TestChart c;
  RecordingMessageBox box;
  CAutoCal a = OfficeDesign(0);
  a.m_dMaxSensible = 4000;
  a.m_dMaxLatent = 6000;
  a.m_dOaQty = 0;
  c.m_AutoCal = a;
  c.reheatAnswers.push_back({IDOK, 0, 18.0});
  c.AutoCal();
  ASSERT_GE(c.GetDataSize(), 3);
  EXPECT_EQ(c.Get_PointName(2), "S.A");
  EXPECT_EQ(c.Get_PointName(3), "OFF");
  const _HYXMATH sa = c.Get_APoint(2), off = c.Get_APoint(3);
  EXPECT_NEAR(sa.Db, 18.0, 1e-6);
  const CAutoCal_Ret& r = c.m_AutoCalRet;
  ExpectNear(r.m_dSaDb, sa.Db, "supply");
  ExpectNear(r.m_dCoilOutDb, off.Db, "coil outlet");
  // Reheat from the off-coil point up to the supply point, for the coil air mass.
  const double coil = (c.m_AutoCal.m_dFanHeat + 10000) / std::fabs(c.Get_APoint(1).Hi - sa.Hi) / kRho;
  ExpectNear(r.m_dCoilQtyMax, coil, "coil volume");
  ExpectNear(r.m_dSysReheat, coil * (sa.Hi - off.Hi) * kRho, "system reheat");
}

}  // namespace
