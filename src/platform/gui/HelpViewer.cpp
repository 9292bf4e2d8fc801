#include "HelpViewer.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/window.h>

#include "AskingWindow.h"
#include "Folders.h"
#include "HelpRequest.h"
#include "Ports.h"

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

// The asking window's frame on the screen and its X window (none without windows).
void AddAsker(HelpRequest& request) {
  wxWindow* asker = AskingWindow();
  if (!asker || !asker->IsShown()) return;
  const wxRect r = asker->GetRect();
  request.asker = ScreenRect{r.x, r.y, r.width, r.height};
  GdkWindow* gdk = asker->GetHandle() ? gtk_widget_get_window(asker->GetHandle()) : nullptr;
  if (gdk && GDK_IS_X11_WINDOW(gdk)) request.window = GDK_WINDOW_XID(gdk);
}

}  // namespace

BOOL ShowHelp(const CString& folder, const CString& file, const CString& page) {
  if (!wxTheApp) return FALSE;  // without windows there is no window to show help beside
  const CString book = FindHelpBook(folder, file);
  const CString viewer = platform::JoinPath(platform::ProgramFolder(), kHelpProgram);
  if (book.IsEmpty() || !platform::FileExists(viewer)) return FALSE;
  HelpRequest request{book, page};
  AddAsker(request);
  return ports::ProgramStart().Start(viewer, HelpRequestArgs(request)) ? TRUE : FALSE;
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
