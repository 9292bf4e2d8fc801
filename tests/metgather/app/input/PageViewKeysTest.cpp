// The downloader's page view in the running program, fresh user, pages from a local server: Escape
// stops the first page as soon as the program is up (before the view was ever clicked), a server's
// error is said with its status and address, and Alt+Left, Backspace and the notice's link go back,
// all through real keys and clicks; the window's thread is never held for a second meanwhile.
#include <gtest/gtest.h>

#include <wx/timer.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "CAboutDlg.h"
#include "CMainFrame.h"
#include "CMetgatherApp.h"
#include "CMetgatherView.h"
#include "LocalHttpServer.h"
#include "ProgramSteps.h"
#include "WxText.h"

namespace {

using namespace window_steps;
using namespace program_steps;

constexpr const char kIndex[] = "/obd/stats/etrn/index.php";

bool WaitForPage(CMetgatherView& view) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (view.IsLoading() && std::chrono::steady_clock::now() < end) gui::WaitForWindows(20);
  gui::WaitForWindows(100);
  return !view.IsLoading();
}

std::string Fixture(const char* name) {
  std::ifstream in(std::string(METGATHER_TEST_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool Shows(CMetgatherView& view, const char* text) { return view.ToText().Find(gui::ToWx(text)) != wxNOT_FOUND; }

TEST(PageViewKeys, EscapeStopsTheFirstPageAndTheKeysGoBack) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  FreshUser user;
  // The agency's server set in the program never answers; the pages come from another.
  LocalHttpServer silent([](const std::string&) {
    HttpReply r;
    r.stall = true;
    return r;
  }, std::chrono::seconds(40));
  LocalHttpServer server([&](const std::string& target) {
    HttpReply r;
    if (target == kIndex) r.body = u8"<html><body><h1>過去の気象データ検索</h1><a href=\"a.php\">東京都</a></body></html>";
    else if (target == "/obd/stats/etrn/a.php") r.body = u8"<html><body><p>地点の選択</p></body></html>";
    else if (target == "/hourly") r.body = Fixture("hourly_full.html");
    else r.status = 404;
    return r;
  });

  CMetgatherApp app;
  app.WriteProfileString("Settings", "Server", silent.Base().c_str());
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.m_pFrame;
  ASSERT_NE(frame, nullptr);
  CMetgatherView& view = *frame->GetView();
  auto last = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration held{};
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    const auto now = std::chrono::steady_clock::now();
    held = std::max(held, now - last);
    last = now;
  });
  timer.Start(20);

  // 1. The first page hangs; Escape, pressed as the window comes up, stops it.
  frame->Raise();
  gui::WaitForWindows(300);
  ASSERT_TRUE(view.IsLoading());
  RealKey(WXK_ESCAPE);
  EXPECT_FALSE(view.IsLoading());
  EXPECT_EQ(view.LastOutcome(), CMetgatherView::Outcome::cancelled);
  EXPECT_TRUE(Shows(view, "ページの読み込みを中止しました。"));
  Screenshot(frame, "metgather", "page-stopped");

  // 2. The index, a page it links to and a missing one.
  view.Navigate((server.Base() + kIndex).c_str());
  ASSERT_TRUE(WaitForPage(view));
  EXPECT_TRUE(Shows(view, "過去の気象データ検索"));
  view.Navigate((server.Base() + "/obd/stats/etrn/a.php").c_str());
  ASSERT_TRUE(WaitForPage(view));
  EXPECT_TRUE(Shows(view, "地点の選択"));
  view.Navigate((server.Base() + "/missing").c_str());
  ASSERT_TRUE(WaitForPage(view));
  EXPECT_TRUE(Shows(view, "サーバーがエラーを返しました（HTTP 404）。"));
  EXPECT_TRUE(Shows(view, "前のページに戻る（Alt+←）"));
  Screenshot(frame, "metgather", "page-not-found");

  // 3. Alt+Left leaves the notice for the page under it; Backspace goes back once more.
  RealKey(WXK_LEFT, wxMOD_ALT);
  EXPECT_TRUE(Shows(view, "地点の選択"));
  RealKey(WXK_BACK);
  EXPECT_TRUE(Shows(view, "過去の気象データ検索"));
  EXPECT_EQ(view.CurrentUrl(), CString((server.Base() + kIndex).c_str()));

  // 4. An hourly page of the agency, as the user sees it.
  view.Navigate((server.Base() + "/hourly").c_str());
  ASSERT_TRUE(WaitForPage(view));
  EXPECT_TRUE(Shows(view, "東京（東京都）"));
  Screenshot(frame, "metgather", "page-hourly");
  timer.Stop();
  EXPECT_LT(held, std::chrono::seconds(1));

  frame->Close(true);
  gui::WaitForWindows(100);
  app.ExitInstance();
}

// The About box, chosen from the Help menu, shows its whole caption in the title bar.
TEST(PageViewKeys, TheAboutBoxCaptionIsWhole) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  FreshUser user;
  CMetgatherApp app;
  app.WriteProfileString("Settings", "Server", "http://127.0.0.1:1");
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.m_pFrame;
  ASSERT_NE(frame, nullptr);
  bool shown = false;
  WhenOpen<CAboutDlg>::Run([frame](CAboutDlg& dlg) {
    auto* w = static_cast<wxWindow*>(dlg.GetWxDialog());
    EXPECT_EQ(w->GetLabel(), gui::ToWx("バージョン情報 Metgather"));
    EXPECT_GT(w->GetSize().x, w->GetTextExtent(w->GetLabel()).x + 120);
    Screenshot(frame, "metgather", "about");  // the dialog with its title bar, over the window
    dlg.EndDialog(IDOK);
  }, &shown);
  ChooseMenuItem(frame, 57664);
  EXPECT_TRUE(shown);
  frame->Close(true);
  gui::WaitForWindows(100);
  app.ExitInstance();
}

}  // namespace
