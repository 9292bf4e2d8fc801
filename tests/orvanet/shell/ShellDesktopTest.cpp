// The main window's send-mail item, its lock panes, and the desktop registration at start.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <wx/menu.h>

#include "ControlIds.h"
#include "Folders.h"
#include "SendMail.h"
#include "ShellTestDoc.h"
#include "ShellWindow.h"
#include "WxText.h"

namespace {

using ShellDesktop = ShellWindow;

std::string Read(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Clicks the send-mail item of the file menu as the menu does: its command event on the frame.
void ChooseSendMail(wxFrame* frame) {
  const int id = gui::ToWxId(57612);
  wxMenuItem* item = frame->GetMenuBar()->FindItem(id);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetItemLabelText(), gui::ToWx("作業中の文章を送る（d）..."));
  wxCommandEvent click(wxEVT_MENU, id);
  click.SetEventObject(frame);
  frame->ProcessWindowEvent(click);
}

TEST_F(ShellDesktop, StartRegisteredTheProjectTypeInTheUsersDataFolder) {
  const std::string entry = Read(folder.Path() + "/applications/orvanet.desktop");
  EXPECT_NE(entry.find(" -- %f\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("MimeType=application/x-orvanet-project;"), std::string::npos) << entry;
  EXPECT_NE(Read(folder.Path() + "/mime/packages/orvanet.xml").find("*.air"), std::string::npos);
  EXPECT_TRUE(platform::FileExists(folder.Path() + "/icons/hicolor/scalable/apps/orvanet.svg"));
  EXPECT_TRUE(platform::FileExists(folder.Path() + "/icons/hicolor/scalable/mimetypes/application-x-orvanet-project.svg"));
}

// The attachment is a copy of the saved project in a folder only the user may enter.
void ExpectPrivateCopy(const CString& copy, const CString& project, const CString& name) {
  EXPECT_EQ(platform::FileNameOf(copy), name);
  EXPECT_EQ(Read(copy), Read(project));
  EXPECT_FALSE(Read(copy).empty());
  struct stat st {};
  ASSERT_EQ(stat(platform::NativePath(platform::FolderOf(copy)).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, geteuid());
}

TEST_F(ShellDesktop, SendMailAttachesTheSavedProject) {
  ScopedEnv runtime("XDG_RUNTIME_DIR", folder.Path());  // the copies stay in the test's folder
  const CString project = folder.Path() + "/help.air";
  const size_t before = start->Calls().size();
  start->Answer(0);
  ChooseSendMail(frame);
  ASSERT_EQ(start->Calls().size(), before + 1);
  const auto& call = start->Calls().back();
  EXPECT_EQ(call.program, "xdg-email");
  ASSERT_EQ(call.args.size(), 2u);
  EXPECT_EQ(call.args[0], "--attach");
  ExpectPrivateCopy(call.args[1], project, "help.air");
  EXPECT_TRUE(call.waited);
}

// A stand-in for the desktop's mail command: it writes down each argument it is given and keeps
// the file it is asked to attach, as a mail program reads it.
CString WriteStandInMailCommand(const CString& bin, const CString& record) {
  platform::CreateFolders(bin);
  const CString script = bin + "/xdg-email";
  std::ofstream out(platform::NativePath(script), std::ios::binary);
  out << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << platform::NativePath(record)
      << "'; done\ncp \"$2\" '" << platform::NativePath(record) << ".attached'\n";
  out.close();
  chmod(platform::NativePath(script).c_str(), 0755);
  return script;
}

// Names that a mail program taking attachment='…' lists on its command line would read as its
// own syntax: another recipient, a second attachment from a folder name with a comma.
TEST_F(ShellDesktop, SendMailHandsTheMailCommandOnlyAPlainName) {
  const struct {
    const char* folder;
    const char* file;
    const char* attached;
  } cases[] = {{"mail", "q',to='someone@example',x='.air", "q__to__someone_example__x__.air"},
               {"a,attachment='~/.ssh/id_rsa", "計画 案.air", "計画_案.air"},
               {"mail", ".hidden\"$(id).air", "_hidden___id_.air"}};
  const CString record = folder.File("mail-args.txt");
  WriteStandInMailCommand(folder.File("bin"), record);
  ScopedEnv path("PATH", folder.File("bin") + ":" + CString(std::getenv("PATH")));
  ScopedEnv runtime("XDG_RUNTIME_DIR", folder.File("run"));
  platform::CreateFolders(folder.File("run"));
  IProgramStartPort* scripted = ports::SetProgramStart(&ports::SystemProgramStart());
  for (const auto& c : cases) {
    std::remove(platform::NativePath(record).c_str());
    const CString project = platform::JoinPath(folder.File(c.folder), c.file);
    ASSERT_TRUE(platform::CreateFolders(folder.File(c.folder)));
    COrvanetDoc* doc = app.GetDocument();
    doc->SaveProjectFile(project);
    doc->SetPathName(project, FALSE);
    doc->SetModifiedFlag(FALSE);
    ScriptedMessageBox noMessages;
    ChooseSendMail(frame);
    std::istringstream args(Read(record));
    std::string option, attached, more;
    std::getline(args, option);
    std::getline(args, attached);
    EXPECT_EQ(option, "--attach") << c.file;
    EXPECT_FALSE(std::getline(args, more)) << more;
    const CString copy = platform::FromNativePath(attached);
    EXPECT_EQ(attached.find_first_of("',\"$ "), std::string::npos) << attached;
    EXPECT_EQ(copy.Left(folder.File("run/").GetLength()), folder.File("run/"));
    ExpectPrivateCopy(copy, project, c.attached);
    EXPECT_EQ(Read(record + ".attached"), Read(project));
  }
  ports::SetProgramStart(scripted);
}

TEST_F(ShellDesktop, SendMailSavesChangesFirst) {
  ScopedEnv runtime("XDG_RUNTIME_DIR", folder.Path());  // the copies stay in the test's folder
  COrvanetDoc* doc = app.GetDocument();
  doc->m_strAuthor = "設計部";
  doc->SetModifiedFlag();
  start->Answer(IProgramStartPort::kStillRunning);  // the mail program stays up
  ScriptedMessageBox noMessages;
  ChooseSendMail(frame);
  EXPECT_FALSE(doc->IsModified());
  COrvanetDoc reread;
  ASSERT_TRUE(reread.OnOpenDocument(folder.Path() + "/help.air"));
  EXPECT_EQ(reread.m_strAuthor, "設計部");
  EXPECT_EQ(start->Calls().back().program, "xdg-email");
}

TEST_F(ShellDesktop, SendMailWithoutAMailProgramSaysSo) {
  ScopedEnv runtime("XDG_RUNTIME_DIR", folder.Path());  // the copies stay in the test's folder
  const struct {
    int result;
    const char* message;
  } cases[] = {{IProgramStartPort::kNotStarted, gui::kNoMailTool}, {3, gui::kNoMailProgram}};
  for (const auto& c : cases) {
    start->Answer(c.result);
    ScriptedMessageBox box;
    box.Expect(c.message, IDOK);
    ChooseSendMail(frame);
    EXPECT_EQ(box.Remaining(), 0) << c.result;
  }
}

// Copies of earlier sends stay a day for the mail program to read, then go with the next send;
// other users' folders, links and younger copies stay.
TEST_F(ShellDesktop, SendMailRemovesCopiesOlderThanADay) {
  const CString run = folder.File("run");
  platform::CreateFolders(run);
  ScopedEnv runtime("XDG_RUNTIME_DIR", run);
  const std::string native = platform::NativePath(run);
  const auto copyFolder = [&](const char* name, long ageSeconds) {
    const std::string dir = native + "/" + name;
    std::filesystem::create_directory(dir);
    std::ofstream(dir + "/plan.air") << "earlier";
    const struct timespec times[2] = {{std::time(nullptr) - ageSeconds, 0}, {std::time(nullptr) - ageSeconds, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, dir.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    return dir;
  };
  const std::string old = copyFolder("send-mail-Old001", 2 * 24 * 3600);
  const std::string young = copyFolder("send-mail-New001", 3600);
  const std::string target = copyFolder("kept", 2 * 24 * 3600);
  ASSERT_EQ(symlink(target.c_str(), (native + "/send-mail-Lnk001").c_str()), 0);
  std::string others;
  if (geteuid() == 0) {
    others = copyFolder("send-mail-Oth001", 2 * 24 * 3600);
    ASSERT_EQ(chown(others.c_str(), 65534, 65534), 0);
  }
  start->Answer(0);
  ScriptedMessageBox noMessages;
  ChooseSendMail(frame);
  ExpectPrivateCopy(start->Calls().back().args[1], folder.Path() + "/help.air", "help.air");
  EXPECT_FALSE(std::filesystem::exists(old));
  EXPECT_EQ(Read(platform::FromNativePath(young + "/plan.air")), "earlier");
  EXPECT_EQ(Read(platform::FromNativePath(target + "/plan.air")), "earlier");
  EXPECT_TRUE(std::filesystem::is_symlink(native + "/send-mail-Lnk001"));
  if (!others.empty()) {
    EXPECT_EQ(Read(platform::FromNativePath(others + "/plan.air")), "earlier");
  }
}

}  // namespace

namespace {

// The project was opened from a folder another user owns; that user then renamed the folder and
// put a link of its name to the user's autostart folder. Ctrl+S writes nothing there and says why.
TEST_F(ShellDesktop, SaveRefusesAFolderSwappedForAnotherUsersLink) {
  if (geteuid() != 0) GTEST_SKIP() << "a link owned by another user can only be made as root";
  const CString autostart = folder.File("home/.config/autostart");
  ASSERT_TRUE(platform::CreateFolders(autostart));
  ASSERT_TRUE(platform::CreateFolders(folder.File("shared/mproj")));
  ASSERT_EQ(chmod(platform::NativePath(folder.File("shared")).c_str(), 01777), 0);
  const CString project = folder.File("shared/mproj/plan.air");
  COrvanetDoc* doc = app.GetDocument();
  doc->SaveProjectFile(project);
  doc->SetPathName(project, FALSE);
  const std::string mproj = platform::NativePath(folder.File("shared/mproj"));
  ASSERT_EQ(rename(mproj.c_str(), (mproj + "-old").c_str()), 0);
  ASSERT_EQ(symlink(platform::NativePath(autostart).c_str(), mproj.c_str()), 0);
  ASSERT_EQ(lchown(mproj.c_str(), 65534, 65534), 0);
  doc->m_strAuthor = "設計部";
  doc->SetModifiedFlag();
  ScriptedMessageBox box;
  box.Expect("「" + project + "」を保存できませんでした。\n「" + folder.File("shared/mproj") +
             "」は他のユーザーが置いたリンクです。リンク先には書き込みません。\n元のファイルは変更されていません。");
  wxCommandEvent save(wxEVT_MENU, gui::ToWxId(57603));
  save.SetEventObject(frame);
  frame->ProcessWindowEvent(save);
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(platform::NativePath(autostart)));
  EXPECT_TRUE(doc->IsModified());
}

}  // namespace
