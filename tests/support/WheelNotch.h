#pragma once
// A wheel notch as the X server delivers it (a click of button 4 or 5 through XTest) over a
// window, and the paints the window gets for it. For test and benchmark programs built with
// windows; link X11::X11 and X11::Xtst.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace wheel_notch {

// Counts the paints of one window and those whose exposed box is its whole client area.
class PaintCounter : public wxEventFilter {
public:
  explicit PaintCounter(wxWindow* window) : m_window(window) { wxEvtHandler::AddFilter(this); }
  ~PaintCounter() override { wxEvtHandler::RemoveFilter(this); }
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;

  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == m_window) {
      ++paints;
      if (m_window->GetUpdateRegion().GetBox().Contains(wxRect(m_window->GetClientSize()))) ++full;
    }
    return Event_Skip;
  }

  int paints = 0;
  int full = 0;

private:
  wxWindow* m_window;
};

// Runs the event loop until the window has not been painted for quiet ms (at most limit ms);
// with awaitPaint, the quiet time counts only from a first paint. Returns the ms from the start to
// the last paint (0: none).
inline long RunUntilQuiet(const PaintCounter& counter, bool awaitPaint = false, long quiet = 300,
                          long limit = 3000) {
  wxStopWatch clock;
  long lastPaint = 0;
  const int first = counter.paints;
  int seen = first;
  while (clock.Time() < limit &&
         ((awaitPaint && seen == first) || clock.Time() - lastPaint < quiet)) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
    if (counter.paints != seen) {
      seen = counter.paints;
      lastPaint = clock.Time();
    }
    wxMilliSleep(1);
  }
  return lastPaint;
}

// The X server's pointer and wheel on a connection of its own.
class Wheel {
public:
  Wheel() : m_display(XOpenDisplay(nullptr)) {}
  ~Wheel() {
    if (m_display) XCloseDisplay(m_display);
  }
  Wheel(const Wheel&) = delete;
  Wheel& operator=(const Wheel&) = delete;

  bool Ready() const { return m_display != nullptr; }
  // Puts the pointer at point of window (client coordinates).
  void MoveTo(wxWindow* window, const wxPoint& point) {
    const wxPoint p = window->ClientToScreen(point);
    XTestFakeMotionEvent(m_display, -1, p.x, p.y, CurrentTime);
    XFlush(m_display);
  }
  // One notch: towards the user (down) or away from the user (up).
  void Notch(bool down) { Click(down ? 5 : 4); }
  // One notch of a sideways wheel (or a tilted one), to the right or to the left.
  void SidewaysNotch(bool right) { Click(right ? 7 : 6); }

private:
  void Click(unsigned button) {
    XTestFakeButtonEvent(m_display, button, True, CurrentTime);
    XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    XFlush(m_display);
  }

  Display* m_display;
};

}  // namespace wheel_notch
