#pragma once
#include "CString.h"

namespace metgather {

// Puts the file `from` at `to`, replacing what is there, and removes `from`. The former file at
// `to` is replaced only once the new one is complete beside it, so a failed move keeps both
// files as they were. Nothing is moved when both name the same file. False on failure.
bool MoveReplacing(const CString& from, const CString& to);

}  // namespace metgather
