// F1 in a dialog opened from another dialog, under a window manager, at the program's start (the
// main window not yet shown): the help viewer comes up beside the inner dialog, and a click and
// typing into that dialog leave it in front of the dialog that opened it, taking the keys.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "CCountryDlg.h"
#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "FramedProgram.h"
#include "CStartDlg.h"
#include "HelpBesideDialog.h"
#include "ProgramSteps.h"
#include "ScriptedPorts.h"

namespace {

using namespace window_steps;
using namespace program_steps;

class HelpInNestedDialog : public FramedProgram {};

TEST_F(HelpInNestedDialog, LocationEditorStaysInFrontOfSetUpAndTakesTyping) {
  help_beside_dialog::Seen seen;
  bool edited = false, setUp = false;
  WhenOpen<CStartDlg>::Run([&](CStartDlg& setUpDlg) {
    WhenOpen<CCountryDlg>::Run([&](CCountryDlg& editor) {
      seen = help_beside_dialog::F1ThenType(editor.GetDlgItem(CCountryDlg::IDC_IDOF)->GetWx(), "30",
                                            setUpDlg.GetWxDialog(), "orvanet", "help-beside-nested-dialog",
                                            setUpDlg.GetWxDialog());
      RealClick(editor.GetDlgItem(IDCANCEL)->GetWx());
    }, &edited);
    RealClick(setUpDlg.GetDlgItem(CStartDlg::IDC_EDIT_COUNTRY)->GetWx());
    RealClick(setUpDlg.GetDlgItem(IDCANCEL)->GetWx());
  }, &setUp);
  app.InitInstance();
  ASSERT_TRUE(setUp);
  ASSERT_TRUE(edited);
  EXPECT_TRUE(seen.viewerShown);
  EXPECT_TRUE(seen.stillShown);
  EXPECT_TRUE(seen.boxClear);
  EXPECT_TRUE(seen.aboveOpener);
  EXPECT_EQ(seen.typed, seen.before + "30");
}

}  // namespace
