#pragma once
// The library's help: the help file "Heliodex.chm" in the host program's folder, opened at a
// topic page or at its start.
#include "CString.h"

namespace heliodex {

struct HelpRequest {
  CString file;   // the help file's name
  CString topic;  // the page, empty for the start page
};

// Asks for the help file at topic (null: the start page); returns what was asked.
HelpRequest ShowLibraryHelp(const char* topic);

}  // namespace heliodex
