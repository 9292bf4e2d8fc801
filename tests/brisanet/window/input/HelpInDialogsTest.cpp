// F1 in the solar gain program's data dialogs, under a window manager with the main window
// maximised: the help viewer comes up in front of the main window and beside the dialog, and the dialog goes
// on taking clicks and keys while the viewer, beside it, is open.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <functional>

#include "../StartedSun.h"
#include "BrisanetCommands.h"
#include "CCountryDlg.h"
#include "CYearTempDlg.h"
#include "HelpBesideDialog.h"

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

}  // namespace
