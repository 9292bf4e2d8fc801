#include "HelpWindow.h"

#include <X11/Xatom.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/datetime.h>
#include <wx/display.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/splitter.h>
#include <wx/sysopt.h>
#include <wx/timer.h>

#include <algorithm>
#include <map>

#include "HelpPlacement.h"

namespace help {

namespace {

// A viewer narrower than this shows its page alone; the toolbar's panel button brings the
// contents back.
constexpr int kWideEnoughForContents = 760;
// The size a new viewer asks for; the page fitter widens it to a page that needs more.
const wxSize kWanted(720, 640);

// The work area of the display that holds r's centre (or the first display).
wxRect ScreenOf(const wxRect& r) {
  const int display = r.IsEmpty() ? wxNOT_FOUND : wxDisplay::GetFromPoint(r.GetPosition() + r.GetSize() / 2);
  return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

// Lays out window and every window in it. Shown for the first time, a window has GTK lay out its
// native controls at the sizes they have at that moment; in the viewer's search page the result
// list still has its first size then (42 x 63), too small for its scroll bars, as the page is laid
// out only by a later size event.
void LayOutBeforeShow(wxWindow* window) {
  window->Layout();
  for (wxWindow* child : window->GetChildren())
    if (!child->IsTopLevel()) LayOutBeforeShow(child);
}

void HideContentsPanel(wxWindow* viewer) {
  for (wxWindow* child : viewer->GetChildren()) {
    if (auto* split = dynamic_cast<wxSplitterWindow*>(child); split && split->IsSplit())
      split->Unsplit(split->GetWindow1());
    else if (!child->IsTopLevel()) HideContentsPanel(child);
  }
}

// The part of area beside keepClear on the viewer's side of it (area itself when keepClear is
// empty).
wxRect BesideArea(const wxRect& area, const wxRect& viewer, const wxRect& keepClear) {
  if (keepClear.IsEmpty()) return area;
  wxRect beside = area;
  if (viewer.x + viewer.width / 2 > keepClear.x + keepClear.width / 2) {
    beside.x = std::max(area.x, keepClear.GetRight() + 1);
    beside.SetRight(area.GetRight());
  } else {
    beside.SetRight(std::min(area.GetRight(), keepClear.x - 1));
  }
  return beside;
}

// The viewer made as wide as the page laid out needs (a table is not cut at the right edge),
// within the screen; beside keepClear (the window it stands beside) when the page fits there, else
// growing over that window no further than needed. A page wider than the screen is scrolled
// across. False when it cannot grow.
bool WidenToPage(wxHtmlHelpFrame& frame, int missing, const wxRect& keepClear) {
  const wxRect screen = ScreenOf(frame.GetRect());
  const wxSize size = frame.GetSize();
  const wxRect beside = BesideArea(screen, frame.GetRect(), keepClear);
  const wxRect area = size.x + missing <= beside.width ? beside : screen;
  const int width = std::min(size.x + missing, area.width);
  if (width <= size.x) return false;
  frame.SetSize(width, size.y);
  if (frame.GetRect().GetRight() > area.GetRight())
    frame.Move(std::max(area.x, area.GetRight() - frame.GetSize().x), frame.GetPosition().y);
  else if (frame.GetPosition().x < area.x)
    frame.Move(area.x, frame.GetPosition().y);
  return true;
}

// Fits the viewer to each page it comes up with, however the page was opened (a help request, a
// link, the contents, the history), once the page is laid out in the shown viewer: while it is
// idle, and at once after a request. A page is fitted once: a viewer the user narrows afterwards
// stays narrow. Just after a request the window system may still be sizing the viewer, and a page
// laid out at the width it had before is looked at again at its new width.
class PageFitter {
public:
  explicit PageFitter(wxHtmlHelpFrame* frame) : m_frame(frame) {}
  // The next page shown is fitted even when it is the one fitted last.
  void Refit() {
    m_fitted = Key();
    m_settling = wxDateTime::UNow() + wxTimeSpan::Milliseconds(1500);
  }
  // The screen rectangle the viewer does not widen into (empty: none).
  void KeepClear(const wxRect& r) { m_keepClear = r; }
  void Fit() {
    wxHtmlWindow* html = m_frame->GetHelpWindow() ? m_frame->GetHelpWindow()->GetHtmlWindow() : nullptr;
    const wxHtmlContainerCell* cell = html ? html->GetInternalRepresentation() : nullptr;
    if (!cell || !m_frame->IsShown() || html->GetClientSize().x <= 0) return;
    const Key shown{html->GetOpenedPage(), cell};
    const int width = html->GetClientSize().x;
    if (shown == m_fitted && (width == m_fittedWidth || wxDateTime::UNow() > m_settling)) return;
    if (shown != m_trying) m_trying = shown, m_tries = 0;
    // Widening may bring a scroll bar that takes some of the width: a few tries.
    constexpr int kTries = 3;
    const int missing = cell->GetWidth() - width;
    if (missing <= 0 || ++m_tries > kTries || !WidenToPage(*m_frame, missing, m_keepClear)) {
      m_fitted = shown;
      m_fittedWidth = width;
    }
  }

private:
  struct Key {
    wxString page;
    const wxHtmlCell* cell = nullptr;
    bool operator==(const Key& o) const { return page == o.page && cell == o.cell; }
    bool operator!=(const Key& o) const { return !(*this == o); }
  };
  wxHtmlHelpFrame* m_frame;
  Key m_fitted, m_trying;
  int m_fittedWidth = 0;
  wxDateTime m_settling;
  wxRect m_keepClear;
  int m_tries = 0;
};

// Makes frame a window of the X window owner (of any program; 0: of none) for the window manager,
// which then keeps it above that window and the windows under it, and shows it there without taking
// the keys from the window that asked.
void StandOver(wxTopLevelWindow* frame, unsigned long owner) {
  GtkWidget* widget = frame->GetHandle();
  gtk_widget_realize(widget);
  GdkWindow* gdk = gtk_widget_get_window(widget);
  if (!gdk || !GDK_IS_X11_WINDOW(gdk)) return;
  GdkWindow* over = owner ? gdk_x11_window_foreign_new_for_display(gdk_window_get_display(gdk), owner) : nullptr;
  if (over) {
    gdk_window_set_transient_for(gdk, over);
    g_object_unref(over);  // the property keeps the window's number
  } else {
    XDeleteProperty(GDK_WINDOW_XDISPLAY(gdk), GDK_WINDOW_XID(gdk), XA_WM_TRANSIENT_FOR);
  }
}

}  // namespace

// wxWidgets' viewer on one book. Its frame comes up without taking the keys (the window that
// asked keeps them) and in front of the other windows.
class HelpWindow::Controller : public wxHtmlHelpController {
public:
  Controller() : wxHtmlHelpController(wxHF_DEFAULT_STYLE) {
    // The desktop's type table may call ".htm" XHTML, which the viewer would show as plain text;
    // the viewer's own table knows the book's pages as HTML.
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
  }

