#include "CommandLine.h"

#include <cstring>

#include "Folders.h"

namespace gui {

std::vector<CString> FilesOfCommandLine(int argc, const char* const* argv) {
  std::vector<CString> files;
  bool onlyFiles = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!onlyFiles && std::strcmp(arg, "--") == 0) {
      onlyFiles = true;
      continue;
    }
    if (!onlyFiles && arg[0] == '-') continue;
    // Taken relative to the folder the program was started in, before anything changes it.
    const CString file = platform::FromNativePath(arg);
    files.push_back(file.Left(1) == "/" || file.IsEmpty() ? file : platform::JoinPath(platform::GetCurrentFolder(), file));
  }
  return files;
}

}  // namespace gui
