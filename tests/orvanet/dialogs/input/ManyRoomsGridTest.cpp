// The grids of a project with a thousand rooms (the batch calculation's and the room list), with
// real keys through the X server: the current cell is always in view with its edit box, what is
// typed lands in it, ↓ on the last row stays there (no edit box over the header), PageUp,
// PageDown, Home and Ctrl+Home/End move the cell and the view, and the row numbers show whole.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>

#include "CAlloadDlg.h"
#include "CRoomDataDlg.h"
#include "ScriptedPorts.h"
#include "WheelNotch.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

constexpr int kRooms = 1000;

struct GridCase {
  const char* name;
  std::function<std::unique_ptr<CGridEditDlg>()> make;
  const char* typed;  // a valid entry of the first column that takes one
};

const GridCase kCases[] = {
    {"batch grid",
     [] {
       auto dlg = std::make_unique<CAlloadDlg>();
       dlg->m_arrList.SetSize(kRooms);
       return std::unique_ptr<CGridEditDlg>(std::move(dlg));
     },
     "3"},
    {"room list",
     [] {
       auto dlg = std::make_unique<CRoomDataDlg>();
       dlg->m_arrRoomData.SetSize(kRooms);
       return std::unique_ptr<CGridEditDlg>(std::move(dlg));
     },
     "3F"},
};

// What the user sees of the current cell: its row among the shown ones, the edit box shown over
// the cell below the header.
::testing::AssertionResult CurrentCellShows(CGridEditDlg& dlg) {
  const int top = dlg.m_grid.GetTopRow();
  if (dlg.m_nCurRow < top || dlg.m_nCurRow > top + dlg.m_nVisibleRows - 1)
    return ::testing::AssertionFailure() << "row " << dlg.m_nCurRow << " is not among the shown rows from " << top;
  wxWindow* edit = dlg.m_edit.GetWx();
  wxWindow* grid = dlg.m_grid.GetWx();
  if (!edit->IsShown()) return ::testing::AssertionFailure() << "the edit box is hidden on row " << dlg.m_nCurRow;
  const int header = grid->GetScreenPosition().y +
                     static_cast<int>(dlg.m_grid.GetRowHeight(0) * dlg.m_grid.PixelsPerInchY() / 1440);
  if (edit->GetScreenPosition().y < header)
    return ::testing::AssertionFailure() << "the edit box lies over the header on row " << dlg.m_nCurRow;
  if (edit->GetScreenRect().GetBottom() > grid->GetScreenRect().GetBottom())
    return ::testing::AssertionFailure() << "the edit box lies below the grid on row " << dlg.m_nCurRow;
  return ::testing::AssertionSuccess();
}

// Runs step on the case's grid dialog once it is open with the keys in its edit box, then closes it.
void OnOpenGrid(const GridCase& c, const std::function<void(CGridEditDlg&)>& step) {
  std::unique_ptr<CGridEditDlg> dlg = c.make();
  ScriptedMessageBox noMessages;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    FocusWindow(dlg->m_edit.GetWx());
    step(*dlg);
    dlg->EndDialog(IDCANCEL);
  });
  dlg->DoModal();
  EXPECT_TRUE(ran);
}

class ManyRoomsGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(ManyRoomsGrid, CurrentCellStaysInViewAndTakesWhatIsTyped) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  OnOpenGrid(GetParam(), [&](CGridEditDlg& d) {
    const int page = d.m_nVisibleRows - 1;
    const int first = d.Settings().firstEditCol, lastCol = d.Settings().lastEditCol;
    EXPECT_TRUE(CurrentCellShows(d)) << "at opening";
    const int openRow = d.m_nCurRow;
    RealType(GetParam().typed);
    EXPECT_EQ(d.m_grid.GetTextMatrix(openRow, first).Trim(), CString(GetParam().typed)) << "typed at opening";

    RealKey(WXK_HOME, wxMOD_CONTROL);
    EXPECT_EQ(d.m_nCurRow, 1);
    EXPECT_EQ(d.m_nCurCol, first);
    EXPECT_TRUE(CurrentCellShows(d)) << "after Ctrl+Home";
    RealKey(WXK_PAGEDOWN);
    EXPECT_EQ(d.m_nCurRow, 1 + page);
    EXPECT_TRUE(CurrentCellShows(d)) << "after PageDown";
    RealKey(WXK_END);
    EXPECT_EQ(d.m_nCurCol, lastCol);
    RealKey(WXK_HOME);
    EXPECT_EQ(d.m_nCurCol, first);
    RealKey(WXK_END, wxMOD_CONTROL);
    const int last = d.m_nCurRow;
    EXPECT_EQ(last, d.LastRow());
    EXPECT_GE(last, kRooms);
    EXPECT_TRUE(CurrentCellShows(d)) << "after Ctrl+End";
    RealKey(WXK_DOWN);
    EXPECT_EQ(d.m_nCurRow, last) << "↓ on the last row";
    EXPECT_TRUE(CurrentCellShows(d)) << "after ↓ on the last row";
    RealKey(WXK_PAGEUP);
    EXPECT_EQ(d.m_nCurRow, last - page);
    EXPECT_TRUE(CurrentCellShows(d)) << "after PageUp";
    RealKey(WXK_HOME);
    RealType(GetParam().typed);
    EXPECT_EQ(d.m_grid.GetTextMatrix(last - page, first).Trim(), CString(GetParam().typed)) << "typed after PageUp";

    // The row numbers show whole in their column.
    auto* view = dynamic_cast<wxGrid*>(d.m_grid.GetWx());
    wxClientDC dc(view);
    dc.SetFont(view->GetDefaultCellFont());
    const int numberWidth = dc.GetTextExtent(gui::ToWx(d.m_grid.GetTextMatrix(last, 0))).x;
    EXPECT_EQ(d.m_grid.GetTextMatrix(kRooms, 0), CString("1000"));
    EXPECT_GT(view->GetColSize(0), numberWidth + 4) << "row numbers from 1000 are cut";
    Screenshot(d, (std::string("many-rooms-") + (GetParam().typed[1] ? "room-list" : "batch") + ".png").c_str());
  });
}

