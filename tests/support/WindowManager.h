#pragma once
// A standard window manager (openbox) on the test's own display, as on a user's desktop: it frames
// the top-level windows, and wxWidgets then holds a window's first show until the manager has told
// it the sizes of the frame. Start it before the window system: GDK asks once which hints the
// manager supports and keeps the answer for a while. Only for programs built with windows.
#include <sys/types.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

class wxFrame;
class wxWindow;

// Whether the window manager stacks top-level window upper above lower (its stacking list, from
// the bottom up); false when either is not managed.
bool StandsAbove(wxWindow* upper, wxWindow* lower);
// The same for the toolkit's own windows (GtkWindow*), such as its message boxes.
bool StandsAbove(void* upperGtkWindow, void* lowerGtkWindow);
// The toolkit's window of a wxWidgets top-level window.
void* GtkWindowOf(wxWindow* top);

// Where the inside of a shown top-level window is on the screen as the X server has it, whatever
// the toolkit believes; empty when it is not shown.
struct ServerRect {
  int x = 0, y = 0, width = 0, height = 0;
  int CentreX() const { return x + width / 2; }
  int CentreY() const { return y + height / 2; }
};
ServerRect OnServer(wxWindow* top);

// The help program's window (a process of its own) as the X server and the window manager have it:
// its X window, 0 while none is shown.
unsigned long HelpViewerOnServer();
// Where the inside of X window xid is on the screen; empty when it is gone.
ServerRect OnServer(unsigned long xid);
ServerRect OnServer(void* gtkWindow);
// Whether the manager stacks X window xid above the top-level window lower, or lower above it.
bool StandsAbove(unsigned long upperXid, wxWindow* lower);
bool StandsAbove(wxWindow* upper, unsigned long lowerXid);
bool StandsAbove(void* upperGtkWindow, unsigned long lowerXid);
// Whether the window manager stacks no window above the toolkit's window gtkWindow.
bool StandsOnTop(void* gtkWindow);
// The height of the window manager's title bar over X window xid (its frame's top edge).
int TitleBarHeight(unsigned long xid);

class OwnWindowManager {
public:
  OwnWindowManager();   // starts it and waits until it manages the screen
  ~OwnWindowManager();  // ends it
  OwnWindowManager(const OwnWindowManager&) = delete;
  OwnWindowManager& operator=(const OwnWindowManager&) = delete;

  bool Running() const { return m_ready; }
  // True when the toolkit knows the manager, so that a first show waits for the frame's sizes.
  static bool SeenByToolkit();
  const std::string& Error() const { return m_error; }

private:
  pid_t m_pid = -1;
  bool m_ready = false;
  std::string m_error;
  std::string m_home;  // the manager's own settings folder
};

// One manager for a whole test suite: Start() from SetUpTestSuite (before the window system),
// Stop() from TearDownTestSuite, and ASSERT_TRUE(Framing()) in each test.
class SuiteWindowManager {
public:
  static void Start();
  static void Stop() { Kept().reset(); }
  // Whether the manager runs and the toolkit knows it, so that a first show waits for the
  // frame's sizes as on the user's desktop.
  static ::testing::AssertionResult Framing();

private:
  static std::unique_ptr<OwnWindowManager>& Kept();
};

// A fixture under the suite's manager: each test is skipped without a display and fails unless the
// manager frames its windows. A derived SetUp calls FramedTest::SetUp() first and goes on only
// while Ready().
class FramedTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { SuiteWindowManager::Start(); }
  static void TearDownTestSuite() { SuiteWindowManager::Stop(); }
  void SetUp() override;
  static bool Ready() { return !IsSkipped() && !HasFatalFailure(); }
};

// The same with the host program's main window shown maximised, as the user has it, for the
// test's windows to open over; after each test the help viewer is closed and the window destroyed.
class FramedOverMain : public FramedTest {
protected:
  void SetUp() override;
  void TearDown() override;
  wxFrame* main = nullptr;
};
