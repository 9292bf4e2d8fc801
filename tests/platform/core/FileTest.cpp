#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "CFile.h"
#include "SaveFaults.h"
#include "Folders.h"
#include "Ports.h"
#include "ScriptedPorts.h"

TEST(StdioFileTest, WritesCrLfAndReadsBothLineEnds) {
  TempFolder tmp;
  {
    CStdioFile f;
    ASSERT_TRUE(f.Open("a.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    f.WriteString("東京\nb\n");
  }
  CFile raw;
  ASSERT_TRUE(raw.Open("a.txt", CFile::modeRead));
  EXPECT_EQ(raw.GetLength(), 9);  // 4 bytes of text, CR LF, "b", CR LF
  raw.Close();

  CStdioFile w;
  ASSERT_TRUE(w.Open("b.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
  w.WriteString("x\ny\r\nlast");
  w.Close();
  CStdioFile r;
  ASSERT_TRUE(r.Open("b.txt", CFile::modeRead));
  CString line;
  ASSERT_TRUE(r.ReadString(line));
  EXPECT_EQ(line, CString("x"));
  ASSERT_TRUE(r.ReadString(line));
  EXPECT_EQ(line, CString("y"));
  ASSERT_TRUE(r.ReadString(line));
  EXPECT_EQ(line, CString("last"));
  EXPECT_FALSE(r.ReadString(line));
}

TEST(FileTest, NoTruncateKeepsBytesThatAreNotOverwritten) {
  TempFolder tmp;
  {
    CFile f;
    ASSERT_TRUE(f.Open("c.bin", CFile::modeCreate | CFile::modeWrite));
    f.Write("abcdef", 6);
  }
  {
    CFile f;
    ASSERT_TRUE(f.Open("c.bin", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    f.Seek(2, CFile::begin);
    f.Write("XY", 2);
  }
  CFile f;
  ASSERT_TRUE(f.Open("c.bin", CFile::modeRead));
  char buf[8] = {};
  EXPECT_EQ(f.Read(buf, 8), 6u);
  EXPECT_STREQ(buf, "abXYef");
}

// Created with reading as well, a file would be truncated in place, outside the replacing save:
// such an open is refused and the file stays whole; without truncation it opens in place.
TEST(FileTest, CreatingForReadingIsRefusedAndTheFileStaysWhole) {
  TempFolder tmp;
  {
    CFile f;
    ASSERT_TRUE(f.Open("d.bin", CFile::modeCreate | CFile::modeWrite));
    f.Write("abcdef", 6);
  }
  for (UINT mode : {CFile::modeCreate | CFile::modeReadWrite, CFile::modeCreate | CFile::modeRead,
                    CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive}) {
    for (const char* name : {"d.bin", "new.bin"}) {
      CFile f;
      CFileException e;
      EXPECT_FALSE(f.Open(name, mode, &e)) << name << " " << mode;
      EXPECT_EQ(e.m_strFileName, name);
      EXPECT_FALSE(f.IsOpen());
    }
  }
  CFile missing;
  EXPECT_FALSE(missing.Open("new.bin", CFile::modeRead));
  {
    CFile f;
    ASSERT_TRUE(f.Open("d.bin", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
    f.Seek(4, CFile::begin);
    f.Write("Z", 1);
  }
  CFile f;
  ASSERT_TRUE(f.Open("d.bin", CFile::modeRead));
  char buf[8] = {};
  EXPECT_EQ(f.Read(buf, 8), 6u);
  EXPECT_STREQ(buf, "abcdZf");
}

TEST(FileTest, OpenFailsForMissingFileAndFolder) {
  TempFolder tmp;
  CFile f;
  CFileException e;
  EXPECT_FALSE(f.Open("missing.txt", CFile::modeRead, &e));
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  EXPECT_FALSE(f.Open(tmp.Path(), CFile::modeRead));
  EXPECT_FALSE(f.IsOpen());
}

TEST(FileTest, JapaneseNamesReachTheFileSystemAsUtf8) {
  TempFolder tmp;
  CStdioFile f;
  ASSERT_TRUE(f.Open("東京.kvd", CFile::modeCreate | CFile::modeWrite));
  f.Close();
  EXPECT_TRUE(platform::FileExists(tmp.File("東京.kvd")));
}

// A data file read by name after a file dialog is the data folder's, not one planted beside the
// file the dialog chose.
TEST(PortsTest, AFileDialogLeavesTheCurrentFolderAlone) {
  TempFolder data;
  WriteFileBytes(data.File("countrydata.cty"), "the user's places");
  TempFolder elsewhere;
  WriteFileBytes(elsewhere.File("countrydata.cty"), "planted places");
  ASSERT_TRUE(platform::SetCurrentFolder(data.Path()));
  ScriptedFileDialog dialogs;
  dialogs.Answer(IDOK, elsewhere.File("p.air"));
  FileDialogRequest req;
  EXPECT_EQ(ports::RunFileDialog(req).path, elsewhere.File("p.air"));
  EXPECT_EQ(platform::GetCurrentFolder(), data.Path());
  CFile f;
  ASSERT_TRUE(f.Open("countrydata.cty", CFile::modeRead));
  char text[32] = {};
  f.Read(text, sizeof text - 1);
  EXPECT_STREQ(text, "the user's places");
}

TEST(PortsTest, UnsetPortFailsLoudly) {
  EXPECT_THROW(AfxMessageBox("x"), std::logic_error);
  ScriptedMessageBox box;
  box.Expect("質問", IDNO, MB_YESNO);
  EXPECT_EQ(AfxMessageBox("質問", MB_YESNO), IDNO);
}

TEST(FoldersTest, PathPieces) {
  EXPECT_EQ(platform::FolderOf("/a/b/c.txt"), CString("/a/b"));
  EXPECT_EQ(platform::FileNameOf("/a/b/c.txt"), CString("c.txt"));
  EXPECT_EQ(platform::FileNameOf("c.txt"), CString("c.txt"));
  EXPECT_EQ(platform::JoinPath("/a/", "b"), CString("/a/b"));
  setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
  EXPECT_EQ(platform::ApplicationDataFolder(), CString("/tmp/xdg-data"));
  unsetenv("XDG_DATA_HOME");
}

namespace {

// Runs open in a child process that a hang cannot keep: true when it returned within seconds.
bool ReturnsWithin(unsigned seconds, const std::function<void()>& open)
{
  const pid_t child = fork();
  if (child == 0) {
    alarm(seconds);
    open();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(FileTest, OnlyRegularFilesOpenAndNothingBlocks) {
  TempFolder folder;
  const CString fifo = folder.File("p.air");
  ASSERT_EQ(mkfifo(platform::NativePath(fifo).c_str(), 0600), 0);
  const CString zero = folder.File("Component Data.cmp");
  ASSERT_EQ(symlink("/dev/zero", platform::NativePath(zero).c_str()), 0);
  for (const CString& path : {fifo, zero, CString("/dev/zero"), CString("/dev/null")}) {
    for (UINT mode : {CFile::modeRead, CFile::modeReadWrite}) {
      EXPECT_TRUE(ReturnsWithin(5, [&] {
        CFile f;
        CFileException error;
        if (f.Open(path, mode, &error)) _exit(1);
        if (error.m_cause != CFileException::notRegular || error.m_strFileName != path) _exit(2);
      })) << path.GetString();
    }
  }
}

TEST(StdioFileTest, AFileWithoutLineEndsIsRefusedNotReadWhole) {
  TempFolder folder;
  const CString path = folder.File("long.txt");
  WriteFileBytes(path, "first\r\n" + std::string(CStdioFile::kMaxLine + 10, 'x'));
  CStdioFile f;
  ASSERT_TRUE(f.Open(path, CFile::modeRead));
  CString line;
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(line, "first");
  try {
    f.ReadString(line);
    ADD_FAILURE() << "an endless line was read";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_strFileName, path);
  }
}
