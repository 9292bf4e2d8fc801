// The room list dialog without a window: columns, checks, rooms stored from complete rows, the
// status column with the simple calculation dialog, and the two ways of closing.
#include <gtest/gtest.h>

#include "CRoomDataDlg.h"
#include "CSimpleDlg.h"
#include "ModalScript.h"
#include "ScriptedPorts.h"

namespace {

CRoomData Room(const char* floor, const char* name, const char* area, const char* status = "Yet") {
  CRoomData r;
  r.m_strFloor = floor;
  r.m_strRoom = name;
  r.m_strArea = area;
  r.m_strHeight = "2.7";
  r.m_strRoomDb = "26";
  r.m_strRoomRh = "50";
  r.m_strStatus = status;
  r.m_OtherData.m_nPersons = 9;
  return r;
}

struct Opened : CRoomDataDlg {
  explicit Opened(int rooms) {
    for (int i = 0; i < rooms; ++i) {
      CString name;
      name.Format("ROOM%d", i + 1);
      m_arrRoomData.Add(Room("1", name, "  1234.5", i == 0 ? "Done" : "Yet"));
    }
    OnInitDialog();
  }
  void TypeRow(const char* const (&texts)[6]) {
    for (int c = 0; c < 6; ++c) {
      m_edit.Type(texts[c]);
      if (c < 5) SendKey(VK_RIGHT);
    }
  }
};

TEST(RoomDataDlg, OpensWithTheHeadersTheRoomsAndTheEditBoxOnTheFirstEmptyRow) {
  Opened dlg(2);
  EXPECT_EQ(dlg.GetWindowText(), "部屋のデータ （簡易負荷計算）");
  const char* headers[8] = {"No.", "Status", "Sty", "Room Name", "FL (㎡)", "CH (m)", "Temp", "Rh (%)"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, c), headers[c]);
  EXPECT_EQ(dlg.m_grid.GetColWidth(3), 2500);
  EXPECT_EQ(dlg.m_grid.GetFixedCols(), 2);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 1), "Done");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 3), "ROOM2");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 4), "  1,234.5");
  EXPECT_EQ(dlg.m_grid.CellAlignmentAt(1, 4), flexAlignRightTop);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 5), "   2.7");
  EXPECT_EQ(dlg.m_nCurCol, 2);
  EXPECT_EQ(dlg.m_nCurRow, 3);
  EXPECT_EQ(dlg.m_toolTip.GetToolText(&dlg.m_grid), "部屋のデータをグリッドに入力してください。");
}

TEST(RoomDataDlg, TypingSixCellsAppendsARoomThatEnterNumbersAndMarksYet) {
  Opened dlg(1);
  dlg.TypeRow({"2", "office a", "1234.56", "3", "26", "50"});
  ASSERT_EQ(dlg.m_arrRoomData.GetSize(), 2);
  const CRoomData& r = dlg.m_arrRoomData[1];
  EXPECT_EQ(r.m_strRoom, "OFFICE A");
  EXPECT_EQ(r.m_strArea, "1234.56");  // as checked; the grid shows it cut to a tenth
  EXPECT_EQ(r.m_strHeight, "  3.0");
  EXPECT_EQ(r.m_strRoomDb, "26");
  EXPECT_EQ(r.m_strStatus, "Yet");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 4), "  1,234.5");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 1), "");  // status shown only at Enter
  dlg.SendKey(VK_RETURN);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 1), "Yet");
  EXPECT_EQ(dlg.m_nCurRow, 3);
  EXPECT_EQ(dlg.m_nCurCol, 2);
}

TEST(RoomDataDlg, CellChecksByColumn) {
  const char* const kBad = "不正なデータが入力されました　！";
  const struct {
    int col;
    const char* text;
    const char* message;  // null: taken
  } cases[] = {{3, " office", kBad},
               {3, "off ice", nullptr},
               {2, " 1", kBad},
               {4, "12a", "床面積は 0 から 100,000 ㎡ までの数値を入力してください。"},
               {5, "2.8", nullptr},
               {6, "x", "室温は 0 から 50 ℃ までの数値を入力してください。"},
               {6, "99999999", "室温は 0 から 50 ℃ までの数値を入力してください。"},
               {7, "55", nullptr},
               {7, "500", "室内の相対湿度は 0 から 100 % までの数値を入力してください。"},
               {4, "1,200", nullptr}};
  for (const auto& c : cases) {
    Opened dlg(1);
    dlg.m_grid.MouseDownAt(1, c.col);
    const CString former = dlg.m_grid.GetTextMatrix(1, c.col);
    ScriptedMessageBox box;
    if (c.message) box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
    dlg.m_edit.Type(c.text);
    if (!c.message) EXPECT_FALSE(dlg.m_edit.GetWindowText().IsEmpty()) << c.text;
    else if (c.col <= 3) EXPECT_TRUE(dlg.m_edit.GetWindowText().IsEmpty()) << c.text;
    else EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, c.col), former) << c.text << ": a number cell keeps its value";
  }
}

