#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "CExFileControl.h"
#include "FileErrorMessage.h"
#include "FileFixture.h"
#include "FileNameText.h"
#include "Folders.h"
#include "ScriptedPorts.h"

namespace {

const char kQuestion[] = "Can not find a file (Data.loc Files ), Serch other folder ?";
const char kNotCorrect[] = " Not Correct File ! ";
constexpr UINT kQuestionType = MB_YESNO | MB_ICONEXCLAMATION;
constexpr UINT kNotCorrectType = MB_OK | MB_ICONEXCLAMATION;

CString ReadLine(CStdioFile& file) {
  CString line;
  file.ReadString(line);
  return line;
}

// A data folder and a second folder where the user may find the file, under a fresh current folder.
class OpenerTest : public ::testing::Test {
protected:
  void SetUp() override {
    data = temp.File("data");
    other = temp.File("other");
    platform::CreateFolders(data);
    platform::CreateFolders(other);
  }
  TempFolder temp;
  CString data, other;
  CExFileControl control;
  CStdioFile file;
};

TEST_F(OpenerTest, ReadOpensAnExistingFileWithoutAsking) {
  WriteBytes(platform::JoinPath(data, "Data.loc"), "first line\r\n");
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ASSERT_EQ(1, control.OpenDataFileRead("Data", data, "loc", file));
  EXPECT_EQ("first line", Printable(ReadLine(file)));
}

TEST_F(OpenerTest, ReadLooksInTheCurrentFolderWhenNoFolderIsGiven) {
  WriteBytes(temp.File("Data.loc"), "here\r\n");
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ASSERT_EQ(1, control.OpenDataFileRead("Data", nullptr, "loc", file));
  EXPECT_EQ("here", Printable(ReadLine(file)));
}

TEST_F(OpenerTest, ReadOfAMissingFileAnsweredNoOpensNoDialog) {
  ScriptedMessageBox box;
  box.Expect(kQuestion, IDNO, kQuestionType);
  ScriptedFileDialog dialog;
  EXPECT_EQ(0, control.OpenDataFileRead("Data", data, "loc", file));
  EXPECT_FALSE(file.IsOpen());
}

// The file found elsewhere is read from there; later lookups by name stay in the current folder
// (the data folder), never the folder the dialog showed.
TEST_F(OpenerTest, ReadFindsTheFileElsewhereAndLaterLookupsStayInTheCurrentFolder) {
  WriteBytes(platform::JoinPath(other, "Data.loc"), "found\r\n");
  ScriptedMessageBox box;
  box.Expect(kQuestion, IDYES, kQuestionType);
  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, platform::JoinPath(other, "Data.loc"));
  const CString before = platform::GetCurrentFolder();
  ASSERT_EQ(1, control.OpenDataFileRead("Data", data, "loc", file));
  EXPECT_EQ("found", Printable(ReadLine(file)));
  EXPECT_EQ(Printable(before), Printable(platform::GetCurrentFolder()));

  ASSERT_EQ(1u, dialog.Requests().size());
  const FileDialogRequest& r = dialog.Requests()[0];
  EXPECT_TRUE(r.open);
  EXPECT_EQ("loc", Printable(r.defExt));
  EXPECT_EQ("Data", Printable(r.initialName));
  EXPECT_EQ("Data Files (*.loc)|*.loc||", Printable(r.filter));
  EXPECT_EQ(static_cast<DWORD>(OFN_READONLY), r.flags);

  CStdioFile again;
  box.Expect(kQuestion, IDNO, kQuestionType);
  EXPECT_EQ(0, control.OpenDataFileRead("Data", nullptr, "loc", again));
}

