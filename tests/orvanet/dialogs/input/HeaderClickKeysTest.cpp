// A click on a grid's header, row numbers or status column, with real clicks and keys through the
// X server: such a click moves no cell, and what the user types next (or after ↑) still lands in
// the edit box over the current cell, never in the read-only grid.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "CAlloadDlg.h"
#include "CRoomDataDlg.h"
#include "CTimePatternDlg.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"

namespace {

using namespace window_steps;

constexpr int kRecords = 3;

struct GridCase {
  const char* name;
  std::function<std::unique_ptr<CGridEditDlg>()> make;
  const char* typed;     // a valid entry of the current column
  const char* typedUp;   // a valid entry of that column one row up (null: ↑ moves nowhere)
};

const GridCase kCases[] = {
    {"room list",
     [] {
       auto dlg = std::make_unique<CRoomDataDlg>();
       dlg->m_arrRoomData.SetSize(kRecords);
       return std::unique_ptr<CGridEditDlg>(std::move(dlg));
     },
     "3F", "2F"},
    {"batch grid",
     [] {
       auto dlg = std::make_unique<CAlloadDlg>();
       dlg->m_arrList.SetSize(kRecords);
       return std::unique_ptr<CGridEditDlg>(std::move(dlg));
     },
     "3", "2"},
    {"time pattern", [] { return std::unique_ptr<CGridEditDlg>(std::make_unique<CTimePatternDlg>()); }, "1",
     nullptr},
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// The centre of cell (row, col) in the grid window's client coordinates.
wxPoint CellCentre(wxGrid* view, int row, int col) {
  const wxRect r = view->CellToRect(row, col);
  return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
}

class HeaderClickKeys : public ::testing::TestWithParam<GridCase> {};

TEST_P(HeaderClickKeys, WhatIsTypedAfterAClickOnTheHeaderLandsInTheCurrentCell) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const GridCase& c = GetParam();
  std::unique_ptr<CGridEditDlg> dlg = c.make();
  ScriptedMessageBox noMessages;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    CGridEditDlg& d = *dlg;
    gui::WaitForWindows(300);
    FocusWindow(d.m_edit.GetWx());
    auto* view = dynamic_cast<wxGrid*>(d.m_grid.GetWx());
    ASSERT_NE(view, nullptr);
    // Header cells that take no click: the last column's title, and the row numbers' title.
    const int cols[] = {d.Settings().lastEditCol, 0};
    for (int col : cols) {
      SCOPED_TRACE(col);
      const int row = d.m_nCurRow, cur = d.m_nCurCol;
      RealClick(view, CellCentre(view, 0, col));
      EXPECT_EQ(d.m_nCurRow, row) << "a click on the header moved the cell";
      RealType(c.typed);
      EXPECT_EQ(d.m_grid.GetTextMatrix(row, cur).Trim(), CString(c.typed)) << "typed after a click on the header";
    }
    if (c.typedUp) {
      const int row = d.m_nCurRow, cur = d.m_nCurCol;
      RealClick(view, CellCentre(view, 0, d.Settings().lastEditCol));
      RealKey(WXK_UP);
      EXPECT_EQ(d.m_nCurRow, row - 1);
      RealType(c.typedUp);
      EXPECT_EQ(d.m_grid.GetTextMatrix(row - 1, cur).Trim(), CString(c.typedUp)) << "typed after ↑";
    }
    dlg->EndDialog(IDCANCEL);
  });
  dlg->DoModal();
  EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Grids, HeaderClickKeys, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
