// A program started and watched (the text editor) that ends while the application closes: its
// waiting thread tells no one, so nothing is posted to an application on its way out or gone.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Folders.h"
#include "FrameWnd.h"
#include "GuiApp.h"
#include "Ports.h"
#include "ScriptedPorts.h"

namespace {

std::atomic<bool> g_closing{false};
std::atomic<bool> g_toldWhileClosing{false};

// Starts a program that runs until the flag file exists, closes its window at once, and lets the
// program end while it closes.
class ClosingApp : public CWinApp {
public:
  explicit ClosingApp(std::string flag) : CWinApp("WatchedAtExit"), m_flag(std::move(flag)) {}
  BOOL InitInstance() override {
    m_frame.Create("WatchedAtExit", nullptr, CSize(320, 200));
    m_pMainWnd = &m_frame;
    m_frame.GetFrame()->Show();
    const std::string script = "while [ ! -e '" + m_flag + "' ]; do sleep 0.02; done; exit 1";
    ports::StartWatched("sh", {"-c", script.c_str()}, [](int) {
      if (g_closing) g_toldWhileClosing = true;
      if (wxAppConsole* app = wxAppConsole::GetInstance()) app->CallAfter([] {});
    });
    wxTheApp->CallAfter([this] { m_frame.GetFrame()->Close(true); });
    return TRUE;
  }
  int ExitInstance() override {
    g_closing = true;
    std::ofstream(m_flag).put('1');
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    m_pMainWnd = nullptr;
    return 0;
  }

private:
  std::string m_flag;
  CFrameWnd m_frame;
};

// In a process of its own: the application runs and closes; ends with 0 when nothing was told
// while it closed or after.
[[noreturn]] void RunAndClose() {
  TempFolder folder;
  const std::string flag = platform::NativePath(folder.File("ended"));
  ClosingApp app(flag);
  char name[] = "watched-at-exit";
  char* argv[] = {name, nullptr};
  const int code = gui::RunApplication(app, 1, argv);
  // The thread that waited may wake only now, with the application gone.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const bool told = g_toldWhileClosing;
  std::filesystem::remove_all(platform::NativePath(folder.Path()));
  std::_Exit(code != 0 ? 1 : told ? 2 : 0);
}

TEST(WatchedProgram, EndingWhileTheApplicationClosesReachesNoOne) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunAndClose(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
