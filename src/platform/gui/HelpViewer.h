#pragma once
// Help pages for the programs and the libraries' dialogs: a help path such as
// "Hyxview.chm::/SHFボタン.htm" names a help book and a page; the book is looked for beside the
// running program (the program, not the library) and shown by the tool set's help program, a
// process of its own that every program shares. A missing book or help program shows nothing and
// no message.
#include "CString.h"
#include "WinTypes.h"

namespace gui {

struct HelpTarget {
  CString file;   // "Hyxview.chm"
  CString page;   // "SHFボタン.htm", empty for the book's default page
};

// Splits "file::/page" (or "file" alone).
HelpTarget SplitHelpPath(const CString& helpPath);
// The help book that stands for file in folder: <stem>.htb, <stem>.zip, then help/<stem>.htb,
// help/<stem>.zip and help/<stem>/<stem>.hhp; empty when there is none.
CString FindHelpBook(const CString& folder, const CString& file);
// Hands page of the book for file in folder (default: beside the running program) to the help
// program, with where the asking window stands; TRUE when the help program was started.
BOOL ShowHelp(const CString& file, const CString& page);
BOOL ShowHelp(const CString& folder, const CString& file, const CString& page);
// A dialog's help request: from a menu it succeeds without showing anything; from a window it
// shows helpPath and reports whether the help program was started.
BOOL HandleHelpRequest(const HELPINFO* info, const char* helpPath);

}  // namespace gui