class ReadWrongName : public OpenerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReadWrongName, IsRefusedAndTheQuestionAskedAgain) {
  WriteBytes(platform::JoinPath(other, GetParam()), "wrong\r\n");
  ScriptedMessageBox box;
  box.Expect(kQuestion, IDYES, kQuestionType).Expect(kNotCorrect, IDOK, kNotCorrectType).Expect(kQuestion, IDNO);
  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, platform::JoinPath(other, GetParam()));
  EXPECT_EQ(0, control.OpenDataFileRead("Data", data, "loc", file));
  EXPECT_FALSE(file.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Names, ReadWrongName, ::testing::Values("data.loc", "Data.LOC", "Data.txt", "Data.loc.bak"));

TEST_F(OpenerTest, ReadCancelledGivesZero) {
  ScriptedMessageBox box;
  box.Expect(kQuestion, IDYES);
  ScriptedFileDialog dialog;
  dialog.Answer(IDCANCEL);
  EXPECT_EQ(0, control.OpenDataFileRead("Data", data, "loc", file));
  EXPECT_FALSE(file.IsOpen());
}

TEST_F(OpenerTest, ReadAsksAgainWhenTheDialogEndsOtherwise) {
  WriteBytes(platform::JoinPath(other, "Data.loc"), "x\r\n");
  ScriptedMessageBox box;
  box.Expect(kQuestion, IDYES).Expect(kQuestion, IDYES);
  ScriptedFileDialog dialog;
  dialog.Answer(IDABORT).Answer(IDOK, platform::JoinPath(other, "Data.loc"));
  EXPECT_EQ(1, control.OpenDataFileRead("Data", data, "loc", file));
}

TEST_F(OpenerTest, SaveKeepsTheBytesItDoesNotOverwrite) {
  const CString path = platform::JoinPath(other, "Any.name");
  WriteBytes(path, "ABCDEFGH");
  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, path);
  ASSERT_EQ(1, control.OpenDataFileSave("Result", data, "rec", file));
  file.WriteString("xy");
  file.Close();
  EXPECT_EQ("xyCDEFGH", ReadBytes(path));
  EXPECT_NE(Printable(other), Printable(platform::GetCurrentFolder()));

  const FileDialogRequest& r = dialog.Requests().at(0);
  EXPECT_FALSE(r.open);
  EXPECT_EQ("rec", Printable(r.defExt));
  EXPECT_EQ(Printable(platform::JoinPath(data, "Result")), Printable(r.initialName));
  EXPECT_EQ("Result Files (*.rec)|*.rec||", Printable(r.filter));
  // The file keeps what it held: the dialog asks nothing about replacing it.
  EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY), r.flags);
}

TEST_F(OpenerTest, SaveCreatesAMissingFileAndCancelGivesZero) {
  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, platform::JoinPath(data, "Result.rec")).Answer(IDCANCEL);
  ASSERT_EQ(1, control.OpenDataFileSave("Result", nullptr, "rec", file));
  file.WriteString("line\n");
  file.Close();
  EXPECT_EQ("line\r\n", ReadBytes(platform::JoinPath(data, "Result.rec")));
  EXPECT_EQ(Printable(temp.File("Result")), Printable(dialog.Requests().at(0).initialName));

  CStdioFile second;
  EXPECT_EQ(0, control.OpenDataFileSave("Result", nullptr, "rec", second));
  EXPECT_FALSE(second.IsOpen());
}

TEST_F(OpenerTest, SaveNewOffersTheNameUnderTheExtensionFilterAndTruncates) {
  const CString path = platform::JoinPath(other, "Component Data.cmp");
  WriteBytes(path, "old contents");
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, path);
  ASSERT_EQ(1, control.OpenDataFileSaveNew("Component Data", data, "cmp", file));
  file.WriteString("new");
  file.Close();
  EXPECT_EQ("new", ReadBytes(path));
  EXPECT_NE(Printable(other), Printable(platform::GetCurrentFolder()));

  const FileDialogRequest& r = dialog.Requests().at(0);
  EXPECT_FALSE(r.open);
  EXPECT_EQ(Printable(platform::JoinPath(data, "Component Data")), Printable(r.initialName));
  EXPECT_EQ("cmp Files (*.cmp)|*.cmp||", Printable(r.filter));
  EXPECT_EQ("cmp", Printable(r.defExt));
  EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT), r.flags);
}

