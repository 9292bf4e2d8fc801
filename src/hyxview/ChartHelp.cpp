#include "ChartHelp.h"

#include "HelpViewer.h"

CString ChartHelpPath(const char* page) { return CString("Hyxview.chm::/") + page; }

BOOL ShowChartHelp(const HELPINFO* info, const char* page) {
  return gui::HandleHelpRequest(info, ChartHelpPath(page));
}
