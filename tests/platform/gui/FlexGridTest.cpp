// The grid object without a window: positions with scrolling, row removal, events.
#include <gtest/gtest.h>

#include "FlexGrid.h"

namespace {

TEST(FlexGrid, RowPositionsFollowTheTopRow) {
  CMSFlexGrid g;
  g.SetRows(20);
  g.SetCols(3);
  g.SetRowHeight(0, 300);
  const long h = CMSFlexGrid::kDefaultRowHeight;
  EXPECT_EQ(g.GetRowPos(0), 0);
  EXPECT_EQ(g.GetRowPos(1), 300);
  EXPECT_EQ(g.GetRowPos(4), 300 + 3 * h);
  g.SetTopRow(3);
  EXPECT_EQ(g.GetRowPos(0), 0);
  EXPECT_EQ(g.GetRowPos(3), 300);
  EXPECT_EQ(g.GetRowPos(5), 300 + 2 * h);
  EXPECT_EQ(g.GetRowPos(1), 300 - 2 * h);  // scrolled away above
  g.SetColWidth(0, 400);
  EXPECT_EQ(g.GetColPos(2), 400 + CMSFlexGrid::kDefaultColWidth);
}

TEST(FlexGrid, RemoveItemMovesTheRowsBelowUp) {
  CMSFlexGrid g;
  g.SetRows(5);
  for (int r = 0; r < 5; ++r) g.SetTextMatrix(r, 1, CString('a' + r));
  g.RemoveItem(2);
  EXPECT_EQ(g.GetRows(), 4);
  EXPECT_EQ(g.GetTextMatrix(2, 1), "d");
  EXPECT_EQ(g.GetTextMatrix(3, 1), "e");
  g.RemoveItem(9);  // no such row
  EXPECT_EQ(g.GetRows(), 4);
}

TEST(FlexGrid, UserActionsSetTheMouseCellBeforeTheEvent) {
  CMSFlexGrid g;
  g.SetRows(10);
  g.SetCols(4);
  std::vector<std::string> seen;
  g.OnMouseDown = [&](short button, short shift, long, long) {
    seen.push_back("down " + std::to_string(button) + std::to_string(shift) + " " +
                   std::to_string(g.GetMouseRow()) + "," + std::to_string(g.GetMouseCol()));
  };
  g.OnDblClick = [&] { seen.push_back("dbl " + std::to_string(g.GetMouseRow())); };
  g.OnScroll = [&] { seen.push_back("scroll " + std::to_string(g.GetTopRow())); };
  g.MouseDownAt(3, 2, flexRightButton, flexShiftMask);
  g.DblClickAt(4, 0);
  g.ScrollTo(5);
  g.ScrollTo(5);   // no change, no event
  g.ScrollTo(10);  // past the rows: refused
  EXPECT_EQ(seen, (std::vector<std::string>{"down 21 3,2", "dbl 4", "scroll 5"}));
}

TEST(FlexGrid, CurrentCellStaysInsideWhenTheGridShrinks) {
  CMSFlexGrid g;
  g.SetRows(12);
  g.SetCols(8);
  g.SetRow(11);
  g.SetCol(7);
  g.SetRow(12);  // outside: ignored
  EXPECT_EQ(g.GetRow(), 11);
  g.SetRows(5);
  g.SetCols(3);
  EXPECT_EQ(g.GetRow(), 4);
  EXPECT_EQ(g.GetCol(), 2);
}

}  // namespace
