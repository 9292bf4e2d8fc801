// The weather downloader started where its data folder cannot be made (a file stands in the
// place of its parent folder): the program says so at the start, in the words of the other
// programs, and again when the station dialog would list the places, instead of calling the
// location file missing.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <fstream>
#include <string>

#include "AppFolders.h"
#include "CMainFrame.h"
#include "CMetgatherApp.h"
#include "CSelectBlkDlg.h"
#include "ProgramSteps.h"

namespace {

using namespace window_steps;
using namespace program_steps;

TEST(DataFolderUnusable, TheStartAndTheStationDialogSaySo) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  FreshUser user;
  std::ofstream(platform::NativePath(platform::JoinPath(user.folder.Path(), "Vostrel Lab")), std::ios::binary)
      << "a file where the folder should be";
  const CString told = "データフォルダー「" + metgather::DataFolder() +
                       "」を作成できないか、開けません。\n場所や外気のデータは読み込めません。";
  ScriptedProgramStart start;
  ScriptedMessageBox messages;  // every message the program shows is expected below

  messages.Expect(told, IDOK, MB_OK | MB_ICONEXCLAMATION);
  CMetgatherApp app;
  app.WriteProfileString("Settings", "Server", "http://127.0.0.1:1");
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.m_pFrame;
  ASSERT_NE(frame, nullptr);
  gui::WaitForWindows(500);
  EXPECT_EQ(messages.Remaining(), 0);
  Screenshot(frame, "metgather", "data-folder-unusable-start");

  bool shown = false;
  int listed = -1;
  WhenOpen<CSelectBlkDlg>::Run([&listed](CSelectBlkDlg& dlg) {
    listed = dlg.m_cmbCountry.GetCount();
    RealClick(dlg.GetDlgItem(IDCANCEL)->GetWx());
  }, &shown);
  messages.Expect(told, IDOK, MB_OK | MB_ICONEXCLAMATION);
  FocusWindow(frame);
  RealKey('O', wxMOD_CONTROL);
  gui::WaitForWindows(500);
  EXPECT_TRUE(shown);
  EXPECT_EQ(listed, 0);
  EXPECT_EQ(messages.Remaining(), 0);

  frame->Close(true);
  gui::WaitForWindows(100);
  app.ExitInstance();
}

}  // namespace
