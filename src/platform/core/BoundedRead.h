#pragma once
// Reading a small file that may come from anywhere: only a regular file (or a link to one) is read,
// never waiting on a pipe or a device, and never more than a bound.
#include <string>

#include "CFile.h"
#include "CString.h"

namespace platform {

// At most limit bytes from the start of path; "" when it is missing, unreadable or not a regular file.
std::string ReadRegularFile(const CString& path, size_t limit);

// The bytes of an open file from its position to its end; false when there are more than limit (the
// bytes are then incomplete), so that a file larger than any of its kind is refused, not read.
bool ReadFileUpTo(CFile& file, long long limit, std::string& bytes);

}  // namespace platform
