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

// Asked for from a modal dialog, wxWidgets' viewer holds the input in an event loop of its own
// until it is closed, and uses its window again when that loop ends: closed there, the window is
// hidden instead of destroyed under that loop, and the next request shows it again.
class HelpController : public wxHtmlHelpController {
public:
  HelpController() : wxHtmlHelpController(wxHF_DEFAULT_STYLE) {}
  void ShowHiddenViewer() {
    if (wxHtmlHelpFrame* frame = GetFrame(); frame && !frame->IsShown()) frame->Show();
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
    return frame;
  }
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

// The viewer opens as wide as the page laid out needs (a table is not cut at the right edge),
// within the screen.
void WidenToPage(wxHtmlHelpController& help) {
  wxHtmlHelpFrame* frame = help.GetFrame();
  if (!frame || !frame->GetHelpWindow()) return;
  wxHtmlWindow* html = frame->GetHelpWindow()->GetHtmlWindow();
  const wxHtmlContainerCell* cell = html ? html->GetInternalRepresentation() : nullptr;
  if (!cell) return;
  const int missing = cell->GetWidth() - html->GetClientSize().x;
  if (missing <= 0) return;
  const int display = wxDisplay::GetFromWindow(frame);
  const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
  const wxSize size = frame->GetSize();
  frame->SetSize(std::min(size.x + missing, area.width), size.y);
  if (frame->GetRect().GetRight() > area.GetRight()) frame->Move(std::max(area.x, area.GetRight() - frame->GetSize().x), frame->GetPosition().y);
}

}  // namespace

BOOL ShowHelp(const CString& folder, const CString& file, const CString& page) {
  if (!wxTheApp) return FALSE;
  const CString book = FindHelpBook(folder, file);
  if (book.IsEmpty()) return FALSE;
  HelpController* help = ControllerFor(book);
  if (!help) return FALSE;
  help->ShowHiddenViewer();
  wxLogNull quiet;  // a missing page is no message
  const bool shown = page.IsEmpty() ? help->DisplayContents() : help->Display(ToWx(page));
  if (shown) WidenToPage(*help);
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
