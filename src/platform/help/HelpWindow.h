#pragma once
// The help program's window: wxWidgets' HTML help viewer on one book at a time, placed beside the
// window that asked, as wide as its page needs.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <map>
#include <memory>

namespace help {

struct ShownPage {
  wxString file;   // the page's file name, empty when no page is shown
  wxString title;  // as the viewer read it from the page
  wxString text;   // the rendered text, without markup
  int content = 0;  // the width of the page laid out, pixels
  int visible = 0;  // the width of the viewer's page area, pixels
};

class HelpWindow {
public:
  HelpWindow();
  ~HelpWindow();
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  // Shows page of book (its default page when empty) beside asker (a screen rectangle; empty:
  // where the viewer stands, else centred), standing for the window manager as a window of
  // askerWindow's (an X window of any program; 0: none), so that it is never stacked under it.
  // False when the book cannot be read; the viewer, if shown, stays as it was.
  bool Show(const wxString& book, const wxString& page, const wxRect& asker, unsigned long askerWindow = 0);
  // What the viewer shows now, and where its frame stands.
  ShownPage Shown() const;
  wxRect Frame() const;
  // Closes the viewer's window (the program ends with it).
  void Close();

private:
  class Controller;
  Controller* Current() const;
  // One viewer per book, kept for the life of the program; one of them shown.
  std::map<wxString, std::unique_ptr<Controller>> m_controllers;
  wxString m_book;
};

}  // namespace help
