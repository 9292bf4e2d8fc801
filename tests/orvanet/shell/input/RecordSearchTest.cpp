// The results-file search of the main window's menu: a chosen file opens in the text editor, and
// after Cancel the editor opens on an empty text.
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include <wx/frame.h>
#include <wx/menu.h>

#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "ControlIds.h"
#include "Folders.h"
#include "ScriptedPorts.h"
#include "ShellIds.h"
#include "ShellTestDoc.h"
#include "TextEditorPort.h"
#include "WxPorts.h"
#include "WindowSystem.h"

namespace {

TEST(RecordSearch, TheMenuItemOpensTheChosenFileOrAnEmptyEditorAfterCancel) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  setenv("XDG_CONFIG_HOME", folder.Path(), 1);
  COrvanetDoc project;
  project.m_strProject = "事務所ビル";
  const CString file = folder.File("office.air");
  project.SaveProjectFile(file);
  COrvanetApp app;
  app.m_args = {file};
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.GetMainFrame();
  gui::WaitForWindows(300);
  ScriptedTextEditor editor;
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.File("total.rec"));
  files.Answer(IDCANCEL);
  wxMenu* menu = nullptr;
  const int item = gui::ToWxId(shell::ID_FIND_RECORD);
  ASSERT_NE(frame->GetFrame()->GetMenuBar()->FindItem(item, &menu), nullptr);
  menu->SendEvent(item);
  gui::ProcessPendingEvents();
  ASSERT_EQ(editor.opened.size(), 1u);
  EXPECT_EQ(editor.opened[0], folder.File("total.rec"));
  EXPECT_EQ(editor.emptyOpened, 0);
  menu->SendEvent(item);
  gui::ProcessPendingEvents();
  EXPECT_EQ(editor.opened.size(), 1u);
  EXPECT_EQ(editor.emptyOpened, 1);
  EXPECT_EQ(files.Remaining(), 0);
  if (COrvanetDoc* doc = app.GetDocument()) doc->SetModifiedFlag(FALSE);
  frame->GetFrame()->Close(true);
  gui::WaitForWindows(100);
  app.CloseMainWindow();
  gui::ProcessPendingEvents();
}

// Without a text editor the desktop knows of, the search says so instead of doing nothing, as the
// mail command does without a mail program.
TEST(RecordSearch, WithoutATextEditorTheUserIsTold) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  setenv("XDG_CONFIG_HOME", folder.Path(), 1);
  ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  ScopedEnv dirs("XDG_DATA_DIRS", folder.File("nowhere"));
  COrvanetDoc project;
  project.m_strProject = "事務所ビル";
  const CString file = folder.File("office.air");
  project.SaveProjectFile(file);
  COrvanetApp app;
  app.m_args = {file};
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.GetMainFrame();
  gui::WaitForWindows(300);
  ports::SetTextEditor(&ports::SystemTextEditor());
  const char message[] =
      "テキストエディタを開けません。\nテキスト ファイルを開く既定のアプリケーションが設定されていません。"
      "デスクトップの設定で既定のテキストエディタを選んでください。";
  {
    ScriptedFileDialog files;
    files.Answer(IDOK, folder.File("total.rec")).Answer(IDCANCEL);
    ScriptedMessageBox box;
    box.Expect(message, IDOK, MB_OK | MB_ICONEXCLAMATION).Expect(message, IDOK, MB_OK | MB_ICONEXCLAMATION);
    wxMenu* menu = nullptr;
    const int item = gui::ToWxId(shell::ID_FIND_RECORD);
    ASSERT_NE(frame->GetFrame()->GetMenuBar()->FindItem(item, &menu), nullptr);
    menu->SendEvent(item);
    gui::ProcessPendingEvents();
    menu->SendEvent(item);
    gui::ProcessPendingEvents();
  }
  if (COrvanetDoc* doc = app.GetDocument()) doc->SetModifiedFlag(FALSE);
  frame->GetFrame()->Close(true);
  gui::WaitForWindows(100);
  app.CloseMainWindow();
  gui::ProcessPendingEvents();
}

// An editor the desktop names but that cannot start (gio ends with a failure, as it does for an
// editor that needs a terminal the desktop lacks) is told, with the file, once gio has ended; the
// window is not held meanwhile.
TEST(RecordSearch, AnEditorThatFailsToStartIsToldWithTheFile) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  setenv("XDG_CONFIG_HOME", folder.Path(), 1);
  const CString bin = folder.File("bin"), apps = folder.File("data/applications");
  ASSERT_TRUE(platform::CreateFolders(bin));
  ASSERT_TRUE(platform::CreateFolders(apps));
  const auto script = [&](const char* name, const char* body) {
    const std::string path = platform::NativePath(platform::JoinPath(bin, name));
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
  };
  script("xdg-mime", "echo vim.desktop");
  script("gio", "sleep 0.3; echo 'gio: Unable to find terminal required for application' >&2; exit 1");
  std::ofstream(platform::NativePath(platform::JoinPath(apps, "vim.desktop"))) << "[Desktop Entry]\nTerminal=true\n";
  ScopedEnv data("XDG_DATA_HOME", folder.File("data"));
  ScopedEnv dirs("XDG_DATA_DIRS", folder.File("nowhere"));
  ScopedEnv programs("PATH", platform::FromNativePath(platform::NativePath(bin) + ":" + std::getenv("PATH")));
  COrvanetDoc project;
  project.m_strProject = "事務所ビル";
  const CString file = folder.File("office.air");
  project.SaveProjectFile(file);
  COrvanetApp app;
  app.m_args = {file};
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.GetMainFrame();
  gui::WaitForWindows(300);
  // The ports the programs install at start (a test before may have set another editor).
  gui::InstallRealPorts();
  EXPECT_EQ(&ports::TextEditor(), &gui::DesktopTextEditor()) << "the programs start the editor through this port";
  const CString record = folder.File("合計 8月.rec");
  {
    ScriptedFileDialog files;
    files.Answer(IDOK, record).Answer(IDCANCEL);
    ScriptedMessageBox box;
    box.Expect(gui::EditorNotStartedMessage(record), IDOK, MB_OK | MB_ICONEXCLAMATION)
        .Expect(gui::EditorNotStartedMessage(CString()), IDOK, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_NE(std::string(gui::EditorNotStartedMessage(record).GetString()).find(record.GetString()), std::string::npos);
    wxMenu* menu = nullptr;
    const int item = gui::ToWxId(shell::ID_FIND_RECORD);
    ASSERT_NE(frame->GetFrame()->GetMenuBar()->FindItem(item, &menu), nullptr);
    for (int expected : {1, 0}) {
      menu->SendEvent(item);
      gui::ProcessPendingEvents();
      // gio is still at work: the command has come back without waiting for it.
      EXPECT_EQ(box.Remaining(), expected + 1);
      for (int i = 0; i < 200 && box.Remaining() > expected; ++i) gui::WaitForWindows(25);
      EXPECT_EQ(box.Remaining(), expected);
    }
  }
  if (COrvanetDoc* doc = app.GetDocument()) doc->SetModifiedFlag(FALSE);
  frame->GetFrame()->Close(true);
  gui::WaitForWindows(100);
  app.CloseMainWindow();
  gui::ProcessPendingEvents();
}

}  // namespace
