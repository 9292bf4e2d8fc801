// The main window used as a user does: the unit selector picked, the view menu, the accelerators,
// the font items with the tree focused, the recent-file list's place and the version box's icon,
// all through wxWidgets' own events on the real windows.
#include <cstdlib>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/toolbar.h>

#include "CAboutDlg.h"
#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "ControlIds.h"
#include "ShellIds.h"
#include "ScriptedPorts.h"
#include "ShellTestDoc.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

// The program started with a one-room project, as from the command line.
struct RunningProgram {
  TempFolder folder;
  COrvanetApp app;
  CMainFrame* frame = nullptr;
  COrvanetDoc* doc = nullptr;

  RunningProgram() {
    setenv("XDG_CONFIG_HOME", folder.Path(), 1);
    COrvanetDoc d;
    d.m_strProject = "事務所ビル";
    CAirconData room;
    room.m_strFloor = "1";
    room.m_strRoom = "受付";
    d.m_RoomArray.Add(room);
    const CString project = folder.File("office.air");
    d.SaveProjectFile(project);
    app.m_args = {project};
    if (!app.InitInstance()) return;
    frame = app.GetMainFrame();
    doc = app.GetDocument();
    gui::WaitForWindows(300);
  }
  ~RunningProgram() {
    if (doc) doc->SetModifiedFlag(FALSE);
    if (frame && frame->GetFrame()) frame->GetFrame()->Close(true);
    gui::WaitForWindows(100);
    app.CloseMainWindow();
    gui::ProcessPendingEvents();
  }
  wxMenuBar* Bar() { return frame->GetFrame()->GetMenuBar(); }
  wxMenu* MenuOf(UINT id) {
    wxMenu* menu = nullptr;
    Bar()->FindItem(gui::ToWxId(static_cast<int>(id)), &menu);
    return menu;
  }
  // The user opens the menu that holds id (wxWidgets then asks for the items' states).
  void OpenMenuOf(UINT id) {
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, MenuOf(id));
    frame->GetFrame()->ProcessWindowEvent(open);
  }
  void Choose(UINT id) { MenuOf(id)->SendEvent(gui::ToWxId(static_cast<int>(id))); }
  bool Checked(UINT id) { return Bar()->IsChecked(gui::ToWxId(static_cast<int>(id))); }
};

#define START_PROGRAM(p)                                                   \
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";            \
  RunningProgram p;                                                        \
  ASSERT_NE(p.frame, nullptr)

TEST(MainWindowEvents, PickingKcalInTheToolbarListSetsTheDocumentsUnit) {
  START_PROGRAM(p);
  auto* choice = dynamic_cast<wxChoice*>(p.frame->GetUnitSelector()->GetWx());
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(gui::FromWx(choice->GetStringSelection()), "SI (kW) 単位");
  // The native list's pick of "Kcal 単位", as wxWidgets delivers it.
  choice->SetSelection(0);
  wxCommandEvent pick(wxEVT_CHOICE, choice->GetId());
  pick.SetInt(0);
  pick.SetEventObject(choice);
  choice->ProcessWindowEvent(pick);
  EXPECT_EQ(p.doc->m_nUnit, 0);
  choice->SetSelection(1);
  pick.SetInt(1);
  choice->ProcessWindowEvent(pick);
  EXPECT_EQ(p.doc->m_nUnit, 1);
}

TEST(MainWindowEvents, ViewMenuShowsAndHidesTheBarsWithCheckMarks) {
  START_PROGRAM(p);
  wxMenu* view = p.MenuOf(ID_VIEW_TOOLBAR);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(gui::FromWx(view->FindItemByPosition(0)->GetItemLabelText()), "ツールバー");
  EXPECT_EQ(gui::FromWx(view->FindItemByPosition(1)->GetItemLabelText()), "ステータスバー表示");
  p.OpenMenuOf(ID_VIEW_TOOLBAR);
  EXPECT_TRUE(p.Checked(ID_VIEW_TOOLBAR));
  EXPECT_TRUE(p.Checked(ID_VIEW_STATUS_BAR));
  p.Choose(ID_VIEW_STATUS_BAR);
  EXPECT_FALSE(p.frame->GetFrame()->GetStatusBar()->IsShown());
  p.OpenMenuOf(ID_VIEW_STATUS_BAR);
  EXPECT_FALSE(p.Checked(ID_VIEW_STATUS_BAR));
  p.Choose(ID_VIEW_TOOLBAR);
  EXPECT_FALSE(p.frame->GetFrame()->GetToolBar()->IsShown());
  p.Choose(ID_VIEW_STATUS_BAR);
  p.OpenMenuOf(ID_VIEW_STATUS_BAR);
  EXPECT_TRUE(p.Checked(ID_VIEW_STATUS_BAR));
  EXPECT_FALSE(p.Checked(ID_VIEW_TOOLBAR));
}

