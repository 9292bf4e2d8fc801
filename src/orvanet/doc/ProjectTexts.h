#pragma once
// The longest text a project holds: the project set-up's project name and author, and each grid
// cell of the room list and of the wall and window dialogs. The boxes that take these texts stop
// there and the project reader refuses a file holding a longer one, so that a project the program
// wrote always opens, and no text longer than a user could type reaches a window or a page.
#include "CString.h"

namespace projecttext {

// In bytes of the Japanese code page (a full-width character takes two).
constexpr int kMaxBytes = 255;

// The message for a typed text longer than kMaxBytes; what names the box or cell.
inline CString TooLongMessage(const char* what)
{
    CString text;
    text.Format("%sに入力できるのは %d バイト（全角で %d 文字）までです。", what, kMaxBytes, kMaxBytes / 2);
    return text;
}

}  // namespace projecttext