// A list written back to the file it was read from asks nothing about replacing that file; another
// file of the name is replaced only when the user says so.
TEST_F(OpenerTest, UpdateAsksOnlyBeforeReplacingAnotherFile) {
  const CString own = platform::JoinPath(data, "Component Data.cmp");
  const CString elsewhere = platform::JoinPath(other, "Component Data.cmp");
  WriteBytes(own, "read list");
  WriteBytes(elsewhere, "another list");
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, own);
  ASSERT_EQ(1, control.OpenDataFileUpdate("Component Data", data, "cmp", file));
  file.WriteString("read list and one more");
  file.Close();
  EXPECT_EQ("read list and one more", ReadBytes(own));
  EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY), dialog.Requests().at(0).flags);

  CString question;
  question.Format("「%s」は既にあります。\nこのファイルを置き換えますか？", elsewhere.GetString());
  box.Expect(question, IDCANCEL, MB_OKCANCEL | MB_ICONQUESTION);
  dialog.Answer(IDOK, elsewhere);
  CStdioFile refused;
  EXPECT_EQ(0, control.OpenDataFileUpdate("Component Data", data, "cmp", refused));
  EXPECT_EQ("another list", ReadBytes(elsewhere));

  box.Expect(question, IDOK, MB_OKCANCEL | MB_ICONQUESTION);
  dialog.Answer(IDOK, elsewhere);
  CStdioFile accepted;
  ASSERT_EQ(1, control.OpenDataFileUpdate("Component Data", data, "cmp", accepted));
  accepted.WriteString("mine");
  accepted.Close();
  EXPECT_EQ("mine", ReadBytes(elsewhere));
}

class SaveNewWrongName : public OpenerTest, public ::testing::WithParamInterface<const char*> {};

// A wrong name is refused and asked again; it is never created nor emptied.
TEST_P(SaveNewWrongName, AsksAgainAndTouchesNoFile) {
  const CString existing = platform::JoinPath(other, "Keep.cmp");
  WriteBytes(existing, "keep me");
  const CString wrong = platform::JoinPath(other, GetParam());
  const bool wrongExisted = platform::FileExists(wrong);
  ScriptedMessageBox box;
  box.Expect(kNotCorrect, IDOK, kNotCorrectType);
  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, wrong).Answer(IDCANCEL);
  EXPECT_EQ(0, control.OpenDataFileSaveNew("Component Data", data, "cmp", file));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(2u, dialog.Requests().size());
  EXPECT_EQ(wrongExisted, platform::FileExists(wrong));
  EXPECT_EQ("keep me", ReadBytes(existing));
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(data, "Component Data.cmp")));
}

INSTANTIATE_TEST_SUITE_P(Names, SaveNewWrongName,
                         ::testing::Values("Keep.cmp", "component data.cmp", "Component Data.CMP", "Component Data"));

TEST_F(OpenerTest, SaveNewAcceptsTheRightNameAfterAWrongOne) {
  ScriptedMessageBox box;
  box.Expect(kNotCorrect);
  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, platform::JoinPath(other, "Wrong.cmp")).Answer(IDOK, platform::JoinPath(other, "Comp.cmp"));
  ASSERT_EQ(1, control.OpenDataFileSaveNew("Comp", data, "cmp", file));
  file.Close();  // a save is put in place when its file is closed
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(other, "Comp.cmp")));
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(other, "Wrong.cmp")));
}

struct WriteCase {
  bool append;
  bool existing;
  const char* after;
};

class DirectWrite : public OpenerTest, public ::testing::WithParamInterface<WriteCase> {};

