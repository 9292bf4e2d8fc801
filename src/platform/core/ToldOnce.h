#pragma once
// A damaged or oversized data file is read again by every dialog that lists its contents; its
// damage is told once, not at each reading, until the file changes.
#include "CString.h"

namespace platform {

// Shows text (an exclamation box) unless it was shown already for the file at path as it is now
// (same size and time of change); true when it was shown.
bool TellOncePerFile(const CString& path, const CString& text);
// Forgets what was told (for tests that read one file in several cases).
void ForgetToldFiles();

}  // namespace platform
