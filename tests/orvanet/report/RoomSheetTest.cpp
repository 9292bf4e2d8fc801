#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace {

// Column k and line n of a sheet started at (0, 0) with the 10 point metrics.
int C(int k) { return k * 200; }
int L(int n) { return -n * 250; }

TEST(RoomSheet, WithoutRoomsOnlyTheTitleIsDrawn) {
  ReportProject p;
  p.view.DrawRoomSheet(&p.dc, CPoint(0, 0), 0);
  ASSERT_EQ(p.Texts().size(), 1u);
  EXPECT_TEXT_AT(p, C(0), L(1), "(A) 空調負荷計算", false);
  EXPECT_EQ(p.Texts()[0].font.lfHeight, -280);
  EXPECT_EQ(p.Texts()[0].font.lfWeight, 700);
}

TEST(RoomSheet, AfterAnEditOnlyTitleAndProjectBlock) {
  ReportProject p;
  p.AddRoom();
  p.doc.m_bPrintRoomSheet = 0;
  const CPoint end = p.view.DrawRoomSheet(&p.dc, CPoint(0, 0), 0);
  EXPECT_EQ(p.Texts().size(), 5u);
  EXPECT_TEXT_AT(p, C(12), L(3), "本社ビル / 東京", false);
  EXPECT_TEXT_AT(p, C(12), L(4), "DB  33.5 ℃ / WB  27.0 ℃", false);
  EXPECT_EQ(end, CPoint(0, L(4)));
}

TEST(RoomSheet, FullSheetPlacesEveryBlockAndEndsFiftyTwoLinesLower) {
  ReportProject p;
  p.AddRoom();
  p.doc.m_bPrintRoomSheet = 1;
  const CPoint end = p.view.DrawRoomSheet(&p.dc, CPoint(0, 0), 0);
  EXPECT_EQ(end, CPoint(0, L(52)));
  EXPECT_TEXT_AT(p, C(12), L(6), "会議室 ----- 3 FL", false);
  EXPECT_EQ(p.TextAt(C(12), L(6))->font.lfWeight, 700);
  EXPECT_TEXT_AT(p, C(12), L(7), "DB  26.0 ℃ / RH  50 %", false);
  EXPECT_TEXT_AT(p, C(12), L(8), "  50.0 (㎡)", false);
  EXPECT_TEXT_AT(p, C(12), L(9), "July  ～  September  [ 開始 - 08:00  ～  終了 - 18:00 ]", false);
  EXPECT_TEXT_AT(p, C(17), L(13), "August - 14:00", false);
  EXPECT_TEXT_AT(p, C(36), L(13), "July - 08:00", false);
  // Walls: no latent part, the total repeats the sensible value.
  EXPECT_TEXT_AT(p, C(16), L(15), "   1,000", true);
  EXPECT_TEXT_AT(p, C(22), L(15), "       0", true);
  EXPECT_TEXT_AT(p, C(28), L(15), "   1,000", true);
  EXPECT_TEXT_AT(p, C(35), L(15), "     200", true);
  EXPECT_TEXT_AT(p, C(28), L(20), "   1,500", true);
  EXPECT_TEXT_AT(p, C(28), L(21), "  30", true);
  EXPECT_EQ(p.TextAt(C(16), L(21))->font.lfHeight, -160);
  EXPECT_TEXT_AT(p, C(7), L(28), "  10　（人）", false);
  EXPECT_TEXT_AT(p, C(7), L(30), "2.50 (kW) - DF 50.0(%)", false);
  EXPECT_TEXT_AT(p, C(41), L(29), "     200", true);
  EXPECT_TEXT_AT(p, C(28), L(33), "     200", true);
  // Room totals in blue: 4155 sensible, 480 latent; the minimum's in the second group.
  EXPECT_TEXT_AT(p, C(16), L(37), "   4,155", true);
  EXPECT_TEXT_AT(p, C(22), L(37), "     480", true);
  EXPECT_TEXT_AT(p, C(28), L(37), "   4,635", true);
  EXPECT_TEXT_AT(p, C(47), L(37), "   1,330", true);
  EXPECT_EQ(p.TextAt(C(28), L(37))->textColour, RGB(0, 0, 255));
  EXPECT_EQ(p.TextAt(C(28), L(38))->textColour, RGB(0, 0, 0));
  EXPECT_TEXT_AT(p, C(28), L(38), "    92", true);
  EXPECT_TEXT_AT(p, C(22), L(39), " 0.896", true);
  EXPECT_TEXT_AT(p, C(25), L(42), "     250 (CMH)", true);
  // The intake is the larger of the two quantities, not their sum.
  EXPECT_TEXT_AT(p, C(45), L(44), "取り入れ外気量　     600 (CMH)", true);
  EXPECT_TEXT_AT(p, C(28), L(45), "   1,600", true);
  EXPECT_TEXT_AT(p, C(45), L(45), "(DB = 32.4)(RH = 60%)", true);
  // Every block gives the context back as it found it.
  EXPECT_EQ(p.dc.GetTextAlign(), static_cast<UINT>(TA_LEFT | TA_TOP));
  EXPECT_EQ(p.dc.GetTextColor(), RGB(0, 0, 0));
}

struct UnitCase {
  int unit;
  const char* peakLabel;
  const char* wall;
  const char* check;
  const char* unitText;
};

