// Every command of the solar gain program's menu and toolbar reaches its handler in the running
// program, through the events wxWidgets sends for the real menu and toolbar.
#include <gtest/gtest.h>

#include <cstdio>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "../BrisanetFixtures.h"
#include "BrisanetCommands.h"
#include "CBrisanetApp.h"
#include "CBrisanetDoc.h"
#include "CCountryDlg.h"
#include "CDialog.h"
#include "CMainFrame.h"
#include "CSunCalDlg.h"
#include "CYearTempDlg.h"
#include "ControlIds.h"
#include "Folders.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"

namespace {

using namespace brisanet;

// The program started with the solar dialog answered OK; later dialogs are noted and cancelled.
struct RunningSun {
  TempFolder home;
  ScopedHome scoped{home.Path()};
  std::vector<std::string> dialogs;
  CDialog::ModalRunner previous;
  CBrisanetApp app;
  CMainFrame* frame = nullptr;

  RunningSun() {
    previous = CDialog::SetModalRunner([this](CDialog& d) -> INT_PTR {
      if (auto* sun = dynamic_cast<CSunCalDlg*>(&d)) {
        sun->m_nYear = 2023;
        sun->m_nMonth = 7;
        sun->m_nDay = 15;
        sun->m_bAllMonth = 0;
        if (frame) dialogs.push_back("sun");
        return IDOK;
      }
      if (dynamic_cast<CYearTempDlg*>(&d)) dialogs.push_back("yeartemp");
      else if (dynamic_cast<CCountryDlg*>(&d)) dialogs.push_back("country");
      else dialogs.push_back("other");
      return IDCANCEL;
    });
    if (app.InitInstance()) frame = app.GetMainFrame();
    gui::WaitForWindows(200);
  }
  ~RunningSun() {
    if (frame && frame->GetFrame()) frame->GetFrame()->Close(true);
    gui::ProcessPendingEvents();
    app.ExitInstance();
    CDialog::SetModalRunner(previous);
  }
  void Menu(UINT id) {
    wxMenu* menu = nullptr;
    frame->GetFrame()->GetMenuBar()->FindItem(gui::ToWxId(static_cast<int>(id)), &menu);
    ASSERT_NE(menu, nullptr) << id;
    menu->SendEvent(gui::ToWxId(static_cast<int>(id)));
    gui::ProcessPendingEvents();
  }
  void Tool(UINT id) {
    frame->GetFrame()->GetToolBar()->OnLeftClick(gui::ToWxId(static_cast<int>(id)), false);
    gui::ProcessPendingEvents();
  }
};

TEST(BrisanetEvents, SaveAndSaveAsReachTheDocument) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  RunningSun p;
  ASSERT_NE(p.frame, nullptr);
  const CString saved = platform::JoinPath(platform::DocumentsFolder(), p.app.GetDocument()->m_strTitle + ".sun");
  ASSERT_FALSE(platform::FileExists(saved));
  {
    // Save asks for no name: it says where the file went.
    ScriptedMessageBox box;
    box.Expect("「" + saved + "」に保存しました。", IDOK, MB_OK | MB_ICONINFORMATION);
    box.Expect("「" + saved + "」に保存しました。", IDOK, MB_OK | MB_ICONINFORMATION);
    p.Menu(ID_FILE_SAVE);
    EXPECT_TRUE(platform::FileExists(saved));
    ASSERT_EQ(std::remove(platform::NativePath(saved).c_str()), 0);
    p.Tool(ID_FILE_SAVE);
    EXPECT_TRUE(platform::FileExists(saved));
  }
  ScriptedFileDialog files;
  files.Answer(IDCANCEL);
  p.Menu(ID_FILE_SAVE_AS);
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].defExt, "sun");
}

TEST(BrisanetEvents, DataButtonsOpenTheirDialogs) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  RunningSun p;
  ASSERT_NE(p.frame, nullptr);
  p.Tool(ID_YEAR_TEMP);
  p.Tool(ID_COUNTRY_DATA);
  p.Tool(ID_SUN_DATA);
  EXPECT_EQ(p.dialogs, (std::vector<std::string>{"yeartemp", "country", "sun"}));
}

TEST(BrisanetEvents, ViewItemsHideTheBarsAndHelpIsOffered) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  RunningSun p;
  ASSERT_NE(p.frame, nullptr);
  wxFrame* f = p.frame->GetFrame();
  p.Menu(ID_VIEW_TOOLBAR);
  p.Menu(ID_VIEW_STATUS_BAR);
  EXPECT_FALSE(f->GetToolBar()->IsShown());
  EXPECT_FALSE(f->GetStatusBar()->IsShown());
  wxMenuEvent open(wxEVT_MENU_OPEN);
  f->ProcessWindowEvent(open);
  EXPECT_FALSE(f->GetMenuBar()->IsChecked(gui::ToWxId(ID_VIEW_TOOLBAR)));
  EXPECT_TRUE(f->GetMenuBar()->IsEnabled(gui::ToWxId(ID_HELP_FINDER)));
  EXPECT_TRUE(f->GetMenuBar()->IsEnabled(gui::ToWxId(ID_FILE_SAVE)));
}

}  // namespace
