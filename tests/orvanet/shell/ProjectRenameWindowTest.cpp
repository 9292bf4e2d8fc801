// Renaming the project through オプション > プロジェクト基本情報変更 in the running main window: the
// tree's project node shows the new name at once, also for a project without rooms.
#include <gtest/gtest.h>
#include <wx/treectrl.h>

#include "CStartDlg.h"
#include "ControlIds.h"
#include "ShellIds.h"
#include "ShellWindow.h"
#include "WxText.h"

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

}  // namespace
