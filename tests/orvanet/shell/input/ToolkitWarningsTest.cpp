// The main program under a standard window manager, as a new user starts it: the project set-up,
// the main frame, the dialogs a project is entered with, the report pane scrolled with the wheel
// and the frame resized. GTK reports no warning and no failed check on the way: each would mean a
// widget was laid out in less room than it needs.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/prntbase.h>
#include <wx/scrolwin.h>
#include <wx/splitter.h>

#include <memory>
#include <string>

#include "HelpRequests.h"
#include "HelpViewerPage.h"
#include "CGlassDlg.h"
#include "CHyxDlg.h"
#include "HyxTexts.h"
#include "CMainFrame.h"
#include "COperateDlg.h"
#include "COrvanetApp.h"
#include "COtherDlg.h"
#include "FramedProgram.h"
#include "CRoomDataDlg.h"
#include "CStartDlg.h"
#include "CTotalDlg.h"
#include "CWallCompDlg.h"
#include "CWallDlg.h"
#include "ProgramSteps.h"
#include "ProjectTree.h"
#include "ShellIds.h"
#include "ToolkitMessages.h"
#include "WindowManager.h"
#include "WxText.h"
// The X server's own headers last: their macros clash with names above.
#include "WheelNotch.h"

namespace {

using namespace window_steps;
using namespace program_steps;
using namespace project_tree;

class ToolkitWarnings : public FramedProgram {
protected:
  CTreeCtrl& Tree() { return app.GetMainFrame()->GetLeftView().GetTreeCtrl(); }
  HTREEITEM Room(const char* floor, const char* name) {
    return FindNode(Tree(), FindNode(Tree(), Tree().GetRootItem(), floor), name);
  }

  void StartWithProjectSetUp();
  void EnterRooms();
  void ScrollReportPane();
  void ResizeFrame();
  void OpenHelp();
  void UseChart();
  void OpenPreview();

