// The solar gain program's help book through its real window (the help menu, the toolbar's help
// button), its lock panes, and its file type registered at start.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "StartedSun.h"
#include "BrisanetCommands.h"
#include "CMainFrame.h"
#include "ControlIds.h"
#include "Folders.h"
#include "HelpViewerPage.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

wxString FirstPageTitle() { return gui::ToWx("Sun（太陽輻射熱計算）ヘルプ"); }

TEST(BrisanetHelp, TheHelpMenuAndTheToolbarButtonShowTheBook) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  StartedSun sun;
  ASSERT_TRUE(sun.Started());
  wxFrame* frame = sun.Frame();

  // The start registered the program and its file type for the user.
  std::ifstream in(platform::NativePath(sun.Home() + "/.local/share/mime/packages/brisanet.xml"));
  const std::string types((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(types.find("<glob pattern=\"*.sun\""), std::string::npos) << types;
  EXPECT_TRUE(platform::FileExists(sun.Home() + "/.local/share/applications/brisanet.desktop"));

  wxCommandEvent topics(wxEVT_MENU, gui::ToWxId(brisanet::ID_HELP_FINDER));
  topics.SetEventObject(frame);
  frame->ProcessWindowEvent(topics);
  const ShownPage shown = ShownHelpText();
  EXPECT_EQ(shown.title, FirstPageTitle());
  EXPECT_TRUE(shown.text.Contains(gui::ToWx("表の見方"))) << shown.text;

  wxToolBar* bar = frame->GetToolBar();
  ASSERT_NE(bar, nullptr);
  const int help = gui::ToWxId(brisanet::ID_CONTEXT_HELP);
  ASSERT_NE(bar->FindById(help), nullptr);
  wxCommandEvent click(wxEVT_TOOL, help);
  click.SetEventObject(bar);
  bar->ProcessWindowEvent(click);
  EXPECT_EQ(ShownHelpText().title, FirstPageTitle());

  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), wxGetKeyState(WXK_CAPITAL) ? wxString("CAP") : wxString());
}

}  // namespace
