#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace {

int C(int k) { return k * 200; }
int L(int n) { return -n * 250; }
// A text's width as the recording surface measures it (its twips are its pixels).
int Width(const DrawOp& op) { return op.text.GetLength() * op.fontPixels / 2; }

// Building totals peaking at 14:00 in August, minimum at 8:00 in August.
void FillTotals(COrvanetDoc& d) {
  d.m_bViewTotal = 1;
  d.m_nTotalPeakMonth = 8, d.m_nTotalPeakHour = 14, d.m_nTotalMinMonth = 8, d.m_nTotalMinHour = 8;
  d.m_nTotalStartHour = 8, d.m_nTotalEndHour = 18;
  d.m_dTotalSkin[13][7] = 8600.7, d.m_dTotalSkin[7][7] = 4300;
  d.m_dTotalLight[13] = 1720, d.m_dTotalLight[7] = 0;
  d.m_dTotalPeopleSensible[13] = 600.9, d.m_dTotalPeopleLatent[13] = 400.9;
  d.m_dTotalMachine[13] = 860;
  d.m_dTotalInfilt[13][7] = 302;
  d.m_dTotalOa[13][7] = 3024, d.m_dTotalOa[7][7] = 1000;
}

TEST(TotalPage, WithoutTheFlagOrResultsOnlyTheTitleBlock) {
  for (int flag : {0, 1}) {
    ReportProject p;
    FillTotals(p.doc);
    p.doc.m_bViewTotal = flag;  // with the flag set there is still no result
    const CPoint end = p.view.DrawTotalPage(&p.dc, CPoint(0, 0));
    EXPECT_EQ(end, CPoint(0, L(4)));
    EXPECT_EQ(p.Texts().size(), 5u);
    EXPECT_TEXT_AT(p, C(0), L(1), "(D) 総合負荷計算シミュレーション", false);
    EXPECT_TEXT_AT(p, C(12), L(4), "東京", false);
  }
}

TEST(TotalPage, ComponentsAreRoundedDownAndTotalledWithTheOutdoorAir) {
  ReportProject p;
  p.AddRoom();
  FillTotals(p.doc);
  const CPoint end = p.view.DrawTotalPage(&p.dc, CPoint(0, 0));
  EXPECT_EQ(end, CPoint(0, L(54)));
  EXPECT_TEXT_AT(p, C(17), L(7), "August - 14:00", false);
  EXPECT_TEXT_AT(p, C(34), L(6), "最小負荷（最大負荷と同じ月）", false);
  EXPECT_TEXT_AT(p, C(21), L(9), "     8,600 Kcal/h /", true);
  EXPECT_TEXT_AT(p, C(27), L(9), "  10.000 kW", true);
  EXPECT_TEXT_AT(p, C(49), L(9), "50.00 (%)", true);
  // People: the rounded halves, 600 + 400.
  EXPECT_TEXT_AT(p, C(21), L(11), "     1,000 Kcal/h /", true);
  // Lighting vanishes at the minimum: no change shown.
  EXPECT_TEXT_AT(p, C(49), L(10), "0.00 (%)", true);
  // The minimum total adds all six components, the outdoor air included.
  EXPECT_TEXT_AT(p, C(38), L(17), "     5,300 Kcal/h /", true);
  EXPECT_TEXT_AT(p, C(21), L(17), "    15,506 Kcal/h /", true);
  EXPECT_EQ(p.TextAt(C(21), L(17))->textColour, RGB(0, 0, 255));
  EXPECT_TEXT_AT(p, C(44), L(18), "(    1.75 RT)", true);
  EXPECT_TEXT_AT(p, C(21), L(20), "     1,550 Kcal/h /", true);
  // Measured as the recording surface does (half the height per byte: 1,300 twips), the tons
  // would run into the kilowatts ending at column 27, so their column keeps a blank clear of it.
  EXPECT_TEXT_AT(p, C(27) + 100 + 1300, L(22), "(    3.37 RT)", true);
  EXPECT_TEXT_AT(p, C(48), L(15), "外気湿度データがないため、設計外気湿度（一定）で算出しています。", true);
  EXPECT_EQ(p.dc.GetTextColor(), RGB(0, 0, 0));
}

