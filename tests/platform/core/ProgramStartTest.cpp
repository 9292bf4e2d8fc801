// Programs started without a shell: the exit status when they end in time, a program that goes
// on is left running, a missing one is reported; the text editor started without a file; a
// watched program told of until the program closes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "Folders.h"
#include "Ports.h"
#include "ScriptedPorts.h"

namespace {

TEST(ProgramStart, RunGivesTheExitStatusOrSaysTheProgramGoesOn) {
  IProgramStartPort& start = ports::SystemProgramStart();
  const struct {
    const char* program;
    std::vector<CString> args;
    int expected;
  } cases[] = {
      {"true", {}, 0},
      {"false", {}, 1},
      {"sh", {"-c", "exit 3"}, 3},
      {"no-such-program-here", {}, IProgramStartPort::kNotStarted},
      {"sleep", {"5"}, IProgramStartPort::kStillRunning},
  };
  for (const auto& c : cases) EXPECT_EQ(start.Run(c.program, c.args, 1000), c.expected) << c.program;
}

TEST(ProgramStart, ArgumentsReachTheProgramAsTheyAre) {
  IProgramStartPort& start = ports::SystemProgramStart();
  // A shell would split the text at the blank or run the command after the semicolon.
  EXPECT_EQ(start.Run("test", {"a b; exit 7", "=", "a b; exit 7"}, 2000), 0);
  EXPECT_FALSE(start.Start("no-such-program-here", {}));
  EXPECT_TRUE(start.Start("true", {}));
}

}  // namespace

