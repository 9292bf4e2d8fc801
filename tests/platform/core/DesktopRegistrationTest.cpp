// The desktop entry, the file types and their icons written below the user's XDG data folder,
// and the desktop's databases refreshed when something changed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "DesktopRegistration.h"
#include "Folders.h"
#include "ScriptedPorts.h"

namespace {

std::string Read(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const CString& path, const std::string& text) {
  std::ofstream(platform::NativePath(path), std::ios::binary) << text;
}

platform::DesktopProgram MainProgram(const CString& folder) {
  Write(folder + "/app.svg", "<svg>app</svg>");
  Write(folder + "/type.svg", "<svg>type</svg>");
  platform::DesktopProgram p;
  p.id = "orvanet";
  p.name = "Orvanet";
  p.comment = "建物の冷房負荷計算";
  p.executable = folder + "/my programs/orvanet";
  p.icon = folder + "/app.svg";
  p.types.push_back({"application/x-orvanet-project", "*.air", "Orvanet プロジェクト", folder + "/type.svg"});
  return p;
}

TEST(DesktopRegistration, EntryTypeAndIconsAreWrittenAndTheDatabasesRefreshed) {
  TempFolder folder;
  const CString home = folder.Path() + "/data";
  ScriptedProgramStart start;
  ASSERT_TRUE(platform::RegisterWithDesktop(MainProgram(folder.Path()), home));

  const std::string entry = Read(home + "/applications/orvanet.desktop");
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u) << entry;
  const std::string exec = "Exec=\"" + platform::NativePath(folder.Path()) + "/my programs/orvanet\" -- %f\n";
  EXPECT_NE(entry.find(exec), std::string::npos) << entry;
  EXPECT_NE(entry.find("MimeType=application/x-orvanet-project;\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Icon=orvanet\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Comment=\xe5\xbb\xba\xe7\x89\xa9"), std::string::npos) << "the comment is UTF-8";

  const std::string types = Read(home + "/mime/packages/orvanet.xml");
  EXPECT_NE(types.find("<mime-type type=\"application/x-orvanet-project\">"), std::string::npos) << types;
  EXPECT_NE(types.find("<glob pattern=\"*.air\" weight=\"80\"/>"), std::string::npos) << types;
  EXPECT_NE(types.find("<icon name=\"application-x-orvanet-project\"/>"), std::string::npos) << types;

  EXPECT_EQ(Read(home + "/icons/hicolor/scalable/apps/orvanet.svg"), "<svg>app</svg>");
  EXPECT_EQ(Read(home + "/icons/hicolor/scalable/mimetypes/application-x-orvanet-project.svg"), "<svg>type</svg>");

  ASSERT_EQ(start.Calls().size(), 2u);
  EXPECT_EQ(start.Calls()[0].program, "update-mime-database");
  EXPECT_EQ(start.Calls()[0].args, std::vector<CString>{home + "/mime"});
  EXPECT_EQ(start.Calls()[1].program, "update-desktop-database");
  EXPECT_EQ(start.Calls()[1].args, std::vector<CString>{home + "/applications"});
}

TEST(DesktopRegistration, NothingChangedRefreshesNothingAndMissingToolsAreNoFault) {
  TempFolder folder;
  const CString home = folder.Path() + "/data";
  ScriptedProgramStart start;
  start.Answer(0).Answer(0);  // neither tool is there
  const platform::DesktopProgram program = MainProgram(folder.Path());
  EXPECT_TRUE(platform::RegisterWithDesktop(program, home));
  EXPECT_EQ(start.Calls().size(), 2u);
  EXPECT_TRUE(platform::RegisterWithDesktop(program, home));
  EXPECT_EQ(start.Calls().size(), 2u) << "the second start wrote nothing new";
  Write(home + "/applications/orvanet.desktop", "stale");
  EXPECT_TRUE(platform::RegisterWithDesktop(program, home));
  EXPECT_EQ(start.Calls().size(), 4u);
  EXPECT_NE(Read(home + "/applications/orvanet.desktop").find("Exec="), std::string::npos);
}

TEST(DesktopRegistration, AFolderThatCannotBeWrittenFailsWithoutThrowing) {
  TempFolder folder;
  ScriptedProgramStart start;
  const CString blocked = folder.Path() + "/blocked";
  Write(blocked, "a file where the data folder should be");
  EXPECT_FALSE(platform::RegisterWithDesktop(MainProgram(folder.Path()), blocked));
  EXPECT_TRUE(start.Calls().empty());
}

