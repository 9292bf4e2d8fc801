#include "HelpViewer.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/html/helpctrl.h>
#include <wx/display.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/splitter.h>
#include <wx/sysopt.h>

#include <algorithm>
#include <map>
#include <memory>

#include "Folders.h"
#include "WindowStack.h"
#include "WxText.h"

namespace gui {

HelpTarget SplitHelpPath(const CString& helpPath) {
  HelpTarget t;
  const int sep = helpPath.Find("::");
  if (sep < 0) {
    t.file = helpPath;
    return t;
  }
  t.file = helpPath.Left(sep);
  t.page = helpPath.Mid(sep + 2);
  t.page.TrimLeft('/');
  return t;
}

CString FindHelpBook(const CString& folder, const CString& file) {
  CString stem = platform::FileNameOf(file);
  const int dot = stem.ReverseFind('.');
  if (dot > 0) stem = stem.Left(dot);
  if (stem.IsEmpty()) return CString();
  const CString help = platform::JoinPath(folder, "help");
  const CString candidates[] = {
      platform::JoinPath(folder, stem + ".htb"), platform::JoinPath(folder, stem + ".zip"),
      platform::JoinPath(help, stem + ".htb"),   platform::JoinPath(help, stem + ".zip"),
      platform::JoinPath(platform::JoinPath(help, stem), stem + ".hhp")};
  for (const CString& c : candidates)
    if (platform::FileExists(c)) return c;
  return CString();
}

namespace {

// The desktop's type table may call ".htm" XHTML, which the viewer would show as plain text;
// the viewer's own table knows the book's pages as HTML.
void UseViewersOwnPageTypes() { wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1); }

// Lays out window and every window in it. Shown for the first time, a window has GTK lay out its
// native controls at the sizes they have at that moment; in the viewer's search page the result
// list still has its first size then (42 x 63), too small for its scroll bars, as the page is laid
// out only by a later size event.
void LayOutBeforeShow(wxWindow* window) {
  window->Layout();
  for (wxWindow* child : window->GetChildren())
    if (!child->IsTopLevel()) LayOutBeforeShow(child);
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
// within the screen; beside keepClear (the dialog it stands beside) when the page fits there,
// else growing over that dialog no further than needed. A page wider than the screen is scrolled
// across. False when it cannot grow.
bool WidenToPage(wxHtmlHelpFrame& frame, int missing, const wxRect& keepClear) {
  const int display = wxDisplay::GetFromWindow(&frame);
  const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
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
// stays narrow.
class PageFitter {
public:
  explicit PageFitter(wxHtmlHelpFrame* frame) : m_frame(frame) {}
  // The next page shown is fitted even when it is the one fitted last.
  void Refit() { m_fitted = Key(); }
  // The screen rectangle the viewer does not widen into (empty: none).
  void KeepClear(const wxRect& r) { m_keepClear = r; }
  void OnIdle(wxIdleEvent& e) {
    e.Skip();
    Fit();
  }
  void Fit() {
    wxHtmlWindow* html = m_frame->GetHelpWindow() ? m_frame->GetHelpWindow()->GetHtmlWindow() : nullptr;
    const wxHtmlContainerCell* cell = html ? html->GetInternalRepresentation() : nullptr;
    if (!cell || !m_frame->IsShown() || html->GetClientSize().x <= 0) return;
    const Key shown{html->GetOpenedPage(), cell};
    if (shown == m_fitted) return;
    if (shown != m_trying) m_trying = shown, m_tries = 0;
    // Widening may bring a scroll bar that takes some of the width: a few tries.
    constexpr int kTries = 3;
    const int missing = cell->GetWidth() - html->GetClientSize().x;
    if (missing <= 0 || ++m_tries > kTries || !WidenToPage(*m_frame, missing, m_keepClear)) m_fitted = shown;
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
  wxRect m_keepClear;
  int m_tries = 0;
};

// The viewer leads a window group of its own on the X server too. In the program's group, a
// window manager takes the viewer for a parent of every dialog that has no parent window shown
// (one opened before the main window): raising one such dialog, it raises the viewer with all of
// them in its own order, so that the dialog that opened a nested one could cover it.
void LeadOwnGroup(GtkWidget* widget, gpointer) {
  GdkWindow* window = gtk_widget_get_window(widget);
  if (window) gdk_window_set_group(window, window);
}

// The viewer's window in a window group of its own: a modal dialog holds the input only within
// its group, so both the dialog and the viewer take the mouse and the keys.
void KeepOutOfModalGrabs(wxTopLevelWindow* viewer) {
  GtkWindow* window = GTK_WINDOW(viewer->GetHandle());
  GtkWindowGroup* group = gtk_window_group_new();
  gtk_window_group_add_window(group, window);
  g_object_unref(group);  // the window keeps it
  if (gtk_widget_get_realized(GTK_WIDGET(window))) LeadOwnGroup(GTK_WIDGET(window), nullptr);
  g_signal_connect_after(window, "realize", G_CALLBACK(LeadOwnGroup), nullptr);
}

// The window the help was asked for from: the one with the keys, else the modal dialog shown last,
// else the program's main window.
wxTopLevelWindow* Asker(const wxWindow* viewer) {
  wxWindow* focus = wxWindow::FindFocus();
  auto* asker = dynamic_cast<wxTopLevelWindow*>(focus ? wxGetTopLevelParent(focus) : nullptr);
  if (asker && asker != viewer) return asker;
  asker = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->IsShown()) asker = d;
  if (asker) return asker;
  return dynamic_cast<wxTopLevelWindow*>(wxTheApp->GetTopWindow());
}

// The page takes the whole of a viewer that stands beside a dialog; the toolbar's panel button
// brings the contents back.
void HideContentsPanel(wxWindow* viewer) {
  for (wxWindow* child : viewer->GetChildren()) {
    if (auto* split = dynamic_cast<wxSplitterWindow*>(child); split && split->IsSplit())
      split->Unsplit(split->GetWindow1());
    else if (!child->IsTopLevel()) HideContentsPanel(child);
  }
}

// A viewer over the dialog that asked would hide the boxes the user is filling in: it goes beside
// the dialog, on the side with more room, narrowed to that room but not below a readable width.
// Returns the dialog's rectangle when the viewer stands beside it.
wxRect PlaceBeside(wxTopLevelWindow* viewer, wxTopLevelWindow* asker) {
  constexpr int kNarrowest = 320;
  if (!dynamic_cast<wxDialog*>(asker) || !asker->IsShown()) return wxRect();
  const wxRect a = asker->GetRect();
  wxRect v = viewer->GetRect();
  if (v.Intersects(a)) {
    const int display = wxDisplay::GetFromWindow(asker);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
    const int left = a.x - area.x, right = area.GetRight() - a.GetRight();
    v.width = std::min(v.width, std::max(std::max(left, right), kNarrowest));
    v.x = right >= left ? std::min(a.GetRight() + 1, area.GetRight() + 1 - v.width)
                        : std::max(area.x, a.x - v.width);
    v.y = std::max(area.y, std::min(a.y, area.GetBottom() + 1 - v.height));
    viewer->SetSize(v);
    HideContentsPanel(viewer);
  }
  return a;
}

// wxWidgets' viewer, asked for from a modal dialog, would hold the input in an event loop of its
// own until it is closed, so that the dialog took no key and no click meanwhile. This one shows
// the page and returns: the dialog stays as it was, the viewer beside it.
class HelpController : public wxHtmlHelpController {
public:
  HelpController() : wxHtmlHelpController(wxHF_DEFAULT_STYLE) {}
  // The page (the book's contents when empty), beside the dialog that asked.
  bool ShowPage(const wxString& page) {
    m_asker = Asker(GetFrame());
    CreateHelpWindow();
    wxHtmlHelpFrame* frame = GetFrame();
    if (frame && m_helpWindow) StandBeside(frame);
    m_asker = nullptr;
    if (!frame || !m_helpWindow) return false;
    if (m_fitter) m_fitter->Refit();
    const bool shown = page.empty() ? m_helpWindow->DisplayContents() : m_helpWindow->Display(page);
    if (shown && m_fitter) m_fitter->Fit();
    if (!m_wanted.IsEmpty()) g_timeout_add(150, KeepBesideOnceShown, this);
    // The viewer raised itself to show the page; the dialog the user is filling in keeps the keys.
    FrontToNewestModal();
    return shown;
  }

protected:
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    LayOutBeforeShow(frame);
    KeepOutOfModalGrabs(frame);
    StandAmongModalWindows(frame);
    m_fitter = std::make_shared<PageFitter>(frame);
    StandBeside(frame);  // before its first show, so that the window manager places it there
    // Escape closes the viewer, as it closes the program's dialogs.
    frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& e) {
      if (e.GetKeyCode() == WXK_ESCAPE && !e.HasAnyModifiers()) frame->Close();
      else e.Skip();
    });
    frame->Bind(wxEVT_IDLE, [fitter = m_fitter](wxIdleEvent& e) { fitter->OnIdle(e); });
    return frame;
  }

private:
  // Beside the dialog that asked. Among the program's windows the viewer stands by their one rule
  // (WindowStack.h): the modal dialog keeps the keys, and a click brings either in front.
  void StandBeside(wxHtmlHelpFrame* frame) {
    const wxRect beside = PlaceBeside(frame, m_asker);
    if (m_fitter) m_fitter->KeepClear(beside);
    m_wanted = beside.IsEmpty() ? wxRect() : frame->GetRect();
    m_keepClear = beside;
  }
  // A window manager may place a new window by its own rule (over the top-left corner of the
  // screen, over a dialog without a title bar) whatever place it was given: once shown where it
  // covers the dialog, as the X server has it, the viewer is moved beside it again.
  static gboolean KeepBesideOnceShown(gpointer self) {
    auto* c = static_cast<HelpController*>(self);
    wxHtmlHelpFrame* frame = c->GetFrame();
    GdkWindow* gdk = frame && frame->IsShown() ? gtk_widget_get_window(frame->GetHandle()) : nullptr;
    if (!gdk || c->m_wanted.IsEmpty()) return G_SOURCE_REMOVE;
    GdkRectangle shown;
    gdk_window_get_frame_extents(gdk, &shown);
    if (wxRect(shown.x, shown.y, shown.width, shown.height).Intersects(c->m_keepClear)) frame->SetSize(c->m_wanted);
    c->m_wanted = wxRect();
    return G_SOURCE_REMOVE;
  }

