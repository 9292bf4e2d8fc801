// Renaming the project through オプション > プロジェクト基本情報変更 in the running main window: the
// tree's project node shows the new name at once, also for a project without rooms.
#include <gtest/gtest.h>
#include <wx/treectrl.h>

#include "CStartDlg.h"
#include "ControlIds.h"
#include "ShellIds.h"
#include "ShellWindow.h"
#include "WxText.h"
#include "Folders.h"

#include <vector>

namespace {

using ProjectRename = ShellWindow;

TEST_F(ProjectRename, TheTreeShowsTheNewNameAtOnce) {
  CTreeCtrl& tree = app.GetMainFrame()->GetLeftView().GetTreeCtrl();
  ASSERT_NE(tree.GetRootItem(), nullptr);
  CString presetName;
  const CDialog::ModalRunner old = CDialog::SetModalRunner([&](CDialog& d) -> INT_PTR {
    auto* setUp = dynamic_cast<CStartDlg*>(&d);
    if (!setUp) return IDCANCEL;
    presetName = setUp->m_strProject;
    setUp->m_strProject = "ヘルプ2";
    return IDOK;
  });
  wxCommandEvent info(wxEVT_MENU, gui::ToWxId(shell::ID_PROJECT_INFO));
  info.SetEventObject(frame);
  frame->ProcessWindowEvent(info);
  gui::ProcessPendingEvents();
  CDialog::SetModalRunner(old);
  EXPECT_EQ(presetName, "ヘルプ");
  EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "ヘルプ2");
}

// Every set-up dialog of the test names the project name, one after the other.
CDialog::ModalRunner NameProjects(std::vector<CString>& names) {
  return CDialog::SetModalRunner([&names](CDialog& d) -> INT_PTR {
    auto* setUp = dynamic_cast<CStartDlg*>(&d);
    if (!setUp || names.empty()) return IDCANCEL;
    setUp->m_strProject = names.front();
    setUp->m_strCountry = "日本-東京";
    names.erase(names.begin());
    return IDOK;
  });
}

void Choose(wxFrame* frame, UINT id) {
  wxCommandEvent command(wxEVT_MENU, gui::ToWxId(id));
  command.SetEventObject(frame);
  frame->ProcessWindowEvent(command);
  gui::ProcessPendingEvents();
}

// A project not yet saved is known by its name: renamed, the window's title and the name Save As
// proposes are the new name, not the one it was made with.
TEST_F(ProjectRename, ANewProjectsTitleAndSaveAsNameFollowTheNewName) {
  std::vector<CString> names = {"新館", "新館（改）"};
  const CDialog::ModalRunner old = NameProjects(names);
  {
    ScriptedMessageBox box;  // the opened project is not changed: nothing asks to save it
    Choose(frame, shell::ID_FILE_NEW);
  }
  ASSERT_EQ(names.size(), 1u) << "the new project's set-up dialog did not run";
  EXPECT_NE(frame->GetTitle().Find(gui::ToWx("新館")), wxNOT_FOUND) << frame->GetTitle();
  Choose(frame, shell::ID_PROJECT_INFO);
  CDialog::SetModalRunner(old);
  EXPECT_TRUE(names.empty());
  EXPECT_NE(frame->GetTitle().Find(gui::ToWx("新館（改）")), wxNOT_FOUND) << frame->GetTitle();
  ScriptedFileDialog files;
  files.Answer(IDCANCEL);
  Choose(frame, shell::ID_FILE_SAVE_AS);
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(platform::FileNameOf(files.Requests()[0].initialName), "新館（改）");
}

}  // namespace
