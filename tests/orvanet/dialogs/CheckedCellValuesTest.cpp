// What a grid cell takes is what its record keeps: a lone sign or point is refused when the cell
// is left, a fraction is refused where the column counts whole numbers, a thousands comma is read
// as one, and a value the cell shows rounded is kept as it was checked.
#include <gtest/gtest.h>

#include <string>

#include "CAlloadDlg.h"
#include "CGlassDlg.h"
#include "CRoomDataDlg.h"
#include "DecimalNumber.h"
#include "ScriptedPorts.h"

namespace {

CRoomData Room() {
  CRoomData r;
  r.m_strFloor = "1";
  r.m_strRoom = "OFFICE";
  r.m_strArea = "  100.0";
  r.m_strHeight = "  2.7";
  r.m_strRoomDb = "26";
  r.m_strRoomRh = "50";
  r.m_strStatus = "Yet";
  return r;
}

struct RoomList : CRoomDataDlg {
  RoomList() {
    m_arrRoomData.Add(Room());
    OnInitDialog();
  }
};

const char kDbRange[] = "室温は 0 から 50 ℃ までの数値を入力してください。";

// 室温 "." or "+" was taken, saved and printed as DB 0.0.
TEST(CheckedCellValues, ALoneSignOrPointInTheRoomListIsRefusedWhenTheCellIsLeft) {
  for (const char* typed : {".", "+", "1,", "2,6", "1e", "-"}) {
    SCOPED_TRACE(typed);
    RoomList dlg;
    dlg.m_grid.MouseDownAt(1, CRoomDataDlg::kDbCol);
    ScriptedMessageBox box;  // nothing while it may still become a number
    // No temperature of a room is below 0: a minus is refused as it is typed.
    const bool minus = typed[0] == '-';
    if (minus) box.Expect(kDbRange, IDOK, MB_ICONEXCLAMATION);
    dlg.m_edit.Type(typed);
    EXPECT_EQ(dlg.m_arrRoomData[0].m_strRoomDb, "26");
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, CRoomDataDlg::kDbCol), "26");
    if (!minus) box.Expect(kDbRange, IDOK, MB_ICONEXCLAMATION);
    dlg.SendKey(VK_RIGHT);
    EXPECT_EQ(box.Remaining(), 0) << "left without a word";
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, CRoomDataDlg::kDbCol), "26");
    EXPECT_EQ(dlg.m_arrRoomData[0].m_strRoomDb, "26");
  }
}

// OK with an unfinished number in the box keeps the dialog open, the room as it was.
TEST(CheckedCellValues, OkWithAnUnfinishedNumberRefusesItAndStaysOpen) {
  RoomList dlg;
  dlg.m_grid.MouseDownAt(1, CRoomDataDlg::kRhCol);
  dlg.m_edit.Type(".");
  ScriptedMessageBox box;
  box.Expect("室内の相対湿度は 0 から 100 % までの数値を入力してください。", IDOK, MB_ICONEXCLAMATION);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(dlg.m_arrRoomData[0].m_strRoomRh, "50");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "50");
  dlg.ClickButton(IDOK);
  EXPECT_TRUE(dlg.IsEnded());
}

// A number finished key by key is taken as the user finishes it: "-" and "1," on the way.
TEST(CheckedCellValues, ANumberOnItsWayIsTakenWhenFinished) {
  RoomList dlg;
  dlg.m_grid.MouseDownAt(1, CRoomDataDlg::kAreaCol);
  ScriptedMessageBox box;  // no message at all
  for (const char* keys : {"1", "1,", "1,2", "1,23", "1,234", "1,234.", "1,234.5", "1,234.56"}) dlg.m_edit.Type(keys);
  dlg.SendKey(VK_RIGHT);
  // The grid shows a tenth; the room keeps the area checked.
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, CRoomDataDlg::kAreaCol), "  1,234.5");
  EXPECT_EQ(platform::LeadingDecimal(dlg.m_arrRoomData[0].m_strArea), 1234.56);
  dlg.m_edit.Type("2.75");
  EXPECT_EQ(platform::LeadingDecimal(dlg.m_arrRoomData[0].m_strHeight), 2.75);
  // A value with a tenth only keeps the record's own width.
  dlg.m_edit.Type("3");
  EXPECT_EQ(dlg.m_arrRoomData[0].m_strHeight, "  3.0");
}

struct Windows : CGlassDlg {
  explicit Windows(const char* gf = nullptr) {
    if (gf) {
      CGlassData g;
      g.m_strOrient = "S";
      g.m_strGf = gf;
      g.m_strWidth = "1.25";
      g.m_strHeight = "1.05";
      g.m_strType = "0";
      g.m_strD = g.m_strH1 = g.m_strH2 = g.m_strW1 = g.m_strW2 = "-";
      m_arrGlassData.Add(g);
    }
    OnInitDialog();
  }
};

