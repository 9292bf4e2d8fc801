// The wall dialog without a window: the columns, the checks by column with the two pickers, the
// rows stored in kcal units, and OK committing the row being edited.
#include <gtest/gtest.h>

#include "COrientDlg.h"
#include "CTypeDlg.h"
#include "CWallDlg.h"
#include "ModalScript.h"
#include "RoomRows.h"
#include "ScriptedPorts.h"

namespace {

// Builds a registered wall component from a code and a U text; every component shares one name.
CWallCompData Comp(const char* code, const char* u) {
  CWallCompData c;
  c.m_strCode = code;
  c.m_strName = "RC150";
  c.m_strU = u;
  return c;
}

// Adds the note "memo" to the row, so tests can check whether storing a row again keeps or clears
// it.
CWallData Wall(const char* orient, const char* type, const char* area, const char* u, const char* etd) {
  CWallData w = WallRow(orient, type, area, u, etd);
  w.m_strNote = "memo";
  return w;
}

// Registers components OW1, IW2 and W3 with U 1.5, 2.0 and 3.0, then adds walls identical rows
// before OnInitDialog builds the grid. Cell clicks a grid cell with the left button.
struct Opened : CWallDlg {
  explicit Opened(int unit, int walls = 1) {
    m_nUnit = unit;
    m_arrWallComp.Add(Comp("OW1", "1.5"));
    m_arrWallComp.Add(Comp("IW2", "2.0"));
    m_arrWallComp.Add(Comp("W3", "3.0"));
    for (int i = 0; i < walls; ++i) m_arrWallData.Add(Wall("S", "OW1", "    1234.5", "1.5000", "A"));
    OnInitDialog();
  }
  void Cell(int row, int col) { m_grid.MouseDownAt(row, col); }
};

// Unit 0 shows U as stored; unit 1 multiplies it by 1.162790698, so 1.5 shows 1.744. The area gets
// thousands commas in a 12-wide cell. With one row stored, editing starts on row 2, column 1.
// Sixteen walls need 18 rows: the header, 16 rows and one blank.
TEST(WallDlg, OpensWithTheUnitsHeadersAndRows) {
  const struct {
    int unit;
    const char *uHeader, *label, *u;
  } cases[] = {{0, "U(Kcal/h㎡℃)", "（Kcal/h・㎡・℃)", "1.500"}, {1, "U(W/㎡K)", "（W/㎡・K)", "1.744"}};
  for (const auto& c : cases) {
    Opened dlg(c.unit);
    EXPECT_EQ(dlg.GetWindowText(), "壁のデータ");
    EXPECT_EQ(dlg.m_grid.GetRows(), 16);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, 1), "Or");
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, 4), c.uHeader);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, 5), "ETD (degC)");
    EXPECT_EQ(dlg.m_UnitLabel.GetWindowText(), c.label);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 3), "     1,234.5");
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 4), c.u);
    EXPECT_EQ(dlg.m_nCurRow, 2);
    EXPECT_EQ(dlg.m_nCurCol, 1);
  }
  Opened many(0, 16);
  EXPECT_EQ(many.m_grid.GetRows(), 18);
  EXPECT_EQ(many.m_grid.GetTextMatrix(17, 0), "17");
}

// Codes match whatever their case and appear in upper case. U shows in W: 2.0 becomes 2.326 and
// 3.0 becomes 3.488.
TEST(WallDlg, ARegisteredTypeBringsItsUAndEtd) {
  const struct {
    const char* typed;
    const char *u, *etd;
  } cases[] = {{"ow1", "1.744", "A"}, {"IW2", "2.326", "R"}, {"W3", "3.488", ""}};
  for (const auto& c : cases) {
    Opened dlg(1);
    dlg.Cell(2, 2);
    dlg.m_edit.Type(c.typed);
    CString typed = c.typed;
    typed.MakeUpper();
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 2), typed);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 4), c.u);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 5), c.etd);
  }
}

