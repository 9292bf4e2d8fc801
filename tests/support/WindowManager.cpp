#include "WindowManager.h"

#include "WindowSystem.h"
#include "HelpViewerPage.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/window.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// True once a window manager says on the root window that it runs (its check window).
bool ManagerAnnounced(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                        &type, &format, &count, &after, &data);
  const bool found = status == Success && type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return found;
}

// The X window of a shown top-level window, 0 for none.
Window XWindowOf(GtkWidget* w) {
  GdkWindow* gdk = w ? gtk_widget_get_window(w) : nullptr;
  return gdk && GDK_IS_X11_WINDOW(gdk) ? GDK_WINDOW_XID(gdk) : 0;
}
Window XWindowOf(wxWindow* w) { return w ? XWindowOf(w->GetHandle()) : 0; }

// The managed windows from the bottom of the stack up.
std::vector<Window> Stacking(Display* display) {
  const Atom list = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<Window> windows;
  if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 4096, False, XA_WINDOW, &type, &format,
                         &count, &after, &data) == Success && type == XA_WINDOW && format == 32)
    windows.assign(reinterpret_cast<Window*>(data), reinterpret_cast<Window*>(data) + count);
  if (data) XFree(data);
  return windows;
}

}  // namespace

bool StandsAbove(wxWindow* upper, wxWindow* lower) { return StandsAbove(GtkWindowOf(upper), GtkWindowOf(lower)); }

void* GtkWindowOf(wxWindow* top) { return top ? top->GetHandle() : nullptr; }

bool StandsAbove(void* upperGtkWindow, void* lowerGtkWindow) {
  GtkWidget* upper = static_cast<GtkWidget*>(upperGtkWindow);
  GtkWidget* lower = static_cast<GtkWidget*>(lowerGtkWindow);
  GdkDisplay* gdk = gdk_display_get_default();
  if (!gdk || !GDK_IS_X11_DISPLAY(gdk)) return false;
  Display* display = GDK_DISPLAY_XDISPLAY(gdk);
  XSync(display, False);
  const std::vector<Window> stack = Stacking(display);
  const auto up = std::find(stack.begin(), stack.end(), XWindowOf(upper));
  const auto low = std::find(stack.begin(), stack.end(), XWindowOf(lower));
  return up != stack.end() && low != stack.end() && up > low;
}

ServerRect OnServer(wxWindow* top) {
  ServerRect r;
  GdkDisplay* gdk = gdk_display_get_default();
  const Window w = XWindowOf(top);
  if (!gdk || !GDK_IS_X11_DISPLAY(gdk) || !w) return r;
  Display* display = GDK_DISPLAY_XDISPLAY(gdk);
  XSync(display, False);
  Window root = 0, child = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, w, &root, &x, &y, &width, &height, &border, &depth)) return r;
  if (!XTranslateCoordinates(display, w, root, 0, 0, &r.x, &r.y, &child)) return r;
  r.width = static_cast<int>(width);
  r.height = static_cast<int>(height);
  return r;
}

namespace {

Display* XDisplay() {
  GdkDisplay* gdk = gdk_display_get_default();
  if (!gdk || !GDK_IS_X11_DISPLAY(gdk)) return nullptr;
  Display* display = GDK_DISPLAY_XDISPLAY(gdk);
  XSync(display, False);
  return display;
}

bool StackedAbove(Window upper, Window lower) {
  Display* display = XDisplay();
  if (!display || !upper || !lower) return false;
  const std::vector<Window> stack = Stacking(display);
  const auto up = std::find(stack.begin(), stack.end(), upper);
  const auto low = std::find(stack.begin(), stack.end(), lower);
  return up != stack.end() && low != stack.end() && up > low;
}

}  // namespace

unsigned long HelpViewerOnServer() {
  Display* display = XDisplay();
  if (!display) return 0;
  for (Window w : Stacking(display)) {
    XClassHint hint{};
    if (!XGetClassHint(display, w, &hint)) continue;
    const bool viewer = hint.res_name && std::strcmp(hint.res_name, "vostrelhelp") == 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    XWindowAttributes a{};
    if (viewer && XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable) return w;
  }
  return 0;
}

ServerRect OnServer(unsigned long xid) {
  ServerRect r;
  Display* display = XDisplay();
  if (!display || !xid) return r;
  Window root = 0, child = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, xid, &root, &x, &y, &width, &height, &border, &depth)) return r;
  if (!XTranslateCoordinates(display, xid, root, 0, 0, &r.x, &r.y, &child)) return r;
  r.width = static_cast<int>(width);
  r.height = static_cast<int>(height);
  return r;
}

