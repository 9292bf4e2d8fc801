#pragma once
// Where a window that stands outside the modal windows' hold (the help viewer, in a window group of
// its own so that a modal dialog leaves it usable) stands among the program's other windows:
// - the newest modal window (a message, a dialog opened from a dialog) is in front and has the keys;
// - a click on any of the program's windows brings that window in front: the aside window goes up
//   with the modal windows above the main window, but never stays above one the user clicked;
// - closing a modal window leaves the aside window where it is and gives the keys to the window
//   under it (the modal window opened before it, else the main window).
class wxTopLevelWindow;

namespace gui {

// Keeps aside among the program's windows by these rules for as long as it lives.
void StandAmongModalWindows(wxTopLevelWindow* aside);

// Brings the newest shown modal window in front with the keys once the pending events have run
// (after an aside window came up or was raised); nothing when no modal window is shown.
void FrontToNewestModal();

}  // namespace gui
