#pragma once
// Texts the user typed (room, project and author names) have no length a page can promise to
// hold: each is cut to the room its place on the page leaves, with an ellipsis at the cut.
#include "CDC.h"
#include "CString.h"

namespace report {

// text as it is when it takes at most width logical units in the context's current font;
// otherwise its longest beginning (whole characters) followed by "…" that does.
CString FitToWidth(CDC* dc, const CString& text, int width);

}  // namespace report
