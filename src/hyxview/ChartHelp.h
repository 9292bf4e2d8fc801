#pragma once
// The chart library's help: pages of the book "Hyxview.chm" beside the host program.
#include "CString.h"
#include "WinTypes.h"

// The help path of page, "Hyxview.chm::/page".
CString ChartHelpPath(const char* page);
// Hands a dialog's help request for page to the help viewer: TRUE when a viewer came up or the
// request came from a menu.
BOOL ShowChartHelp(const HELPINFO* info, const char* page);
