#pragma once
// What the user does with the main program's project tree and grid dialogs: find a node by its
// label, click its label or its expand button, type a row into a grid dialog.
#include <gtest/gtest.h>
#include <wx/treectrl.h>

#include <initializer_list>

#include "CGridEditDlg.h"
#include "ScriptedPorts.h"
#include "TreeCtrl.h"
#include "WindowSteps.h"

namespace project_tree {

// The node under parent whose label is text (null when none).
inline HTREEITEM FindNode(CTreeCtrl& tree, HTREEITEM parent, const char* text) {
  for (HTREEITEM i = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
    if (tree.GetItemText(i) == text) return i;
  return nullptr;
}

// A real click on the node's label.
inline void ClickLabel(CTreeCtrl& tree, HTREEITEM item, int button = wxMOUSE_BTN_LEFT) {
  ASSERT_NE(item, nullptr);
  CRect r;
  ASSERT_TRUE(tree.GetItemRect(item, &r, TRUE));
  window_steps::RealClick(tree.GetWx(), wxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), button);
}

// A real click on the node's expand button, found where the tree control says it is.
inline void ClickExpandButton(CTreeCtrl& tree, HTREEITEM item) {
  ASSERT_NE(item, nullptr);
  CRect r;
  ASSERT_TRUE(tree.GetItemRect(item, &r, TRUE));
  auto* t = dynamic_cast<wxTreeCtrl*>(tree.GetWx());
  ASSERT_NE(t, nullptr);
  const int y = (r.top + r.bottom) / 2;
  for (int x = 0; x < r.left; ++x) {
    int flags = 0;
    t->HitTest(wxPoint(x, y), flags);
    if (flags & wxTREE_HITTEST_ONITEMBUTTON) {
      window_steps::RealClick(t, wxPoint(x, y));
      return;
    }
  }
  ADD_FAILURE() << "no expand button beside " << Printable(tree.GetItemText(item));
}

// Types the texts into the grid dialog's edit box, one cell after the other (Right between them),
// and ends the row with Enter.
inline void TypeRow(CGridEditDlg& dlg, std::initializer_list<const char*> cells) {
  window_steps::FocusWindow(dlg.m_edit.GetWx());
  bool first = true;
  for (const char* text : cells) {
    if (!first) window_steps::RealKey(WXK_RIGHT);
    first = false;
    window_steps::RealType(text);
  }
  window_steps::RealKey(WXK_RETURN);
}

}  // namespace project_tree
