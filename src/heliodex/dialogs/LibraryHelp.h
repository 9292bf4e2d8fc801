#pragma once
// The library's help: the help book "Heliodex.chm" beside the host program, opened at a topic
// page or at its start.
#include "CString.h"
#include "WinTypes.h"

namespace heliodex {

struct HelpRequest {
  CString file;        // the help file's name
  CString topic;       // the page, empty for the start page
  BOOL shown = FALSE;  // a viewer came up (a request from a menu counts as handled)
};

// The help path of topic (null: the start page), "Heliodex.chm::/topic".
CString LibraryHelpPath(const char* topic);
// Hands a dialog's help request for topic to the help viewer; returns what was asked.
HelpRequest ShowLibraryHelp(const char* topic, const HELPINFO* info = nullptr);

}  // namespace heliodex
