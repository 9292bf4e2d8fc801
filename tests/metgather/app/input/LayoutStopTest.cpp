// Escape held down while the view lays a long page out stops the layout at once, and the page
// shown before comes back: the key is read from the X server, whose queue waits till the end.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/utils.h>

#include <chrono>
#include <string>

#include "BoundedHtmlParser.h"
#include "CMetgatherView.h"
#include "LocalHttpServer.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// A page the view takes most of its second to lay out.
const std::string kLongPage = "<html><body>" + Repeat("<b>ab</b> cd ", 9000) + "</body></html>";

// Escape held down on the X server for as long as the object lives.
class HeldEscape {
public:
  HeldEscape() : m_display(XOpenDisplay(nullptr)) {
    if (!m_display) return;
    m_key = XKeysymToKeycode(m_display, XK_Escape);
    XTestFakeKeyEvent(m_display, m_key, True, CurrentTime);
    XSync(m_display, False);
  }
  ~HeldEscape() {
    if (!m_display) return;
    XTestFakeKeyEvent(m_display, m_key, False, CurrentTime);
    XSync(m_display, False);
    XCloseDisplay(m_display);
  }
  HeldEscape(const HeldEscape&) = delete;
  HeldEscape& operator=(const HeldEscape&) = delete;
  bool Held() const { return m_display != nullptr; }

private:
  Display* m_display;
  unsigned m_key = 0;
};

void Pump() {
  for (int i = 0; i < 5; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
  }
}

// The view's parser with the view's Stop key.
class StoppableWindow : public wxHtmlWindow {
public:
  explicit StoppableWindow(wxWindow* parent) : wxHtmlWindow(parent) {
    auto* parser = new BoundedHtmlParser(this, m_bounds);
    parser->SetFS(m_Parser->GetFS());
    parser->SetStopAsked([] { return wxGetKeyState(WXK_ESCAPE); });
    delete m_Parser;
    m_Parser = parser;
  }
  bool Cancelled() const { return static_cast<BoundedHtmlParser*>(m_Parser)->Cancelled(); }

private:
  metgather::PageBounds m_bounds;
};

TEST(LayoutStop, EscapeHeldDownStopsTheLayoutWithinAFewHundredthsOfASecond) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  auto* frame = new wxFrame(nullptr, wxID_ANY, "layout", wxDefaultPosition, wxSize(800, 600));
  auto* window = new StoppableWindow(frame);
  frame->Show();
  Pump();
  {
    HeldEscape escape;
    ASSERT_TRUE(escape.Held());
    const auto start = std::chrono::steady_clock::now();
    window->SetPage(wxString::FromUTF8(kLongPage));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(200));
    EXPECT_TRUE(window->Cancelled());
  }
  const auto start = std::chrono::steady_clock::now();
  window->SetPage(wxString::FromUTF8(kLongPage));
  EXPECT_FALSE(window->Cancelled());
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  Pump();
  frame->Destroy();
  Pump();
}

// The same through the view: the page fetched, Escape down as its layout begins; the page shown
// before is back and the view says the fetch was stopped.
TEST(LayoutStop, TheViewStoppedDuringLayoutShowsThePageBefore) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  LocalHttpServer server([](const std::string& target) {
    HttpReply r;
    r.body = target == "/long" ? kLongPage : "<html><body><p>最初のページ</p></body></html>";
    return r;
  });
  auto* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(800, 600));
  auto* view = new CMetgatherView(frame, server.Base().c_str());
  frame->Show();
  const auto wait = [&] {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (view->IsLoading() && std::chrono::steady_clock::now() < end) {
      wxTheApp->ProcessPendingEvents();
      wxYield();
      wxMilliSleep(5);
    }
    Pump();
  };
  view->Navigate((server.Base() + "/first").c_str());
  wait();
  ASSERT_EQ(view->LastOutcome(), CMetgatherView::Outcome::shown);
  view->Navigate((server.Base() + "/long").c_str());
  wxMilliSleep(500);  // fetched and checked on its thread; its end waits in the window's queue
  {
    HeldEscape escape;
    ASSERT_TRUE(escape.Held());
    const auto start = std::chrono::steady_clock::now();
    wait();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  }
  Pump();
  EXPECT_EQ(view->LastOutcome(), CMetgatherView::Outcome::cancelled);
  EXPECT_NE(view->ToText().Find(gui::ToWx("最初のページ")), wxNOT_FOUND);
  frame->Destroy();
  Pump();
}

}  // namespace