class RoomSheetUnits : public testing::TestWithParam<UnitCase> {};

TEST_P(RoomSheetUnits, HeatValuesAndTheirLabelsFollowTheUnitOnly) {
  const UnitCase& c = GetParam();
  ReportProject p;
  p.AddRoom();
  p.doc.m_bPrintRoomSheet = 1;
  p.doc.m_nUnit = c.unit;
  p.view.DrawRoomSheet(&p.dc, CPoint(0, 0), 0);
  EXPECT_TEXT_AT(p, C(16), L(11), c.peakLabel, false);
  EXPECT_TEXT_AT(p, C(16), L(15), c.wall, true);
  EXPECT_TEXT_AT(p, C(16), L(21), c.check, false);
  EXPECT_TEXT_AT(p, C(6), L(37), c.unitText, false);
  // Not converted: lighting density, persons, machine, air quantities, temperatures, SHF.
  EXPECT_TEXT_AT(p, C(7), L(26), "20.0 (W/㎡)", false);
  EXPECT_TEXT_AT(p, C(7), L(30), "2.50 (kW) - DF 50.0(%)", false);
  EXPECT_TEXT_AT(p, C(25), L(43), "     600 (CMH)", true);
  EXPECT_TEXT_AT(p, C(22), L(39), " 0.896", true);
  EXPECT_TEXT_AT(p, C(45), L(45), "(DB = 32.4)(RH = 60%)", true);
}

INSTANTIATE_TEST_SUITE_P(Units, RoomSheetUnits,
                         testing::Values(UnitCase{0, "最大負荷 (Kcal/h)", "   1,000", "チェック(Kcal/h・㎡)", "(Kcal/h)"},
                                         UnitCase{1, "最大負荷 (W)", "   1,162", "チェック (W/㎡)", "(W)"}));

TEST(RoomSheet, SensibleOverAZeroTotalGivesAHeatFactorOfOne) {
  ReportProject p;
  p.AddRoom();
  p.doc.m_bPrintRoomSheet = 1;
  CResultData& r = p.doc.m_ResultArray[0];
  r.m_dInfiltLatent[13][7] = -4155 - 400;  // latent cancels the sensible total at the peak
  p.view.DrawRoomSheet(&p.dc, CPoint(0, 0), 0);
  EXPECT_TEXT_AT(p, C(28), L(37), "       0", true);
  EXPECT_TEXT_AT(p, C(22), L(39), " 1.000", true);
}

// A room without floor area has no load per square metre: each チェック shows a dash.
class RoomSheetNoArea : public testing::TestWithParam<const char*> {};

TEST_P(RoomSheetNoArea, ChecksPerSquareMetreShowADash) {
  ReportProject p;
  p.AddRoom().m_strArea = GetParam();
  p.doc.m_bPrintRoomSheet = 1;
  p.view.DrawRoomSheet(&p.dc, CPoint(0, 0), 0);
  EXPECT_TEXT_AT(p, C(28), L(21), "   -", true);
  EXPECT_TEXT_AT(p, C(47), L(21), "   -", true);
  EXPECT_TEXT_AT(p, C(28), L(38), "     -", true);
  EXPECT_TEXT_AT(p, C(47), L(38), "     -", true);
  for (const DrawOp& op : p.Texts()) EXPECT_EQ(op.text.Find("nan"), -1) << Printable(op.text);
}

INSTANTIATE_TEST_SUITE_P(Areas, RoomSheetNoArea, testing::Values("0", "", "0.0"));

// A month whose humidities could not be read keeps its temperature read; the sheet shows the
// design humidity used and names the file and the room's months that lacked humidities.
TEST(RoomSheet, WithoutHumidityDataTheTemperatureReadAndTheDesignHumidityAreShown) {
  ReportProject p;
  p.AddRoom();
  p.doc.m_bPrintRoomSheet = 1;
  p.doc.m_nOaRh[13][7] = 59;
  p.doc.m_bOaRhMissing[7] = 1;
  p.doc.m_bOaRhMissing[8] = 1;
  p.doc.m_bOaRhMissing[0] = 1;  // not one of the room's months
  p.view.DrawRoomSheet(&p.dc, CPoint(0, 0), 0);
  EXPECT_TEXT_AT(p, C(45), L(45), "(DB = 32.4)(RH = 59%)", true);
  EXPECT_TEXT_AT(p, C(2), L(46), "外気湿度データがないため（東京.kvd の 8月、9月）、設計外気湿度で算出しています。", false);
}

TEST(RoomSheet, WithHumidityDataNoNoteIsShown) {
  ReportProject p;
  p.AddRoom();
  p.doc.m_bPrintRoomSheet = 1;
  p.doc.m_bOaRhMissing[0] = 1;  // not one of the room's months
  p.view.DrawRoomSheet(&p.dc, CPoint(0, 0), 0);
  EXPECT_EQ(p.TextAt(C(2), L(46)), nullptr);
}

TEST(RoomSheet, ARoomIndexWithoutResultDrawsNoBody) {
  ReportProject p;
  p.AddRoom();
  p.doc.m_bPrintRoomSheet = 1;
  const CPoint end = p.view.DrawRoomSheet(&p.dc, CPoint(0, 0), 3);
  EXPECT_EQ(p.Texts().size(), 5u);
  EXPECT_EQ(end, CPoint(0, L(4)));
}

}  // namespace
