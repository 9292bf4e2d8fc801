/*
 * Checks how the report view answers update hints, builds its page list, switches fonts and prints
 * pages. Each test builds a ReportProject, sends a hint through the document or straight to
 * OnUpdate, then reads the view's counters or draws onto a recording surface and finds texts by
 * their logical position in twips. The printing tests first draw on screen so that the page list
 * is filled, then print numbered pages onto a separate A4 recording surface.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace {

// One row of the hint table: what OnUpdate gets and the room, page count and content lines it
// should leave.
struct UpdateCase {
  const char* name;
  int hint;
  bool withObject;
  bool fromReport;  // sent by the report view itself
  int detail;
  int room;         // expected m_nRoom
  int pages;        // expected m_nPages
  int lines;        // expected content lines
};

// Each UpdateCase runs as its own test, named after its name field.
class ReportUpdates : public testing::TestWithParam<UpdateCase> {};

TEST_P(ReportUpdates, HintSetsRoomPagesAndContentLines) {
  const UpdateCase& c = GetParam();
  ReportProject p;
  CAirconData& room = p.AddRoom();
  room.m_WallArray.SetSize(2);
  room.m_GlassArray.SetSize(1);
  p.AddRoom("倉庫");
  p.doc.m_bDetail = c.detail;
  // Values no hint produces, so a case that must change nothing can be told from one that resets
  // them.
  p.view.m_nRoom = 7, p.view.m_nPages = 5, p.view.m_nContentLines = 9;
  // Makes the scroll width 1440 - 800 = 640 twips and the base height 1440 twips.
  p.view.m_rcDraw = CRect(800, 0, 1440, -1440);
  // A copy of the first room, so the object sent is not an element of the document's array.
  CAirconData copy = p.doc.m_RoomArray[0];
  CView* sender = c.fromReport ? static_cast<CView*>(&p.view) : &p.tree;
  p.view.OnUpdate(sender, c.hint, c.withObject ? &copy : nullptr);
  EXPECT_EQ(p.view.m_nRoom, c.room);
  EXPECT_EQ(p.view.m_nPages, c.pages);
  EXPECT_EQ(p.view.m_nContentLines, c.lines);
  if (c.room != 7) {
    // Each content line adds 250 twips below the base height: 18 lines end at -1440 - 4500 =
    // -5940.
    EXPECT_EQ(p.view.m_rcDraw.bottom, -1440 - 250 * c.lines);
    EXPECT_EQ(p.view.GetTotalSize(), CSize(640, 1440 + 250 * c.lines));
    EXPECT_EQ(p.view.GetScrollMapMode(), MM_TWIPS);
  }
}

// Without an object, or sent by the report view itself, nothing changes. The cases show 15 base
// lines plus one per wall or window row (2 + 1 gives 18), none in simple mode or for the
// selection, and 17 for the total and the simple list.
INSTANTIATE_TEST_SUITE_P(
    Hints, ReportUpdates,
    testing::Values(UpdateCase{"RepaintOnly", 0, false, false, 1, 7, 5, 9},
                    UpdateCase{"FromItself", 0, true, true, 1, 7, 5, 9},
                    UpdateCase{"RoomDetailed", 0, true, false, 1, 0, 1, 18},
                    UpdateCase{"RoomSimple", 1, true, false, 0, 1, 1, 0},
                    UpdateCase{"Total", -1, true, false, 1, -1, 1, 17},
                    UpdateCase{"Selection", -2, true, false, 1, -2, 1, 0},
                    UpdateCase{"SimpleList", -3, true, false, 1, -3, 1, 17}),
    [](const testing::TestParamInfo<UpdateCase>& i) { return std::string(i.param.name); });

TEST(ReportView, ARoomWithoutRowsGivesTwoEntriesAndFifteenLines) {
  ReportProject p;
  p.AddRoom();
  p.doc.m_bViewRoomSheet = 1, p.doc.m_bPrintRoomSheet = 1, p.doc.m_bDetail = 1;
  p.doc.UpdateAllViews(&p.tree, 0, &p.doc.m_RoomArray[0]);
  EXPECT_EQ(p.view.m_nContentLines, 15);
  p.view.DrawOn(p.surface);
  ASSERT_EQ(p.view.m_PageList.GetSize(), 2);
  const CPrintFormat a = p.view.m_PageList[0], b = p.view.m_PageList[1];
  EXPECT_EQ((std::vector<int>{a.m_nKind, a.m_nIndex, a.m_nItem, a.m_nCount}), (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ((std::vector<int>{b.m_nKind, b.m_nIndex, b.m_nItem, b.m_nCount}), (std::vector<int>{2, 0, 1, 0}));
  // The screen starts at (800, 0): the detail rows follow the 52 lines of the sheet.
  EXPECT_TEXT_AT(p, 800, -53 * 250, "壁からの熱貫流は、ありません", false);
  EXPECT_TEXT_AT(p, 800, -56 * 250, "窓からの熱貫流は、ありません", false);
}

TEST(ReportView, TheSelectionHintShowsTheUnitPage) {
  ReportProject p;
  p.AddRoom();
  p.doc.m_bViewEquip = 1;
  p.doc.m_EquipResult.m_dEqTotal = 10000;
  p.doc.m_EquipResult.m_dCoilQtyMax = 2000;
  p.doc.UpdateAllViews(&p.tree, -2, &p.doc);
  EXPECT_EQ(p.view.m_nRoom, -2);
  EXPECT_EQ(p.view.m_nPages, 1);
  EXPECT_EQ(p.view.m_nContentLines, 0);
  p.view.DrawOn(p.surface);
  EXPECT_NE(p.Find("(E) 空調機選定データ"), nullptr);
  EXPECT_EQ(p.Find("(A) 空調負荷計算"), nullptr);
}

// In the tests below, command 32010 selects 8 points and 32011 selects 10 points. The line height
// is then 25 twips a point and the column width 20 twips a point.
TEST(ReportView, FontCommandsSetTheMetricsAndTheirChecks) {
  ReportProject p;
  EXPECT_TRUE(p.view.OnCmdMsg(32010));
  EXPECT_EQ((std::vector<int>{p.view.m_nFontSize, p.view.m_nLineHeight, p.view.m_nColumnWidth}),
            (std::vector<int>{8, 200, 160}));
  EXPECT_TRUE(p.view.OnUpdateFont8());
  EXPECT_FALSE(p.view.OnUpdateFont10());
  EXPECT_TRUE(p.view.OnCmdMsg(32011));
  EXPECT_EQ((std::vector<int>{p.view.m_nFontSize, p.view.m_nLineHeight, p.view.m_nColumnWidth}),
            (std::vector<int>{10, 250, 200}));
  LOGFONT lf;
  p.view.MakeLogFont(&lf, 1);
  // A negative height of 200 twips is a 10 point font.
  EXPECT_EQ(lf.lfHeight, -200);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
  EXPECT_STREQ(lf.lfFaceName, "MS Pゴシック");
}

// Printing on a 1440 dpi A4 page: the page is 11906 x 16838 twips.
struct Printer : ReportProject {
  // A fixed clock, so the header's printing date can be compared as text.
  FixedClock clock{LocalTime{2024, 5, 7, 9, 0, 0}};
  CRecordingSurface paper{CSize(1440, 1440), CSize(11906, 16838), true};

  // Prints page n; false when printing stops before it.
  bool Print(int page, CPrintInfo& info) {
    // Cleared first, so the texts found belong only to the page just printed.
    paper.Clear();
    info.m_nCurPage = static_cast<UINT>(page);
    // Reset on every call, so a page printed after a stop is tried again.
    info.m_bContinuePrinting = TRUE;
    return view.PrintPage(paper, info);
  }
  std::vector<CString> PaperTexts() const {
    std::vector<CString> t;
    for (const DrawOp& op : paper.Texts()) t.push_back(op.text);
    return t;
  }
};

TEST(ReportPrint, SimpleModeHasOnePageWithTheFrame) {
  Printer p;
  p.AddRoom();
  p.doc.m_strAuthor = "山田";
  p.doc.m_strRoom = "会議室", p.doc.m_strFloor = "3";
  p.doc.m_bViewRoomSheet = 1, p.doc.m_bPrintRoomSheet = 1, p.doc.m_bDetail = 0;
  p.doc.UpdateAllViews(&p.tree, 0, &p.doc.m_RoomArray[0]);
  p.view.DrawOn(p.surface);
  CPrintInfo info;
  ASSERT_TRUE(p.Print(1, info));
  EXPECT_EQ(info.GetMaxPage(), 1u);
  // The header is drawn with the 8 point font, 800 twips in from the page's top-left corner.
  const DrawOp* head = p.paper.FindText("Orvane Calculation Programming  >>>>>  [Printed on - 2024/05/07]");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->logical[0], CPoint(800, -800));
  EXPECT_EQ(head->font.lfHeight, -160);
  const DrawOp* author = p.paper.FindText("Performed by : 山田");
  ASSERT_NE(author, nullptr);
  EXPECT_EQ(author->logical[0], CPoint(7300, -1050));
  const CString footer = "本社ビル [ 会議室 - 3 ] - Page 1";
  const DrawOp* foot = p.paper.FindText(footer);
  ASSERT_NE(foot, nullptr);
  const int width = footer.GetLength() * 160 / 2;  // the recording surface's measure
  // Centred between the left margin and the page edge, then moved 400 twips left: (800 + 11906) /
  // 2 = 6353, minus half the text's width and 400, and 500 twips above the page's bottom.
  EXPECT_EQ(foot->logical[0], CPoint((800 + 11906) / 2 - width / 2 - 400, -16838 + 500));
  // The sheet starts three lines below the frame's top.
  const DrawOp* title = p.paper.FindText("(A) 空調負荷計算");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->logical[0], CPoint(800, -1550 - 250));
  EXPECT_FALSE(p.Print(2, info));
}

TEST(ReportPrint, AnEstimateBeyondTheRowsLeavesALastPageWithOnlyItsFrame) {
  Printer p;
  CAirconData& room = p.AddRoom();
  CWallData wall;
  wall.m_strOrient = "S", wall.m_strType = "W1", wall.m_strArea = "1", wall.m_strU = "1", wall.m_strEtd = "1";
  // Forty rows, each adding one estimated content line and one page-list entry.
  for (int i = 0; i < 40; ++i) room.m_WallArray.Add(wall);
  p.doc.m_bViewRoomSheet = 1, p.doc.m_bPrintRoomSheet = 1, p.doc.m_bDetail = 1;
  p.doc.UpdateAllViews(&p.tree, 0, &p.doc.m_RoomArray[0]);
  EXPECT_EQ(p.view.m_nContentLines, 55);
  p.view.DrawOn(p.surface);
  // One entry for the sheet and one for each of the forty walls.
  EXPECT_EQ(p.view.m_PageList.GetSize(), 41);
  CPrintInfo info;
  ASSERT_TRUE(p.Print(1, info));
  // 52 entries a page: 55 estimated lines give two detail pages after the sheet.
  EXPECT_EQ(p.view.m_nLinesPerPage, 52);
  EXPECT_EQ(info.GetMaxPage(), 3u);
  ASSERT_TRUE(p.Print(2, info));
  EXPECT_NE(p.paper.FindText("40"), nullptr);
  EXPECT_NE(p.paper.FindText("窓からの熱貫流は、ありません"), nullptr);
  ASSERT_TRUE(p.Print(3, info));
  // The third page is counted from the estimate, so only the frame is drawn on it.
  EXPECT_EQ(p.PaperTexts().size(), 3u);  // header, author, footer
  EXPECT_FALSE(p.Print(4, info));
}

TEST(ReportPrint, TheSimpleListStartsOnPageOneAndEndsWithItsTotals) {
  Printer p;
  p.doc.m_bViewSimple = 1, p.doc.m_bDetail = 1;
  for (int i = 1; i <= 60; ++i) {
    CAirconData room;
    room.m_strRoom.Format("R%02d", i);
    room.m_strStatus = "Done";
    room.m_strArea = "10";
    p.doc.m_RoomArray.Add(room);
    // One value for each room in every simple array, so their indexes match m_RoomArray.
    for (auto* a : {&p.doc.m_SimpleSkin, &p.doc.m_SimpleSensible, &p.doc.m_SimpleLatent, &p.doc.m_SimpleOa})
      a->Add(100.0);
  }
  p.doc.UpdateAllViews(&p.tree, -3, &p.doc);
  p.view.DrawOn(p.surface);
  ASSERT_EQ(p.view.m_PageList.GetSize(), 60);
  CPrintInfo info;
  ASSERT_TRUE(p.Print(1, info));
  // The frame and the rows have the simple metrics: 225 twips a line.
  EXPECT_EQ(p.view.m_nLinesPerPage, 59);
  EXPECT_EQ(info.GetMaxPage(), 2u);
  EXPECT_NE(p.paper.FindText("(S) 簡易負荷計算プログラム"), nullptr);
  // The title and heads take nine of the page's lines: its last row is R50.
  EXPECT_NE(p.paper.FindText("R50"), nullptr);
  EXPECT_EQ(p.paper.FindText("R51"), nullptr);
  // The totals come after the last row, so they are printed only on the final page.
  EXPECT_EQ(p.paper.FindText("(RT) ="), nullptr);
  ASSERT_TRUE(p.Print(2, info));
  EXPECT_EQ(p.paper.FindText("(S) 簡易負荷計算プログラム"), nullptr);
  EXPECT_EQ(p.paper.FindText("R50"), nullptr);
  EXPECT_NE(p.paper.FindText("R51"), nullptr);
  EXPECT_NE(p.paper.FindText("R60"), nullptr);
  EXPECT_NE(p.paper.FindText("(RT) ="), nullptr);
}

}  // namespace