// The row being edited now lacks U, so it is not stored again and keeps OW1. Five characters are
// refused, which empties the box.
TEST(WallDlg, AnUnregisteredCodeOfAtMostFourCharactersIsAcceptedWithoutU) {
  Opened dlg(0);
  dlg.Cell(1, 2);
  dlg.m_edit.Type("X12");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 2), "X12");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 4), "");
  EXPECT_EQ(dlg.m_nCurCol, 2);
  EXPECT_EQ(dlg.m_arrWallData[0].m_strType, "OW1");  // the row is incomplete now: kept as it was
  ScriptedMessageBox box;
  box.Expect("不正なデータが入力されました　！", IDOK, MB_ICONEXCLAMATION);
  dlg.m_edit.Type("X1234");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "");
}

// A refused orientation or type empties the box; a refused number leaves the cell's former text.
// The ETD column takes letters such as "a" and "R" but refuses "auto".
TEST(WallDlg, CellChecksByColumn) {
  const char* const kBad = "不正なデータが入力されました　！";
  const char* const kU = "熱貫流率は 0 から 50 までの数値を入力してください。";
  const char* const kArea = "壁の面積は 0 から 100,000 ㎡ までの数値を入力してください。";
  const char* const kEtd = "温度差は -50 から 50 ℃ までの数値を入力してください。";
  const struct {
    int col;
    const char* text;
    const char* message;  // null: taken
  } cases[] = {{1, "nw", nullptr}, {1, "NNW", kBad},   {1, "X", kBad},       {3, "12a", kArea},
               {4, "2.0", nullptr}, {4, "u", kU},      {4, "123456789012345678901234567890123456789012", kU},
               {4, "nan", kU},      {5, "a", nullptr}, {5, "R", nullptr},    {5, "12.5", nullptr},
               {5, "auto", kEtd},   {5, "-60", kEtd},  {5, "inf", kEtd}};
  for (const auto& c : cases) {
    Opened dlg(0);
    dlg.Cell(1, c.col);
    const CString former = dlg.m_grid.GetTextMatrix(1, c.col);
    ScriptedMessageBox box;
    if (c.message) box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
    dlg.m_edit.Type(c.text);
    if (!c.message) EXPECT_FALSE(dlg.m_edit.GetWindowText().IsEmpty()) << c.text;
    else if (c.col <= 2) EXPECT_TRUE(dlg.m_edit.GetWindowText().IsEmpty()) << c.text;
    else EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, c.col), former) << c.text << ": a number cell keeps its value";
  }
}

// With no rows, each cell of row 1 is typed in turn, and the row is stored only once the ETD cell
// is filled. U 2.0 typed in W is stored as 2.0 / 1.162790698 = "1.7200". The area 12345.67 shows
// as 12,345.6: the second decimal is dropped, not rounded.
TEST(WallDlg, ACompleteRowIsStoredInKcalUnits) {
  Opened dlg(1, 0);
  const char* texts[5] = {"n", "x1", "12345.67", "2.0", "r"};
  for (int c = 0; c < 5; ++c) {
    dlg.m_edit.Type(texts[c]);
    if (c < 4) {
      EXPECT_EQ(dlg.m_arrWallData.GetSize(), 0);  // not before the last cell
      dlg.SendKey(VK_RIGHT);
    }
  }
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 3), "    12,345.6");
  ASSERT_EQ(dlg.m_arrWallData.GetSize(), 1);
  const CWallData& w = dlg.m_arrWallData[0];
  EXPECT_EQ(w.m_strOrient, "N");
  EXPECT_EQ(w.m_strType, "X1");
  EXPECT_EQ(w.m_strArea, "12345.67");  // as checked; the cell shows it cut to a tenth
  EXPECT_EQ(w.m_strU, "1.7200");
  EXPECT_EQ(w.m_strEtd, "R");
  EXPECT_EQ(w.m_strNote, "");
}

