// Compiled into every test program built with windows: the help program a test starts is the
// test program's own (its lock and socket in a runtime folder of the test program's), so that test
// programs running side by side on one display never hand their pages to one another's viewer.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
  // A viewer the test program left open ends with it: its lock file holds its process id.
  ~OwnRuntimeFolder() {
    if (folder.empty()) return;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
      if (entry.path().extension() == ".socket") continue;
      std::ifstream lock(entry.path());
      pid_t pid = 0;
      if (lock >> pid && pid > 0 && pid != getpid()) kill(pid, SIGTERM);
    }
    std::filesystem::remove_all(folder, ignored);
  }
};

const OwnRuntimeFolder kOwnRuntimeFolder;

}  // namespace
