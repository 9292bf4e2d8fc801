#include "HelpViewer.h"

#include <wx/app.h>
#include <wx/html/helpctrl.h>
#include <wx/display.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/sysopt.h>

#include <algorithm>
#include <map>
#include <memory>

#include "Folders.h"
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

// The viewer made as wide as the page laid out needs (a table is not cut at the right edge),
// within the screen; a page wider than the screen is scrolled across. False when it cannot grow.
bool WidenToPage(wxHtmlHelpFrame& frame, int missing) {
  const int display = wxDisplay::GetFromWindow(&frame);
  const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
  const wxSize size = frame.GetSize();
  const int width = std::min(size.x + missing, area.width);
  if (width <= size.x) return false;
  frame.SetSize(width, size.y);
  if (frame.GetRect().GetRight() > area.GetRight())
    frame.Move(std::max(area.x, area.GetRight() - frame.GetSize().x), frame.GetPosition().y);
  return true;
}

// Fits the viewer to each page it comes up with, however the page was opened (a help request, a
// link, the contents, the history), once the page is laid out in the shown viewer. Asked for from
// a modal dialog the viewer runs its own event loop, so this happens while it is idle rather than
// after the request. A page is fitted once: a viewer the user narrows afterwards stays narrow.
class PageFitter {
public:
  explicit PageFitter(wxHtmlHelpFrame* frame) : m_frame(frame) {}
  // The next page shown is fitted even when it is the one fitted last.
  void Refit() { m_fitted = Key(); }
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
    if (missing <= 0 || ++m_tries > kTries || !WidenToPage(*m_frame, missing)) m_fitted = shown;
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
  int m_tries = 0;
};

// Asked for from a modal dialog, wxWidgets' viewer holds the input in an event loop of its own
// until it is closed, and uses its window again when that loop ends: closed there, the window is
// hidden instead of destroyed under that loop, and the next request shows it again.
class HelpController : public wxHtmlHelpController {
public:
  HelpController() : wxHtmlHelpController(wxHF_DEFAULT_STYLE) {}
  void ShowHiddenViewer() {
    if (wxHtmlHelpFrame* frame = GetFrame(); frame && !frame->IsShown()) frame->Show();
  }
  void FitNextPage() {
    if (m_fitter) m_fitter->Refit();
  }
  // A viewer that stays up once the request returns (not asked for from a modal dialog) is fitted
  // at once.
  void FitShownPage() {
    if (m_fitter) m_fitter->Fit();
  }

protected:
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    LayOutBeforeShow(frame);
    frame->Bind(wxEVT_CLOSE_WINDOW, [frame](wxCloseEvent& e) {
      if (!frame->IsGrabbed()) return e.Skip();
      frame->RemoveGrab();
      frame->Hide();
    });
    m_fitter = std::make_shared<PageFitter>(frame);
    frame->Bind(wxEVT_IDLE, [fitter = m_fitter](wxIdleEvent& e) { fitter->OnIdle(e); });
    return frame;
  }

private:
  std::shared_ptr<PageFitter> m_fitter;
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
  help->ShowHiddenViewer();
  help->FitNextPage();
  wxLogNull quiet;  // a missing page is no message
  const bool shown = page.IsEmpty() ? help->DisplayContents() : help->Display(ToWx(page));
  if (shown) help->FitShownPage();
  return shown;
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
