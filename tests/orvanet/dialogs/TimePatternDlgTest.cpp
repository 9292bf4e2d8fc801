// The usage pattern dialog without a window: the grid, presets, typing, keys and what OK stores.
#include <gtest/gtest.h>

#include "CTimePatternDlg.h"
#include "ScriptedPorts.h"

namespace {

// Each hour starts at five times its index (index 2 holds 10), hour index 1 is set to 7 for a
// one-digit value and index 23 to 150 for a three-digit one; the values go into the pattern
// directly rather than being typed, and OnInitDialog then builds the grid from them.
struct Opened : CTimePatternDlg {
  Opened() {
    for (int h = 0; h < 24; ++h) m_nPattern[h] = h * 5;
    m_nPattern[1] = 7;
    m_nPattern[23] = 150;
    OnInitDialog();
  }
};

// Headers label the 0-based columns as hours 1 to 24. Values appear as "%2d", so 0 shows " 0", 7
// shows " 7" and 150 shows "150". The edit box opens over row 1, column 0.
TEST(TimePatternDlg, OpensWithHoursAndPercentagesAndTheEditBoxOnHourOne) {
  Opened dlg;
  EXPECT_EQ(dlg.GetWindowText(), "使用時間帯 (%)");
  EXPECT_EQ(dlg.m_grid.GetRows(), 2);
  EXPECT_EQ(dlg.m_grid.GetCols(), 24);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, 0), "01");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, 23), "24");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 0), " 0");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 1), " 7");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 23), "150");
  EXPECT_EQ(dlg.m_grid.GetColWidth(5), 350);
  EXPECT_EQ(dlg.m_nCurCol, 0);
  EXPECT_EQ(dlg.m_nCurRow, 1);
  EXPECT_EQ(dlg.m_edit.GetWindowText(), " 0");
  EXPECT_TRUE(dlg.m_edit.IsWindowVisible());
}

TEST(TimePatternDlg, OkReturnsAnUntouchedPatternUnchanged) {
  Opened dlg;
  int before[24];
  for (int h = 0; h < 24; ++h) before[h] = dlg.m_nPattern[h];
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  for (int h = 0; h < 24; ++h) EXPECT_EQ(dlg.m_nPattern[h], before[h]) << h;
}

// A fresh dialog for each preset proves that the preset writes all 24 hours, not only the ones
// that differ from the fixture's pattern.
TEST(TimePatternDlg, PresetsReplaceThePattern) {
  const struct {
    int button;
    int hours[24];
  } cases[] = {
      {CTimePatternDlg::IDC_PRESET_8A, {0, 0, 0, 0, 0, 0, 0, 0, 60, 100, 100, 100, 100, 100, 100, 100, 100, 100, 60, 0, 0, 0, 0, 0}},
      {CTimePatternDlg::IDC_PRESET_8B, {0, 0, 0, 0, 0, 0, 0, 0, 60, 100, 100, 80, 100, 100, 100, 100, 100, 100, 60, 0, 0, 0, 0, 0}},
      {CTimePatternDlg::IDC_PRESET_24A, {60, 60, 60, 60, 60, 60, 60, 60, 60, 100, 100, 100, 100, 100, 100, 100, 100, 100, 80, 60, 60, 60, 60, 60}},
      {CTimePatternDlg::IDC_PRESET_24B, {60, 60, 60, 60, 60, 60, 60, 60, 60, 100, 100, 100, 80, 100, 100, 80, 80, 100, 80, 60, 60, 60, 60, 60}},
  };
  for (const auto& c : cases) {
    Opened dlg;
    dlg.ClickButton(c.button);
    for (int h = 0; h < 24; ++h) {
      EXPECT_EQ(dlg.m_nPattern[h], c.hours[h]) << c.button << " hour " << h + 1;
      CString shown;
      shown.Format("%2d", c.hours[h]);
      EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, h), shown);
    }
  }
  // The two 8-hour presets differ only at index 11 (100 against 80), so this cell tells them
  // apart.
  Opened dlg;
  dlg.ClickButton(CTimePatternDlg::IDC_PRESET_8B);
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 11), "80");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 0), " 0");
}