TEST(RoomDataDlg, EditingAStoredRowChangesOnlyItsSixTexts) {
  Opened dlg(2);
  dlg.m_grid.MouseDownAt(2, 6);
  dlg.m_edit.Type("24");
  const CRoomData& r = dlg.m_arrRoomData[1];
  EXPECT_EQ(r.m_strRoomDb, "24");
  EXPECT_EQ(r.m_strArea, "  1234.5");
  EXPECT_EQ(r.m_OtherData.m_nPersons, 9);
  EXPECT_EQ(r.m_strStatus, "Yet");
}

TEST(RoomDataDlg, LeftClickOnTheStatusSetsItBackToYet) {
  Opened dlg(2);
  dlg.m_grid.MouseDownAt(1, 1);
  EXPECT_EQ(dlg.m_arrRoomData[0].m_strStatus, "Yet");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 1), "Yet");
  dlg.m_grid.MouseDownAt(1, 1, flexLeftButton, flexShiftMask);
  EXPECT_EQ(dlg.m_nCurRow, 3);
}

TEST(RoomDataDlg, RightClickOnAStatusRunsTheSimpleDialogAndOkMarksDone) {
  Opened dlg(2);
  dlg.m_nUnit = 1;
  ModalScript script;
  script.ThenOn<CSimpleDlg>([](CSimpleDlg& simple) -> INT_PTR {
    EXPECT_EQ(simple.m_strRoom, "ROOM2");
    EXPECT_DOUBLE_EQ(simple.m_dArea, 1234.5);
    EXPECT_EQ(simple.m_nUnit, 1);
    simple.SetDlgItemText(CSimpleDlg::IDC_PERSONS, "12");
    simple.ClickButton(IDOK);
    return simple.GetModalResult();
  });
  dlg.m_grid.MouseDownAt(2, 1, flexRightButton);
  EXPECT_EQ(script.Runs(), 1);
  EXPECT_EQ(dlg.m_arrRoomData[1].m_strStatus, "Done");
  EXPECT_EQ(dlg.m_arrRoomData[1].m_SimpleData.m_nPersons, 12);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 1), "Done");
  EXPECT_EQ(dlg.m_nCurRow, 3);
  EXPECT_EQ(dlg.m_nCurCol, 2);
}

TEST(RoomDataDlg, CancelOfTheSimpleDialogOrAClickBelowTheRoomsChangesNothing) {
  Opened dlg(2);
  ModalScript script;
  script.Then([](CDialog&) -> INT_PTR { return IDCANCEL; });
  dlg.m_grid.MouseDownAt(2, 1, flexRightButton);
  EXPECT_EQ(dlg.m_arrRoomData[1].m_strStatus, "Yet");
  dlg.m_grid.MouseDownAt(3, 1, flexRightButton);
  dlg.m_grid.MouseDownAt(3, 1, flexLeftButton);
  EXPECT_EQ(script.Runs(), 1);
  EXPECT_EQ(dlg.m_nCurRow, 3);
}

TEST(RoomDataDlg, TheSimpleCalculationButtonClosesAsOkAndAsksForTheCalculation) {
  Opened a(1);
  a.ClickButton(CRoomDataDlg::IDC_SIMPLE_CALC);
  EXPECT_EQ(a.GetModalResult(), IDOK);
  EXPECT_EQ(a.m_bSimpleCalc, 1);
  Opened b(1);
  b.ClickButton(IDOK);
  EXPECT_EQ(b.GetModalResult(), IDOK);
  EXPECT_EQ(b.m_bSimpleCalc, 0);
}

TEST(RoomDataDlg, DeletingARoomRemovesItFromTheList) {
  Opened dlg(3);
  ScriptedMessageBox box;
  box.Expect(" [ 1 ] 行を削除します。 ! ", IDYES, MB_YESNO);
  dlg.m_grid.DblClickAt(1, 0);
  ASSERT_EQ(dlg.m_arrRoomData.GetSize(), 2);
  EXPECT_EQ(dlg.m_arrRoomData[0].m_strRoom, "ROOM2");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 3), "ROOM2");
  EXPECT_EQ(dlg.m_nCurRow, 3);
}

}  // namespace
