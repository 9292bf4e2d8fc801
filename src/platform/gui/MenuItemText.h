#pragma once
// Texts from outside the program (a file's name) shown as menu items.
#include <wx/string.h>

namespace gui {

// What a menu item shows for text, as it is: '&' is no mnemonic, a tab or another control
// character neither an accelerator nor a line break (its visible symbol stands for it), and a
// text longer than maxChars loses its middle to "…", so that its start and end stay readable.
wxString MenuItemText(const wxString& text, size_t maxChars = 72);

}  // namespace gui