  // The page (the book's default page when empty) beside asker, the frame at place when it is
  // new and no asker is known.
  bool ShowPage(const wxString& page, const wxRect& asker, unsigned long askerWindow, const wxRect& place) {
    m_asker = asker;
    m_place = place;
    const bool isNew = !GetFrame();
    const bool newOwner = askerWindow != m_owner;
    m_owner = askerWindow;
    // A new frame is placed and given its owner before its first show, by CreateHelpFrame. Shown
    // already, it is shown again over a new owner, as the window manager stacks a new window.
    if (!isNew && newOwner) GetFrame()->Hide();
    CreateHelpWindow();
    wxHtmlHelpFrame* frame = GetFrame();
    if (!frame || !m_helpWindow) return false;
    const wxRect before = frame->GetRect();
    if (!isNew) StandBeside(*frame);
    const bool placed = isNew || newOwner || frame->GetRect() != before;
    if (!isNew && newOwner) StandOver(frame, m_owner);
    if (!m_fitter) return false;
    m_fitter->Refit();
    m_fitter->KeepClear(asker);
    const bool shown = page.empty() ? m_helpWindow->DisplayContents() : m_helpWindow->Display(page);
    // The viewer lays out its contents panel as it shows a page: a narrow one shows the page alone.
    if (frame->GetSize().x < kWideEnoughForContents) HideContentsPanel(frame);
    if (shown) m_fitter->Fit();
    if (!frame->IsShown()) frame->Show();  // not shown yet, or hidden for a new owner
    // Only a viewer just shown or placed is looked at again once the window manager has it.
    if (placed) m_settle.StartOnce(150);
    return shown;
  }

protected:
  // wxWidgets raises a viewer already up with the keys; this one keeps its place in the stack.
  wxWindow* CreateHelpWindow() override {
    return m_helpWindow ? m_helpWindow : wxHtmlHelpController::CreateHelpWindow();
  }
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    // The window that asked keeps the keys; a click brings them to the viewer.
    gtk_window_set_focus_on_map(GTK_WINDOW(frame->GetHandle()), FALSE);
    LayOutBeforeShow(frame);
    m_fitter = std::make_unique<PageFitter>(frame);
    if (m_asker.IsEmpty() && !m_place.IsEmpty()) frame->SetSize(m_place);
    else Place(*frame, BesideAsker(m_asker, ScreenOf(m_asker), kWanted));
    if (frame->GetSize().x < kWideEnoughForContents) HideContentsPanel(frame);
    StandOver(frame, m_owner);
    // Escape closes the viewer, as it closes the programs' dialogs.
    frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& e) {
      if (e.GetKeyCode() == WXK_ESCAPE && !e.HasAnyModifiers()) frame->Close();
      else e.Skip();
    });
    frame->Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
      e.Skip();
      if (m_fitter) m_fitter->Fit();
    });
    frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
      m_settle.Stop();
      m_fitter.reset();
      e.Skip();
    });
    if (!m_settleBound) m_settle.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Settle(); });
    m_settleBound = true;
    return frame;
  }

