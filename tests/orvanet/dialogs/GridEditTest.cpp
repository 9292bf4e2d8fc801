// The grid cell editing mechanism on a small table dialog, without a window: typing through the
// edit box, checks, rows stored when complete, Enter, arrows, scrolling and row deletion.
#include <gtest/gtest.h>

#include <string>

#include "RoomTableDlg.h"
#include "ScriptedPorts.h"

namespace {

void Type(RoomTableDlg& dlg, const char* text) { dlg.m_edit.Type(text); }

CRect EditRect(RoomTableDlg& dlg) {
  CRect r;
  dlg.m_edit.GetWindowRect(&r);
  return r;
}

TEST(GridEdit, OpeningFramesFillsAndPlacesTheEditBoxOnTheFirstEmptyRow) {
  RoomTableDlg dlg(2);
  EXPECT_FALSE(dlg.OnInitDialog());
  EXPECT_EQ(dlg.m_grid.GetRows(), 12);
  EXPECT_EQ(dlg.m_grid.GetCols(), 4);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, 0), "No.");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(11, 0), "11");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 1), "R2");
  EXPECT_EQ(dlg.m_grid.GetColSel(), 1);
  EXPECT_EQ(dlg.m_nRowsShown, 2);
  EXPECT_EQ(dlg.m_nCurCol, 1);
  EXPECT_EQ(dlg.m_nCurRow, 3);
  EXPECT_EQ(dlg.GetFocus(), &dlg.m_edit);
  EXPECT_TRUE(dlg.m_edit.IsWindowVisible());
  // Row 3 at 96 pixels per inch: 3 rows of 285 twips above, column 0 of 400 twips at the left.
  EXPECT_EQ(EditRect(dlg), CRect(26, 57, 26 + 63, 57 + 18));
}

TEST(GridEdit, ManyRecordsGrowTheGridAndScrollToTheEnd) {
  RoomTableDlg dlg(14);
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.m_nRowCount, 16);
  EXPECT_EQ(dlg.m_grid.GetRows(), 16);
  EXPECT_EQ(dlg.m_nTopRow, 6);
  EXPECT_EQ(dlg.m_grid.GetTopRow(), 6);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(15, 0), "15");
  EXPECT_EQ(dlg.m_nCurRow, 15);
}

TEST(GridEdit, RowIsStoredOnlyWhenCompleteAndTextsAreUpperCased) {
  RoomTableDlg dlg(1);
  dlg.OnInitDialog();
  Type(dlg, "o");
  Type(dlg, "office");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 1), "OFFICE");
  EXPECT_EQ(dlg.m_rooms.size(), 1u);
  dlg.SendKey(VK_RIGHT);
  Type(dlg, "12.5");
  EXPECT_EQ(dlg.m_grid.CellAlignmentAt(2, 2), flexAlignRightTop);
  EXPECT_EQ(dlg.m_rooms.size(), 1u);
  dlg.SendKey(VK_RIGHT);
  Type(dlg, "2");
  ASSERT_EQ(dlg.m_rooms.size(), 2u);  // stored at the keystroke that filled the last cell
  EXPECT_EQ(dlg.m_rooms[1].name, "OFFICE");
  EXPECT_EQ(dlg.m_nRowsShown, 1);      // counted only at Enter
  Type(dlg, "2.7");
  EXPECT_EQ(dlg.m_rooms[1].height, "2.7");
  EXPECT_EQ(dlg.m_rooms.size(), 2u);
}

TEST(GridEdit, RefusedTextShowsTheMessageAndEmptiesTheEditBox) {
  RoomTableDlg dlg(1);
  dlg.OnInitDialog();
  dlg.SendKey(VK_RIGHT);
  Type(dlg, "1");
  ScriptedMessageBox box;
  box.Expect("不正なデータが入力されました　！", IDOK, MB_ICONEXCLAMATION);
  Type(dlg, "1a");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 2), "1");
  box.Expect("不正なデータが入力されました　！");
  dlg.SendKey(VK_LEFT);
  Type(dlg, " name");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 1), "");
}

