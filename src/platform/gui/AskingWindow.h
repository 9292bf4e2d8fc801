#pragma once
// The window a message, a file dialog or a help request comes from: the modal dialog shown last,
// else the window with the keys, else the program's main window. A message box is owned by it,
// so that the window manager keeps the message above the dialog it is about.
class wxWindow;

namespace gui {

wxWindow* AskingWindow();

}  // namespace gui
