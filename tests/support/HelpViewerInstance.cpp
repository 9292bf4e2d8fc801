// Compiled into every test program built with windows: the help program a test starts is the
// test program's own (its lock and socket in a runtime folder of the test program's), so that test
// programs running side by side on one display never hand their pages to one another's viewer.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

struct OwnRuntimeFolder {
  std::string folder;
  OwnRuntimeFolder() {
    char name[] = "/tmp/help-viewer-XXXXXX";
    if (!mkdtemp(name)) return;
    folder = name;
    setenv("XDG_RUNTIME_DIR", name, 1);
  }
  ~OwnRuntimeFolder() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }
};

const OwnRuntimeFolder kOwnRuntimeFolder;

}  // namespace