  std::shared_ptr<PageFitter> m_fitter;
  wxTopLevelWindow* m_asker = nullptr;  // during a request
  wxRect m_wanted, m_keepClear;         // where the viewer was put, beside the dialog kept clear
};

// One viewer per book, kept for the life of the program as the help window is.
HelpController* ControllerFor(const CString& book) {
  static std::map<std::string, std::unique_ptr<HelpController>> controllers;
  auto& c = controllers[book.str()];
  if (!c) {
    UseViewersOwnPageTypes();
    c = std::make_unique<HelpController>();
    if (!c->AddBook(wxString::FromUTF8(platform::NativePath(book).c_str()))) {
      c.reset();
      controllers.erase(book.str());
      return nullptr;
    }
  }
  return c.get();
}

}  // namespace

BOOL ShowHelp(const CString& folder, const CString& file, const CString& page) {
  if (!wxTheApp) return FALSE;
  const CString book = FindHelpBook(folder, file);
  if (book.IsEmpty()) return FALSE;
  HelpController* help = ControllerFor(book);
  if (!help) return FALSE;
  wxLogNull quiet;  // a missing page is no message
  return help->ShowPage(page.IsEmpty() ? wxString() : ToWx(page));
}

BOOL ShowHelp(const CString& file, const CString& page) {
  return ShowHelp(platform::ProgramFolder(), file, page);
}

BOOL HandleHelpRequest(const HELPINFO* info, const char* helpPath) {
  if (info && info->iContextType != HELPINFO_WINDOW) return TRUE;
  const HelpTarget t = SplitHelpPath(helpPath);
  return ShowHelp(t.file, t.page);
}

}  // namespace gui
