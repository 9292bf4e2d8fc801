#include "HelpRequest.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace gui {

std::vector<CString> HelpRequestArgs(const HelpRequest& request) {
  const ScreenRect& r = request.asker;
  std::vector<CString> args{request.book, request.page};
  for (int v : {r.x, r.y, r.width, r.height}) args.emplace_back(std::to_string(v).c_str());
  args.emplace_back(std::to_string(request.window).c_str());
  return args;
}

namespace {

// The display's name as a part of a file name (":1.0" → "1.0").
std::string DisplayPart() {
  const char* display = std::getenv("DISPLAY");
  std::string part;
  for (const char* c = display ? display : ""; *c; ++c)
    part += (std::isalnum(static_cast<unsigned char>(*c)) || *c == '.') ? *c : '_';
  return part.empty() ? std::string("none") : part;
}

}  // namespace

std::string HelpViewerFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime == '/') return runtime;
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp == '/' ? tmp : "/tmp";
}

std::string HelpViewerName() {
  return std::string(kHelpProgram) + "-" + std::to_string(getuid()) + "-" + DisplayPart();
}

std::string HelpViewerSocket() { return HelpViewerFolder() + "/" + HelpViewerName() + ".socket"; }

}  // namespace gui
