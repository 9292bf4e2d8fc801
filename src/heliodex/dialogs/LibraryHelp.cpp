#include "LibraryHelp.h"

namespace heliodex {

namespace {
const char kHelpFile[] = "Heliodex.chm";
}  // namespace

HelpRequest ShowLibraryHelp(const char* topic) {
  HelpRequest request;
  request.file = kHelpFile;
  request.topic = topic ? topic : "";
  return request;
}

}  // namespace heliodex