ServerRect OnServer(void* gtkWindow) { return OnServer(XWindowOf(static_cast<GtkWidget*>(gtkWindow))); }

bool StandsAbove(unsigned long upperXid, wxWindow* lower) { return StackedAbove(upperXid, XWindowOf(lower)); }
bool StandsAbove(wxWindow* upper, unsigned long lowerXid) { return StackedAbove(XWindowOf(upper), lowerXid); }
bool StandsAbove(void* upperGtkWindow, unsigned long lowerXid) {
  return StackedAbove(XWindowOf(static_cast<GtkWidget*>(upperGtkWindow)), lowerXid);
}

bool StandsOnTop(void* gtkWindow) {
  Display* display = XDisplay();
  const Window w = XWindowOf(static_cast<GtkWidget*>(gtkWindow));
  if (!display || !w) return false;
  const std::vector<Window> stack = Stacking(display);
  return !stack.empty() && stack.back() == w;
}

int TitleBarHeight(unsigned long xid) {
  Display* display = XDisplay();
  if (!display || !xid) return 0;
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  int top = 0;
  if (XGetWindowProperty(display, xid, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success && type == XA_CARDINAL && count == 4)
    top = static_cast<int>(reinterpret_cast<long*>(data)[2]);
  if (data) XFree(data);
  return top;
}

OwnWindowManager::OwnWindowManager() {
  char folder[] = "/tmp/window-manager-XXXXXX";
  if (!mkdtemp(folder)) {
    m_error = "no temporary folder";
    return;
  }
  m_home = folder;
  // The manager reads and writes its settings in a home of its own, not the tester's.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "HOME=", 5) && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) && std::strncmp(*e, "XDG_CACHE_HOME=", 15))
      env.emplace_back(*e);
  env.push_back("HOME=" + m_home);
  env.push_back("XDG_CONFIG_HOME=" + m_home + "/config");
  env.push_back("XDG_CACHE_HOME=" + m_home + "/cache");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char name[] = "openbox", sm[] = "--sm-disable";
  char* argv[] = {name, sm, nullptr};
  if (posix_spawnp(&m_pid, name, nullptr, nullptr, argv, envp.data()) != 0) {
    m_pid = -1;
    m_error = "openbox could not be started (scripts/install-deps.sh installs it)";
    return;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    m_error = "no display";
    return;
  }
  for (int i = 0; i < 200 && !m_ready; ++i) {
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_pid = -1;
      m_error = "openbox ended at once";
      break;
    }
    m_ready = ManagerAnnounced(display);
    if (!m_ready) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  XCloseDisplay(display);
  if (!m_ready && m_error.empty()) m_error = "openbox did not take the screen";
}

OwnWindowManager::~OwnWindowManager() {
  if (m_pid > 0) {
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
  }
  std::error_code ec;
  if (!m_home.empty()) std::filesystem::remove_all(m_home, ec);
}

bool OwnWindowManager::SeenByToolkit() {
  GdkScreen* screen = gdk_screen_get_default();
  return screen && GDK_IS_X11_SCREEN(screen) &&
         gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS"));
}

std::unique_ptr<OwnWindowManager>& SuiteWindowManager::Kept() {
  static std::unique_ptr<OwnWindowManager> manager;
  return manager;
}

void SuiteWindowManager::Start() {
  Kept() = std::make_unique<OwnWindowManager>();
  gui::EnsureWindowSystem();  // GDK asks the manager for its hints once, at its start
  // After an earlier suite's manager GDK keeps that answer up to 15 s before it asks again.
  for (int i = 0; i < 80 && Kept()->Running() && !OwnWindowManager::SeenByToolkit(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
}

::testing::AssertionResult SuiteWindowManager::Framing() {
  if (!Kept() || !Kept()->Running())
    return ::testing::AssertionFailure() << (Kept() ? Kept()->Error() : std::string("no manager was started"));
  if (!OwnWindowManager::SeenByToolkit()) return ::testing::AssertionFailure() << "the toolkit does not see the manager";
  return ::testing::AssertionSuccess();
}

void FramedTest::SetUp() {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ASSERT_TRUE(SuiteWindowManager::Framing());
}

void FramedOverMain::SetUp() {
  FramedTest::SetUp();
  if (!Ready()) return;
  main = new wxFrame(nullptr, wxID_ANY, "main");
  wxTheApp->SetTopWindow(main);
  main->Maximize();
  main->Show();
  gui::WaitForWindows(400);
}

void FramedOverMain::TearDown() {
  help_viewer::Close();
  if (main) main->Destroy();
  gui::WaitForWindows(200);
}
