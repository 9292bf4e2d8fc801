// The weather downloader on an account that has no documents folder yet, as a new user's:
// the pages of a year are fetched from a local server through the station dialog, and the
// scratch page goes into the documents folder, which the program makes.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/itemid.h>

#include <fstream>
#include <iterator>
#include <string>

#include "CMainFrame.h"
#include "CMetgatherApp.h"
#include "CSelectBlkDlg.h"
#include "LocalHttpServer.h"
#include "ProgramSteps.h"
#include "WxText.h"

namespace {

using namespace window_steps;
using namespace program_steps;

// The agency's day page with every hour observed. The stored page marks some cells as not
// observed (hour 6's dry bulb and humidity, hour 8's humidity); served for every day, those hours
// would be missing in every year, and such a year is refused.
std::string DayPage() {
  std::ifstream in(METGATHER_TEST_DATA "/hourly_full.html", std::ios::binary);
  std::string page(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
  const char* const notObserved[] = {"///", "\xC3\x97", ""};  // the last: an empty cell
  for (const char* mark : notObserved) {
    const std::string cell = std::string("class=\"data_0_0\">") + mark + "<";
    for (std::size_t at; (at = page.find(cell)) != std::string::npos;)
      page.replace(at, cell.size(), "class=\"data_0_0\">20<");
  }
  return page;
}

TEST(NoDocumentsFolder, AYearIsFetchedIntoTheDocumentsFolderTheProgramMakes) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  FreshUser user;
  const CString documents = platform::JoinPath(user.folder.Path(), "Documents");
  ASSERT_FALSE(platform::FolderExists(documents));
  const std::string page = DayPage();
  ASSERT_FALSE(page.empty());
  // Every day page of the station answers; the statistics index is not there.
  LocalHttpServer server([&](const std::string& target) {
    HttpReply r;
    if (target.find("hourly_s1.php") == std::string::npos) r.status = 404;
    else r.body = page;
    return r;
  });
  ScriptedProgramStart start;
  ScriptedMessageBox messages;  // every message the program shows is expected below

  CMetgatherApp app;
  app.WriteProfileString("Settings", "Server", server.Base().c_str());
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.m_pFrame;
  ASSERT_NE(frame, nullptr);
  gui::WaitForWindows(800);

  bool chosen = false;
  WhenOpen<CSelectBlkDlg>::Run([](CSelectBlkDlg& dlg) {
    auto* places = dynamic_cast<wxItemContainer*>(dlg.GetDlgItem(CSelectBlkDlg::IDC_COUNTRY_COMBO)->GetWx());
    ASSERT_NE(places, nullptr);
    const int tokyo = places->FindString(gui::ToWx("日本-東京"));
    ASSERT_NE(tokyo, wxNOT_FOUND);
    PickItem(*dlg.GetDlgItem(CSelectBlkDlg::IDC_COUNTRY_COMBO), tokyo);
    PickItem(*dlg.GetDlgItem(CSelectBlkDlg::IDC_SPAN_COMBO), 0);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &chosen);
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
