// Settings in the XDG config folder under the vendor, and the recent-file list.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Folders.h"
#include "GuiApp.h"
#include "ScriptedPorts.h"

namespace {

class ConfigHome {
public:
  explicit ConfigHome(const CString& folder) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    m_old = old ? old : "";
    m_had = old != nullptr;
    setenv("XDG_CONFIG_HOME", platform::NativePath(folder).c_str(), 1);
  }
  ~ConfigHome() {
    if (m_had) setenv("XDG_CONFIG_HOME", m_old.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
  }

private:
  std::string m_old;
  bool m_had;
};

TEST(Profile, ValuesSurviveInTheVendorsFolder) {
  TempFolder folder;
  ConfigHome home(folder.Path());
  {
    CWinApp app("Orvanet");
    app.SetRegistryKey("Vostrel Lab");
    app.WriteProfileInt("Settings", "Unit", 1);
    app.WriteProfileString("Settings", "Folder", "/データ/計算");
  }
  EXPECT_TRUE(platform::FileExists(folder.Path() + "/Vostrel Lab/Orvanet.conf"));
  CWinApp again("Orvanet");
  again.SetRegistryKey("Vostrel Lab");
  EXPECT_EQ(again.GetProfileInt("Settings", "Unit", 0), 1u);
  EXPECT_EQ(again.GetProfileString("Settings", "Folder"), "/データ/計算");
  EXPECT_EQ(again.GetProfileInt("Settings", "Missing", 7), 7u);
}

// A program that is killed keeps what it wrote: another reader sees it while the writer lives.
TEST(Profile, AWrittenValueIsOnDiskAtOnce) {
  TempFolder folder;
  ConfigHome home(folder.Path());
  CWinApp app("Metgather");
  app.SetRegistryKey("Vostrel Lab");
  app.WriteProfileInt("Settings", "ApplicationLook", 216);
  app.WriteProfileString("UserToolbars", "59432.Name", "観測");
  CWinApp reader("Metgather");
  reader.SetRegistryKey("Vostrel Lab");
  EXPECT_EQ(reader.GetProfileInt("Settings", "ApplicationLook", 0), 216u);
  EXPECT_EQ(reader.GetProfileString("UserToolbars", "59432.Name"), "観測");
  app.WriteProfileString("UserToolbars", "59432.Name", nullptr);
  CWinApp later("Metgather");
  later.SetRegistryKey("Vostrel Lab");
  EXPECT_EQ(later.GetProfileString("UserToolbars", "59432.Name", "none"), "none");
}

TEST(Profile, RecentFilesKeepTheFourNewest) {
  TempFolder folder;
  ConfigHome home(folder.Path());
  {
    CWinApp app("Orvanet");
    app.LoadStdProfileSettings(4);
    for (const char* f : {"/p/a.air", "/p/b.air", "/p/c.air", "/p/d.air", "/p/事務所.air", "/p/b.air"})
      app.AddToRecentFileList(f);
  }
  CWinApp again("Orvanet");
  again.LoadStdProfileSettings(4);
  ASSERT_EQ(again.GetRecentFileCount(), 4);
  EXPECT_EQ(again.GetRecentFile(0), "/p/b.air");
  EXPECT_EQ(again.GetRecentFile(1), "/p/事務所.air");
  EXPECT_EQ(again.GetRecentFile(2), "/p/d.air");
  EXPECT_EQ(again.GetRecentFile(3), "/p/c.air");
}

// A name is the file system's bytes, text or not; the list gives back those very bytes.
TEST(Profile, RecentFilesKeepTheNamesOwnBytes) {
  TempFolder folder;
  ConfigHome home(folder.Path());
  const char* const names[] = {"/p/bad\xff\xfe.air", "/p/\xe8\xa8\x88\xe7\x94\xbb.air", "/p/caf\xc3\xa9.air",
                               "/p/\xee\x84\xba.air", "/p/100%25 \x81.air"};
  std::vector<CString> paths;
  for (const char* n : names) paths.push_back(platform::FromNativePath(n));
  {
    CWinApp app("Orvanet");
    app.LoadStdProfileSettings(5);
    for (const CString& p : paths) app.AddToRecentFileList(p);
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(app.GetRecentFile(static_cast<int>(i)), paths[paths.size() - 1 - i]);
  }
  CWinApp again("Orvanet");
  again.LoadStdProfileSettings(5);
  ASSERT_EQ(again.GetRecentFileCount(), 5);
  for (size_t i = 0; i < paths.size(); ++i)
    EXPECT_EQ(platform::NativePath(again.GetRecentFile(static_cast<int>(i))), names[paths.size() - 1 - i]);
}

// A value is a file path or a server as the user gave it, never a template of the environment.
CString Entry(int i) {
  CString s;
  s.Format("V%d", i);
  return s;
}

TEST(Profile, ValuesWithDollarSignsReadBackAsWritten) {
  TempFolder folder;
  ConfigHome home(folder.Path());
  setenv("PROFILE_TEST_X", "elsewhere", 1);
  const char* values[] = {"/a/$HOME/plan.air", "/a/${PROFILE_TEST_X}/plan.air", "$PROFILE_TEST_X", "%HOME%\\x",
                          "/a/\\$HOME/b"};
  {
    CWinApp app("Orvanet");
    app.SetRegistryKey("Vostrel Lab");
    app.LoadStdProfileSettings(4);
    for (int i = 0; i < 5; ++i) app.WriteProfileString("Settings", Entry(i), values[i]);
    app.AddToRecentFileList(values[0]);
  }
  CWinApp again("Orvanet");
  again.SetRegistryKey("Vostrel Lab");
  again.LoadStdProfileSettings(4);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(again.GetProfileString("Settings", Entry(i)), values[i]) << values[i];
  ASSERT_EQ(again.GetRecentFileCount(), 1);
  EXPECT_EQ(again.GetRecentFile(0), values[0]);
  unsetenv("PROFILE_TEST_X");
}

}  // namespace

