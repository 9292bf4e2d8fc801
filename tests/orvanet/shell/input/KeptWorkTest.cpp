// Work the user did is not thrown away or shown stale: a project opened from the command line,
// the batch calculation cancelled or stopped for want of a yearly outdoor file, the unit
// selection page after the rooms were calculated again, and walls pasted into a calculated room. Real clicks and keys on the main program's windows; the pictures go
// to screenshots/orvanet/.
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <string>
#include <vector>

#include "CAlloadDlg.h"
#include "CLeftView.h"
#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "CStartDlg.h"
#include "CTotalDlg.h"
#include "DataFolder.h"
#include "DocHints.h"
#include "Folders.h"
#include "PopupMenu.h"
#include "ProgramSteps.h"
#include "ProjectSession.h"
#include "ProjectTree.h"
#include "ShellIds.h"

namespace {

using namespace project_session;
const char kStopped[] = "外気温度データがないか破損しています、計算を中断します。";

using KeptWork = ProjectSession;

TEST_F(KeptWork, AProjectOpenedFromTheCommandLineIsNotModifiedAndCtrlNAsksNothing) {
  StartWithProject("日本-東京");
  EXPECT_FALSE(Doc().IsModified());
  bool setUp = false;
  WhenOpen<CStartDlg>::Run([](CStartDlg& dlg) { RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx()); }, &setUp);
  FocusWindow(Tree().GetWx());
  RealKey('N', wxMOD_CONTROL);  // no question whether to save comes first
  EXPECT_TRUE(setUp);
  EXPECT_EQ(Doc().m_strProject, "本社ビル") << "the cancelled new project keeps the open one";
}

TEST_F(KeptWork, CancelInTheBatchDialogLeavesResultsTreeAndPageAsTheyWere) {
  StartWithProject("日本-東京");
  RunBatch();
  const std::vector<std::string> before = Report();
  bool asked = false;
  WhenOpen<CAlloadDlg>::Run([](CAlloadDlg& dlg) {
    Screenshot(dlg.GetWxDialog(), kProgram, "kept-01-batch-dialog");
    RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx());
  }, &asked);
  ClickLabel(Tree(), Tree().GetRootItem(), wxMOUSE_BTN_RIGHT);
  gui::WaitForWindows(300);
  ASSERT_TRUE(asked);
  Screenshot(Frame().GetFrame(), kProgram, "kept-02-after-batch-cancel");
  EXPECT_EQ(Doc().m_ResultArray[0].m_nStatus, 1);
  EXPECT_EQ(Doc().m_ResultArray[1].m_nStatus, 1);
  EXPECT_EQ(Doc().m_ResultArray[1].m_strRoom, "会議室");
  EXPECT_EQ(Image(Tree(), Room("1 FL", "事務室")), CLeftView::kCalculatedImage);
  EXPECT_EQ(Report(), before) << "the page shown is the same";
  // The room calculated before the cancel is still in the total.
  bool listed = false;
  WhenOpen<CTotalDlg>::Run([&](CTotalDlg& dlg) {
    EXPECT_EQ(dlg.m_List.GetItemText(1, 1), "Done");
    EXPECT_EQ(dlg.m_List.GetItemText(1, 2), "会議室");
    RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx());
  }, &listed);
  ClickTool(Frame().GetFrame(), shell::ID_TOTAL);
  EXPECT_TRUE(listed);
}

TEST_F(KeptWork, TheTreeMarksTheRoomsABatchCalculatedAlsoWhenTheTotalIsCancelled) {
  StartWithProject("日本-東京");
  ASSERT_EQ(Image(Tree(), Room("2 FL", "会議室")), CLeftView::kRoomImage);
  bool batch = false, total = false;
  WhenOpen<CAlloadDlg>::Run([](CAlloadDlg& dlg) { RealClick(dlg.GetDlgItem(IDOK)->GetWx()); }, &batch);
  WhenOpen<CTotalDlg>::Run([](CTotalDlg& dlg) { RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx()); }, &total);
  ClickLabel(Tree(), Tree().GetRootItem(), wxMOUSE_BTN_RIGHT);
  gui::WaitForWindows(300);
  ASSERT_TRUE(batch && total);
  EXPECT_EQ(Doc().m_ResultArray[1].m_nStatus, 1);
  EXPECT_EQ(Image(Tree(), Room("1 FL", "事務室")), CLeftView::kCalculatedImage);
  EXPECT_EQ(Image(Tree(), Room("2 FL", "会議室")), CLeftView::kCalculatedImage);
  EXPECT_EQ(Doc().m_bViewTotal, 0) << "no total was made";
}

TEST_F(KeptWork, ABatchWithoutAYearlyFileShowsNoHalfMadeTotal) {
  // A listed station the programs ship no yearly outdoor file for.
  ASSERT_FALSE(platform::FileExists(platform::JoinPath(platform::ShippedDataFolder(), "日本-旭川.kvd")));
  StartWithProject("日本-旭川");
  const std::vector<std::string> before = Report();
  messages.Expect("Can not find a file (日本-旭川.kvd Files ), Serch other folder ?", IDNO, MB_YESNO | MB_ICONEXCLAMATION);
  messages.Expect(kStopped, IDOK, MB_ICONEXCLAMATION);
  messages.Expect(kStopped, IDOK, MB_ICONEXCLAMATION);
  bool batch = false;
  MustNotOpen<CTotalDlg> total;
  WhenOpen<CAlloadDlg>::Run([](CAlloadDlg& dlg) { RealClick(dlg.GetDlgItem(IDOK)->GetWx()); }, &batch);
  ClickLabel(Tree(), Tree().GetRootItem(), wxMOUSE_BTN_RIGHT);
  gui::WaitForWindows(600);
  ASSERT_TRUE(batch);
  EXPECT_EQ(messages.Remaining(), 0);
  EXPECT_FALSE(total.opened) << "no total list of nameless rooms";
  Screenshot(Frame().GetFrame(), kProgram, "kept-03-after-stopped-batch");
  EXPECT_EQ(Doc().m_bViewTotal, 0);
  EXPECT_EQ(Report(), before) << "the page shown before the batch stays";
  EXPECT_EQ(Image(Tree(), Room("2 FL", "会議室")), CLeftView::kRoomImage);
}

