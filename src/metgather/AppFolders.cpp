#include "AppFolders.h"

#include "Folders.h"

namespace metgather {

CString DataFolder() {
  return platform::JoinPath(platform::JoinPath(platform::ApplicationDataFolder(), "Vostrel Lab"), "Orvanet");
}

}  // namespace metgather
