#pragma once
// The desktop's default text editor as a desktop entry, to start it without a file.
#include <vector>

#include "CString.h"

namespace platform {

// The path of the desktop entry of the default application for text/plain (what xdg-mime names,
// looked up in the applications folders of the XDG data folders); empty when there is none.
CString DefaultTextEditorEntry();

// The command that opens file in that editor, or the editor on a new, empty text when file is
// empty: gio launch of its entry, the file by its absolute path (a relative one is taken from the
// current folder), so that no name is read as an option. Empty when the desktop names no editor.
std::vector<CString> TextEditorCommand(const CString& file);

}  // namespace platform
