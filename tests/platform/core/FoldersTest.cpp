#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "Folders.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

namespace {

class NoHome {
public:
  NoHome() {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
      const char* v = std::getenv(name);
      m_saved.push_back({name, v ? v : "", v != nullptr});
      unsetenv(name);
    }
  }
  ~NoHome() {
    for (const auto& s : m_saved)
      if (s.had) setenv(s.name, s.value.c_str(), 1);
  }

private:
  struct Saved {
    const char* name;
    std::string value;
    bool had;
  };
  std::vector<Saved> m_saved;
};

// Without HOME the user's own folders, never shared ones such as /tmp or the current folder.
TEST(Folders, WithoutHomeTheUsersEntryGivesTheFolders) {
  const passwd* entry = getpwuid(getuid());
  if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/') GTEST_SKIP() << "the user has no home folder";
  const std::string home = entry->pw_dir;
  NoHome none;
  EXPECT_EQ(platform::NativePath(platform::HomeFolder()), home);
  EXPECT_EQ(platform::NativePath(platform::ApplicationDataFolder()), home + "/.local/share");
}

// A relative XDG folder would depend on the folder the program was started in: it is ignored.
TEST(Folders, ARelativeXdgFolderIsIgnored) {
  TempFolder folder;
  ScopedEnv home("HOME", folder.Path());
  ScopedEnv relativeData("XDG_DATA_HOME", "share");
  EXPECT_EQ(platform::ApplicationDataFolder(), folder.Path() + "/.local/share");
  ScopedEnv absoluteData("XDG_DATA_HOME", folder.Path() + "/data");
  EXPECT_EQ(platform::ApplicationDataFolder(), folder.Path() + "/data");
  ScopedEnv relativeConfig("XDG_CONFIG_HOME", ".");
  WriteFileBytes(folder.File("user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"/somewhere/else\"\n");
  EXPECT_EQ(platform::DocumentsFolder(), folder.Path() + "/Documents");
}

}  // namespace
