// The results-file search of the main window's menu: a chosen file opens in the text editor, and
// after Cancel the editor opens on an empty text.
#include <cstdlib>

#include <wx/frame.h>
#include <wx/menu.h>

#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "ControlIds.h"
#include "ScriptedPorts.h"
#include "ShellIds.h"
#include "ShellTestDoc.h"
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

}  // namespace
