#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "CFile.h"
#include "DataFolder.h"
#include "Folders.h"
#include "ReplacingSave.h"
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

// Only the XDG variables are taken away.
class NoXdg {
public:
  NoXdg() {
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
      const char* v = std::getenv(name);
      m_saved.push_back({name, v ? v : "", v != nullptr});
      unsetenv(name);
    }
  }
  ~NoXdg() {
    for (const auto& s : m_saved)
      if (s.had) setenv(s.name.c_str(), s.value.c_str(), 1);
  }

private:
  struct Saved {
    std::string name, value;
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

// A file made from a document is proposed beside it; a document without a folder of its own
// sends it to the documents folder, never to the current folder.
TEST(Folders, UserFilesGoBesideTheDocumentOrIntoTheDocumentsFolder) {
  TempFolder folder;
  ScopedEnv home("HOME", folder.Path());
  ScopedEnv config("XDG_CONFIG_HOME", folder.Path());
  const CString documents = folder.Path() + "/Documents";
  const struct {
    const char* document;
    CString expected;
  } cases[] = {
      {"/projects/設計/office.air", "/projects/設計"},
      {"/office.air", "/"},
      {"", documents},
      {"office.air", documents},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::UserFileFolder(c.document), c.expected) << c.document;
  EXPECT_TRUE(platform::FolderExists(documents)) << "the documents folder was not made";
}

// Names as the system gives them (UTF-8 or any bytes) come back exactly, and two names never meet.
TEST(Folders, EveryNameTheSystemGivesComesBackAsItWas) {
  const std::string names[] = {
      "caf\xc3\xa9.air",             // é: no CP932 form
      "plan\xe3\x80\x9c" "A.air",      // U+301C, which CP932 reads back as U+FF5E
      "plan\xef\xbd\x9e" "A.air",      // U+FF5E itself
      "\xe8\xa8\x88\xe7\x94\xbb.air",  // 計画: CP932 as it is
      "jos\xc3\xa9",
      "bad\xff\xfe.air",               // not UTF-8 at all
      "pua\xee\x80\xbf.air",           // U+E03F, a user-defined character
      "caf?.air",
  };
  std::vector<CString> held;
  for (const std::string& name : names) {
    const CString path = platform::FromNativePath("/home/" + name);
    EXPECT_EQ(platform::NativePath(path), "/home/" + name);
    for (const CString& other : held) EXPECT_NE(path, other) << name;
    held.push_back(path);
  }
  // CP932 text is held as before.
  EXPECT_EQ(platform::FromNativePath("\xe8\xa8\x88\xe7\x94\xbb.air"), "計画.air");
  EXPECT_EQ(platform::FromNativePath("plan\xef\xbd\x9e" "A.air"), "plan～A.air");
}

TEST(Folders, FilesWhoseNamesCp932CannotHoldOpenAndSaveThemselves) {
  TempFolder folder;
  const std::string native = platform::NativePath(folder.Path());
  const struct {
    std::string name, lookalike;
  } cases[] = {{"caf\xc3\xa9.air", "caf?.air"}, {"plan\xe3\x80\x9c" "A.air", "plan\xef\xbd\x9e" "A.air"}};
  for (const auto& c : cases) {
    WriteFileBytes(platform::FromNativePath(native + "/" + c.lookalike), "planted");
    std::ofstream(native + "/" + c.name, std::ios::binary) << "the user's";
    const CString path = platform::FromNativePath(native + "/" + c.name);
    EXPECT_EQ(FileBytes(path), "the user's") << c.name;
    platform::SaveReplacing(path, [](CFile& f) { f.Write("saved", 5); });
    std::ifstream in(native + "/" + c.name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "saved") << c.name;
    EXPECT_EQ(FileBytes(platform::FromNativePath(native + "/" + c.lookalike)), "planted") << c.name;
  }
}

TEST(Folders, AHomeFolderWithAnyNameIsUsedAsItIs) {
  TempFolder folder;
  const std::string home = platform::NativePath(folder.Path()) + "/jos\xc3\xa9";
  ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
  ScopedEnv env("HOME", platform::FromNativePath(home));
  NoXdg none;
  EXPECT_EQ(platform::NativePath(platform::DataFolder()), home + "/.local/share/Vostrel Lab/Orvanet");
  TempFolder shipped;
  WriteFileBytes(shipped.File("countrydata.cty"), "places");
  EXPECT_EQ(platform::InstallShippedData(platform::DataFolder(), shipped.Path()), 1);
  std::ifstream in(home + "/.local/share/Vostrel Lab/Orvanet/countrydata.cty", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "places");
  EXPECT_EQ(FolderListing(folder.Path()), "jos\xc3\xa9\n") << "no sibling folder";
}

}  // namespace