TEST(MainWindowEvents, FontItemsReachTheReportWithTheTreeFocused) {
  START_PROGRAM(p);
  FocusWindow(p.frame->GetLeftView().GetWx());
  ASSERT_EQ(p.frame->GetActiveView(), &p.frame->GetLeftView());
  p.OpenMenuOf(shell::ID_FONT8);
  EXPECT_TRUE(p.Checked(shell::ID_FONT10));
  EXPECT_FALSE(p.Checked(shell::ID_FONT8));
  p.Choose(shell::ID_FONT8);
  EXPECT_EQ(p.frame->GetReportView().m_nFontSize, 8);
  p.OpenMenuOf(shell::ID_FONT8);
  EXPECT_TRUE(p.Checked(shell::ID_FONT8));
  EXPECT_FALSE(p.Checked(shell::ID_FONT10));
}

TEST(MainWindowEvents, HelpKeysAreBound) {
  START_PROGRAM(p);
  std::vector<UINT> ran;
  for (UINT id : {shell::ID_HELP, shell::ID_CONTEXT_HELP}) p.frame->OnCommand(id, [&ran, id] { ran.push_back(id); });
  FocusWindow(p.frame->GetLeftView().GetWx());
  RealKey(WXK_F1);
  RealKey(WXK_F1, wxMOD_SHIFT);
  EXPECT_EQ(ran, (std::vector<UINT>{shell::ID_HELP, shell::ID_CONTEXT_HELP}));
}

TEST(MainWindowEvents, RecentFilesStandBeforeTheExitItem) {
  START_PROGRAM(p);
  p.OpenMenuOf(shell::ID_APP_EXIT);
  wxMenu* file = p.Bar()->GetMenu(0);
  const size_t n = file->GetMenuItemCount();
  ASSERT_GE(n, 3u);
  EXPECT_EQ(file->FindItemByPosition(n - 1)->GetId(), gui::ToWxId(shell::ID_APP_EXIT));
  EXPECT_TRUE(file->FindItemByPosition(n - 2)->IsSeparator());
  // The project opened at start is the newest recent file.
  EXPECT_EQ(file->FindItemByPosition(n - 3)->GetId(), wxID_FILE1);
  EXPECT_NE(gui::FromWx(file->FindItemByPosition(n - 3)->GetItemLabelText()).Find("office.air"), -1);
}

// A save that adds a recent file puts it in the File menu before the menu is opened: a menu
// whose items change while it opens keeps its old height and hides its last items behind a
// scroll arrow.
TEST(MainWindowEvents, ASavedFileStandsInTheFileMenuBeforeItOpens) {
  START_PROGRAM(p);
  const CString saved = p.folder.File("saved.air");
  {
    ScriptedFileDialog dialog;
    dialog.Answer(IDOK, saved);
    p.Choose(shell::ID_FILE_SAVE_AS);
    gui::WaitForWindows(200);
  }
  wxMenu* file = p.Bar()->GetMenu(0);
  const size_t n = file->GetMenuItemCount();
  ASSERT_GE(n, 4u);
  EXPECT_EQ(file->FindItemByPosition(n - 1)->GetId(), gui::ToWxId(shell::ID_APP_EXIT));
  EXPECT_EQ(file->FindItemByPosition(n - 4)->GetId(), wxID_FILE1);
  EXPECT_NE(gui::FromWx(file->FindItemByPosition(n - 4)->GetItemLabelText()).Find("saved.air"), -1);
  EXPECT_NE(gui::FromWx(file->FindItemByPosition(n - 3)->GetItemLabelText()).Find("office.air"), -1);
  // Opening the menu leaves its items as they are.
  p.OpenMenuOf(shell::ID_APP_EXIT);
  gui::ProcessPendingEvents();
  EXPECT_EQ(file->GetMenuItemCount(), n);
}

TEST(MainWindowEvents, VersionBoxShowsTheProgramIcon) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CAboutDlg about;
  about.Create();
  ASSERT_NE(about.GetWxDialog(), nullptr);
  auto* icon = dynamic_cast<wxStaticBitmap*>(about.GetDlgItem(CAboutDlg::IDC_PROGRAM_ICON)->GetWx());
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetBitmap().GetWidth(), 32);
  about.DestroyWindow();
}

}  // namespace
