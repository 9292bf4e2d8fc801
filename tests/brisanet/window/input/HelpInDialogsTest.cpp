// F1 in the solar gain program's dialogs, under a window manager with a main window maximised: the
// help program's viewer comes up in front of the main window and beside the dialog, and the dialog
// goes on taking clicks and keys while the viewer, beside it, is open. So too for the 日射計算
// dialog the program asks at its start, over the main program's maximised window.
#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/frame.h>

#include <functional>

#include "../StartedSun.h"
#include "BrisanetCommands.h"
#include "CCountryDlg.h"
#include "CYearTempDlg.h"
#include "HelpBesideDialog.h"
#include "HelpRequests.h"
#include "ScopedHome.h"
#include "ShownWindows.h"

namespace {

using namespace program_steps;

class HelpInDialogs : public ::testing::Test {
protected:
  static void SetUpTestSuite() { SuiteWindowManager::Start(); }
  static void TearDownTestSuite() { SuiteWindowManager::Stop(); }
};

// Opens the dialog from the maximised main window's toolbar and runs F1 then typing into box.
template <class Dialog>
void F1ThenTypeIn(UINT tool, int box, const char* picture) {
  ASSERT_TRUE(SuiteWindowManager::Framing());
  StartedSun sun;
  ASSERT_TRUE(sun.Started());
  wxFrame* frame = sun.Frame();
  frame->Maximize(true);
  gui::WaitForWindows(400);
  ScriptedMessageBox noMessages;
  help_beside_dialog::Seen seen;
  bool cancelled = false;
  WhenOpen<Dialog>::Run([&](Dialog& dlg) {
    seen = help_beside_dialog::F1ThenType(dlg.GetDlgItem(box)->GetWx(), "33", frame, "brisanet", picture);
    window_steps::RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx());
    cancelled = dlg.IsEnded();
  });
  ClickTool(frame, tool);
  EXPECT_TRUE(seen.viewerShown);
  EXPECT_TRUE(seen.aboveMain);
  EXPECT_TRUE(seen.boxClear);
  EXPECT_TRUE(seen.stillShown);
  EXPECT_EQ(seen.typed, seen.before + "33");
  EXPECT_TRUE(cancelled);
}

TEST_F(HelpInDialogs, CountryDataTakesTypingWhileTheViewerStaysInFront) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  F1ThenTypeIn<CCountryDlg>(brisanet::ID_COUNTRY_DATA, CCountryDlg::IDC_IDOD, "help-beside-country-data");
}

TEST_F(HelpInDialogs, YearlyTemperaturesTakeTypingWhileTheViewerStaysInFront) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  F1ThenTypeIn<CYearTempDlg>(brisanet::ID_YEAR_TEMP, CYearTempDlg::IDC_NOTE, "help-beside-yearly-temperatures");
}

TEST_F(HelpInDialogs, SolarCalculationAtStartStaysInSightWithItsViewerOverAnotherMaximisedWindow) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ASSERT_TRUE(SuiteWindowManager::Framing());
  // The main program's window, maximised, from which the solar gain program was started.
  auto* other = new wxFrame(nullptr, wxID_ANY, "Orvanet");
  other->Maximize();
  other->Show();
  gui::WaitForWindows(400);
  TempFolder home;
  ScopedHome scoped(home.Path());
  StartsOnlyHelp start;
  ScriptedMessageBox noMessages;
  bool opened = false, viewerUp = false, beside = false, viewerAboveOther = false, dialogAboveOther = false;
  bool dialogKeys = false;
  ShownPage page;
  WhenOpen<CSunCalDlg>::Run([&](CSunCalDlg& dlg) {
    wxWindow* dialog = dlg.GetWxDialog();
    window_steps::FocusWindow(dialog);
    window_steps::RealKey(WXK_F1);
    const unsigned long viewer = help_beside_dialog::WaitForViewer();
    viewerUp = viewer != 0;
    page = help_viewer::Ask();
    if (viewer) {
      const ServerRect v = OnServer(viewer), d = OnServer(dialog);
      // Beside the dialog, else (its page wider than the room there) against the screen's edge on
      // the side with more room, covering no more of the dialog than the page needs.
      const wxRect screen = wxDisplay(0u).GetGeometry();
      const int left = d.x - screen.x, right = screen.GetRight() - (d.x + d.width - 1);
      constexpr int kEdge = 8;  // the window manager's frame edge lies outside the viewer's inside
      beside = !wxRect(v.x, v.y, v.width, v.height).Intersects(wxRect(d.x, d.y, d.width, d.height)) ||
               (right >= left ? v.x + v.width - 1 >= screen.GetRight() - kEdge : v.x <= screen.x + kEdge);
      viewerAboveOther = shown_windows::Settled([&] { return StandsAbove(viewer, other); });
      dialogAboveOther = StandsAbove(dialog, other);
      dialogKeys = shown_windows::Settled([&] { return wxGetTopLevelParent(wxWindow::FindFocus()) == dialog; });
      Screenshot(other, "brisanet", "help-beside-solar-calculation");
    }
    help_viewer::Close();
    dlg.EndDialog(IDCANCEL);
  }, &opened);
  CBrisanetApp app;
  if (app.InitInstance()) {
    app.GetMainFrame()->GetFrame()->Close(true);
    gui::ProcessPendingEvents();
  }
  app.ExitInstance();
  other->Destroy();
  gui::WaitForWindows(200);
  ASSERT_TRUE(opened);
  ASSERT_TRUE(viewerUp);
  EXPECT_TRUE(beside) << "the viewer covers the dialog where it need not";
  EXPECT_TRUE(viewerAboveOther) << "the viewer is under the other program's window";
  EXPECT_TRUE(dialogAboveOther) << "the dialog went under the other program's window";
  EXPECT_TRUE(dialogKeys) << "the dialog lost the keys";
  EXPECT_EQ(page.file, "index.htm");
  EXPECT_LE(page.content, page.visible) << "the page is cut";
}

}  // namespace