// Gf 0.999, the range's top, was saved as "1.00", outside it; WR 1.25 as "1.2", HR 1.05 as "1.1".
TEST(CheckedCellValues, TheWindowRowKeepsTheNumbersAsCheckedNotAsShown) {
  Windows dlg;
  ScriptedMessageBox box;  // no message
  const char* typed[] = {"S", "0.999", "1.25", "1.05", "0"};
  for (int c = 0; c < 5; ++c) {
    dlg.m_edit.Type(typed[c]);
    if (c < 4) dlg.SendKey(VK_RIGHT);
  }
  ASSERT_EQ(dlg.m_arrGlassData.GetSize(), 1);
  const CGlassData& g = dlg.m_arrGlassData[0];
  EXPECT_EQ(platform::LeadingDecimal(g.m_strGf), 0.999) << g.m_strGf.GetString();
  EXPECT_EQ(platform::LeadingDecimal(g.m_strWidth), 1.25) << g.m_strWidth.GetString();
  EXPECT_EQ(platform::LeadingDecimal(g.m_strHeight), 1.05) << g.m_strHeight.GetString();
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, CGlassDlg::kGfCol), "  1.00");  // the display may round
  // A factor the format keeps exactly is kept in the format.
  dlg.m_grid.MouseDownAt(1, CGlassDlg::kGfCol);
  dlg.m_edit.Type("0.88");
  EXPECT_EQ(dlg.m_arrGlassData[0].m_strGf, "  0.88");
}

// A row opened from the project and changed in another cell keeps the values it was opened with.
TEST(CheckedCellValues, AnOpenedWindowRowKeepsItsValuesWhenAnotherCellChanges) {
  Windows dlg("0.999");
  dlg.m_grid.MouseDownAt(1, CGlassDlg::kOrientCol);
  dlg.m_edit.Type("N");
  const CGlassData& g = dlg.m_arrGlassData[0];
  EXPECT_EQ(g.m_strOrient, "N");
  EXPECT_EQ(platform::LeadingDecimal(g.m_strGf), 0.999);
  EXPECT_EQ(platform::LeadingDecimal(g.m_strWidth), 1.25);
  EXPECT_EQ(platform::LeadingDecimal(g.m_strHeight), 1.05);
  // Refused on its way ("0.5" then "0.5x"), the factor goes back to what it was, not to its display.
  dlg.m_grid.MouseDownAt(1, CGlassDlg::kGfCol);
  dlg.m_edit.Type("0.5");
  ScriptedMessageBox box;
  box.Expect("遮蔽係数は 0 から 0.999 までの数値を入力してください。", IDOK, MB_ICONEXCLAMATION);
  dlg.m_edit.Type("0.5x");
  EXPECT_EQ(platform::LeadingDecimal(dlg.m_arrGlassData[0].m_strGf), 0.999);
  // Deleting no row, the value stays behind its cell.
  dlg.m_grid.MouseDownAt(1, CGlassDlg::kOrientCol);
  dlg.m_edit.Type("S");
  EXPECT_EQ(platform::LeadingDecimal(dlg.m_arrGlassData[0].m_strGf), 0.999);
}

// The window dialog's OK commits the row being typed: an unfinished factor is refused first.
TEST(CheckedCellValues, TheWindowDialogsOkRefusesAnUnfinishedFactor) {
  Windows dlg("0.999");
  dlg.m_grid.MouseDownAt(1, CGlassDlg::kGfCol);
  dlg.m_edit.Type("0,");
  ScriptedMessageBox box;
  box.Expect("遮蔽係数は 0 から 0.999 までの数値を入力してください。", IDOK, MB_ICONEXCLAMATION);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(platform::LeadingDecimal(dlg.m_arrGlassData[0].m_strGf), 0.999);
  dlg.ClickButton(IDOK);
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(platform::LeadingDecimal(dlg.m_arrGlassData[0].m_strGf), 0.999);
}

// The batch grid's start month 6.9 became 6; 海抜 1,000 became 1 m.
TEST(CheckedCellValues, TheBatchGridRefusesAFractionAndReadsAThousandsComma) {
  const struct {
    int col;
    const char* typed;
    const char* message;  // null: taken
    int start, alt;       // the row's start month and elevation afterwards
  } cases[] = {{CAlloadDlg::kStartMonthCol, "6.9", "開始月は 1 から 12 までの整数を入力してください。", 5, 10},
               {CAlloadDlg::kStartMonthCol, "6.0", nullptr, 6, 10},
               {CAlloadDlg::kAltCol, "1,000", nullptr, 5, 1000},
               {CAlloadDlg::kAltCol, "10.5", "海抜は 0 から 1,000 m までの整数を入力してください。", 5, 10},
               {CAlloadDlg::kAltCol, "1e3", nullptr, 5, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CAlloadDlg dlg;
    dlg.m_arrList.SetSize(1);
    dlg.OnInitDialog();
    dlg.m_grid.MouseDownAt(1, c.col);
    ScriptedMessageBox box;
    if (c.message) box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
    dlg.m_edit.Type(c.typed);
    EXPECT_EQ(box.Remaining(), 0);
    EXPECT_EQ(dlg.m_arrList[0].m_nStartMonth, c.start);
    EXPECT_EQ(dlg.m_arrList[0].m_nAlt, c.alt);
  }
}

}  // namespace
