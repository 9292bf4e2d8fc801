#pragma once
// Texts the user typed (room, project and author names) have no length a window or page can
// promise to hold: each is cut to the room its place leaves, with an ellipsis at the cut, never
// inside a character.
#include <functional>

#include "CString.h"

namespace platform {

// text as it is when measure gives it at most width; otherwise its longest beginning (whole
// characters) followed by "…" that measure gives at most width ("…" alone when none does).
// measure must grow with the text, as a text extent does.
CString FitText(const CString& text, int width, const std::function<int(const CString&)>& measure);

}  // namespace platform
