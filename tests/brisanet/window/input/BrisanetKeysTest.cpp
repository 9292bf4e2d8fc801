// F1 pressed through the X server in the solar gain program's window brings up its help book.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "../StartedSun.h"
#include "CMainFrame.h"
#include "HelpViewerPage.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

TEST(BrisanetKeys, F1ShowsTheHelpBook) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  StartedSun sun;
  ASSERT_TRUE(sun.Started());
  wxUIActionSimulator keys;
  keys.Char(WXK_F1);
  gui::WaitForWindows(600);
  const ShownPage shown = ShownHelpText();
  EXPECT_EQ(shown.file, "index.htm");
  EXPECT_EQ(shown.title, gui::ToWx("Sun（太陽輻射熱計算）ヘルプ"));
}

}  // namespace
