// The grid dialog in a real window (under Xvfb in CI): typing into cells through the edit box,
// Enter, deleting a row by double click, OK; the data afterwards; a screenshot in the build
// folder. Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include "Folders.h"
#include "RoomTableDlg.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

void TypeInto(CEdit& edit, const char* text) {
  auto* t = dynamic_cast<wxTextCtrl*>(edit.GetWx());
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(t->IsShown());
  t->SetValue(gui::ToWx(text));  // what the window reports when the user types
  gui::ProcessPendingEvents();
}

void DoubleClickCell(CMSFlexGrid& grid, int row, int col) {
  auto* g = dynamic_cast<wxGrid*>(grid.GetWx());
  ASSERT_NE(g, nullptr);
  wxGridEvent e(g->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, g, row, col);
  g->GetEventHandler()->ProcessEvent(e);
  gui::ProcessPendingEvents();
}

TEST(GridDialogWindow, TypesDeletesAndClosesWithOk) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  RoomTableDlg dlg(3);
  ScriptedMessageBox box;
  box.Expect(" [ 2 ] 行を削除します。 ! ", IDYES, MB_YESNO);
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    TypeInto(dlg.m_edit, "事務室a");
    PressKey(dlg, WXK_RIGHT);
    TypeInto(dlg.m_edit, "25.5");
    PressKey(dlg, WXK_RIGHT);
    TypeInto(dlg.m_edit, "2.7");
    PressKey(dlg, WXK_RETURN);
    EXPECT_EQ(dlg.m_nCurRow, 5);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(4, 1), "事務室A");
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    EXPECT_EQ(g->GetCellValue(4, 1), gui::ToWx("事務室A"));
    EXPECT_EQ(g->GetCellValue(0, 1), gui::ToWx("部屋名"));
    // The X server paints the grid's frozen parts late.
    EXPECT_TRUE(Screenshot(dlg, "grid-dialog.png", 400));
    DoubleClickCell(dlg.m_grid, 2, 0);
    EXPECT_EQ(g->GetCellValue(2, 1), gui::ToWx("R3"));
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  ASSERT_EQ(dlg.m_rooms.size(), 3u);
  EXPECT_EQ(dlg.m_rooms[0].name, "R1");
  EXPECT_EQ(dlg.m_rooms[1].name, "R3");
  EXPECT_EQ(dlg.m_rooms[2].name, "事務室A");
  EXPECT_EQ(dlg.m_rooms[2].area, "25.5");
  EXPECT_EQ(dlg.m_rooms[2].height, "2.7");
  EXPECT_EQ(dlg.GetWxDialog(), nullptr);
}

}  // namespace
