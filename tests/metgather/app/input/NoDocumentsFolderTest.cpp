// The weather downloader on an account that has no documents folder yet, as a new user's:
// the pages of a year are fetched from a local server through the station dialog, and the
// scratch page goes into the documents folder, which the program makes.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/itemid.h>

#include <string>

#include "CMainFrame.h"
#include "CMetgatherApp.h"
#include "CSelectBlkDlg.h"
#include "LocalHttpServer.h"
#include "ProgramSteps.h"
#include "StationSteps.h"
#include "WxText.h"

namespace {

using namespace window_steps;
using namespace program_steps;

TEST(NoDocumentsFolder, AYearIsFetchedIntoTheDocumentsFolderTheProgramMakes) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  FreshUser user;
  const CString documents = platform::JoinPath(user.folder.Path(), "Documents");
  ASSERT_FALSE(platform::FolderExists(documents));
  const std::string page = station_steps::ObservedDayPage();
  ASSERT_FALSE(page.empty());
  // Every day page of the station answers; the statistics index is not there.
  LocalHttpServer server(station_steps::EveryDayPage(page));
  ScriptedProgramStart start;
  ScriptedMessageBox messages;  // every message the program shows is expected below

  CMetgatherApp app;
  app.WriteProfileString("Settings", "Server", server.Base().c_str());
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.m_pFrame;
  ASSERT_NE(frame, nullptr);
  gui::WaitForWindows(800);

  bool chosen = false;
  WhenOpen<CSelectBlkDlg>::Run([](CSelectBlkDlg& dlg) { station_steps::ChooseTokyoForAYear(dlg); }, &chosen);
  messages.Expect("アメダスのデータ取得が、完了しました。");
  FocusWindow(frame);
  RealKey('O', wxMOD_CONTROL);
  gui::WaitForWindows(800);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(messages.Remaining(), 0);
  int pages = 0;
  for (const std::string& t : server.Targets()) pages += t.find("hourly_s1.php") != std::string::npos;
  EXPECT_EQ(pages, 12);
  EXPECT_EQ(app.m_doc.m_bReady, 1);
  EXPECT_TRUE(platform::FolderExists(documents));
  Screenshot(frame, "metgather", "no-documents-folder-fetched");

  frame->Close(true);
  gui::WaitForWindows(100);
  app.ExitInstance();
}

}  // namespace
