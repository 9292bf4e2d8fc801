// The program's help book in real windows: F1, the help topics item and the toolbar's help
// button each bring up the viewer with the book's first page rendered in Japanese.
#include <cstdlib>

#include <wx/frame.h>
#include <wx/toolbar.h>

#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "ControlIds.h"
#include "HelpViewer.h"
#include "HelpViewerPage.h"
#include "ShellIds.h"
#include "ShellTestDoc.h"
#include "ShellWindow.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

wxString FirstPageTitle() { return gui::ToWx("Orvanet ヘルプ"); }

using HelpWindow = ShellWindow;

TEST_F(HelpWindow, HelpTopicsItemAndToolbarButtonShowTheBook) {
  wxCommandEvent topics(wxEVT_MENU, gui::ToWxId(shell::ID_HELP_FINDER));
  topics.SetEventObject(frame);
  frame->ProcessWindowEvent(topics);
  ShownPage shown = ShownHelpText();
  EXPECT_EQ(shown.title, FirstPageTitle());

  wxToolBar* bar = frame->GetToolBar();
  ASSERT_NE(bar, nullptr);
  const int help = gui::ToWxId(shell::ID_CONTEXT_HELP);
  ASSERT_NE(bar->FindById(help), nullptr);
  wxCommandEvent click(wxEVT_TOOL, help);
  click.SetEventObject(bar);
  bar->ProcessWindowEvent(click);
  shown = ShownHelpText();
  EXPECT_EQ(shown.title, FirstPageTitle());
}

// The calculation page says where the results depart from a literal reading of the method.
TEST(HelpBook, CalculationPageStatesTheIntendedDepartures) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ASSERT_TRUE(gui::ShowHelp("Orvanet.chm", "method.htm"));
  const ShownPage shown = ShownHelpText();
  EXPECT_EQ(shown.title, gui::ToWx("計算方法"));
  for (const char* text : {"3600", "負の顕熱・潜熱", "以前の版と結果が変わった点", "年をまたぐ", "コイル風量", "10.0 ℃ 以下",
                           "14,354 W", "2,790 W", "× 1.04 です", "38.5 K", "欠測", "3.5 ℃ / 30 %", "14.96",
                           "0.7207"})
    EXPECT_TRUE(shown.text.Contains(gui::ToWx(text))) << text;
}

// The calculation page says which results changed when a stale or out-of-range value stopped
// reaching them: a part's own U, the design humidity with the month's temperatures read, and the
// solar gain program's refusal of a damaged yearly file.
TEST(HelpBook, CalculationPageStatesTheValuesNoLongerTakenStale) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ASSERT_TRUE(gui::ShowHelp("Orvanet.chm", "method.htm"));
  const ShownPage shown = ShownHelpText();
  for (const char* text : {"部位を変えると", "2.889", "設計外気相対湿度", "6,927 W", "日本-東京.kvd の 1月", "0～100 %",
                           "外気温度データが破損しているようです。", "夜の相当温度差が", "26.0 K"})
    EXPECT_TRUE(shown.text.Contains(gui::ToWx(text))) << text;
}

// A page with a wide table opens in a viewer wide enough for it: nothing is cut at the right.
TEST(HelpBook, TheLocationPageTableIsShownWhole) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ASSERT_TRUE(gui::ShowHelp("Orvanet.chm", "weather.htm"));
  gui::WaitForWindows(500);  // the viewer fits itself to the page once it is laid out
  const ShownPage shown = ShownHelpText();
  EXPECT_EQ(shown.file, "weather.htm");
  EXPECT_GT(shown.content, 0);
  EXPECT_LE(shown.content, shown.visible);
}

}  // namespace
