// A window test that cannot open its display: skipped when run by hand, a failure where the test
// command has started a display for it (WINDOW_TESTS_NEED_DISPLAY), so that a display that did not
// come up cannot leave the run green.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "ProgramRun.h"
#include "WindowSystem.h"

namespace {

TEST(WindowTestWithoutDisplay, OpensItsWindowSystemOrSkips) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  SUCCEED();
}

// The test above, run in a process of its own with no display at all.
int RunWithoutDisplay(bool displayRequired) {
  ProgramStart start;
  start.program = "platform_gui_tests";
  start.args = {"--gtest_filter=WindowTestWithoutDisplay.OpensItsWindowSystemOrSkips"};
  start.environment = {{"PATH", std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"},
                       {"HOME", std::getenv("HOME") ? std::getenv("HOME") : "/tmp"}};
  if (displayRequired) start.environment["WINDOW_TESTS_NEED_DISPLAY"] = "1";
  const ProgramRun run = RunProgram(start);
  EXPECT_TRUE(run.exited);
  return run.code;
}

TEST(WindowTestWithoutDisplay, SkipsWhenRunByHand) { EXPECT_EQ(RunWithoutDisplay(false), 0); }

TEST(WindowTestWithoutDisplay, FailsUnderTheTestCommand) { EXPECT_EQ(RunWithoutDisplay(true), 1); }

}  // namespace
