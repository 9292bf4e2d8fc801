#pragma once
// The text editor port of the programs with windows: the desktop's editor started without waiting
// for it, and its failure told to the user once it is known.
#include "Ports.h"

namespace gui {

// The desktop's default text editor (gio launch of its entry). An editor that cannot start after
// all (gio ends with a failure, as for an editor that needs a terminal the desktop lacks) is told
// in a message naming the file, shown from the event loop: the window goes on meanwhile.
ITextEditorPort& DesktopTextEditor();

// The message telling that no editor could be started for file (a new text when file is empty).
CString EditorNotStartedMessage(const CString& file);

}  // namespace gui
