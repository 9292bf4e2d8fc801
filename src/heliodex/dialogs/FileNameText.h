#pragma once

#include "CString.h"

namespace heliodex {

// Whether a name can stand as a file name in its folder: not empty, not "." or "..", and without
// a folder separator, a control character or a character that other systems refuse in file
// names (\ / : * ? " < > |). Double-byte characters are skipped whole, so their trail bytes
// never count as such characters.
bool IsFileNameText(const CString& name);

// The name with each character that IsFileNameText refuses replaced by '_' ("." and ".." become
// "_"; an empty name stays empty), for names that come from files rather than from the user.
CString ToFileNameText(const CString& name);

}  // namespace heliodex
