// What the user calculated stays while nothing calls for a new calculation: the total shown
// after the total list is cancelled behind a batch, a total without any load, and the rooms'
// results after the room list is closed with nothing changed. Real clicks on the main program's
// windows; the pictures go to screenshots/orvanet/.
#include <wx/grid.h>

#include <string>
#include <vector>

#include "CRoomDataDlg.h"
#include "CSimpleDlg.h"
#include "ProjectSession.h"
#include "ShellIds.h"

namespace {

using namespace project_session;
using ResultsKept = ProjectSession;

bool AnyHolds(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& t : texts)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

// The batch again from the project's right click, its total list cancelled.
void BatchWithTotalCancelled(CTreeCtrl& tree, const char* shot) {
  bool batch = false, total = false;
  WhenOpen<CAlloadDlg>::Run([](CAlloadDlg& dlg) { RealClick(dlg.GetDlgItem(IDOK)->GetWx()); }, &batch);
  WhenOpen<CTotalDlg>::Run([shot](CTotalDlg& dlg) {
    Screenshot(dlg.GetWxDialog(), kProgram, shot);
    RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx());
  }, &total);
  ClickLabel(tree, tree.GetRootItem(), wxMOUSE_BTN_RIGHT);
  gui::WaitForWindows(300);
  EXPECT_TRUE(batch && total);
}

TEST_F(ResultsKept, TheTotalListCancelledAfterABatchLeavesTheTotalShown) {
  StartWithProject("日本-東京");
  RunBatch();
  const std::vector<std::string> shown = Report();
  ASSERT_TRUE(AnyHolds(shown, "(D) 総合負荷計算シミュレーション"));
  ASSERT_TRUE(AnyHolds(shown, "Kcal/h /"));
  BatchWithTotalCancelled(Tree(), "kept-05-total-list-cancelled");
  Screenshot(Frame().GetFrame(), kProgram, "kept-06-total-after-cancel");
  EXPECT_EQ(Report(), shown) << "the total shown before stays, numbers and hours";
  EXPECT_FALSE(AnyHolds(Report(), "nan"));
  EXPECT_EQ(Doc().m_ResultArray[0].m_nStatus, 1);
  EXPECT_EQ(Image(Tree(), Room("2 FL", "会議室")), CLeftView::kCalculatedImage);
}

// Rooms without walls, lamps or people: the building's peak is 0 and nothing changes from it.
TEST_F(ResultsKept, ATotalWithoutAnyLoadShowsNoChangeRatherThanNan) {
  StartWithProject("日本-東京", [](CAirconData& room) {
    room.m_WallArray.RemoveAll();
    room.m_OtherData.m_nPersons = 0;
    room.m_OtherData.m_dLightWatt = 0;
  });
  RunBatch();
  Screenshot(Frame().GetFrame(), kProgram, "kept-07-total-without-load");
  const std::vector<std::string> page = Report();
  ASSERT_TRUE(AnyHolds(page, "(D) 総合負荷計算シミュレーション"));
  for (const std::string& text : page) EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  EXPECT_TRUE(AnyHolds(page, "0.00 (%)"));
}

TEST_F(ResultsKept, OkInTheRoomListWithNothingChangedKeepsEveryResult) {
  StartWithProject("日本-東京");
  RunBatch();
  bool listed = false;
  WhenOpen<CRoomDataDlg>::Run([](CRoomDataDlg& dlg) {
    Screenshot(dlg.GetWxDialog(), kProgram, "kept-08-room-list-unchanged");
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &listed);
  ClickTool(Frame().GetFrame(), shell::ID_ROOM_DATA);
  ASSERT_TRUE(listed);
  ASSERT_EQ(Doc().m_ResultArray.GetSize(), 2);
  EXPECT_EQ(Doc().m_ResultArray[0].m_nStatus, 1);
  EXPECT_EQ(Doc().m_ResultArray[1].m_nStatus, 1);
  EXPECT_EQ(Image(Tree(), Room("1 FL", "事務室")), CLeftView::kCalculatedImage);
  EXPECT_EQ(Image(Tree(), Room("2 FL", "会議室")), CLeftView::kCalculatedImage);
  // Both rooms are still in the total.
  bool total = false;
  WhenOpen<CTotalDlg>::Run([](CTotalDlg& dlg) {
    EXPECT_EQ(dlg.m_List.GetItemText(0, 1), "Done");
    EXPECT_EQ(dlg.m_List.GetItemText(1, 1), "Done");
    RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx());
  }, &total);
  ClickTool(Frame().GetFrame(), shell::ID_TOTAL);
  EXPECT_TRUE(total);
}

// The simple values of a room entered and the list closed with "簡易負荷計算": the detailed
// results do not depend on them and stay; a room whose floor area changed is calculated again.
TEST_F(ResultsKept, TheSimpleDialogKeepsTheResultsAndAChangedAreaClearsOnlyItsRoom) {
  StartWithProject("日本-東京");
  RunBatch();
  bool listed = false, simple = false;
  WhenOpen<CRoomDataDlg>::Run([&simple](CRoomDataDlg& dlg) {
    WhenOpen<CSimpleDlg>::Run([](CSimpleDlg& s) { RealClick(s.GetDlgItem(IDOK)->GetWx()); }, &simple);
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(g, nullptr);
    const wxRect status = g->CellToRect(1, CRoomDataDlg::kStatusCol);
    RealClick(g, wxPoint(status.x + status.width / 2, status.y + status.height / 2), wxMOUSE_BTN_RIGHT);
    gui::WaitForWindows(300);
    EXPECT_EQ(dlg.m_arrRoomData[0].m_strStatus, "Done");
    RealClick(dlg.GetDlgItem(CRoomDataDlg::IDC_SIMPLE_CALC)->GetWx());
  }, &listed);
  ClickTool(Frame().GetFrame(), shell::ID_ROOM_DATA);
  ASSERT_TRUE(listed && simple);
  EXPECT_EQ(Doc().m_bViewSimple, 1);
  EXPECT_EQ(Doc().m_ResultArray[0].m_nStatus, 1);
  EXPECT_EQ(Doc().m_ResultArray[1].m_nStatus, 1);
  EXPECT_EQ(Image(Tree(), Room("1 FL", "事務室")), CLeftView::kCalculatedImage);

  WhenOpen<CRoomDataDlg>::Run([](CRoomDataDlg& dlg) {
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(g, nullptr);
    const wxRect area = g->CellToRect(2, CRoomDataDlg::kAreaCol);
    RealClick(g, wxPoint(area.x + area.width / 2, area.y + area.height / 2));
    FocusWindow(dlg.m_edit.GetWx());
    RealType("80");
    RealKey(WXK_RETURN);
    EXPECT_EQ(dlg.m_arrRoomData[1].m_strArea, "    80.0");
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  });
  ClickTool(Frame().GetFrame(), shell::ID_ROOM_DATA);
  Screenshot(Frame().GetFrame(), kProgram, "kept-09-area-changed");
  EXPECT_EQ(Doc().m_ResultArray[0].m_nStatus, 1);
  EXPECT_EQ(Doc().m_ResultArray[1].m_nStatus, 0) << "the changed room is no longer calculated";
  EXPECT_EQ(Image(Tree(), Room("1 FL", "事務室")), CLeftView::kCalculatedImage);
  EXPECT_EQ(Image(Tree(), Room("2 FL", "会議室")), CLeftView::kRoomImage);
}

}  // namespace
