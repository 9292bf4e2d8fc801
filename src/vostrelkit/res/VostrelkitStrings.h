#pragma once
// Ids of the library's string table.
#include "CString.h"

// "Can not find a file (name.ext Files ), ..." with the name and the extension.
constexpr UINT IDS_FILE_NOT_FOUND = 5000;
