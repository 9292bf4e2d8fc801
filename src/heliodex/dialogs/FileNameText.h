#pragma once

#include "CString.h"

namespace heliodex {

// Whether a name can stand as a file name in its folder: not empty, not "." or "..", and without
// a folder separator, a control character or a character that other systems refuse in file
// names (\ / : * ? " < > |). Double-byte characters are skipped whole, so their trail bytes
// never count as such characters.
bool IsFileNameText(const CString& name);

}  // namespace heliodex
