// The room list and window grids in a real window (under Xvfb), typed into with real keys: a lone
// point or sign left in a room's temperature is refused with the range and the room keeps its
// temperature; a window's factor and sizes are kept as typed, whatever the cells show rounded.
// Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>

#include <string>

#include "CGlassDlg.h"
#include "CRoomDataDlg.h"
#include "DecimalNumber.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

CString Cell(CMSFlexGrid& grid, int row, int col) {
  auto* g = dynamic_cast<wxGrid*>(grid.GetWx());
  return g ? gui::FromWx(g->GetCellValue(row, col)) : CString();
}

TEST(CheckedCellsWindow, ALonePointOrSignInTheRoomTemperatureIsRefusedWhenLeft) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  for (const char* typed : {".", "+"}) {
    SCOPED_TRACE(typed);
    CRoomDataDlg dlg;
    CRoomData room;
    room.m_strFloor = "1";
    room.m_strRoom = "OFFICE";
    room.m_strArea = "  100.0";
    room.m_strHeight = "  2.7";
    room.m_strRoomDb = "26";
    room.m_strRoomRh = "50";
    room.m_strStatus = "Yet";
    dlg.m_arrRoomData.Add(room);
    EXPECT_EQ(RunShown(dlg, [&] {
      dlg.m_grid.MouseDownAt(1, CRoomDataDlg::kDbCol);
      FocusWindow(dlg.m_edit.GetWx());
      ScriptedMessageBox box;  // any other message fails the test
      RealType(typed);
      EXPECT_EQ(box.Remaining(), 0);
      EXPECT_EQ(dlg.m_arrRoomData[0].m_strRoomDb, "26") << "taken while typed";
      box.Expect("室温は 0 から 50 ℃ までの数値を入力してください。", IDOK, MB_ICONEXCLAMATION);
      RealKey(WXK_RIGHT);
      EXPECT_EQ(box.Remaining(), 0) << "left without a word";
      EXPECT_EQ(Cell(dlg.m_grid, 1, CRoomDataDlg::kDbCol), "26");
      if (typed[0] == '.') EXPECT_TRUE(Screenshot(dlg, "room-list-point-refused.png"));
      ClickButton(dlg, IDOK);
    }), IDOK);
    EXPECT_EQ(dlg.m_arrRoomData[0].m_strRoomDb, "26");
  }
}

TEST(CheckedCellsWindow, AWindowRowKeepsItsFactorAndSizesAsTyped) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CGlassDlg dlg;
  EXPECT_EQ(RunShown(dlg, [&] {
    FocusWindow(dlg.m_edit.GetWx());
    ScriptedMessageBox box;  // any message fails the test
    for (const char* typed : {"S", "0.999", "1.25", "1.05", "0"}) {
      RealType(typed);
      if (typed[0] != '0' || typed[1]) RealKey(WXK_RIGHT);
    }
    EXPECT_EQ(Cell(dlg.m_grid, 1, CGlassDlg::kGfCol), "  1.00");
    EXPECT_TRUE(Screenshot(dlg, "window-grid-factor-kept.png"));
    ClickButton(dlg, IDOK);
  }), IDOK);
  ASSERT_EQ(dlg.m_arrGlassData.GetSize(), 1);
  const CGlassData& g = dlg.m_arrGlassData[0];
  EXPECT_EQ(platform::LeadingDecimal(g.m_strGf), 0.999) << g.m_strGf.GetString();
  EXPECT_EQ(platform::LeadingDecimal(g.m_strWidth), 1.25) << g.m_strWidth.GetString();
  EXPECT_EQ(platform::LeadingDecimal(g.m_strHeight), 1.05) << g.m_strHeight.GetString();
}

}  // namespace
