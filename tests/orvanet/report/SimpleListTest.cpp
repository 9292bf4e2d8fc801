/*
 * Checks the simple load list that the view draws from the document's room array and four value
 * arrays that run alongside it. SimpleProject fills those arrays one room at a time. DrawAll turns
 * the list on and calls DrawSimpleRow for items 1 to n, so the title, heads, rows and totals can
 * be checked at fixed coordinates.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace {

// Rooms with their simple values (kcal/h) and status.
struct SimpleProject : ReportProject {
  // Appends to all five arrays at once, so index i of the room array keeps matching index i of the
  // skin, sensible, latent and outdoor air arrays.
  void Room(const char* name, const char* status, double skin, double sens, double lat, double oa) {
    CAirconData room;
    room.m_strFloor = "1";
    room.m_strRoom = name;
    room.m_strArea = "100";
    room.m_strStatus = status;
    doc.m_RoomArray.Add(room);
    doc.m_SimpleSkin.Add(skin);
    doc.m_SimpleSensible.Add(sens);
    doc.m_SimpleLatent.Add(lat);
    doc.m_SimpleOa.Add(oa);
  }
  // Items are numbered 1 to n, and each call is told the count n; without the flag no row draws
  // anything.
  void DrawAll() {
    doc.m_bViewSimple = 1;
    CPoint pos(0, 0);
    const int n = doc.m_RoomArray.GetSize();
    for (int i = 1; i <= n; ++i) view.DrawSimpleRow(&dc, pos, i, n);
  }
};

// Rows start below the title (3 lines of 250) and the heads (5 lines of 225).
constexpr int kFirstRowY = -750 - 5 * 225 - 225;

TEST(SimpleList, RoomsNotDoneTakeNoLineAndTheTotalsFollowTheLastRowDrawn) {
  SimpleProject p;
  p.Room("A室", "Done", 1000, 2000, 500, 300);
  p.Room("B室", "", 1000, 2000, 500, 300);
  p.Room("C室", "Done", 2000, 1000, 0, 24);
  p.Room("D室", "Edit", 1000, 2000, 500, 300);
  p.DrawAll();
  EXPECT_TEXT_AT(p, 0, -250, "(S) 簡易負荷計算プログラム", false);
  EXPECT_TEXT_AT(p, 48 * 180, -750 - 2 * 225, "単位 (Kcal/h)", false);
  EXPECT_TEXT_AT(p, 3 * 180, kFirstRowY, "A室", false);
  // B, with an empty status, and D, marked "Edit", take no line, so C sits one line of 225 below
  // A.
  EXPECT_TEXT_AT(p, 3 * 180, kFirstRowY - 225, "C室", false);
  EXPECT_EQ(p.Find("B室"), nullptr);
  // A's sensible heat factor: (1000 + 2000) / (1000 + 2000 + 500) = 3000 / 3500 = 0.857.
  EXPECT_TEXT_AT(p, 43 * 180, kFirstRowY, " 0.857", true);
  EXPECT_TEXT_AT(p, 56 * 180, kFirstRowY, "   3,800", true);
  const int afterRows = kFirstRowY - 225;
  EXPECT_TEXT_AT(p, 50 * 180, afterRows - 2 * 225, "負荷合計 (Kcal/h) =", true);
  // Only drawn rows count: A's 3,800 plus C's 2000 + 1000 + 0 + 24 = 3,024 gives 6,824.
  EXPECT_TEXT_AT(p, 56 * 180, afterRows - 2 * 225, "   6,824", true);
  // 6824 / 3024 = 2.2566 tons, shown as 2.25 because the figure is cut rather than rounded.
  EXPECT_TEXT_AT(p, 56 * 180, afterRows - 3 * 225, "    2.25", true);
  EXPECT_EQ(p.view.m_nLineHeight, 225);
  EXPECT_EQ(p.view.m_nColumnWidth, 180);
  EXPECT_EQ(p.view.m_nFontSize, 9);
}

struct UnitCase {
  int unit;
  const char* skin;
  const char* totalLabel;
};

class SimpleUnits : public testing::TestWithParam<UnitCase> {};

TEST_P(SimpleUnits, ValuesAreCutAndTonsStayTheSame) {
  SimpleProject p;
  p.doc.m_nUnit = GetParam().unit;
  // 1000 + 2000 + 24 = 3024 kcal/h in total. In watts the skin's 1000 kcal/h is about 1162.8, cut
  // to 1,162.
  p.Room("A室", "Done", 1000, 2000, 24, 0);
  p.DrawAll();
  EXPECT_TEXT_AT(p, 23 * 180, kFirstRowY, GetParam().skin, true);
  EXPECT_NE(p.Find(GetParam().totalLabel), nullptr);
  EXPECT_NE(p.Find("    1.00"), nullptr);  // 3024 kcal/h is one ton in either unit
}

INSTANTIATE_TEST_SUITE_P(Units, SimpleUnits,
                         testing::Values(UnitCase{0, "   1,000", "負荷合計 (Kcal/h) ="},
                                         UnitCase{1, "   1,162", "負荷合計 (W) ="}));

TEST(SimpleList, ARoomWithoutLoadsShowsNoSensibleHeatFactor) {
  SimpleProject p;
  p.Room("A室", "Done", 0, 0, 0, 0);
  p.Room("B室", "Done", 0, 0, 0, 120);
  p.DrawAll();
  // Both rooms would give 0 / 0 for the factor, since B has outdoor air only, so each shows a dash
  // and no nan text may appear.
  EXPECT_TEXT_AT(p, 43 * 180, kFirstRowY, "     -", true);
  EXPECT_TEXT_AT(p, 43 * 180, kFirstRowY - 225, "     -", true);
  for (const auto& t : p.Texts()) EXPECT_EQ(t.text.Find("nan"), -1) << t.text;
  EXPECT_TEXT_AT(p, 56 * 180, kFirstRowY - 225, "     120", true);
}

TEST(SimpleList, TheTitleAfterAFontCommandUsesThatLineHeight) {
  SimpleProject p;
  p.Room("A室", "Done", 1000, 2000, 500, 300);
  p.view.OnFont8();
  p.DrawAll();
  // After OnFont8 the title lines step by 200, so the first row lands at -600 - 6 * 225 = -1950
  // rather than at kFirstRowY = -2100.
  EXPECT_TEXT_AT(p, 0, -200, "(S) 簡易負荷計算プログラム", false);
  EXPECT_TEXT_AT(p, 3 * 180, -600 - 6 * 225, "A室", false);
}

// A second drawing (a part of the pane painted again after a dialog closed over it) puts the
// title, the heads and the rows where the first one did.
TEST(SimpleList, EveryDrawingPlacesTheHeadsAlike) {
  SimpleProject p;
  p.Room("A室", "Done", 1000, 2000, 500, 300);
  p.DrawAll();
  const std::vector<DrawOp> first = p.Texts();
  p.surface.Clear();
  p.DrawAll();
  const std::vector<DrawOp> second = p.Texts();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].text, second[i].text);
    EXPECT_EQ(first[i].logical[0], second[i].logical[0]) << Printable(first[i].text);
    EXPECT_EQ(first[i].font.lfHeight, second[i].font.lfHeight) << Printable(first[i].text);
  }
}

TEST(SimpleList, NothingWithoutTheFlagOrForItemZero) {
  SimpleProject p;
  p.Room("A室", "Done", 1000, 2000, 500, 300);
  CPoint pos(100, 100);
  // With the flag off the call returns (0, 0), not the (100, 100) passed in, and draws nothing;
  // item 0 with the flag on does the same.
  EXPECT_EQ(p.view.DrawSimpleRow(&p.dc, pos, 1, 1), CPoint(0, 0));
  p.doc.m_bViewSimple = 1;
  EXPECT_EQ(p.view.DrawSimpleRow(&p.dc, pos, 0, 1), CPoint(0, 0));
  EXPECT_TRUE(p.Texts().empty());
}

}  // namespace
