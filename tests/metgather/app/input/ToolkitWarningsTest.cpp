// The downloader under a standard window manager, as a new user starts it: its frame, the station
// dialog and the frame made small and large again. GTK reports no warning and no failed check on
// the way: each would mean a widget was laid out in less room than it needs.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <string>

#include "CMainFrame.h"
#include "CMetgatherApp.h"
#include "CSelectBlkDlg.h"
#include "ProgramSteps.h"
#include "ToolkitMessages.h"
#include "WindowManager.h"

namespace {

using namespace window_steps;
using namespace program_steps;

class DownloaderToolkitWarnings : public FramedTest {
protected:
  FreshUser user;
  ScriptedProgramStart start;
  ScriptedMessageBox messages;
  ToolkitMessages toolkit;
};

TEST_F(DownloaderToolkitWarnings, FrameAndStationDialogLayOutInTheRoomTheyNeed) {
  CMetgatherApp app;
  app.WriteProfileString("Settings", "Server", "http://127.0.0.1:1");
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.m_pFrame;
  ASSERT_NE(frame, nullptr);
  gui::WaitForWindows(800);
  Screenshot(frame, "metgather-toolkit", "01-start");
  toolkit.ExpectNoneSinceLastStep("start");

  bool opened = false;
  WhenOpen<CSelectBlkDlg>::Run([](CSelectBlkDlg& dlg) { RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx()); }, &opened);
  FocusWindow(frame);
  RealKey('O', wxMOD_CONTROL);
  gui::WaitForWindows(300);
  EXPECT_TRUE(opened);
  toolkit.ExpectNoneSinceLastStep("station dialog");

  for (wxSize size : {wxSize(500, 400), wxSize(200, 150), wxSize(900, 700)}) {
    frame->SetSize(size);
    gui::WaitForWindows(300);
  }
  toolkit.ExpectNoneSinceLastStep("resize");

  frame->Close(true);
  gui::WaitForWindows(100);
  app.ExitInstance();
}

}  // namespace
