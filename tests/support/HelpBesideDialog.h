#pragma once
// For window tests under a window manager: F1 pressed in a modal dialog, then, with the help
// viewer on the screen, a click into one of the dialog's boxes and some typing there, all through
// the X server, as a user who reads the help while filling the dialog in.
#include <gtest/gtest.h>
#include <wx/html/helpfrm.h>
#include <wx/textctrl.h>

#include <functional>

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
};

// From inside a step on the open dialog: the focus into box, F1, then the click into box and the
// typing of text while the viewer is up; the viewer is closed at the end.
// A picture of the screen then is kept as screenshots/<program>/<picture>.png. With opener (the
// dialog that opened the one box is in), whether the box's dialog stays in front of it.
inline Seen F1ThenType(wxWindow* box, const char* text, wxWindow* mainWindow, const char* program,
                       const char* picture, wxWindow* opener = nullptr) {
  Seen seen;
  bool done = false;
  window_steps::FocusWindow(box);
  // Runs in whatever event loop turns once the viewer is up (a viewer that held the input would
  // keep the F1 below from returning until it is closed).
  program_steps::WhenShown::Run(shown_windows::ShownViewer, [&](wxWindow* viewer) {
    seen.viewerShown = true;
    auto* edit = dynamic_cast<wxTextCtrl*>(box);
    if (edit) seen.before = edit->GetValue();
    const wxPoint at(8, box->GetClientSize().y / 2);
    window_steps::RealClick(box, at);
    window_steps::RealKey(WXK_END);
    window_steps::RealType(text);
    if (edit) seen.typed = edit->GetValue();
    // The window manager restacks the windows a moment after the click.
    for (int i = 0; i < 10 && !seen.aboveMain; ++i) {
      gui::WaitForWindows(100);
      seen.aboveMain = StandsAbove(viewer, mainWindow);
    }
    if (opener) {
      gui::WaitForWindows(300);
      seen.aboveOpener = StandsAbove(wxGetTopLevelParent(box), opener);
    }
    seen.boxClear = !viewer->GetScreenRect().Contains(box->ClientToScreen(at));
    seen.stillShown = viewer->IsShown();
    program_steps::Screenshot(mainWindow, program, picture);
    viewer->Close();
    gui::WaitForWindows(150);
    done = true;
  });
  window_steps::RealKey(WXK_F1);
  for (int i = 0; i < 400 && !done; ++i) gui::WaitForWindows(25);
  return seen;
}

}  // namespace help_beside_dialog