// No dialog, no message; the file position stands at the start in both modes.
TEST_P(DirectWrite, OpensWithoutDialog) {
  const WriteCase& c = GetParam();
  const CString path = platform::JoinPath(data, "Sun.sun");
  if (c.existing) WriteBytes(path, "ABCDEF");
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  const int opened = c.append ? control.OpenDataFileAppendWrite("Sun", data, "sun", file)
                              : control.OpenDataFileOverWrite("Sun", data, "sun", file);
  ASSERT_EQ(1, opened);
  file.WriteString("xy");
  file.Close();
  EXPECT_EQ(c.after, ReadBytes(path));
}

INSTANTIATE_TEST_SUITE_P(Modes, DirectWrite, ::testing::Values(
    WriteCase{false, true, "xy"}, WriteCase{false, false, "xy"},
    WriteCase{true, true, "xyCDEF"}, WriteCase{true, false, "xy"}));

TEST_F(OpenerTest, DirectWriteIntoAMissingFolderGivesZero) {
  const CString missing = platform::JoinPath(platform::JoinPath(data, "none"), "Sun.sun");
  ScriptedMessageBox box;
  const CString told = platform::SaveFailureText(CFileException(CFileException::fileNotFound, ENOENT, missing, ""));
  box.Expect(told, IDOK, MB_OK | MB_ICONEXCLAMATION).Expect(told);
  EXPECT_EQ(0, control.OpenDataFileOverWrite("Sun", platform::JoinPath(data, "none"), "sun", file));
  EXPECT_EQ(0, control.OpenDataFileAppendWrite("Sun", platform::JoinPath(data, "none"), "sun", file));
  EXPECT_FALSE(file.IsOpen());
}

// A dialog port that notes the current folder while it is shown.
class FolderNotingDialog : public ScriptedFileDialog {
public:
  FileDialogResult Show(const FileDialogRequest& request) override {
    folderWhileShown = platform::GetCurrentFolder();
    return ScriptedFileDialog::Show(request);
  }
  CString folderWhileShown;
};

TEST_F(OpenerTest, GetFullPassCancelledGivesTheEmptyKindAndRestoresTheFolder) {
  FolderNotingDialog dialog;
  dialog.Answer(IDCANCEL);
  EXPECT_EQ("", Printable(control.GetFullPass("", data, "rec")));
  EXPECT_EQ(Printable(data), Printable(dialog.folderWhileShown));
  EXPECT_EQ(Printable(temp.Path()), Printable(platform::GetCurrentFolder()));
  const FileDialogRequest& r = dialog.Requests().at(0);
  EXPECT_TRUE(r.open);
  EXPECT_EQ(" Files (*.rec)|*.rec|Text Files (*.txt)|*.txt||", Printable(r.filter));
  EXPECT_EQ("rec", Printable(r.defExt));
  EXPECT_EQ(Printable(data), Printable(platform::FolderOf(r.initialName))) << "the dialog starts in the start folder";
  EXPECT_EQ("", Printable(platform::FileNameOf(r.initialName)));
  EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY | OFN_CREATEPROMPT), r.flags);
}

TEST_F(OpenerTest, GetFullPassGivesTheChosenPathAndRestoresTheFolder) {
  const CString chosen = platform::JoinPath(other, "結果.rec");
  FolderNotingDialog dialog;
  dialog.Answer(IDOK, chosen).Answer(IDCANCEL);
  EXPECT_EQ(Printable(chosen), Printable(control.GetFullPass("Result", nullptr, "rec")));
  EXPECT_EQ(Printable(temp.Path()), Printable(dialog.folderWhileShown));
  EXPECT_EQ(Printable(temp.Path()), Printable(platform::GetCurrentFolder()));
  EXPECT_EQ("Result Files (*.rec)|*.rec|Text Files (*.txt)|*.txt||", Printable(dialog.Requests().at(0).filter));

  // A start folder that does not exist leaves the dialog in the current folder.
  EXPECT_EQ("Result", Printable(control.GetFullPass("Result", platform::JoinPath(data, "none"), "rec")));
  EXPECT_EQ(Printable(temp.Path()), Printable(dialog.folderWhileShown));
  EXPECT_EQ(Printable(temp.Path()), Printable(platform::GetCurrentFolder()));
}

