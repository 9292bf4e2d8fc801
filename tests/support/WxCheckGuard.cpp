// Compiled into every test program built with windows: a failed wxWidgets check fails the
// running test (with where it failed) instead of asking for a click or passing unseen; and where
// the test command has started a display, a window test that cannot open it fails instead of
// skipping itself.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/log.h>
#include <wx/string.h>

#include "WindowSystem.h"

namespace {

void FailRunningTest(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg) {
  ADD_FAILURE_AT(static_cast<const char*>(file.utf8_str()), line)
      << "wxWidgets check failed in " << func.utf8_str() << ": " << cond.utf8_str() << " "
      << msg.utf8_str();
}

// wxWidgets shows a logged error or warning in a message box at the next idle time: in the programs
// a box the user never asked for, in a test program a modal wait that stops every later test. Such a
// message fails the test that caused it; the rest goes to the test's output.
class FailOnLoggedError : public wxLog {
protected:
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override {
    if (level <= wxLOG_Warning)
      ADD_FAILURE() << "wxWidgets logged " << (level == wxLOG_Warning ? "a warning" : "an error")
                    << " for the user: " << msg.utf8_str();
    else
      wxLog::DoLogRecord(level, msg, info);
  }
  void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { fprintf(stderr, "%s\n", (const char*)msg.utf8_str()); }
};

void InstallGuards() {
  wxSetAssertHandler(FailRunningTest);
  if (!dynamic_cast<FailOnLoggedError*>(wxLog::GetActiveTarget())) delete wxLog::SetActiveTarget(new FailOnLoggedError);
}

// Set by the test command (scripts/test.sh), which always gives the tests a display: a window test
// that skips itself there for want of one would leave a run green with no window tested. Run by
// hand without a display, the window tests may skip.
bool DisplayRequired() {
  const char* v = std::getenv("WINDOW_TESTS_NEED_DISPLAY");
  return v && *v && std::string(v) != "0";
}

// Installed again before every test, as a window system started by a test may have replaced it.
class WxCheckGuard : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override { InstallGuards(); }
  void OnTestStart(const ::testing::TestInfo&) override { InstallGuards(); }
  // Still within the test: the failure is the test's own.
  void OnTestEnd(const ::testing::TestInfo& test) override {
    if (test.result()->Skipped() && DisplayRequired() && !gui::DisplayAnswers())
      ADD_FAILURE() << "no display could be opened (DISPLAY=" << (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "")
                    << "), yet the test command requires one (WINDOW_TESTS_NEED_DISPLAY)";
  }
};

const bool kInstalled = [] {
  wxSetAssertHandler(FailRunningTest);
  ::testing::UnitTest::GetInstance()->listeners().Append(new WxCheckGuard);
  return true;
}();

}  // namespace
