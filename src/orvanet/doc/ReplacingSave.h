#pragma once

#include <functional>

#include "CFile.h"
#include "CString.h"

namespace orvanet {

// Writes path through a temporary file in the same folder and puts it in place only once every
// byte is written, so a failed or interrupted save leaves the former file whole. write() fills the
// open file and may throw; the temporary file is then removed and the exception passed on.
void SaveReplacing(const CString& path, const std::function<void(CFile&)>& write);

// The temporary file that SaveReplacing uses for path (hidden, beside it).
CString ReplacingTempPath(const CString& path);

}  // namespace orvanet