namespace {

void WriteSettings(const CString& folder, const std::string& bytes) {
  platform::CreateFolders(folder + "/Vostrel Lab");
  FILE* f = std::fopen(platform::NativePath(folder + "/Vostrel Lab/Orvanet.conf").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A damaged settings file is read as far as it is sound; what follows the damage takes its
// defaults. Any wxWidgets check that fails on the way fails the test.
TEST(Profile, ADamagedFileIsReadUpToTheDamage) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string sound = "[Settings]\nUnit=1\n";
  std::string random;
  for (int i = 0; i < 4096; ++i) random += static_cast<char>((i * 7919 + 13) % 256);
  const Case cases[] = {
      {"a line without a name", sound + "=x\nFolder=/a\n"},
      {"random bytes", sound + random + "\n[Settings]\nFolder=/a\n"},
      {"a group never closed", sound + "[Settings\nFolder=/a\n"},
      {"a name with a slash group", sound + "[/]\nFolder=/a\n"},
      {"a NUL byte", sound + std::string("Fol\0der=/a\n", 11)},
      {"bytes that are not UTF-8", sound + "Folder=/\xff\xfe\n"},
      {"a group named twice", sound + "[Other]\n[settings]\nFolder=/a\n"},
      {"an entry named twice", sound + "unit=2\nFolder=/a\n"},
      {"a quote inside a quoted value", sound + "Name=\"a\"b\"\nFolder=/a\n"},
      {"a blank after a closing quote", sound + "Name=\"a\" \nFolder=/a\n"},
      {"an entry made immutable, then named again", sound + "!Name=a\nname=b\nFolder=/a\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    ConfigHome home(folder.Path());
    WriteSettings(folder.Path(), c.bytes);
    CWinApp app("Orvanet");
    app.SetRegistryKey("Vostrel Lab");
    EXPECT_EQ(app.GetProfileInt("Settings", "Unit", 0), 1u);
    EXPECT_EQ(app.GetProfileString("Settings", "Folder", "none"), "none");
    app.LoadStdProfileSettings(4);
    EXPECT_EQ(app.GetRecentFileCount(), 0);
  }
}

std::string SettingsBytes(const CString& folder) {
  FILE* f = std::fopen(platform::NativePath(folder + "/Vostrel Lab/Orvanet.conf").c_str(), "rb");
  std::string bytes;
  if (!f) return bytes;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
  std::fclose(f);
  return bytes;
}

// Byte-order marks that an editor left at the file's start, also after empty lines (which the
// store drops when it writes the file): each start reads the same settings and writes the same file.
TEST(Profile, AByteOrderMarkReadsTheSameAtEveryStart) {
  const char kMark[] = "\xEF\xBB\xBF";
  const std::string cases[] = {
      std::string(kMark) + "[Settings]\nFolder=/a\n",
      "\n" + std::string(kMark) + "[Settings]\nFolder=/a\n",
      "\r\n\n" + std::string(kMark) + kMark + "[Settings]\nFolder=/a\n",
      "\n" + std::string(kMark) + "Top=1\n[Settings]\nFolder=/a\n",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(Printable(bytes.c_str()));
    TempFolder folder;
    ConfigHome home(folder.Path());
    WriteSettings(folder.Path(), bytes);
    std::string written[3];
    for (std::string& file : written) {
      CWinApp app("Orvanet");
      app.SetRegistryKey("Vostrel Lab");
      EXPECT_EQ(app.GetProfileString("Settings", "Folder", "none"), "/a");
      app.WriteProfileInt("Settings", "Unit", 1);
      file = SettingsBytes(folder.Path());
    }
    EXPECT_EQ(written[0], written[1]);
    EXPECT_EQ(written[1], written[2]);
    EXPECT_EQ(written[2].find(kMark), std::string::npos);
  }
}


// A pipe or a device in the settings file's place is no settings file: nothing is read from it
// and the program does not wait for it.
TEST(Profile, APipeInTheFilesPlaceGivesTheDefaults) {
  TempFolder folder;
  ConfigHome home(folder.Path());
  platform::CreateFolders(folder.Path() + "/Vostrel Lab");
  ASSERT_EQ(mkfifo(platform::NativePath(folder.Path() + "/Vostrel Lab/Orvanet.conf").c_str(), 0600), 0);
  CWinApp app("Orvanet");
  app.SetRegistryKey("Vostrel Lab");
  EXPECT_EQ(app.GetProfileInt("Settings", "Unit", 5), 5u);
}

}  // namespace