namespace {

// A program in folder bin that runs the shell script body.
void WriteScript(const CString& bin, const char* name, const std::string& body) {
  const std::string path = platform::NativePath(platform::JoinPath(bin, name));
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  chmod(path.c_str(), 0755);
}

std::string WaitForFile(const std::string& path) {
  for (int i = 0; i < 100; ++i) {
    std::ifstream in(path);
    std::string text;
    if (in && std::getline(in, text) && !text.empty()) return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {};
}

TEST(TextEditor, AnEmptyEditorStartsFromTheDefaultEditorsDesktopEntry) {
  TempFolder folder;
  const CString bin = folder.File("bin"), data = folder.File("data"), apps = folder.File("data/applications");
  ASSERT_TRUE(platform::CreateFolders(bin));
  ASSERT_TRUE(platform::CreateFolders(apps));
  const std::string record = platform::NativePath(folder.File("gio-args"));
  WriteScript(bin, "gio", "echo \"$@\" > '" + record + "'");
  std::ofstream(platform::NativePath(platform::JoinPath(apps, "fake-editor.desktop"))) << "[Desktop Entry]\n";
  const std::string path = platform::NativePath(bin) + ":" + std::getenv("PATH");
  ScopedEnv home("XDG_DATA_HOME", data);
  ScopedEnv dirs("XDG_DATA_DIRS", folder.File("nowhere"));
  ScopedEnv programs("PATH", platform::FromNativePath(path));
  struct Case { const char* answer; bool started; };
  for (const Case& c : {Case{"fake-editor.desktop", true}, Case{"missing.desktop", false},
                        Case{"../fake-editor.desktop", false}, Case{"", false}}) {
    std::remove(record.c_str());
    WriteScript(bin, "xdg-mime", std::string("[ \"$*\" = 'query default text/plain' ] && echo '") + c.answer + "'");
    EXPECT_EQ(ports::SystemTextEditor().OpenEmpty(), c.started) << c.answer;
    if (c.started) {
      EXPECT_EQ(WaitForFile(record), "launch " + platform::NativePath(platform::JoinPath(apps, "fake-editor.desktop")));
    }
  }
}

// A file is opened in the default editor for text/plain whatever it holds (a record file holding
// HTML must not reach the browser, as xdg-open would send it by its content), by its absolute
// path; without a default editor nothing else is started.
TEST(TextEditor, AFileOpensInTheDefaultTextEditorWhateverItHolds) {
  TempFolder folder;
  const CString bin = folder.File("bin"), data = folder.File("data"), apps = folder.File("data/applications");
  ASSERT_TRUE(platform::CreateFolders(bin));
  ASSERT_TRUE(platform::CreateFolders(apps));
  const std::string record = platform::NativePath(folder.File("gio-args"));
  const std::string opened = platform::NativePath(folder.File("xdg-open-args"));
  WriteScript(bin, "gio", "echo \"$@\" > '" + record + "'");
  WriteScript(bin, "xdg-open", "echo \"$@\" > '" + opened + "'");
  std::ofstream(platform::NativePath(platform::JoinPath(apps, "fake-editor.desktop"))) << "[Desktop Entry]\n";
  const CString page = folder.File("-page.rec");
  std::ofstream(platform::NativePath(page)) << "<html><body>record</body></html>\n";
  const std::string path = platform::NativePath(bin) + ":" + std::getenv("PATH");
  ScopedEnv home("XDG_DATA_HOME", data);
  ScopedEnv dirs("XDG_DATA_DIRS", folder.File("nowhere"));
  ScopedEnv programs("PATH", platform::FromNativePath(path));
  const std::string entry = platform::NativePath(platform::JoinPath(apps, "fake-editor.desktop"));

  WriteScript(bin, "xdg-mime", "[ \"$*\" = 'query default text/plain' ] && echo fake-editor.desktop");
  EXPECT_TRUE(ports::SystemTextEditor().Open(page));
  EXPECT_EQ(WaitForFile(record), "launch " + entry + " " + platform::NativePath(page));
  const CString former = platform::GetCurrentFolder();
  ASSERT_TRUE(platform::SetCurrentFolder(folder.Path()));
  std::remove(record.c_str());
  EXPECT_TRUE(ports::SystemTextEditor().Open("-page.rec"));
  EXPECT_EQ(WaitForFile(record), "launch " + entry + " " + platform::NativePath(page));
  platform::SetCurrentFolder(former);

  std::remove(record.c_str());
  WriteScript(bin, "xdg-mime", "exit 1");
  EXPECT_FALSE(ports::SystemTextEditor().Open(page));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::ifstream none(opened);
  EXPECT_FALSE(none.good());
  std::ifstream noGio(record);
  EXPECT_FALSE(noGio.good());
}

}  // namespace

namespace {

std::string WaitForFlag(const std::string& flag) { return "while [ ! -e '" + flag + "' ]; do sleep 0.02; done; exit 1"; }

// In a process of its own: one program ends and is told while the program closes, another ends
// after it closed. Ends with 0 when the close waited for the first telling and the second was
// told to no one.
[[noreturn]] void CloseWhileWatching() {
  TempFolder folder;
  const std::string first = platform::NativePath(folder.File("first")), second = platform::NativePath(folder.File("second"));
  std::atomic<bool> telling{false}, toldWhole{false}, toldAfterClose{false};
  ports::StartWatched("sh", {"-c", WaitForFlag(first).c_str()}, [&](int) {
    telling = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    toldWhole = true;
  });
  ports::StartWatched("sh", {"-c", WaitForFlag(second).c_str()}, [&](int) { toldAfterClose = true; });
  std::ofstream(first).put('1');
  for (int i = 0; i < 500 && !telling; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ports::StopWatching();
  const bool waited = toldWhole;
  std::ofstream(second).put('1');
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::filesystem::remove_all(platform::NativePath(folder.Path()));
  std::_Exit((telling && waited ? 0 : 1) | (toldAfterClose ? 2 : 0));
}

// The status of a watched program reaches its caller; once the program closes, a waiting thread
// tells no one, and the close waits for a telling under way.
TEST(ProgramStart, AWatchedProgramIsToldUntilTheProgramCloses) {
  std::promise<int> status;
  ASSERT_TRUE(ports::StartWatched("sh", {"-c", "exit 3"}, [&](int s) { status.set_value(s); }));
  auto told = status.get_future();
  ASSERT_EQ(told.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(told.get(), 3);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(CloseWhileWatching(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
