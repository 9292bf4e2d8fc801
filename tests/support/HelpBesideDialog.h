#pragma once
// For window tests under a window manager: F1 pressed in a modal dialog, then, with the help
// program's viewer on the screen, a click into one of the dialog's boxes and some typing there, all
// through the X server, as a user who reads the help while filling the dialog in.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "HelpViewerPage.h"
#include "ProgramSteps.h"
#include "ShownWindows.h"
#include "WindowManager.h"
#include "WindowSteps.h"
#include "WindowSystem.h"

namespace help_beside_dialog {

struct Seen {
  bool viewerShown = false;
  bool aboveMain = false;    // the viewer in front of the program's main window
  bool boxClear = false;     // and not over the place clicked in the box
  bool stillShown = false;   // after the click and the typing
  bool aboveOpener = false;  // the dialog still in front of the dialog that opened it
  wxString before, typed;    // what the box holds before and after the typing
  wxString page;             // the page the viewer shows
};

// The viewer's X window once it shows a page; 0 when none came up.
inline unsigned long WaitForViewer() {
  const ShownPage shown = help_viewer::WaitForPage();
  unsigned long viewer = 0;
  for (int i = 0; i < 100 && !shown.file.empty() && !(viewer = HelpViewerOnServer()); ++i) gui::WaitForWindows(50);
  gui::WaitForWindows(300);  // the viewer settles beside the dialog
  return viewer;
}

// From inside a step on the open dialog: the focus into box, F1, then the click into box and the
// typing of text while the viewer is up; the viewer is closed at the end.
// A picture of the screen then is kept as screenshots/<program>/<picture>.png. With opener (the
// dialog that opened the one box is in), whether the box's dialog stays in front of it.
inline Seen F1ThenType(wxWindow* box, const char* text, wxWindow* mainWindow, const char* program,
                       const char* picture, wxWindow* opener = nullptr) {
  Seen seen;
  window_steps::FocusWindow(box);
  window_steps::RealKey(WXK_F1);
  const unsigned long viewer = WaitForViewer();
  seen.viewerShown = viewer != 0;
  seen.page = help_viewer::Ask().file;
  if (!viewer) return seen;
  auto* edit = dynamic_cast<wxTextCtrl*>(box);
  if (edit) seen.before = edit->GetValue();
  const wxPoint at(8, box->GetClientSize().y / 2);
  window_steps::RealClick(box, at);
  window_steps::RealKey(WXK_END);
  window_steps::RealType(text);
  if (edit) seen.typed = edit->GetValue();
  seen.aboveMain = shown_windows::Settled([&] { return StandsAbove(viewer, mainWindow); });
  if (opener) {
    gui::WaitForWindows(300);
    seen.aboveOpener = StandsAbove(wxGetTopLevelParent(box), opener);
  }
  const ServerRect v = OnServer(viewer);
  const wxPoint clicked = box->ClientToScreen(at);
  seen.boxClear = !wxRect(v.x, v.y, v.width, v.height).Contains(clicked);
  seen.stillShown = HelpViewerOnServer() == viewer;
  program_steps::Screenshot(mainWindow, program, picture);
  help_viewer::Close();
  return seen;
}

}  // namespace help_beside_dialog