TEST(DesktopRegistration, ProgramWithoutTypesHasNoTypesFile) {
  platform::DesktopProgram p;
  p.id = "metgather";
  p.name = "Metgather";
  p.executable = "/opt/x/metgather";
  const auto files = platform::DesktopFilesOf(p);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].path, "applications/metgather.desktop");
  EXPECT_NE(files[0].content.find("Exec=\"/opt/x/metgather\"\n"), std::string::npos) << files[0].content;
  EXPECT_EQ(files[0].content.find("MimeType"), std::string::npos);
}

TEST(DesktopRegistration, ProgramWithoutTypesRefreshesOnlyTheEntryDatabase) {
  TempFolder folder;
  const CString home = folder.Path() + "/data";
  ScriptedProgramStart start;
  platform::DesktopProgram p = MainProgram(folder.Path());
  p.types.clear();
  ASSERT_TRUE(platform::RegisterWithDesktop(p, home));
  ASSERT_EQ(start.Calls().size(), 1u) << "no types folder to refresh: the tool would complain it is missing";
  EXPECT_EQ(start.Calls()[0].program, "update-desktop-database");
}

TEST(DesktopRegistration, ExecArgumentIsQuotedAsTheEntryFormatAsks) {
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/opt/a b/orvanet", "\"/opt/a b/orvanet\""},
      {"/opt/100%/x", ""},
      {"/opt/a\nb/x", ""},
      {"/opt/tab\there/x", ""},
      {"/opt/$HOME/x", "\"/opt/\\\\$HOME/x\""},
      {"/opt/q\"uote", "\"/opt/q\\\\\"uote\""},
      {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::DesktopExecArgument(c.path), c.expected) << c.path;
}

TEST(DesktopRegistration, AnInstallFolderTheEntryCannotCarryRegistersNothing) {
  TempFolder folder;
  const CString home = folder.Path() + "/data";
  ScriptedProgramStart start;
  for (const char* place : {"/new\nline", "/100%"}) {
    platform::DesktopProgram p = MainProgram(folder.Path());
    p.executable = folder.Path() + place + "/orvanet";
    EXPECT_FALSE(platform::RegisterWithDesktop(p, home)) << place;
  }
  EXPECT_FALSE(platform::FolderExists(home));
  EXPECT_TRUE(start.Calls().empty());
}

// The entry says which copy opens the user's projects: a later start of another copy leaves it
// while that copy is installed, and takes it over once that copy is gone.
TEST(DesktopRegistration, AnotherInstalledCopyKeepsTheUsersEntry) {
  TempFolder folder;
  const CString home = folder.Path() + "/data";
  ScriptedProgramStart start;
  start.Answer(0).Answer(0).Answer(0).Answer(0);
  ASSERT_TRUE(platform::CreateFolders(folder.Path() + "/first"));
  platform::DesktopProgram first = MainProgram(folder.Path());
  first.executable = folder.Path() + "/first/orvanet";
  Write(first.executable, "#!/bin/sh\n");
  ASSERT_EQ(chmod(platform::NativePath(first.executable).c_str(), 0755), 0);
  ASSERT_TRUE(platform::RegisterWithDesktop(first, home));
  const std::string entry = Read(home + "/applications/orvanet.desktop");
  ASSERT_NE(entry.find("/first/orvanet"), std::string::npos) << entry;

  const platform::DesktopProgram second = MainProgram(folder.Path());  // ".../my programs/orvanet"
  EXPECT_TRUE(platform::RegisterWithDesktop(second, home));
  EXPECT_EQ(Read(home + "/applications/orvanet.desktop"), entry);
  EXPECT_EQ(start.Calls().size(), 2u) << "nothing written, nothing refreshed";

  ASSERT_EQ(unlink(platform::NativePath(first.executable).c_str()), 0);
  EXPECT_TRUE(platform::RegisterWithDesktop(second, home));
  EXPECT_NE(Read(home + "/applications/orvanet.desktop").find("/my programs/orvanet\" -- %f"), std::string::npos);
}

// A link planted where the entry is written never leads the write to another file.
TEST(DesktopRegistration, ALinkBesideTheEntryIsNeverWrittenThrough) {
  TempFolder folder;
  const CString home = folder.Path() + "/data";
  ScriptedProgramStart start;
  start.Answer(0).Answer(0);
  ASSERT_TRUE(platform::CreateFolders(home + "/applications"));
  const CString victim = folder.Path() + "/victim";
  Write(victim, "the user's file");
  ASSERT_EQ(symlink(platform::NativePath(victim).c_str(), platform::NativePath(home + "/applications/orvanet.desktop.new").c_str()), 0);
  ASSERT_TRUE(platform::RegisterWithDesktop(MainProgram(folder.Path()), home));
  EXPECT_EQ(Read(victim), "the user's file");
  EXPECT_NE(Read(home + "/applications/orvanet.desktop").find("Exec="), std::string::npos);
}

}  // namespace
