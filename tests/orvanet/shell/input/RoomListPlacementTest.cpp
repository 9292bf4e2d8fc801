// The room list under a standard window manager, opened again after OK with rooms entered: it
// comes up over the main window each time, never at the screen's top-left over the menu.
#include <gtest/gtest.h>
#include <wx/ctrlsub.h>
#include <wx/frame.h>

#include <functional>

#include <cstdlib>

#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "FramedProgram.h"
#include "CRoomDataDlg.h"
#include "CStartDlg.h"
#include "ProgramSteps.h"
#include "ProjectTree.h"
#include "ShellIds.h"
#include "WindowManager.h"
#include "WxText.h"

namespace {

using namespace window_steps;
using namespace program_steps;
using namespace project_tree;

class RoomListPlacement : public FramedProgram {
protected:
  void Start() {
    bool setUp = false;
    WhenOpen<CStartDlg>::Run([&](CStartDlg& dlg) {
      auto* country = dynamic_cast<wxItemContainer*>(dlg.m_cmbCountry.GetWx());
      ASSERT_NE(country, nullptr);
      PickItem(dlg.m_cmbCountry, country->FindString(gui::ToWx("日本-東京")));
      FocusWindow(dlg.GetDlgItem(CStartDlg::IDC_PROJECT)->GetWx());
      RealType("PLACED");
      RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    }, &setUp);
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(setUp);
    gui::WaitForWindows(500);
  }

  // Opens the room list from the toolbar, checks where it stands, then runs step in it.
  void OpenRoomList(const char* trace, const std::function<void(CRoomDataDlg&)>& step) {
    SCOPED_TRACE(trace);
    bool opened = false;
    WhenOpen<CRoomDataDlg>::Run([&](CRoomDataDlg& dlg) {
      gui::WaitForWindows(300);
      ExpectOverTheMainWindow(dlg.GetWxDialog());
      Screenshot(dlg.GetWxDialog(), "orvanet-room-list", trace);
      step(dlg);
    }, &opened);
    ClickTool(Frame(), shell::ID_ROOM_DATA);
    EXPECT_TRUE(opened);
    gui::WaitForWindows(300);
  }

  void ExpectOverTheMainWindow(wxWindow* dialog) {
    const ServerRect shown = OnServer(dialog);
    const ServerRect frame = OnServer(Frame());
    ASSERT_GT(shown.width, 0);
    ASSERT_GT(frame.width, 0);
    // Clear of the screen's top-left, where the menu is, and centred over the main window.
    EXPECT_GT(shown.x, 0);
    EXPECT_GT(shown.y, 30);
    EXPECT_LE(std::abs(shown.CentreX() - frame.CentreX()), 20) << shown.x << "," << shown.y;
    EXPECT_LE(std::abs(shown.CentreY() - frame.CentreY()), 40) << shown.x << "," << shown.y;
  }
};

TEST_F(RoomListPlacement, OpenedAgainAfterOkItStandsOverTheMainWindow) {
  ASSERT_NO_FATAL_FAILURE(Start());
  OpenRoomList("first", [](CRoomDataDlg& dlg) {
    TypeRow(dlg, {"1", "OFFICE", "100", "3", "26", "50"});
    TypeRow(dlg, {"2", "HALL", "60", "3.5", "26", "50"});
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  });
  for (const char* trace : {"second", "third"})
    OpenRoomList(trace, [](CRoomDataDlg& dlg) { RealClick(dlg.GetDlgItem(IDOK)->GetWx()); });
}

}  // namespace
