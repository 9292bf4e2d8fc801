// Points, systems and point entry of the chart, without its window.
#include <gtest/gtest.h>

#include "CHyxmathApp.h"
#include "ChartTestSupport.h"
#include "Exceptions.h"
#include "HyxTexts.h"
#include "ScriptedPorts.h"

namespace {

constexpr double kP = 1013.25;
constexpr double kKjFactor = 4.18605157382981;

CString Fmt(const char* f, double v) {
  CString s;
  s.Format(f, v);
  return s;
}

TEST(ChartStart, DefaultsOfAFreshChart) {
  TestChart c;
  EXPECT_EQ(c.m_bAutoMode, 0);
  EXPECT_EQ(c.m_nUnit, 1);
  EXPECT_EQ(c.m_AutoCalRet.m_dEqTotal, 0);
  EXPECT_TRUE(c.m_AutoCalRet.m_strName.IsEmpty());
  EXPECT_EQ(c.m_AutoCal.m_nType, 0);
  EXPECT_EQ(c.m_strPressure, "1013.25");
  EXPECT_EQ(c.m_strSystem, "System 1");
  EXPECT_EQ(c.Graph().m_dDbMax, 45.0);
  EXPECT_EQ(c.Graph().m_dDbMin, -5.0);
  EXPECT_EQ(c.Graph().m_dXMax, 0.035);
  EXPECT_EQ(c.GetDataSize(), 0);
}

TEST(PointEntry, DryBulbAndHumidityGiveThePendingPointThatYesAdds) {
  TestChart c;
  c.SetUnit(0);
  c.m_strPointName = "A";
  c.m_strDb = "25";
  c.m_strRh = "50";
  c.PointCalc();
  // The state of the entry dispatcher for DB 25 and RH 50.
  const _HYXMATH s = CHyxmathApp().cal_DBRH(25, 50, kP);
  EXPECT_EQ(c.m_strDb, " 25.00");
  EXPECT_EQ(c.m_strWb, Fmt("%6.2f", s.Wb));
  EXPECT_EQ(c.m_strRh, " 50.00");
  EXPECT_EQ(c.m_strDp, Fmt("%6.2f", s.Dp));
  EXPECT_EQ(c.m_strHi, Fmt("%9.5f", s.Hi));
  EXPECT_EQ(c.m_strXi, Fmt("%9.5f", s.Xi));
  EXPECT_EQ(c.PendingAddFlag(), 1);
  EXPECT_EQ(c.FocusIndex(), 0);

  c.OnYes();
  ASSERT_EQ(c.GetDataSize(), 1);
  EXPECT_EQ(c.LastPoint(), 1);
  EXPECT_EQ(c.Get_PointName(1), "A");
  EXPECT_DOUBLE_EQ(c.Get_APoint(1).Xi, s.Xi);
  EXPECT_EQ(c.Graph().m_Points[0].GetN(), 1);
  EXPECT_EQ(c.Graph().m_Points[0].GetStrStyle(), STYLE_POINT);
  EXPECT_TRUE(c.m_strDb.IsEmpty());
  EXPECT_TRUE(c.m_strPointName.IsEmpty());
  EXPECT_EQ(c.PendingAddFlag(), 0);
  EXPECT_EQ(c.FocusIndex(), 1);
}

TEST(PointEntry, EnthalpyTypedInKilojoulesIsComputedInKilocalories) {
  TestChart c;  // SI by default
  c.m_strHi = "50";
  c.m_strXi = "0.01";
  c.PointCalc();
  const _HYXMATH s = CHyxmathApp().cal_HX(50 / kKjFactor, 0.01, kP);
  EXPECT_NEAR(c.PendingValues()[6], s.Hi, 1e-9);
  EXPECT_EQ(c.m_strHi, Fmt("%9.5f", c.PendingValues()[6] * kKjFactor));
  EXPECT_EQ(c.m_strHi, " 50.00000");

  c.SetUnit(0);  // the shown enthalpy follows the unit
  EXPECT_EQ(c.m_strHi, Fmt("%9.5f", s.Hi));
}

TEST(PointEntry, RefusedEntries) {
  struct Case { const char* db; const char* wb; const char* rh; bool rangeMessage; };
  const Case cases[] = {
      {"50", "", "30", true},     // above the displayed 45 deg C
      {"25", "20", "50", false},  // three values: nothing at all
      {"25", "", "", false},      // one value: nothing at all
  };
  for (const Case& k : cases) {
    TestChart c;
    ScriptedMessageBox box;
    if (k.rangeMessage) box.Expect(hyxtext::kOutOfView, IDOK, MB_OK | MB_ICONEXCLAMATION);
    c.m_strDb = k.db;
    c.m_strWb = k.wb;
    c.m_strRh = k.rh;
    c.PointCalc();
    EXPECT_EQ(c.PendingAddFlag(), 0) << k.db << " " << k.wb << " " << k.rh;
    EXPECT_EQ(c.m_strDb, k.db);
    c.OnYes();
    EXPECT_EQ(c.GetDataSize(), 0);
  }
}

TEST(PointEntry, ConstantDryBulbKeepsItAndLocksItsBox) {
  TestChart c;
  c.SetUnit(0);
  c.m_strDb = "30";
  c.m_strWb = "20";
  c.m_strDn = "1.1";
  ASSERT_TRUE(c.IsConstantModeAvailable(CHyxChart::kBoxDb));
  EXPECT_FALSE(c.IsConstantModeAvailable(CHyxChart::kBoxRh));
  c.SetConstantMode(CHyxChart::kBoxDb);
  EXPECT_EQ(c.m_strDb, "30");
  EXPECT_TRUE(c.m_strWb.IsEmpty());
  EXPECT_TRUE(c.m_strDn.IsEmpty());
  EXPECT_TRUE(c.IsBoxReadOnly(CHyxChart::kBoxDb));
  EXPECT_FALSE(c.IsBoxReadOnly(CHyxChart::kBoxRh));
  EXPECT_FALSE(c.IsBoxReadOnly(CHyxChart::kBoxName));
  c.m_strRh = "40";
  c.PointCalc();
  EXPECT_EQ(c.m_strDb, " 30.00");
  EXPECT_EQ(c.m_strRh, " 40.00");
  c.OnYes();
  EXPECT_FALSE(c.IsBoxReadOnly(CHyxChart::kBoxDb));
  EXPECT_EQ(c.GetDataSize(), 1);
}

TEST(PointEntry, ATextThatIsNoNumberIsEmptiedWithABeep) {
  TestChart c;
  c.m_strDn = "1.2x";
  c.m_strDb = "12";
  c.CheckValueBox(CHyxChart::kBoxDn);
  c.CheckValueBox(CHyxChart::kBoxDb);
  EXPECT_TRUE(c.m_strDn.IsEmpty());
  EXPECT_EQ(c.m_strDb, "12");
  EXPECT_EQ(c.beeps, 1);
  EXPECT_EQ(c.focusBox, CHyxChart::kBoxDn);
}

TEST(Systems, ResetOnAFreshChartClosesNothing) {
  TestChart c;
  c.OnReset();
  EXPECT_EQ(c.SystemCount(), 0);
  EXPECT_EQ(c.SystemNames().GetSize(), 0);
  EXPECT_EQ(c.m_strSystem, "System 1");
  EXPECT_EQ(c.GetDataSize(), 0);
}

TEST(Systems, ResetAndOkArchiveSystemsAndPointsInOrder) {
  TestChart c;
  EnterPoint(c, "25", "", "50");
  EnterPoint(c, "30", "", "40");
  c.OnReset();
  EXPECT_EQ(c.m_strSystem, "System 2");
  EXPECT_EQ(c.GetDataSize(), 0);
  EXPECT_EQ(c.LastPoint(), 0);
  EnterPoint(c, "20", "", "60");
  ScriptedMessageBox box;
  box.Expect(hyxtext::kAskWriteFile, IDNO, MB_YESNO);
  c.CloseChart();
  ASSERT_EQ(c.SystemNames().GetSize(), 2);
  EXPECT_EQ(c.SystemNames()[0], "System 1");
  EXPECT_EQ(c.SystemNames()[1], "System 2");
  ASSERT_EQ(c.ArchivePoints().GetSize(), 3);
  EXPECT_EQ(c.ArchivePoints()[0].GetN(), 1);
  EXPECT_EQ(c.ArchivePoints()[1].GetN(), 2);
  EXPECT_EQ(c.ArchivePoints()[2].GetN(), 1);
  EXPECT_EQ(c.ArchiveResults().GetSize(), 1);
  EXPECT_EQ(c.GetDataSize(), 0);
}

TEST(Systems, OkOnAnEmptyChartAsksNothingAndLeavesZeroResult) {
  TestChart c;
  ScriptedMessageBox box;  // no question without points
  c.CloseChart();
  EXPECT_EQ(c.m_AutoCalRet.m_dEqTotal, 0);
  EXPECT_EQ(c.SystemNames().GetSize(), 1);
}

TEST(Points, OutsideTheListIsAnInvalidArgument) {
  TestChart c;
  EnterPoint(c, "25", "", "50");
  EXPECT_THROW(c.Get_APoint(0), CInvalidArgException);
  EXPECT_THROW(c.Get_APoint(2), CInvalidArgException);
  EXPECT_THROW(c.Get_PointName(2), CInvalidArgException);
  EXPECT_NO_THROW(c.Get_APoint(1));
}

TEST(Points, ClickShowsTheLaterOfOverlappingPointsAndYesAddsNothing) {
  TestChart c;
  EnterPoint(c, "25", "", "50", "P1");
  EnterPoint(c, "25.1", "", "50", "P2");
  c.Graph().m_mapping = ChartMapping::For(45, -5, 0.035, 0);
  const _HYXMATH s = c.Get_APoint(1);
  const LogicalPoint at = c.Graph().m_mapping.ToLogical(s.Db, s.Xi);
  c.Get_MousePoint(at.x, at.y);
  EXPECT_EQ(c.m_strPointName, "P2");
  EXPECT_EQ(c.PendingAddFlag(), 0);
  EXPECT_TRUE(c.IsBoxReadOnly(CHyxChart::kBoxDb));
  c.OnYes();
  EXPECT_EQ(c.GetDataSize(), 2);
  EXPECT_TRUE(c.m_strDb.IsEmpty());
}

TEST(Points, ArrowKeysCycleThroughTheSixValueBoxes) {
  TestChart c;
  c.InputBoxMove(CHyxChart::kBoxXi);
  c.KeyDown();
  EXPECT_EQ(c.FocusIndex(), CHyxChart::kBoxDb);
  c.KeyUp();
  EXPECT_EQ(c.FocusIndex(), CHyxChart::kBoxXi);
  c.KeyUp();
  EXPECT_EQ(c.FocusIndex(), CHyxChart::kBoxHi);
}

TEST(Messages, InputErrorCodes) {
  struct Case { int code; const char* text; };
  const Case cases[] = {{1, "有効でないポイント番号を指定しました　！"},
                        {13, "温水の温度が低すぎます"},
                        {17, "指定したポイントの露点温度が低すぎ計算できません。"},
                        {0, ""},
                        {18, ""}};
  for (const Case& k : cases) {
    TestChart c;
    ScriptedMessageBox box;
    box.Expect(k.text, IDOK, MB_OK | MB_ICONQUESTION);
    c.GeneralError(k.code);
  }
}

TEST(Display, RangesOfTheRangeCombo) {
  struct Case { CHyxChart::Range r; double dbMax, dbMin, xMax; };
  const Case cases[] = {{CHyxChart::kRangeL, 20, -30, 0.01},
                        {CHyxChart::kRangeM, 45, -5, 0.035},
                        {CHyxChart::kRangeH, 60, 0, 0.055}};
  for (const Case& k : cases) {
    TestChart c;
    c.SetRange(k.r);
    EXPECT_EQ(c.Graph().m_dDbMax, k.dbMax);
    EXPECT_EQ(c.Graph().m_dDbMin, k.dbMin);
    EXPECT_EQ(c.Graph().m_dXMax, k.xMax);
    EXPECT_EQ(c.Graph().m_dXMin, 0);
  }
}

TEST(Mapping, MiddleRangeScaleAndOrigin) {
  const ChartMapping m = ChartMapping::For(45, -5, 0.035, 0);
  EXPECT_EQ(m.scaleX, 20);
  EXPECT_EQ(m.scaleY, 28571);
  EXPECT_EQ(m.originX, 180);
  EXPECT_EQ(m.originY, 80);
  EXPECT_EQ(m.ToLogical(25, 0.01), (LogicalPoint{680, 365}));
  // Before the first paint every click maps to 0.
  EXPECT_EQ(ChartMapping().FromClient(300, 200, 580, 580), (LogicalPoint{0, 0}));
  EXPECT_EQ(m.FromClient(290, 290, 580, 580), (LogicalPoint{580, 580}));
}

}  // namespace
