// The print preview of a report of many pages under a standard window manager, with real keys:
// opened from the menu with the keys in the project tree, it takes PageDown, Ctrl+PageDown,
// Ctrl+End, Ctrl+Home and + at once, and when it closes the keys are back in the tree.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/print.h>
#include <wx/treectrl.h>

#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "FramedProgram.h"
#include "ProgramSteps.h"
#include "ShownWindows.h"
#include "WindowManager.h"
#include "WindowSteps.h"
#include "WxText.h"

namespace {

using namespace window_steps;

constexpr int kRooms = 700;  // the simple list of so many rooms fills many pages

wxPreviewFrame* ShownPreview() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* p = dynamic_cast<wxPreviewFrame*>(w); p && p->IsShown()) return p;
  return nullptr;
}

class PreviewKeys : public FramedProgram {
protected:
  void Start() {
    COrvanetDoc d;
    d.m_strProject = "PREVIEW";
    d.m_strLocation = "Tokyo";
    for (int i = 0; i < kRooms; ++i) {
      CAirconData room;
      room.m_strFloor = "1";
      room.m_strRoom.Format("R%03d", i + 1);
      room.m_strArea = "20";
      d.m_RoomArray.Add(room);
    }
    StartWithProject(d, "many.air");
    if (HasFatalFailure()) return;
    app.GetDocument()->CalcSimpleList();
    gui::WaitForWindows(300);
  }
  wxTreeCtrl* Tree() { return dynamic_cast<wxTreeCtrl*>(app.GetMainFrame()->GetLeftView().GetTreeCtrl().GetWx()); }
};

TEST_F(PreviewKeys, ThePageTakesTheKeysAndTheTreeHasThemAgainAfterwards) {
  ASSERT_NO_FATAL_FAILURE(Start());
  wxTreeCtrl* tree = Tree();
  ASSERT_NE(tree, nullptr);
  tree->SelectItem(tree->GetRootItem());
  FocusWindow(tree);
  ASSERT_TRUE(shown_windows::Settled([&] { return wxWindow::FindFocus() == tree; }));

  // File menu, print preview, by its keys.
  RealKey('F', wxMOD_ALT);
  RealKey('V');
  gui::WaitForWindows(500);
  wxPreviewFrame* preview = ShownPreview();
  ASSERT_NE(preview, nullptr) << "no preview from the file menu";
  wxPrintPreviewBase* pages = preview->GetControlBar()->GetPrintPreview();
  ASSERT_GE(pages->GetMaxPage(), 4);
  ASSERT_TRUE(shown_windows::Settled([&] { return preview->IsActive(); }));
  EXPECT_EQ(wxWindow::FindFocus(), pages->GetCanvas()) << "the page does not have the keys";

  const int top = pages->GetCanvas()->GetViewStart().y;
  RealKey(WXK_PAGEDOWN);
  EXPECT_GT(pages->GetCanvas()->GetViewStart().y, top) << "PageDown did not scroll the page";
  RealKey(WXK_PAGEDOWN, wxMOD_CONTROL);
  EXPECT_EQ(pages->GetCurrentPage(), 2) << "Ctrl+PageDown";
  const int zoom = pages->GetZoom();
  RealType("+");
  EXPECT_GT(pages->GetZoom(), zoom) << "+";
  RealKey(WXK_END, wxMOD_CONTROL);
  EXPECT_EQ(pages->GetCurrentPage(), pages->GetMaxPage()) << "Ctrl+End";
  RealKey(WXK_HOME, wxMOD_CONTROL);
  EXPECT_EQ(pages->GetCurrentPage(), 1) << "Ctrl+Home";
  program_steps::Screenshot(preview, "orvanet", "preview-keys");

  RealKey(WXK_ESCAPE);
  gui::WaitForWindows(500);
  EXPECT_EQ(ShownPreview(), nullptr) << "Escape left the preview open";
  EXPECT_TRUE(shown_windows::Settled([&] { return Frame()->IsActive() && wxWindow::FindFocus() == tree; }))
      << "the keys did not come back to the tree";
  const wxTreeItemId before = tree->GetSelection();
  RealKey(WXK_DOWN);
  EXPECT_NE(tree->GetSelection(), before) << "↓ did nothing in the tree after the preview closed";
}

}  // namespace