  ToolkitMessages toolkit;
};

void ToolkitWarnings::StartWithProjectSetUp() {
  bool setUp = false;
  WhenOpen<CStartDlg>::Run([&](CStartDlg& dlg) {
    auto* country = dynamic_cast<wxItemContainer*>(dlg.m_cmbCountry.GetWx());
    ASSERT_NE(country, nullptr);
    const int tokyo = country->FindString(gui::ToWx("日本-東京"));
    ASSERT_NE(tokyo, wxNOT_FOUND);
    PickItem(dlg.m_cmbCountry, tokyo);
    FocusWindow(dlg.GetDlgItem(CStartDlg::IDC_PROJECT)->GetWx());
    RealType("NEW HALL");
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &setUp);
  ASSERT_TRUE(app.InitInstance());
  ASSERT_TRUE(setUp);
  gui::WaitForWindows(500);
  Screenshot(Frame(), "orvanet-toolkit", "01-main-frame");
}

// The room list, one room's walls, windows and other loads, and its calculation.
void ToolkitWarnings::EnterRooms() {
  bool listed = false;
  WhenOpen<CRoomDataDlg>::Run([&](CRoomDataDlg& dlg) {
    TypeRow(dlg, {"1", "OFFICE", "100", "3", "26", "50"});
    TypeRow(dlg, {"2", "HALL", "60", "3.5", "26", "50"});
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &listed);
  ClickTool(Frame(), shell::ID_ROOM_DATA);
  ASSERT_TRUE(listed);
  const HTREEITEM office = Room("1 FL", "OFFICE");
  ClickExpandButton(Tree(), office);
  bool walls = false, glass = false, other = false, period = false;
  WhenOpen<CWallDlg>::Run([&](CWallDlg& dlg) {
    TypeRow(dlg, {"S", "OW1", "20"});
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &walls);
  ClickLabel(Tree(), FindNode(Tree(), office, "1 Wall"));
  WhenOpen<CGlassDlg>::Run([&](CGlassDlg& dlg) {
    TypeRow(dlg, {"S", "0.8", "3", "1.5", "0"});
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &glass);
  ClickLabel(Tree(), FindNode(Tree(), office, "2 Glass"));
  WhenOpen<COtherDlg>::Run([&](COtherDlg& dlg) { RealClick(dlg.GetDlgItem(IDOK)->GetWx()); }, &other);
  ClickLabel(Tree(), FindNode(Tree(), office, "3 Other"));
  WhenOpen<COperateDlg>::Run([&](COperateDlg& dlg) { RealClick(dlg.GetDlgItem(IDOK)->GetWx()); }, &period);
  ClickLabel(Tree(), office);
  gui::WaitForWindows(500);
  EXPECT_TRUE(walls && glass && other && period);
  bool registry = false;
  WhenOpen<CWallCompDlg>::Run([&](CWallCompDlg& dlg) { RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx()); }, &registry);
  ClickTool(Frame(), shell::ID_WALL_COMP);
  EXPECT_TRUE(registry);
}

// Wheel notches over the room's sheet, down and back up.
void ToolkitWarnings::ScrollReportPane() {
  auto* pane = dynamic_cast<wxScrolledCanvas*>(app.GetMainFrame()->GetReportView().GetWx());
  ASSERT_NE(pane, nullptr);
  wheel_notch::Wheel wheel;
  ASSERT_TRUE(wheel.Ready());
  wheel.MoveTo(pane, wxPoint(pane->GetClientSize().x / 2, pane->GetClientSize().y / 2));
  gui::WaitForWindows(100);
  for (bool down : {true, true, true, false, false, false}) {
    wheel.Notch(down);
    gui::WaitForWindows(120);
  }
  Screenshot(Frame(), "orvanet-toolkit", "02-scrolled-sheet");
}

// The frame restored from its maximized state and made smaller, down to a sliver, and back; the
// sash between the tree and the report pane moved to either edge.
void ToolkitWarnings::ResizeFrame() {
  Frame()->Maximize(false);
  gui::WaitForWindows(300);
  for (wxSize size : {wxSize(800, 600), wxSize(400, 300), wxSize(250, 200), wxSize(160, 120), wxSize(900, 700)}) {
    Frame()->SetSize(size);
    gui::WaitForWindows(300);
  }
  auto* splitter = dynamic_cast<wxSplitterWindow*>(app.GetMainFrame()->GetLeftView().GetWx()->GetParent());
  ASSERT_NE(splitter, nullptr);
  for (int sash : {0, splitter->GetClientSize().x, 200}) {
    splitter->SetSashPosition(sash);
    gui::WaitForWindows(300);
  }
  Screenshot(Frame(), "orvanet-toolkit", "03-resized-frame");
  Frame()->Maximize(true);
  gui::WaitForWindows(300);
}

// The top-level window of type W once it is on the screen (null when none came up in 5 s).
template <class W>
W* ShownWindow() {
  for (int tries = 0; tries < 50; ++tries) {
    for (wxWindow* w : wxTopLevelWindows)
      if (auto* shown = dynamic_cast<W*>(w); shown && shown->IsShown()) {
        gui::WaitForWindows(300);
        return shown;
      }
    gui::WaitForWindows(100);
  }
  return nullptr;
}

// The help book from the Help menu, in the help program's window (a process of its own, whose
// toolkit messages are its own).
void ToolkitWarnings::OpenHelp() {
  ChooseMenuItem(Frame(), shell::ID_HELP_FINDER);
  EXPECT_FALSE(help_viewer::WaitForPage().file.empty());
  gui::WaitForWindows(300);
  Screenshot(Frame(), "orvanet-toolkit", "04-help");
  help_viewer::Close();
  gui::WaitForWindows(300);
}

// The chart from the Tools menu, with one point calculated and drawn.
void ToolkitWarnings::UseChart() {
  bool charted = false;
  WhenOpen<CHyxDlg>::Run([&](CHyxDlg& dlg) {
    FocusWindow(dlg.GetDlgItem(CHyxDlg::IDC_DB)->GetWx());
    RealType("25");
    FocusWindow(dlg.GetDlgItem(CHyxDlg::IDC_RH)->GetWx());
    RealType("50");
    RealClick(dlg.GetDlgItem(CHyxDlg::IDC_CAL)->GetWx());
    RealType("y");
    Screenshot(dlg.GetWxDialog(), "orvanet-toolkit", "06-chart");
    messages.Expect(hyxtext::kAskWriteFile, IDNO);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &charted);
  ChooseMenuItem(Frame(), shell::ID_MANUAL_CHART);
  EXPECT_TRUE(charted);
}

// The sheet's print preview, in a frame of its own.
void ToolkitWarnings::OpenPreview() {
  ChooseMenuItem(Frame(), shell::ID_REPORT_PREVIEW);
  wxPreviewFrame* preview = ShownWindow<wxPreviewFrame>();
  ASSERT_NE(preview, nullptr);
  Screenshot(preview, "orvanet-toolkit", "05-preview");
  preview->Close(true);
  gui::WaitForWindows(300);
}

TEST_F(ToolkitWarnings, MainProgramLaysOutEveryWindowInTheRoomItNeeds) {
  StartWithProjectSetUp();
  toolkit.ExpectNoneSinceLastStep("start");
  EnterRooms();
  toolkit.ExpectNoneSinceLastStep("dialogs");
  ScrollReportPane();
  toolkit.ExpectNoneSinceLastStep("wheel");
  ResizeFrame();
  toolkit.ExpectNoneSinceLastStep("resize");
  OpenHelp();
  toolkit.ExpectNoneSinceLastStep("help");
  OpenPreview();
  toolkit.ExpectNoneSinceLastStep("preview");
  UseChart();
  toolkit.ExpectNoneSinceLastStep("chart");
}

}  // namespace
