// The weather downloader used as a user does, with the agency's pages coming from a local server:
// a page with a humidity below 0 or a dry bulb of 999 is not said to be complete;
// the user is told which value, where and when, and Ctrl+S then writes nothing.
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

// The stored day page, every hour observed, with one hour's cell or every humidity replaced.
std::string DayPage(const std::string& from, const std::string& to, bool everyOne) {
  std::string page = station_steps::ObservedDayPage();
  for (std::size_t at = 0; (at = page.find(from, at)) != std::string::npos; at += to.size()) {
    page.replace(at, from.size(), to);
    if (!everyOne) break;
  }
  return page;
}

void ReadAYear(CMainFrame* frame) {
  WhenOpen<CSelectBlkDlg>::Run([](CSelectBlkDlg& dlg) { station_steps::ChooseTokyoForAYear(dlg); });
  FocusWindow(frame);
  RealKey('O', wxMOD_CONTROL);
  gui::WaitForWindows(800);
}

TEST(UnusableObservations, AreNamedAndNoCompletionIsTold) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  struct Case {
    const char* what;
    std::string page;
    const char* told;  // before the refusal itself
  };
  const Case cases[] = {
      {"a humidity of -5", DayPage("<td class=\"data_0_0\">60<", "<td class=\"data_0_0\">-5<", false),
       "1時の湿度「-5」は観測値として使えません（0～100 % の整数）。\n"},
      {"a dry bulb of 999", DayPage(">12.3<", ">999<", false), "5時の気温「999」は観測値として使えません（-99.9～99.9 ℃）。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshUser user;
    LocalHttpServer server(station_steps::EveryDayPage(c.page));
    ScriptedProgramStart start;
    ScriptedMessageBox messages;  // every message the program shows is expected below
    CMetgatherApp app;
    app.WriteProfileString("Settings", "Server", server.Base().c_str());
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.m_pFrame;
    ASSERT_NE(frame, nullptr);
    gui::WaitForWindows(500);

    const int year = ports::Clock().Now().year - 1;
    CString refusal;
    refusal.Format("日本-東京 の %d年1月15日 %s", year, c.told);
    messages.Expect(refusal +
                    "アメダスデータに一部欠または不適当なため、ファイルが作成できません！ 　取得日を変えて、再度ファイルの作成をしてみてください！");
    ReadAYear(frame);
    EXPECT_EQ(messages.Remaining(), 0);
    EXPECT_EQ(app.m_doc.m_bReady, 0);

    messages.Expect("アメダスのデータを再度取り込んでください！");
    RealKey('S', wxMOD_CONTROL);
    EXPECT_EQ(messages.Remaining(), 0);

    frame->Close(true);
    gui::WaitForWindows(100);
    app.ExitInstance();
  }
}

}  // namespace