// The view scrolled away from the current cell with the scroll bar or the wheel, as a user who
// looks further down the list: the edit box hides with its cell, and a key typed then brings the
// cell back into view with its edit box and lands there, as in a spreadsheet.
TEST_P(ManyRoomsGrid, KeyTypedWithTheCellScrolledAwayBringsItBackAndLandsThere) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  OnOpenGrid(GetParam(), [&](CGridEditDlg& d) {
    const int first = d.Settings().firstEditCol;
    auto* view = dynamic_cast<wxGrid*>(d.m_grid.GetWx());
    ASSERT_NE(view, nullptr);
    const wxSize inside = view->GetClientSize();
    // Away by a click in the scroll bar's trough (halfway down) and by wheel notches.
    const std::function<void()> scrollAways[] = {
        [&] {
          // The toolkit's scroll bar lies over the grid's right edge and widens under the pointer.
          const wxPoint trough(inside.x - 4, inside.y / 2);
          wxUIActionSimulator().MouseMove(view->ClientToScreen(trough - wxPoint(20, 0)));
          gui::WaitForWindows(100);
          wxUIActionSimulator().MouseMove(view->ClientToScreen(trough));
          gui::WaitForWindows(400);
          RealClick(view, trough);
        },
        [&] {
          wheel_notch::Wheel wheel;
          EXPECT_TRUE(wheel.Ready());
          wheel.MoveTo(view->GetGridWindow(), wxPoint(40, 40));
          gui::WaitForWindows(60);
          for (int i = 0; i < 8; ++i) {
            wheel.Notch(true);
            gui::WaitForWindows(60);
          }
        }};
    for (int way = 0; way < 2; ++way) {
      SCOPED_TRACE(way == 0 ? "scroll bar" : "wheel");
      RealKey(WXK_HOME, wxMOD_CONTROL);
      const int row = d.m_nCurRow;
      EXPECT_TRUE(CurrentCellShows(d));
      scrollAways[way]();
      gui::WaitForWindows(300);
      EXPECT_GT(d.m_grid.GetTopRow(), row + d.m_nVisibleRows) << "the view did not scroll away";
      wxWindow* edit = d.m_edit.GetWx();
      EXPECT_FALSE(edit->IsShown() && edit->GetScreenRect().Intersects(d.GetWxDialog()->GetScreenRect()))
          << "the edit box shows away from its cell";
      RealType(GetParam().typed);
      EXPECT_EQ(d.m_nCurRow, row);
      EXPECT_TRUE(CurrentCellShows(d)) << "the typed key left its cell out of view";
      EXPECT_EQ(d.m_grid.GetTextMatrix(row, first).Trim(), CString(GetParam().typed)) << "the typed text was lost";
      EXPECT_EQ(gui::FromWx(dynamic_cast<wxTextCtrl*>(d.m_edit.GetWx())->GetValue()), CString(GetParam().typed));
    }
    Screenshot(d, (std::string("scrolled-away-typed-") + (GetParam().typed[1] ? "room-list" : "batch") + ".png").c_str());
  });
}

INSTANTIATE_TEST_SUITE_P(Grids, ManyRoomsGrid, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                           return std::string(info.param.typed[1] ? "RoomList" : "BatchGrid");
                         });

}  // namespace
