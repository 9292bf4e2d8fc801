#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/treectrl.h>

#include "PopupMenu.h"
#include "TreeCtrl.h"
#include "TreeView.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

std::vector<CString> Labels(const CTreeCtrl& tree, HTREEITEM parent) {
  std::vector<CString> out;
  for (HTREEITEM c = tree.GetChildItem(parent); c; c = tree.GetNextSiblingItem(c)) out.push_back(tree.GetItemText(c));
  return out;
}

TEST(TreeCtrl, SortedInsertionOrdersLabelsAsTextAndKeepsInsertionOrderOtherwise) {
  CTreeCtrl tree;
  HTREEITEM root = tree.InsertItem("Project", 0, 1);
  for (const char* f : {"2 FL", "10 FL", "B1 FL", "1 FL"}) tree.InsertItem(f, 2, 3, root, TVI_SORT);
  EXPECT_EQ(Labels(tree, root), (std::vector<CString>{"1 FL", "10 FL", "2 FL", "B1 FL"}));
  HTREEITEM other = tree.InsertItem("z", 0, 0);
  tree.InsertItem("a", 0, 0, TVI_ROOT, TVI_FIRST);
  EXPECT_EQ(Labels(tree, TVI_ROOT), (std::vector<CString>{"a", "Project", "z"}));
  EXPECT_EQ(tree.GetCount(), 7u);
  EXPECT_EQ(tree.GetParentItem(tree.GetChildItem(root)), root);
  EXPECT_TRUE(tree.DeleteItem(root));
  EXPECT_EQ(tree.GetCount(), 2u);
  EXPECT_FALSE(tree.SetItemData(root, 5)) << "a deleted handle is refused";
  EXPECT_TRUE(tree.SetItemData(other, 7));
  EXPECT_EQ(tree.GetItemData(other), 7u);
}

TEST(TreeCtrl, HitTestTellsLabelFromIconOnShownRowsOnly) {
  CTreeCtrl tree;
  CImageList images;
  images.Create(16, 16, ILC_COLOR8, 2, 2);
  platform::Bitmap b;
  b.width = b.height = 16;
  b.pixels.assign(b.Stride() * 16, 0);
  images.Add(b);
  tree.SetStyle(TVS_LINESATROOT);
  tree.SetImageList(&images);
  HTREEITEM root = tree.InsertItem("Project", 0, 0);
  HTREEITEM child = tree.InsertItem("Room", 0, 0, root);
  CRect label;
  EXPECT_FALSE(tree.GetItemRect(child, &label, TRUE)) << "a collapsed parent hides its child";
  tree.Expand(root, TVE_EXPAND);
  ASSERT_TRUE(tree.GetItemRect(child, &label, TRUE));
  UINT flags = 0;
  EXPECT_EQ(tree.HitTest(CPoint(label.left + 2, label.top + 2), &flags), child);
  EXPECT_EQ(flags, UINT{TVHT_ONITEMLABEL});
  EXPECT_EQ(tree.HitTest(CPoint(label.left - 10, label.top + 2), &flags), child);
  EXPECT_EQ(flags, UINT{TVHT_ONITEMICON});
  EXPECT_EQ(tree.HitTest(CPoint(label.left, label.bottom + 100), &flags), nullptr);
  EXPECT_EQ(flags, UINT{TVHT_NOWHERE});
  EXPECT_EQ(tree.GetItemState(root, TVIS_EXPANDED), UINT{TVIS_EXPANDED});
}

TEST(PopupMenu, ScriptedChoiceComesBackAndDisabledItemsAreNeverChosen) {
  CTreeCtrl owner;
  std::vector<PopupMenuItem> shown;
  UINT answer = 2;
  gui::SetPopupMenuRunner([&](const std::vector<PopupMenuItem>& items, CPoint) {
    shown = items;
    return answer;
  });
  EXPECT_EQ(gui::TrackPopupMenu({{1, "a", TRUE}, {2, "b", FALSE}}, owner, CPoint(0, 0)), 0u);
  answer = 1;
  EXPECT_EQ(gui::TrackPopupMenu({{1, "a", TRUE}, {2, "b", FALSE}}, owner, CPoint(0, 0)), 1u);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "b");
  gui::SetPopupMenuRunner(nullptr);
}

TEST(TreeCtrlWindow, WindowMirrorsTheModelAndClicksReachTheView) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  class View : public CTreeView {
  public:
    std::vector<CPoint> clicks;
    void OnLButtonDown(UINT, CPoint p) override { clicks.push_back(p); }
  } view;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "tree");
  wxWindow* w = view.CreateWindowIn(frame);
  CTreeCtrl& tree = view.GetTreeCtrl();
  HTREEITEM root = tree.InsertItem("事務所ビル", 0, 1);
  HTREEITEM floor = tree.InsertItem("2 FL", 2, 3, root, TVI_SORT);
  tree.Expand(root, TVE_EXPAND);
  tree.InsertItem("1 FL", 2, 3, root, TVI_SORT);
  frame->Show();
  gui::WaitForWindows(200);
  auto* wxTree = dynamic_cast<wxTreeCtrl*>(w);
  ASSERT_NE(wxTree, nullptr);
  EXPECT_EQ(wxTree->GetCount(), 3u);
  wxTreeItemIdValue cookie;
  const wxTreeItemId top = wxTree->GetFirstChild(wxTree->GetRootItem(), cookie);
  EXPECT_EQ(wxTree->GetItemText(top), gui::ToWx("事務所ビル"));
  EXPECT_EQ(wxTree->GetItemText(wxTree->GetFirstChild(top, cookie)), "1 FL");
  CRect label;
  ASSERT_TRUE(tree.GetItemRect(floor, &label, TRUE));
  UINT flags = 0;
  EXPECT_EQ(tree.HitTest(CPoint(label.left + 2, (label.top + label.bottom) / 2), &flags), floor);
  EXPECT_EQ(flags, UINT{TVHT_ONITEMLABEL});
  tree.ClickAt(CPoint(label.left + 2, label.top + 2));
  EXPECT_EQ(view.clicks.size(), 1u);
  tree.SelectItem(floor);
  EXPECT_EQ(wxTree->GetItemText(wxTree->GetSelection()), "2 FL");
  tree.DeleteAllItems();
  EXPECT_EQ(wxTree->GetCount(), 0u);
  frame->Destroy();
  gui::ProcessPendingEvents();
}

}  // namespace
