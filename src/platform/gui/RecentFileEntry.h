#pragma once
// How a recent file's name is kept in the settings, whose values are text: a name that is valid
// UTF-8 as itself (readable and editable by hand), any other as a file URI with its bytes escaped,
// so that the list gives back the very bytes of the name.
#include "CString.h"

namespace gui {

CString RecentFileEntry(const CString& path);
// The path an entry stands for; a plain entry is taken as the name it shows.
CString RecentFileFromEntry(const CString& entry);

}  // namespace gui