// No cell takes a text longer than the project file takes back: the cell keeps what it held.
TEST(GridEdit, ATextLongerThanTheProjectFileTakesIsRefused) {
  RoomTableDlg dlg(1, true);
  dlg.OnInitDialog();
  dlg.m_grid.MouseDownAt(1, 1);
  const CString before = dlg.m_grid.GetTextMatrix(1, 1);
  ScriptedMessageBox box;
  box.Expect("セルに入力できるのは 255 バイト（全角で 127 文字）までです。", IDOK, MB_ICONEXCLAMATION);
  Type(dlg, std::string(256, 'A').c_str());
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 1), before);
  EXPECT_EQ(box.Remaining(), 0);
  Type(dlg, std::string(255, 'A').c_str());
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 1), CString(std::string(255, 'A').c_str()));
}

// The keys taken on the way ("7") are no value the user entered: cell, record and edit box hold
// again what the cell held when the edit box was laid over it.
TEST(GridEdit, ARefusedEntryCanPutBackTheCellsTextFromBeforeIt) {
  RoomTableDlg dlg(1, true);
  dlg.OnInitDialog();
  dlg.m_grid.MouseDownAt(1, 2);
  Type(dlg, "7");
  EXPECT_EQ(dlg.m_rooms[0].area, "7");
  ScriptedMessageBox box;
  box.Expect("不正なデータが入力されました　！");
  Type(dlg, "7x");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "10");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 2), "10");
  EXPECT_EQ(dlg.m_rooms[0].area, "10");
  // Moved on and back, the accepted text is the one a later refusal goes back to.
  dlg.m_grid.MouseDownAt(1, 3);
  dlg.m_grid.MouseDownAt(1, 2);
  Type(dlg, "12");
  dlg.m_grid.MouseDownAt(1, 3);
  dlg.m_grid.MouseDownAt(1, 2);
  box.Expect("不正なデータが入力されました　！");
  Type(dlg, "12x");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 2), "12");
  EXPECT_EQ(dlg.m_rooms[0].area, "12");
}

TEST(GridEdit, RefusedTextOverAStoredTextThatFailsTheCheckIsRefusedOnce) {
  RoomTableDlg dlg(1, true);
  dlg.m_rooms[0].area = "x";  // a record that holds a text the check refuses
  dlg.OnInitDialog();
  ScriptedMessageBox box;
  dlg.m_grid.MouseDownAt(1, 2);  // placing the box is not typing: nothing is checked
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "x");
  box.Expect("不正なデータが入力されました　！");
  Type(dlg, "xy");  // refused once, and the former text comes back unchecked
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "x");
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_EQ(dlg.m_rooms[0].area, "x");
}

TEST(GridEdit, EnterAfterTheLastEmptyRowGrowsTheGridAndScrollsByOneRow) {
  RoomTableDlg dlg(10);
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.m_nCurRow, 11);
  Type(dlg, "A");
  dlg.SendKey(VK_RIGHT);
  Type(dlg, "1");
  dlg.SendKey(VK_RIGHT);
  Type(dlg, "2");
  ASSERT_EQ(dlg.m_rooms.size(), 11u);
  const int top = dlg.m_nTopRow;
  EXPECT_TRUE(dlg.SendKey(VK_RETURN));
  EXPECT_FALSE(dlg.IsEnded());  // Enter never reaches the default button
  EXPECT_EQ(dlg.m_counted, std::vector<int>{11});
  EXPECT_EQ(dlg.m_grid.GetRows(), 13);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(12, 0), "12");
  EXPECT_EQ(dlg.m_nTopRow, top + 1);
  EXPECT_EQ(dlg.m_nCurRow, 12);
  EXPECT_EQ(dlg.m_nCurCol, 1);
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "");
  // Again, without typing: only the move to the empty row.
  dlg.SendKey(VK_RETURN);
  EXPECT_EQ(dlg.m_grid.GetRows(), 13);
  EXPECT_EQ(dlg.m_nTopRow, top + 1);
  EXPECT_EQ(dlg.m_nCurRow, 12);
  EXPECT_EQ(dlg.m_counted.size(), 1u);
}

