#include "WindowSystem.h"

#include <gdk/gdk.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "Folders.h"
#include "ToolkitLanguage.h"
#include "WxPorts.h"

// Last: Xlib defines macros that clash with other headers' names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace gui {

bool DisplayAnswers() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return false;
  // Opened through GDK, the display becomes the one the toolkit then starts with.
  for (int tries = 0; tries < 50; ++tries) {
    if (gdk_display_get_default() || gdk_display_open(name)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

bool EnsureWindowSystem() {
  static const bool started = [] {
    if (!DisplayAnswers()) return false;
    static int argc = 1;
    static char name[] = "program";
    static char* argv[] = {name, nullptr};
    if (!wxTheApp) wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return false;
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    SpeakJapanese();
    InstallRealPorts();
    return true;
  }();
  return started;
}

void ProcessPendingEvents() {
  if (!wxTheApp) return;
  for (int i = 0; i < 5; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
  }
}

void WaitForWindows(int milliseconds) {
  for (int waited = 0; waited < milliseconds; waited += 20) {
    wxMilliSleep(20);
    ProcessPendingEvents();
  }
}

namespace {

// Where a colour channel's mask starts and how many bits it has.
struct Channel {
  int shift = 0;
  int bits = 0;
  explicit Channel(unsigned long mask) {
    for (; mask && !(mask & 1); mask >>= 1) ++shift;
    for (; mask & 1; mask >>= 1) ++bits;
  }
  unsigned char Of(unsigned long pixel) const {
    if (!bits) return 0;
    const unsigned long v = (pixel >> shift) & ((1ul << bits) - 1);
    return static_cast<unsigned char>(v * 255 / ((1ul << bits) - 1));
  }
};

}  // namespace

// Read from the X server's root window, which holds what every window shows: a drawing context
// on the screen leaves out what child windows painted and so keeps older pictures.
bool SaveWindowImage(void* wxWindowPtr, const CString& path) {
  auto* w = static_cast<wxWindow*>(wxWindowPtr);
  if (!w) return false;
  w->Update();
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) return false;
  const Window root = DefaultRootWindow(display.get());
  XWindowAttributes screen{};
  if (!XGetWindowAttributes(display.get(), root, &screen)) return false;
  const wxRect r = w->GetScreenRect().Intersect(wxRect(0, 0, screen.width, screen.height));
  if (r.IsEmpty()) return false;
  // XDestroyImage is a macro.
  auto destroy = [](XImage* i) { XDestroyImage(i); };
  std::unique_ptr<XImage, decltype(destroy)> shot(
      XGetImage(display.get(), root, r.x, r.y, static_cast<unsigned>(r.width), static_cast<unsigned>(r.height),
                AllPlanes, ZPixmap),
      destroy);
  if (!shot) return false;
  const Channel red(shot->red_mask), green(shot->green_mask), blue(shot->blue_mask);
  wxImage image(r.width, r.height);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      const unsigned long pixel = XGetPixel(shot.get(), x, y);
      image.SetRGB(x, y, red.Of(pixel), green.Of(pixel), blue.Of(pixel));
    }
  return image.SaveFile(wxString::FromUTF8(platform::NativePath(path).c_str()), wxBITMAP_TYPE_PNG);
}

}  // namespace gui
