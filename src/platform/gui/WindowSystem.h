#pragma once
// Starts wxWidgets without running its main loop, for programs that drive windows themselves
// (test programs). Without a display nothing is started. A failed wxWidgets check is left to the
// handler the program installed (the test programs fail the running test).
#include "CString.h"

namespace gui {

// True when a display is there and wxWidgets is (now) running; installs the real ports.
bool EnsureWindowSystem();
// True once the X server named by DISPLAY takes the toolkit's connection, trying again for a few
// seconds: a server that many test programs connect to at once may turn one away for a moment.
bool DisplayAnswers();
// Lets pending window events and deferred calls run.
void ProcessPendingEvents();
// Keeps processing events for about the given time (windows being painted).
void WaitForWindows(int milliseconds);
// Saves what the screen shows of a window (by its screen rectangle) as a PNG file.
bool SaveWindowImage(void* wxWindowPtr, const CString& path);

}  // namespace gui