// A U the user did not change is kept as registered, not as the three decimals shown in W; a
// typed one is kept to the precision typed.
TEST(WallDlg, AnUnchangedUKeepsItsRegisteredValue) {
  // In W, 0.7211 shows as 0.838; storing the row again must not turn that 0.838 back into a kcal
  // value. Row 2 skips the U cell, so U comes from OW7. A typed U in W is stored as 0.83812 /
  // 1.162790698 with six decimals ("0.720783"), and in kcal as "0.83812".
  for (int unit : {1, 0}) {
    CWallDlg dlg;
    dlg.m_nUnit = unit;
    dlg.m_arrWallComp.Add(Comp("OW7", "0.7211"));
    dlg.m_arrWallData.Add(Wall("S", "OW7", "      20.0", "0.7211", "A"));
    dlg.OnInitDialog();
    dlg.m_grid.MouseDownAt(1, 5);
    dlg.m_edit.Type("A");  // the row is stored again
    EXPECT_EQ(dlg.m_arrWallData[0].m_strU, "0.7211") << unit;
    const char* texts[5] = {"n", "ow7", "10", nullptr, "a"};
    dlg.m_grid.MouseDownAt(2, 1);
    for (int c = 0; c < 5; ++c) {
      if (texts[c]) dlg.m_edit.Type(texts[c]);
      if (c < 4) dlg.SendKey(VK_RIGHT);
    }
    ASSERT_EQ(dlg.m_arrWallData.GetSize(), 2) << unit;
    EXPECT_EQ(dlg.m_arrWallData[1].m_strU, "0.7211") << unit;
    dlg.m_grid.MouseDownAt(2, 4);
    dlg.m_edit.Type("0.83812");
    const double f = unit == 1 ? 1.162790698 : 1.0;
    CString expected;
    expected.Format(unit == 1 ? "%.6f" : "%.5f", 0.83812 / f);
    EXPECT_EQ(dlg.m_arrWallData[1].m_strU, expected) << unit;
  }
}

// Storing the edited row keeps the former note and the area text with its padding.
TEST(WallDlg, EditingAStoredRowKeepsItsNote) {
  Opened dlg(0);
  dlg.Cell(1, 5);
  dlg.m_edit.Type("5");
  EXPECT_EQ(dlg.m_arrWallData[0].m_strEtd, "5");
  EXPECT_EQ(dlg.m_arrWallData[0].m_strNote, "memo");
  EXPECT_EQ(dlg.m_arrWallData[0].m_strArea, "    1234.5");
}

// The script answers each modal dialog in turn. The orientation picker chooses entry 5 (NW). The
// type picker gets the unit and all 3 components, sorted by code, and a double click on entry 1
// picks OW1. The third dialog cancels, so NW stays.
TEST(WallDlg, ABlankOpensThePickersAndCancelPutsTheFormerTextBack) {
  Opened dlg(1);
  ModalScript script;
  script.ThenOn<COrientDlg>([](COrientDlg& d) -> INT_PTR {
    d.m_List.Choose(5);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  script.ThenOn<CTypeDlg>([](CTypeDlg& d) -> INT_PTR {
    EXPECT_EQ(d.m_nUnit, 1);
    EXPECT_EQ(d.m_WallCompArray.GetSize(), 3);
    d.m_List.DblClickItem(1);  // by code: IW2, OW1, W3
    return d.GetModalResult();
  });
  script.Then([](CDialog&) -> INT_PTR { return IDCANCEL; });
  dlg.Cell(1, 1);
  dlg.m_edit.Type(" ");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 1), "NW");
  EXPECT_EQ(dlg.m_arrWallData[0].m_strOrient, "NW");
  dlg.m_grid.MouseDownAt(1, 2, flexRightButton);  // the right button opens the component picker
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 2), "OW1");
  dlg.Cell(1, 1);
  dlg.m_edit.Type(" ");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 1), "NW");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "NW");
  EXPECT_EQ(script.Runs(), 3);
}

// The fixture stores one row, so typing fills row 2; OK stores that complete row, giving 2 rows
// shown.
TEST(WallDlg, OkCommitsTheEditedRowAndKeepsRows) {
  Opened dlg(0);
  const char* texts[5] = {"e", "W3", "10", "3", "2"};
  for (int c = 0; c < 5; ++c) {
    dlg.m_edit.Type(texts[c]);
    if (c < 4) dlg.SendKey(VK_RIGHT);
  }
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  ASSERT_EQ(dlg.m_arrWallData.GetSize(), 2);
  EXPECT_EQ(dlg.m_arrWallData[1].m_strEtd, "2");
  EXPECT_EQ(dlg.m_nRowsShown, 2);
}

}  // namespace