struct HourCase {
  int unit;
  const char* unitText;
  const char* skin;
  const char* sum;
};

class TotalHours : public testing::TestWithParam<HourCase> {};

TEST_P(TotalHours, OnlyTheHourTableFollowsTheUnit) {
  const HourCase& c = GetParam();
  ReportProject p;
  p.AddRoom();
  FillTotals(p.doc);
  p.doc.m_nUnit = c.unit;
  p.view.DrawTotalPage(&p.dc, CPoint(0, 0));
  EXPECT_TEXT_AT(p, C(21), L(9), "     8,600 Kcal/h /", true);
  EXPECT_TEXT_AT(p, C(50), L(26), c.unitText, true);
  // The hour column ends where its head, right-aligned, starts at the page's left edge or
  // right of it: never in the margin before it.
  const DrawOp* head = p.Find("（時）");
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(RightAligned(*head));
  EXPECT_GE(head->logical[0].x, C(1));
  EXPECT_GE(head->logical[0].x - Width(*head), 0);
  EXPECT_TEXT_AT(p, head->logical[0].x, L(42), "14", true);
  EXPECT_TEXT_AT(p, C(7), L(42), c.skin, true);
  EXPECT_TEXT_AT(p, C(49), L(42), c.sum, true);
}

INSTANTIATE_TEST_SUITE_P(Units, TotalHours,
                         testing::Values(HourCase{0, "Kcal 単位", "   8,600", "    15,508"},
                                         HourCase{1, "SI (kW) 単位", "  10.000", "    18.033"}));

TEST(TotalPage, PlantLinesKeepTheirLineWhenARoomIsLeftOut) {
  ReportProject p;
  p.AddRoom("会議室");
  p.AddRoom("倉庫");
  p.AddRoom("役員室");
  FillTotals(p.doc);
  p.doc.m_ResultArray[1].m_nStatus = 0;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.view.DrawPlantLine(&p.dc, CPoint(0, 0), i), CPoint(0, 0));
  EXPECT_TEXT_AT(p, C(2), L(1), "運転時間帯のパターン", false);
  EXPECT_TEXT_AT(p, C(17), L(3), " 8.00  ～  18.00", false);
  EXPECT_TEXT_AT(p, C(6), L(5), "- 会議室", false);
  EXPECT_EQ(p.TextAt(C(6), L(6)), nullptr);
  EXPECT_TEXT_AT(p, C(6), L(7), "- 役員室", false);
  EXPECT_TEXT_AT(p, C(4), L(7), "  3", false);
}

// On screen as on paper, a long floor or room name in the room list is cut with an ellipsis short
// of the next column: it never runs into the operating hours.
TEST(TotalPage, LongNamesInTheRoomListStopShortOfTheHours) {
  ReportProject p;
  p.AddRoom("南側第一営業部事務室南側第一営業部事務室南側第一営業部事務室");
  FillTotals(p.doc);
  p.doc.m_ResultArray[0].m_strFloor = "地下三階機械室";
  p.view.DrawPlantLine(&p.dc, CPoint(0, 0), 1);
  const DrawOp* room = p.TextAt(C(6), L(5));
  const DrawOp* floor = p.TextAt(C(4), L(5));
  const DrawOp* hours = p.TextAt(C(17), L(5));
  ASSERT_NE(room, nullptr);
  ASSERT_NE(floor, nullptr);
  ASSERT_NE(hours, nullptr);
  EXPECT_EQ(room->text.Left(6), CString("- 南側"));
  EXPECT_EQ(room->text.Right(2), CString("…"));
  EXPECT_LT(C(6) + Width(*room), C(17));
  EXPECT_EQ(floor->text.Right(2), CString("…"));
  EXPECT_LT(C(4) + Width(*floor), C(6));
}

}  // namespace