private:
  // A viewer already up moves only when asked for from a window that stands elsewhere, or when it
  // is off the screen: the same request again leaves it where it is (widened to its page, or where
  // the user put it).
  void StandBeside(wxHtmlHelpFrame& frame) {
    if (m_asker.IsEmpty()) return;
    const wxRect screen = ScreenOf(m_asker);
    if (m_asker == m_placedFor && screen.Contains(frame.GetRect())) return;
    Place(frame, BesideAsker(m_asker, screen, frame.GetSize()));
  }
  void Place(wxHtmlHelpFrame& frame, const wxRect& at) {
    frame.SetSize(at);
    m_placedFor = m_asker;
    if (frame.GetSize().x < kWideEnoughForContents) HideContentsPanel(&frame);
  }
  // Once the window manager has shown the viewer: a manager may place a new window by a rule of
  // its own whatever place it was given (and adds its frame to the size), so a viewer over the
  // asking window, where there is room beside it, or off the screen, goes beside it again.
  void Settle() {
    wxHtmlHelpFrame* frame = GetFrame();
    if (!frame || !frame->IsShown() || m_asker.IsEmpty()) return;
    const wxRect screen = ScreenOf(m_asker);
    const wxRect beside = BesideAsker(m_asker, screen, frame->GetSize());
    const bool covers = frame->GetRect().Intersects(m_asker) && !beside.Intersects(m_asker);
    if (covers || !screen.Contains(frame->GetRect())) Place(*frame, beside);
  }

  std::unique_ptr<PageFitter> m_fitter;
  wxRect m_asker, m_place;
  wxRect m_placedFor;         // the asking window the viewer was last placed beside
  unsigned long m_owner = 0;  // the asking window's X window
  wxTimer m_settle;
  bool m_settleBound = false;
};

HelpWindow::HelpWindow() = default;
HelpWindow::~HelpWindow() = default;

HelpWindow::Controller* HelpWindow::Current() const {
  const auto at = m_controllers.find(m_book);
  return at == m_controllers.end() ? nullptr : at->second.get();
}

bool HelpWindow::Show(const wxString& book, const wxString& page, const wxRect& asker, unsigned long askerWindow) {
  wxLogNull quiet;  // a missing book or page is no message
  auto& controller = m_controllers[book];
  if (!controller) {
    auto made = std::make_unique<Controller>();
    if (!made->AddBook(book)) {
      m_controllers.erase(book);
      return false;
    }
    controller = std::move(made);
  }
  // One book at a time: the next book's viewer takes the place of the last.
  wxRect place;
  Controller* last = Current();
  if (last && last != controller.get())
    if (wxHtmlHelpFrame* frame = last->GetFrame()) {
      place = frame->GetRect();
      frame->Close(true);
    }
  m_book = book;
  return controller->ShowPage(page, asker, askerWindow, place);
}

ShownPage HelpWindow::Shown() const {
  ShownPage shown;
  wxHtmlHelpFrame* frame = Current() ? Current()->GetFrame() : nullptr;
  if (!frame || !frame->IsShown()) return shown;
  wxHtmlWindow* html = frame->GetHelpWindow()->GetHtmlWindow();
  shown.file = html->GetOpenedPage().AfterLast('/');
  shown.title = html->GetOpenedPageTitle();
  shown.text = html->ToText();
  if (const wxHtmlContainerCell* cell = html->GetInternalRepresentation()) shown.content = cell->GetWidth();
  shown.visible = html->GetClientSize().x;
  return shown;
}

wxRect HelpWindow::Frame() const {
  wxHtmlHelpFrame* frame = Current() ? Current()->GetFrame() : nullptr;
  return frame && frame->IsShown() ? frame->GetRect() : wxRect();
}

void HelpWindow::Close() {
  if (wxHtmlHelpFrame* frame = Current() ? Current()->GetFrame() : nullptr) frame->Close(true);
}

}  // namespace help