TEST_F(KeptWork, WallsPastedIntoACalculatedRoomMakeItUncalculated) {
  StartWithProject("日本-東京");
  RunBatch();
  const HTREEITEM office = Room("1 FL", "事務室");
  const HTREEITEM meeting = Room("2 FL", "会議室");
  Tree().Expand(office, TVE_EXPAND);
  Tree().Expand(meeting, TVE_EXPAND);
  gui::WaitForWindows(200);
  // The tree's popup menu answered by script: copy on the office's walls, paste on the meeting
  // room's.
  std::vector<UINT> choices = {CLeftView::ID_DATA_COPY, CLeftView::ID_DATA_PASTE};
  gui::SetPopupMenuRunner([&](const std::vector<PopupMenuItem>&, CPoint) {
    const UINT c = choices.empty() ? 0 : choices.front();
    if (!choices.empty()) choices.erase(choices.begin());
    return c;
  });
  messages.Expect("1 FL 事務室 を 2 FL 会議室 に WallData のコピーをします。", IDYES, MB_YESNO | MB_ICONINFORMATION);
  ClickLabel(Tree(), FindNode(Tree(), office, "1 Wall"), wxMOUSE_BTN_RIGHT);
  ClickLabel(Tree(), FindNode(Tree(), meeting, "1 Wall"), wxMOUSE_BTN_RIGHT);
  ASSERT_TRUE(choices.empty());
  EXPECT_EQ(Doc().m_RoomArray[1].m_WallArray[0].m_strOrient, "S");
  Screenshot(Frame().GetFrame(), kProgram, "kept-04-after-paste");
  EXPECT_EQ(Doc().m_ResultArray[1].m_nStatus, 0);
  EXPECT_EQ(Image(Tree(), meeting), CLeftView::kRoomImage);
  EXPECT_EQ(Image(Tree(), office), CLeftView::kCalculatedImage);
  // The total leaves the pasted room out until it is calculated again.
  bool listed = false;
  WhenOpen<CTotalDlg>::Run([&](CTotalDlg& dlg) {
    EXPECT_EQ(dlg.m_List.GetItemText(0, 1), "Done");
    EXPECT_EQ(dlg.m_List.GetItemText(1, 1), "*");
    RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx());
  }, &listed);
  ClickTool(Frame().GetFrame(), shell::ID_TOTAL);
  EXPECT_TRUE(listed);
}

bool Shows(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& t : texts)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

// The unit selected for the office is on the screen; the rooms are calculated again in a batch
// whose total list the user cancels. The unit's capacities were worked out from the office's
// former loads, so the page that set them beside its new loads is gone, as after an edit.
TEST_F(KeptWork, RoomsCalculatedAgainLeaveNoUnitPageOfTheirFormerResults) {
  StartWithProject("日本-東京");
  RunBatch();
  // As the chart's automatic selection leaves it (the chart itself is tested with the chart).
  COrvanetDoc& doc = Doc();
  doc.m_EquipResult.m_nRoom = 0;
  doc.m_EquipResult.m_dEqTotal = 10121;
  doc.m_EquipResult.m_dEqSensible = 8600;
  doc.m_EquipResult.m_dCoilQtyMax = 2000;
  CReportFlags unitPage;
  unitPage.e = 1;
  SetReportFlags(doc, unitPage);
  doc.RepaintViews();
  gui::WaitForWindows(200);
  ASSERT_TRUE(Shows(Report(), "(E) 空調機選定データ"));
  Screenshot(Frame().GetFrame(), kProgram, "kept-05-unit-page");
  bool batch = false, total = false;
  WhenOpen<CAlloadDlg>::Run([](CAlloadDlg& dlg) { RealClick(dlg.GetDlgItem(IDOK)->GetWx()); }, &batch);
  WhenOpen<CTotalDlg>::Run([](CTotalDlg& dlg) { RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx()); }, &total);
  ClickLabel(Tree(), Tree().GetRootItem(), wxMOUSE_BTN_RIGHT);
  gui::WaitForWindows(300);
  ASSERT_TRUE(batch && total);
  EXPECT_EQ(Doc().m_ResultArray[0].m_nStatus, 1);
  Screenshot(Frame().GetFrame(), kProgram, "kept-06-after-recalculation");
  const std::vector<std::string> shown = Report();
  EXPECT_FALSE(Shows(shown, "(E) 空調機選定データ")) << "the former unit is shown beside the new loads";
  EXPECT_FALSE(Shows(shown, "10,121"));
  EXPECT_TRUE(Shows(shown, "(A) 空調負荷計算"));
  EXPECT_EQ(Doc().m_bViewTotal, 0);
}

}  // namespace