TEST(GridEdit, DeletingTheFirstOfThreeRecordsRenumbersAndEmptiesTheEditBox) {
  RoomTableDlg dlg(3);
  dlg.OnInitDialog();
  ScriptedMessageBox box;
  box.Expect(" [ 1 ] 行を削除します。 ! ", IDYES, MB_YESNO);
  dlg.m_grid.DblClickAt(1, 0);
  ASSERT_EQ(dlg.m_rooms.size(), 2u);
  EXPECT_EQ(dlg.m_rooms[0].name, "R2");
  EXPECT_EQ(dlg.m_grid.GetRows(), 12);  // never fewer than the minimum rows
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 0), "01");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 0), "02");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(11, 0), "11");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 1), "R2");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(3, 1), "");
  EXPECT_EQ(dlg.m_nRowsShown, 2);
  EXPECT_EQ(dlg.m_nCurRow, 3);
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "");
  EXPECT_TRUE(dlg.m_edit.IsWindowVisible());
}

TEST(GridEdit, AnsweringNoOrClickingOutsideTheRecordsDeletesNothing) {
  RoomTableDlg dlg(3);
  dlg.OnInitDialog();
  ScriptedMessageBox box;
  box.Expect(" [ 2 ] 行を削除します。 ! ", IDNO);
  dlg.m_grid.DblClickAt(2, 0);
  dlg.m_grid.DblClickAt(4, 0);  // the empty row: no question
  dlg.m_grid.DblClickAt(2, 1);  // not the number column
  EXPECT_EQ(dlg.m_rooms.size(), 3u);
  EXPECT_EQ(dlg.m_nCurRow, 4);
}

TEST(GridEdit, ClicksOutsideTheEditableCellsLeaveTheEditBox) {
  RoomTableDlg dlg(3);
  dlg.OnInitDialog();
  const CRect before = EditRect(dlg);
  struct Click { long row, col; short button, shift; };
  for (Click c : {Click{0, 2, flexLeftButton, 0}, Click{5, 2, flexLeftButton, 0},
                  Click{2, 0, flexLeftButton, 0}, Click{2, 2, flexRightButton, 0},
                  Click{2, 2, flexLeftButton, flexShiftMask}}) {
    dlg.m_grid.MouseDownAt(c.row, c.col, c.button, c.shift);
    EXPECT_EQ(dlg.m_nCurRow, 4);
    EXPECT_EQ(EditRect(dlg), before);
  }
  dlg.m_grid.MouseDownAt(2, 3);
  EXPECT_EQ(dlg.m_nCurRow, 2);
  EXPECT_EQ(dlg.m_nCurCol, 3);
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "2.5");
}

TEST(GridEdit, ScrollingTheCurrentCellAwayHidesTheEditBoxAndBackShowsIt) {
  RoomTableDlg dlg(14);
  dlg.OnInitDialog();  // top row 6, current row 15
  dlg.m_grid.MouseDownAt(7, 1);
  dlg.m_grid.ScrollTo(8);
  EXPECT_FALSE(dlg.m_edit.IsWindowVisible());
  dlg.m_grid.ScrollTo(6);
  EXPECT_TRUE(dlg.m_edit.IsWindowVisible());
  EXPECT_EQ(EditRect(dlg).top, 2 * 19);
}

TEST(GridEdit, ArrowsMoveWithinTheEditableRangeAndStopAtTheFirstEmptyRow) {
  RoomTableDlg dlg(2);
  dlg.OnInitDialog();
  dlg.SendKey(VK_LEFT);
  EXPECT_EQ(dlg.m_nCurCol, 1);
  for (int i = 0; i < 4; ++i) dlg.SendKey(VK_RIGHT);
  EXPECT_EQ(dlg.m_nCurCol, 3);
  dlg.SendKey(VK_DOWN);
  EXPECT_EQ(dlg.m_nCurRow, 3);
  dlg.SendKey(VK_UP);
  dlg.SendKey(VK_UP);
  dlg.SendKey(VK_UP);
  EXPECT_EQ(dlg.m_nCurRow, 1);
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "2.5");
}

}  // namespace