TEST_F(OpenerTest, JapaneseNamesAreFoundOnDisk) {
  WriteBytes(platform::JoinPath(data, "地点データ.loc"), "東京\r\n");
  ASSERT_EQ(1, control.OpenDataFileRead("地点データ", data, "loc", file));
  EXPECT_EQ(Printable("東京"), Printable(ReadLine(file)));
}

// A composed path the file system cannot take is refused with a message, never cut to fit.
using Operation = int (CExFileControl::*)(const char*, const char*, const char*, CStdioFile&);

class TooLongPath : public OpenerTest, public ::testing::WithParamInterface<Operation> {};

TEST_P(TooLongPath, IsRefusedWithAMessage) {
  const CString name('a', platform::kMaxPath);
  CString expected;
  expected.Format("ファイルのパスが長すぎます（%d バイトまで）。\n%s", platform::kMaxPath,
                  platform::JoinPath(data, name + ".loc").GetString());
  ScriptedMessageBox box;
  box.Expect(expected, IDOK, MB_OK | MB_ICONEXCLAMATION);
  ScriptedFileDialog dialog;
  EXPECT_EQ(0, (control.*GetParam())(name, data, "loc", file));
  EXPECT_FALSE(file.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Operations, TooLongPath, ::testing::Values(
    &CExFileControl::OpenDataFileRead, &CExFileControl::OpenDataFileSave, &CExFileControl::OpenDataFileSaveNew,
    &CExFileControl::OpenDataFileOverWrite, &CExFileControl::OpenDataFileAppendWrite));

}  // namespace

namespace {

// Every file below root, as paths relative to it.
std::set<std::string> FilesBelow(const CString& root) {
  std::set<std::string> files;
  const std::filesystem::path base = platform::NativePath(root);
  for (const auto& e : std::filesystem::recursive_directory_iterator(base))
    if (e.is_regular_file()) files.insert(e.path().lexically_relative(base).string());
  return files;
}

const char* const kCraftedNames[] = {"../pwn", "../../out/pwn", "..", "sub/../../pwn", "\x81/pwn", "/tmp/pwn"};

}  // namespace

// Names come from project and location texts: none of them reaches outside the folder given.
class CraftedName : public OpenerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CraftedName, WritesStayInTheFolder) {
  const CString expected = platform::ToFileNameText(GetParam()) + ".sun";
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ASSERT_EQ(1, control.OpenDataFileOverWrite(GetParam(), data, "sun", file));
  file.Close();
  ASSERT_EQ(1, control.OpenDataFileAppendWrite(GetParam(), data, "sun", file));
  file.Close();
  dialog.Answer(IDOK, platform::JoinPath(data, expected));
  ASSERT_EQ(1, control.OpenDataFileSaveNew(GetParam(), data, "sun", file));
  file.Close();
  EXPECT_EQ(Printable(platform::JoinPath(data, platform::ToFileNameText(GetParam()))),
            Printable(dialog.Requests()[0].initialName));
  EXPECT_EQ(FilesBelow(temp.Path()), std::set<std::string>{"data/" + platform::NativePath(expected)});
}

TEST_P(CraftedName, ReadsStayInTheFolder) {
  const CString expected = platform::ToFileNameText(GetParam()) + ".loc";
  platform::CreateFolders(temp.File("out"));
  for (const char* outside : {"pwn.loc", "out/pwn.loc", "data/sub/pwn.loc"}) WriteBytes(temp.File(outside), "secret\r\n");
  ScriptedMessageBox box;
  box.Expect("Can not find a file (" + expected + " Files ), Serch other folder ?", IDNO, kQuestionType);
  ScriptedFileDialog dialog;
  EXPECT_EQ(0, control.OpenDataFileRead(GetParam(), data, "loc", file));
  EXPECT_FALSE(file.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Names, CraftedName, ::testing::ValuesIn(kCraftedNames));
