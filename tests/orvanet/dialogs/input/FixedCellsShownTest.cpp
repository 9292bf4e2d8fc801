// The headers and row numbers of every grid dialog of the main program show whole on the screen:
// only a cell the user fills in (a long room name) may be cut with "…". Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/grid.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>

#include "CAlloadDlg.h"
#include "CGlassDlg.h"
#include "CInfiltDlg.h"
#include "CRHFileDlg.h"
#include "CRoomDataDlg.h"
#include "CTimePatternDlg.h"
#include "CWallDlg.h"
#include "DataFolder.h"
#include "FlexGridView.h"
#include "Folders.h"
#include "ScriptedPorts.h"
#include "ShippedDataDialogTest.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

struct GridDialog {
  const char* name;
  std::function<std::unique_ptr<CGridEditDlg>()> make;
  friend void PrintTo(const GridDialog& g, std::ostream* os) { *os << g.name; }
};

template <class D>
std::unique_ptr<CGridEditDlg> Make() {
  return std::make_unique<D>();
}

std::unique_ptr<CGridEditDlg> Batch() {
  auto dlg = std::make_unique<CAlloadDlg>();
  dlg->m_arrList.SetSize(1);
  dlg->m_arrList[0].m_strFloor = "1";
  dlg->m_arrList[0].m_strRoom = "事務室";
  return dlg;
}

const GridDialog kGrids[] = {
    {"RoomList", Make<CRoomDataDlg>}, {"Batch", Batch},           {"Walls", Make<CWallDlg>},
    {"Windows", Make<CGlassDlg>},     {"Infiltration", Make<CInfiltDlg>}, {"UsagePattern", Make<CTimePatternDlg>},
    {"OutdoorHumidity", Make<CRHFileDlg>},
};

// The humidity dialog opens with the shipped location list.
class FixedCellsShown : public ShippedDataDialogTest<GridDialog> {};

// Every header and row number of the grid, as the grid window draws it, is its whole text.
void ExpectFixedCellsWhole(CMSFlexGrid& grid, const char* when) {
  auto* view = dynamic_cast<FlexGridView*>(grid.GetWx());
  ASSERT_NE(view, nullptr);
  wxClientDC dc(view->GetGridWindow());
  dc.SetFont(view->GetDefaultCellFont());
  for (int row = 0; row < grid.GetRows(); ++row)
    for (int col = 0; col < grid.GetCols(); ++col) {
      if (row >= grid.GetFixedRows() && col >= grid.GetFixedCols()) continue;
      const int width = view->GetColSize(col) - 2 * FlexGridView::kTextMargin;
      if (width <= 0) continue;  // a column the dialog hides
      const wxString text = gui::ToWx(grid.GetTextMatrix(row, col));
      EXPECT_EQ(view->ShownText(dc, row, col, width), text) << when << ": row " << row << ", column " << col;
    }
}

TEST_P(FixedCellsShown, EveryHeaderAndRowNumberShowsWhole) {
  std::unique_ptr<CGridEditDlg> dlg = GetParam().make();
  ScriptedMessageBox noMessages;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    ExpectFixedCellsWhole(dlg->m_grid, "at opening");
    window_steps::Screenshot(*dlg, (std::string("fixed-cells-") + GetParam().name + ".png").c_str());
    dlg->EndDialog(IDCANCEL);
  });
  dlg->DoModal();
  EXPECT_TRUE(ran);
}

// A room deleted from a list of a thousand: the grid is numbered anew, and its numbers up to 1000
// and the header above them still show whole.
TEST_F(FixedCellsShown, AfterADeletionTheRowNumbersStillShowWhole) {
  CRoomDataDlg dlg;
  dlg.m_arrRoomData.SetSize(1000);
  ScriptedMessageBox box;
  box.Expect(" [ 1 ] 行を削除します。 ! ", IDYES, MB_YESNO);
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    ExpectFixedCellsWhole(dlg.m_grid, "at opening");
    auto* view = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(view, nullptr);
    wxGridEvent click(view->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, view, 1, 0);
    view->GetEventHandler()->ProcessEvent(click);
    gui::WaitForWindows(300);
    EXPECT_EQ(dlg.m_arrRoomData.GetSize(), 999);
    ExpectFixedCellsWhole(dlg.m_grid, "after the deletion");
    dlg.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(EveryGridDialog, FixedCellsShown, ::testing::ValuesIn(kGrids),
                         [](const ::testing::TestParamInfo<GridDialog>& info) { return std::string(info.param.name); });

}  // namespace
