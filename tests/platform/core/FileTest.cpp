#include <gtest/gtest.h>

#include "CFile.h"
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

TEST(PortsTest, FileDialogChoiceMakesItsFolderCurrent) {
  TempFolder tmp;
  platform::CreateFolders(tmp.File("sub"));
  ScriptedFileDialog dialogs;
  dialogs.Answer(IDOK, tmp.File("sub/x.txt")).Answer(IDCANCEL);
  FileDialogRequest req;
  EXPECT_EQ(ports::RunFileDialog(req).answer, IDOK);
  EXPECT_EQ(platform::GetCurrentFolder(), tmp.File("sub"));
  EXPECT_EQ(ports::RunFileDialog(req).answer, IDCANCEL);
  EXPECT_EQ(platform::GetCurrentFolder(), tmp.File("sub"));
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
