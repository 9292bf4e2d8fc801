#include "LibraryHelp.h"

#include "HelpViewer.h"

namespace heliodex {

namespace {
const char kHelpFile[] = "Heliodex.chm";
}  // namespace

CString LibraryHelpPath(const char* topic) {
  CString path = kHelpFile;
  if (topic && *topic) path += CString("::/") + topic;
  return path;
}

HelpRequest ShowLibraryHelp(const char* topic, const HELPINFO* info) {
  HelpRequest request;
  request.file = kHelpFile;
  request.topic = topic ? topic : "";
  request.shown = gui::HandleHelpRequest(info, LibraryHelpPath(topic));
  return request;
}

}  // namespace heliodex
