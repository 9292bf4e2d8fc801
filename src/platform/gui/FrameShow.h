#pragma once
// Showing a program's frame for the first time.
class wxTopLevelWindow;

namespace gui {

// Shows frame at the size of its inside (the size it was given, less its bars). Given only its
// overall size, wxWidgets holds back a first show under a window manager until the manager has
// told it the size of the frame's border and title, and GTK then lays out the menu bar and
// toolbar in the 2x1-pixel allocation the window has until then.
void ShowFrame(wxTopLevelWindow* frame);

}  // namespace gui
