// The weather downloader from start to finish as a user runs it without a network: its settings
// name a loopback address where nothing listens, so nothing leaves the machine. The window shows
// that the index page could not be fetched; Ctrl+O, a station and one year picked in the station
// dialog, the download is refused with the program's message and the user stops; Ctrl+S then
// refuses to write. No file is written anywhere. Screenshots go to screenshots/metgather/.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/itemid.h>

#include <filesystem>
#include <map>
#include <string>

#include "CMainFrame.h"
#include "CMetgatherApp.h"
#include "CMetgatherView.h"
#include "CSelectBlkDlg.h"
#include "ProgramSteps.h"
#include "StationSteps.h"
#include "WxText.h"

namespace {

using namespace window_steps;
using namespace program_steps;

constexpr const char kProgram[] = "metgather";
// Port 1 of the loopback address: no server listens there, so a connection is refused at once.
constexpr const char kNoServer[] = "http://127.0.0.1:1";

// Every file below folder with its size and time of change.
std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> FilesBelow(const CString& folder) {
  std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(platform::NativePath(folder)))
    if (e.is_regular_file()) files[e.path().string()] = {e.file_size(), e.last_write_time()};
  return files;
}

TEST(ProgramEndToEnd, WeatherDownloaderOffline) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  FreshUser user;
  ScriptedProgramStart start;
  ScriptedMessageBox messages;  // every message the program shows is expected below

  // 1. Start, with the agency's server set to where nothing answers.
  CMetgatherApp app;
  app.WriteProfileString("Settings", "Server", kNoServer);
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.m_pFrame;
  ASSERT_NE(frame, nullptr);
  gui::WaitForWindows(800);
  EXPECT_EQ(app.m_doc.m_strServer, kNoServer);
  EXPECT_NE(frame->GetView()->ToText().Find(gui::ToWx("接続できませんでした")), wxNOT_FOUND);
  Screenshot(frame, kProgram, "01-start-offline");
  const auto before = FilesBelow(user.folder.Path());

  // 2. Ctrl+O: Tokyo and one year in the station dialog; the first page cannot be fetched, the
  // program says so and asks whether to go on, and the user stops.
  bool chosen = false;
  WhenOpen<CSelectBlkDlg>::Run([](CSelectBlkDlg& dlg) { station_steps::ChooseTokyoForAYear(dlg, "02-station"); },
                                &chosen);
  messages.Expect("接続できませんでした\n残りのデータの取得を続けますか？", IDCANCEL, MB_OKCANCEL);
  FocusWindow(frame);
  RealKey('O', wxMOD_CONTROL);
  gui::WaitForWindows(500);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(messages.Remaining(), 0);
  EXPECT_EQ(app.m_doc.m_bReady, 0);

  // 3. Ctrl+S: with nothing read there is nothing to write.
  messages.Expect("アメダスのデータを再度取り込んでください！");
  RealKey('S', wxMOD_CONTROL);
  EXPECT_EQ(messages.Remaining(), 0);
  Screenshot(frame, kProgram, "03-refused");

  // Nothing was written: the home folder holds what it held after the start.
  EXPECT_EQ(FilesBelow(user.folder.Path()), before);

  frame->Close(true);
  gui::WaitForWindows(100);
  app.ExitInstance();
}

}  // namespace