// Two right arrows move the box from column 0 to column 2, which holds 10. The cell keeps the
// exact text typed, and an empty text is stored as 0.
TEST(TimePatternDlg, TypedNumbersAreKeptAsTypedAndStoredAsWholePercent) {
  const struct {
    const char* typed;
    int stored;
  } cases[] = {{"12", 12}, {"100", 100}, {"", 0}, {"0", 0}};
  for (const auto& c : cases) {
    Opened dlg;
    dlg.SendKey(VK_RIGHT);
    dlg.SendKey(VK_RIGHT);
    dlg.m_edit.Type(c.typed);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 2), c.typed);
    dlg.ClickButton(IDOK);
    EXPECT_EQ(dlg.m_nPattern[2], c.stored) << c.typed;
  }
}

// A share outside 0 to 100 % is refused with the range, and so is a fraction of one (12.5 was
// kept on the screen and stored as 12); the hour keeps what it held before.
TEST(TimePatternDlg, AShareOutsideTheRangeIsRefusedAndTheHourKeepsItsValue) {
  // Each refused text leaves column 2 at its former 10, both in the cell and in the pattern that
  // OK stores.
  for (const char* typed : {"150", "101", "-5", "100.5", "12.5"}) {
    Opened dlg;
    dlg.SendKey(VK_RIGHT);
    dlg.SendKey(VK_RIGHT);
    ScriptedMessageBox box;
    box.Expect("使用率は 0 から 100 % までの整数を入力してください。", IDOK, MB_ICONEXCLAMATION);
    dlg.m_edit.Type(typed);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 2), "10") << typed;
    dlg.ClickButton(IDOK);
    EXPECT_EQ(dlg.m_nPattern[2], 10) << typed;
  }
}

// Column 23 holds 150, which the fixture placed without typing; a refused entry restores that text
// in both the cell and the edit box.
TEST(TimePatternDlg, ALetterIsRefusedAndTheCellKeepsItsText) {
  Opened dlg;
  dlg.m_grid.MouseDownAt(1, 23);
  EXPECT_EQ(dlg.m_nCurCol, 23);
  ScriptedMessageBox box;
  box.Expect("使用率は 0 から 100 % までの整数を入力してください。", IDOK, MB_ICONEXCLAMATION);
  dlg.m_edit.Type("15a");
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, 23), "150");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "150");
}

// Enter stores the edit into hour index 0 at once, with no OK. SendKey returns true when the
// dialog takes the key.
TEST(TimePatternDlg, EnterStoresAndEscapeIsSwallowedWithoutClosing) {
  Opened dlg;
  dlg.m_edit.Type("90");
  EXPECT_TRUE(dlg.SendKey(VK_RETURN));
  EXPECT_EQ(dlg.m_nPattern[0], 90);
  EXPECT_TRUE(dlg.SendKey(VK_ESCAPE));
  EXPECT_FALSE(dlg.IsEnded());
}

// Thirty right arrows stop at column 23. A click on the header row leaves the column where it was.
TEST(TimePatternDlg, ArrowsStopAtTheEndsAndUpDownDoNothing) {
  Opened dlg;
  dlg.SendKey(VK_LEFT);
  EXPECT_EQ(dlg.m_nCurCol, 0);
  for (int i = 0; i < 30; ++i) dlg.SendKey(VK_RIGHT);
  EXPECT_EQ(dlg.m_nCurCol, 23);
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "150");
  dlg.SendKey(VK_UP);
  dlg.SendKey(VK_DOWN);
  EXPECT_EQ(dlg.m_nCurRow, 1);
  dlg.m_grid.MouseDownAt(0, 4);  // the hour numbers
  EXPECT_EQ(dlg.m_nCurCol, 23);
}

}  // namespace
