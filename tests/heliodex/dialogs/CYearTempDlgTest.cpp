#include "CYearTempDlg.h"
#include "DecimalNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CSunFunc.h"
#include "SaveFaults.h"
#include "SolarDialogFixtures.h"

namespace {

using namespace solar_test;

const char kTitle[] = "気象台の平年値（試験）";

// The editor opened on a location file (Tokyo has a yearly file, Sapporo none), on 15 July 2024.
struct Editor {
  TempFolder folder;
  FixedClock clock{LocalTime{2024, 7, 15, 10, 0, 0}};
  CString yearFile;
  CYearTempDlg dlg;
  Editor() {
    WriteText(folder.File("countrydata.cty"), std::string(kTokyo) + kSapporo);
    yearFile = folder.File("日本-東京.kvd");
    WriteYearFile(yearFile, kTitle);
    dlg.OnInitDialog();
  }
  void PickTokyo() { dlg.m_cmbCountry.Choose(0); }
  void Select(long col, long row) { dlg.m_TempGrid.MouseDownAt(row, col); }
  void TypeCell(long col, long row, const char* text) {
    Select(col, row);
    dlg.m_editTemp.Type(text);
  }
  CString Cell(long col, long row) const { return dlg.m_TempGrid.GetTextMatrix(row, col); }
  // Save, the file dialog answered with the year file.
  void SaveIntoTheYearFile() {
    ScriptedFileDialog files;
    files.Answer(IDOK, yearFile);
    dlg.ClickButton(CYearTempDlg::IDC_SAVE);
  }
};

TEST(YearTempDlg, OpeningShowsAnEmptyJanuaryAndNoPlace) {
  Editor e;
  const CMSFlexGrid& g = e.dlg.m_TempGrid;
  EXPECT_EQ(g.GetRows(), 13);
  EXPECT_EQ(g.GetCols(), 3);
  EXPECT_EQ(g.GetFixedRows(), 1);
  EXPECT_EQ(g.GetFixedCols(), 1);
  EXPECT_EQ(g.CellBackColorAt(0, 1), 0xDCDCDCu);
  EXPECT_EQ(g.CellBackColorAt(1, 1), 0xFFFF00u);
  EXPECT_EQ(g.CellBackColorAt(2, 1), RGB(255, 255, 255));
  EXPECT_EQ(e.Cell(2, 12), "0.0");
  EXPECT_EQ(e.dlg.m_cmbMonth.GetCount(), 12);
  EXPECT_EQ(e.dlg.m_cmbMonth.GetWindowText(), "January");
  EXPECT_EQ(e.dlg.m_cmbCountry.GetCount(), 2);
  EXPECT_EQ(e.dlg.m_cmbCountry.GetCurSel(), -1);
  EXPECT_EQ(e.dlg.GetDlgItemText(CYearTempDlg::IDC_NOTE), "Note: ");
  EXPECT_FALSE(e.dlg.m_btnSave.IsWindowEnabled());
  EXPECT_FALSE(e.dlg.GetDlgItem(CYearTempDlg::IDC_CNFM_MEMO)->IsWindowEnabled());
  EXPECT_EQ(e.dlg.m_ToolTip.GetToolText(e.dlg.GetDlgItem(CYearTempDlg::IDC_CNFM_TEMPDATA)),
            "各月のデータ入力が終わったら、この確認ボタンを押して下さい。");
  EXPECT_EQ(e.dlg.m_nSelCol * 100 + e.dlg.m_nSelRow, 101);
}

TEST(YearTempDlg, AnUnreadableLocationFileLeavesTheEditorOpenAndEmpty) {
  TempFolder folder;
  ScriptedMessageBox box;
  box.Expect("Can not find a file (countrydata.cty Files ), Serch other folder ?", IDNO);
  CYearTempDlg dlg;
  dlg.OnInitDialog();
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 0);
  EXPECT_EQ(dlg.m_TempGrid.GetTextMatrix(1, 1), "0.0");
}

TEST(YearTempDlg, PickingAPlaceReadsEveryMonthOfItsFile) {
  Editor e;
  e.PickTokyo();
  EXPECT_EQ(e.dlg.m_nReadResult, 1);
  EXPECT_EQ(e.dlg.m_strPicked, "日本-東京");
  EXPECT_EQ(e.dlg.m_strCountry, "日本-東京");
  EXPECT_EQ(e.dlg.m_cmbCountry.GetWindowText(), "日本-東京");
  EXPECT_EQ(e.dlg.m_strNote, kvd::EditorTitle(kTitle));
  EXPECT_EQ(e.dlg.m_nIdod * 100 + e.dlg.m_nIdof, 3541);
  EXPECT_EQ(e.dlg.m_nKeidod * 100 + e.dlg.m_nKeidof, 13946);
  for (int m = 1; m <= 12; ++m)
    for (int h = 1; h <= 24; ++h) ASSERT_DOUBLE_EQ(e.dlg.m_dTemp[h - 1][m - 1], FixtureTemp(m, h)) << m << " " << h;
  EXPECT_EQ(e.Cell(1, 1), "-7.5");   // January, hour 1
  EXPECT_EQ(e.Cell(2, 12), "4.0");   // January, hour 24
  EXPECT_EQ(e.dlg.m_editTemp.GetWindowText(), "-7.5");
  EXPECT_TRUE(e.dlg.GetDlgItem(CYearTempDlg::IDC_CNFM_MEMO)->IsWindowEnabled());
  EXPECT_TRUE(e.dlg.m_editTemp.HasFocus());
}

TEST(YearTempDlg, APlaceWithoutAFileLeavesNameTitleAndGridEmpty) {
  Editor e;
  e.PickTokyo();
  ScriptedMessageBox box;
  box.Expect("Can not find a file (日本-札幌.kvd Files ), Serch other folder ?", IDNO);
  e.dlg.m_cmbCountry.Choose(1);
  EXPECT_EQ(e.dlg.m_nReadResult, 0);
  EXPECT_EQ(e.dlg.m_strCountry, "");
  EXPECT_EQ(e.dlg.m_strNote, "");
  EXPECT_EQ(e.dlg.m_cmbCountry.GetWindowText(), "");
  EXPECT_EQ(e.dlg.m_nIdod, 43);
  EXPECT_EQ(e.dlg.GetDlgItemText(CYearTempDlg::IDC_KEIDOD), "141");
  EXPECT_EQ(e.Cell(1, 1), "0.0");
  EXPECT_EQ(e.dlg.m_dTemp[23][11], 0.0);
}

// A month line that is not twelve values (three on the first, thirteen on the second) is named
// with its file, line and month, and none of its hours is taken; the next month reads as it is.
TEST(YearTempDlg, ShortAndLongMonthLinesAreNamedAndNotTaken) {
  Editor e;
  std::string file = Contents(e.yearFile);
  const size_t march = 74 + 2 * 148;
  const std::string first = "1.5  ,2.5  ,3.5  ,";
  const std::string second = "1,2,3,4,5,6,7,8,9,10,11,12,13,";
  file.replace(march, 72, first + std::string(72 - first.size(), ' '));
  file.replace(march + 74, 72, second + std::string(72 - second.size(), ' '));
  WriteText(e.yearFile, file);
  {
    ScriptedMessageBox box;
    box.Expect("「" + e.yearFile + "」の 6 行目（3月 1～12時の外気温度）はコンマで終わる 12 個の値の行ではないため、3月 1～24時の値を取り込みませんでした。",
               IDOK, MB_OK | MB_ICONEXCLAMATION);
    e.PickTokyo();
  }
  EXPECT_EQ(e.dlg.m_dTemp[0][2], 0.0);
  EXPECT_EQ(e.dlg.m_dTemp[2][2], 0.0);
  EXPECT_EQ(e.dlg.m_dTemp[12][2], 0.0);
  EXPECT_EQ(e.dlg.m_dTemp[23][2], 0.0);
  EXPECT_DOUBLE_EQ(e.dlg.m_dTemp[0][3], FixtureTemp(4, 1));  // April reads as it is
}

TEST(YearTempDlg, TypedTextGoesIntoTheCellAndANonNumberIsRefused) {
  Editor e;
  e.TypeCell(2, 3, "12.5");
  EXPECT_EQ(e.Cell(2, 3), "12.5");
  e.TypeCell(1, 4, "4");
  {
    ScriptedMessageBox box;
    box.Expect("Not Correct Data ! ", IDOK, MB_OK | MB_ICONEXCLAMATION);
    e.dlg.m_editTemp.Type("4x");
  }
  EXPECT_EQ(e.Cell(1, 4), "4") << "the cell keeps what it held";
  EXPECT_EQ(e.dlg.m_editTemp.GetWindowText(), "4");
  int start = 0, end = 0;
  e.dlg.m_editTemp.GetSel(start, end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 1);
  e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
  EXPECT_EQ(e.dlg.m_dTemp[14][0], 12.5);  // hour 15
  EXPECT_EQ(e.dlg.m_dTemp[3][0], 4.0);    // "4x" was refused
  EXPECT_TRUE(e.dlg.m_btnSave.IsWindowEnabled());
}

// A negative temperature typed key by key: the sign alone, and the point, wait for what follows.
TEST(YearTempDlg, ANumberBeingTypedWaitsForItsNextKeys) {
  for (const char* typed : {"-3.5", "+2", ".5", "-.5", "1e1", "2.5E+1"}) {
    SCOPED_TRACE(typed);
    Editor e;
    e.Select(1, 2);
    ScriptedMessageBox none;  // any message fails the test
    std::string keys;
    for (const char* k = typed; *k; ++k) {
      keys += *k;
      e.dlg.m_editTemp.Type(keys.c_str());
    }
    double v = 0;
    ASSERT_TRUE(platform::ReadDecimal(typed, v));
    e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
    EXPECT_EQ(e.dlg.m_dTemp[1][0], v);
    EXPECT_TRUE(e.dlg.m_btnSave.IsWindowEnabled());
  }
}

// A cell left empty, or with a number only begun, is judged as it is left (a move, the month,
// 確認 or セーブ): named or refused, the cell keeping its value and the selection staying.
TEST(YearTempDlg, ACellLeftEmptyOrWithANumberBegunIsRefusedAsItIsLeft) {
  const char* const required = "「1月 5時の外気温度」を入力してください。";
  const struct {
    const char* typed;
    const char* message;
  } texts[] = {{"", required}, {"  ", required}, {"-", "Not Correct Data ! "}, {"1e", "Not Correct Data ! "}};
  const struct {
    const char* name;
    std::function<void(Editor&)> leave;
  } ways[] = {
      {"down", [](Editor& e) { e.dlg.SendKey(VK_DOWN, CYearTempDlg::IDC_TEMP_EDIT); }},
      {"another cell", [](Editor& e) { e.Select(2, 9); }},
      {"confirm", [](Editor& e) { e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA); }},
      {"month", [](Editor& e) { e.dlg.m_cmbMonth.Choose(3); }},
  };
  for (const auto& t : texts)
    for (const auto& w : ways) {
      SCOPED_TRACE(std::string(w.name) + " <- \"" + t.typed + "\"");
      Editor e;
      e.PickTokyo();
      e.TypeCell(1, 5, t.typed);
      EXPECT_EQ(e.Cell(1, 5), "-5.5") << "the cell is not yet changed";
      ScriptedMessageBox box;
      box.Expect(t.message, IDOK, MB_ICONEXCLAMATION);
      w.leave(e);
      EXPECT_EQ(box.Remaining(), 0);
      EXPECT_EQ(e.dlg.m_nSelCol * 100 + e.dlg.m_nSelRow, 105) << "the selection stays";
      EXPECT_EQ(e.dlg.m_nMonth, 1);
      EXPECT_EQ(e.dlg.m_cmbMonth.GetWindowText(), "January");
      EXPECT_EQ(e.Cell(1, 5), "-5.5");
      EXPECT_EQ(e.dlg.m_editTemp.GetWindowText(), "-5.5");
      EXPECT_FALSE(e.dlg.m_btnSave.IsWindowEnabled());
      EXPECT_DOUBLE_EQ(e.dlg.m_dTemp[4][0], FixtureTemp(1, 5));
    }
}

// The file holds one decimal: a value with more is refused rather than saved as another; a value
// is stored as it was typed, whatever its spelling.
TEST(YearTempDlg, AValueIsStoredAsItWasChecked) {
  Editor e;
  e.PickTokyo();
  {
    ScriptedMessageBox box;
    box.Expect("外気温度は小数点以下 1 桁までで入力してください。", IDOK, MB_OK | MB_ICONEXCLAMATION);
    e.TypeCell(1, 1, "12.25");
    EXPECT_EQ(box.Remaining(), 0);
  }
  EXPECT_EQ(e.Cell(1, 1), "-7.5");
  e.TypeCell(1, 2, "1.25e1");
  e.TypeCell(1, 3, " 7.50 ");
  EXPECT_EQ(e.Cell(1, 3), "7.50");
  e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
  EXPECT_EQ(e.dlg.m_dTemp[0][0], -7.5);
  EXPECT_EQ(e.dlg.m_dTemp[1][0], 12.5);
  EXPECT_EQ(e.dlg.m_dTemp[2][0], 7.5);
}

TEST(YearTempDlg, ArrowKeysMoveTheSelection) {
  Editor e;
  const int edit = CYearTempDlg::IDC_TEMP_EDIT;
  const int combo = CYearTempDlg::IDC_COUNTRY_COMBO;
  const struct {
    long col, row;
    UINT key;
    int focus;
    long toCol, toRow;
  } cases[] = {
      {1, 1, VK_UP, edit, 1, 1},     {1, 5, VK_UP, combo, 1, 4},    {1, 5, VK_DOWN, combo, 1, 6},
      {2, 12, VK_DOWN, edit, 1, 1},  {1, 12, VK_DOWN, edit, 2, 1},  {1, 7, VK_RIGHT, edit, 2, 7},
      {2, 7, VK_LEFT, edit, 1, 7},   {1, 7, VK_LEFT, edit, 1, 7},   {2, 7, VK_RIGHT, edit, 2, 7},
      {1, 7, VK_RIGHT, combo, 1, 7},
  };
  for (const auto& c : cases) {
    e.Select(c.col, c.row);
    const BOOL taken = e.dlg.SendKey(c.key, c.focus);
    EXPECT_EQ(e.dlg.m_nSelCol * 100 + e.dlg.m_nSelRow, c.toCol * 100 + c.toRow) << c.col << "," << c.row << " " << c.key;
    EXPECT_EQ(e.dlg.m_TempGrid.CellBackColorAt(c.toRow, c.toCol), 0xFFFF00u);
    if (c.toCol != c.col || c.toRow != c.row) {
      EXPECT_EQ(e.dlg.m_TempGrid.CellBackColorAt(c.row, c.col), RGB(255, 255, 255));
    }
    EXPECT_EQ(taken, !(c.focus == combo && (c.key == VK_LEFT || c.key == VK_RIGHT)));
  }
}

TEST(YearTempDlg, MovingShowsTheCellInTheEditAllSelected) {
  Editor e;
  e.PickTokyo();
  e.dlg.SendKey(VK_DOWN, CYearTempDlg::IDC_TEMP_EDIT);
  EXPECT_EQ(e.dlg.m_editTemp.GetWindowText(), "-7.0");
  int start = 0, end = 0;
  e.dlg.m_editTemp.GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 4);
}

TEST(YearTempDlg, EnterAndEscapeNeverCloseTheEditor) {
  Editor e;
  EXPECT_TRUE(e.dlg.SendKey(VK_RETURN, CYearTempDlg::IDC_TEMP_EDIT));
  EXPECT_TRUE(e.dlg.SendKey(VK_ESCAPE, CYearTempDlg::IDC_TEMP_EDIT));
  EXPECT_FALSE(e.dlg.IsEnded());
  e.dlg.ClickButton(IDCANCEL);
  EXPECT_EQ(e.dlg.GetModalResult(), IDCANCEL);
}

TEST(YearTempDlg, OnlyDataCellsAreSelectedByTheMouse) {
  Editor e;
  const struct {
    long row, col;
    short button;
    long selCol, selRow;
  } cases[] = {
      {5, 2, flexLeftButton, 2, 5}, {0, 1, flexLeftButton, 1, 1}, {3, 0, flexLeftButton, 1, 1},
      {12, 1, flexLeftButton, 1, 12}, {4, 2, flexRightButton, 1, 1},
  };
  for (const auto& c : cases) {
    e.Select(1, 1);
    e.dlg.m_TempGrid.MouseDownAt(c.row, c.col, c.button);
    EXPECT_EQ(e.dlg.m_nSelCol * 100 + e.dlg.m_nSelRow, c.selCol * 100 + c.selRow) << c.row << "," << c.col;
  }
}

TEST(YearTempDlg, ChangingTheMonthKeepsWhatWasTyped) {
  Editor e;
  e.TypeCell(1, 2, "3.3");
  e.dlg.m_cmbMonth.Choose(2);
  EXPECT_EQ(e.dlg.m_nMonth, 3);
  EXPECT_EQ(e.dlg.m_dTemp[1][0], 3.3);
  EXPECT_EQ(e.Cell(1, 2), "0.0");
  e.TypeCell(2, 1, "-4");
  e.dlg.m_cmbMonth.Choose(0);
  EXPECT_EQ(e.dlg.m_dTemp[12][2], -4.0);
  EXPECT_EQ(e.Cell(1, 2), "3.3");
  EXPECT_TRUE(e.dlg.m_editTemp.HasFocus());
}

TEST(YearTempDlg, SavingWritesHeaderAndTemperaturesAndKeepsTheHumidities) {
  Editor e;
  const std::string before = Contents(e.yearFile);
  e.PickTokyo();
  e.TypeCell(2, 2, "31.2");
  e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
  e.TypeCell(1, 1, "5.5");  // after the last confirmation: not taken
  e.dlg.SetDlgItemText(CYearTempDlg::IDC_NOTE, "東京の平年値");
  ScriptedFileDialog files;
  files.Answer(IDOK, e.yearFile);
  e.dlg.ClickButton(CYearTempDlg::IDC_SAVE);
  EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_FALSE(files.Requests()[0].open);
  EXPECT_EQ(platform::FileNameOf(files.Requests()[0].initialName), "日本-東京");
  const std::string after = Contents(e.yearFile);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, 74), std::string("東京の平年値") + std::string(32, ' ') +
                                     ",35 ,41 ,139,46 ,2024,7 ,15,\r\n");
  EXPECT_EQ(after.substr(74 + 74 + 6, 6), "31.2 ,");   // January, hour 14
  EXPECT_EQ(after.substr(74, 6), "-7.5 ,");            // January, hour 1 as confirmed
  EXPECT_EQ(after.substr(1850), before.substr(1850));  // humidities
  EXPECT_EQ(after.substr(74 + 148, 1850 - 74 - 148), before.substr(74 + 148, 1850 - 74 - 148));

  // Read back by a second editor.
  CYearTempDlg again;
  for (int m = 1; m <= 12; ++m) ASSERT_EQ(again.TempDataFileRead("日本-東京", m), 1);
  EXPECT_EQ(again.m_strNote, kvd::EditorTitle("東京の平年値"));
  for (int m = 1; m <= 12; ++m)
    for (int h = 1; h <= 24; ++h) {
      const double expected = (m == 1 && h == 14) ? 31.2 : FixtureTemp(m, h);
      ASSERT_DOUBLE_EQ(again.m_dTemp[h - 1][m - 1], expected) << m << " " << h;
    }
}

TEST(YearTempDlg, EveryFailedStepOfASaveKeepsTheFileAndIsReported) {
  Editor e;
  e.PickTokyo();
  e.TypeCell(2, 2, "31.2");
  e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
  ExpectEveryFaultKeepsTheFile(e.yearFile, [&] {
    e.SaveIntoTheYearFile();
    EXPECT_FALSE(e.dlg.IsEnded());
  });
}

// A file whose lines end in LF alone is written anew line by line (its lines stand elsewhere than
// the writers' offsets): every failed step of that save, the new length included, keeps the file.
TEST(YearTempDlg, EveryFailedStepOfASaveWrittenAnewKeepsTheFile) {
  Editor e;
  std::string lf = Contents(e.yearFile);
  for (size_t at = 0; (at = lf.find("\r\n", at)) != std::string::npos;) lf.erase(at, 1);
  WriteText(e.yearFile, lf);
  e.PickTokyo();
  e.TypeCell(2, 2, "31.2");
  e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
  ExpectEveryFaultKeepsTheFile(e.yearFile, [&] {
    e.SaveIntoTheYearFile();
    EXPECT_FALSE(e.dlg.IsEnded());
  });
  e.SaveIntoTheYearFile();
  EXPECT_TRUE(e.dlg.IsEnded());
  const std::string after = Contents(e.yearFile);
  EXPECT_EQ(after.substr(after.size() - 24 * 73), lf.substr(lf.size() - 24 * 73)) << "the humidity lines changed";
}

TEST(YearTempDlg, ANewFileHoldsTheHeaderAndTheTemperatureBlock) {
  Editor e;
  {
    ScriptedMessageBox box;
    box.Expect("Can not find a file (日本-札幌.kvd Files ), Serch other folder ?", IDNO);
    e.dlg.m_cmbCountry.Choose(1);
  }
  e.TypeCell(1, 1, "-0.4");
  e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
  const CString path = e.folder.File("日本-札幌.kvd");
  ScriptedFileDialog files;
  files.Answer(IDOK, path);
  e.dlg.ClickButton(CYearTempDlg::IDC_SAVE);
  EXPECT_EQ(e.dlg.GetModalResult(), IDOK);
  EXPECT_EQ(files.Requests()[0].initialName, platform::JoinPath(e.folder.Path(), ""));
  const std::string written = Contents(path);
  ASSERT_EQ(written.size(), 1850u);
  EXPECT_EQ(written.substr(0, 74), std::string(44, ' ') + ",43 ,4  ,141,20 ,2024,7 ,15,\r\n");
  EXPECT_EQ(written.substr(74, 12), "-0.4 ,0.0  ,");
}

TEST(YearTempDlg, ValuesTooWideForTheFileAreRefusedAndNothingIsLeft) {
  const struct {
    long col, row;
    const char* text;
    const char* message;
  } cases[] = {
      {1, 1, "-100.5", "1月 1時の外気温度がファイルの欄に収まりません。"},
      {2, 12, "1000", "1月 24時の外気温度がファイルの欄に収まりません。"},
  };
  for (const auto& c : cases) {
    Editor e;
    {
      ScriptedMessageBox box;
      box.Expect("Can not find a file (日本-札幌.kvd Files ), Serch other folder ?", IDNO);
      e.dlg.m_cmbCountry.Choose(1);
    }
    // Typed, the value is refused at once with the range the file's reader takes, the cell kept.
    const CString former = e.Cell(c.col, c.row);
    {
      ScriptedMessageBox box;
      box.Expect("-99.9 から 99.9 までの数値を入力してください。", IDOK, MB_ICONEXCLAMATION);
      e.TypeCell(c.col, c.row, c.text);
    }
    EXPECT_EQ(e.Cell(c.col, c.row), former) << c.text;
    // Should a value too wide reach the table all the same, the save still writes nothing.
    e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
    e.dlg.m_dTemp[(c.col - 1) * 12 + c.row - 1][0] = platform::LeadingDecimal(c.text);
    const CString path = e.folder.File("日本-札幌.kvd");
    ScriptedFileDialog files;
    files.Answer(IDOK, path);
    ScriptedMessageBox box;
    box.Expect(c.message, IDOK, MB_OK | MB_ICONEXCLAMATION);
    e.dlg.ClickButton(CYearTempDlg::IDC_SAVE);
    EXPECT_FALSE(e.dlg.IsEnded()) << c.text;
    EXPECT_FALSE(platform::FileExists(path)) << c.text;
  }
}

TEST(YearTempDlg, AngleTooWideForTheHeaderIsRefusedAndTheFileKept) {
  Editor e;
  const std::string before = Contents(e.yearFile);
  e.PickTokyo();
  e.dlg.m_nKeidod = -170;  // as a place of the location file may give it
  e.dlg.SetDlgItemInt(CYearTempDlg::IDC_KEIDOD, static_cast<UINT>(-170));
  e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
  ScriptedFileDialog files;
  files.Answer(IDOK, e.yearFile);
  ScriptedMessageBox box;
  box.Expect("緯度・経度または日付がファイルの欄に収まりません。");
  e.dlg.ClickButton(CYearTempDlg::IDC_SAVE);
  EXPECT_FALSE(e.dlg.IsEnded());
  EXPECT_EQ(Contents(e.yearFile), before);
}

TEST(YearTempDlg, ACancelledSaveDialogKeepsTheEditorOpen) {
  Editor e;
  e.PickTokyo();
  e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
  ScriptedFileDialog files;
  files.Answer(IDCANCEL);
  e.dlg.ClickButton(CYearTempDlg::IDC_SAVE);
  EXPECT_FALSE(e.dlg.IsEnded());
}

TEST(YearTempDlg, AFailedCheckWritesNothing) {
  Editor e;
  const std::string before = Contents(e.yearFile);
  e.PickTokyo();
  e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_TEMPDATA);
  // 45 bytes: one more than the title's field.
  const std::string note = std::string("a") + std::string(22, ' ') + "あいうえおかきくけこさ";
  e.dlg.SetDlgItemText(CYearTempDlg::IDC_NOTE, note.c_str());
  ScriptedMessageBox box;
  box.Expect("44 文字以内で入力してください。");
  e.dlg.ClickButton(CYearTempDlg::IDC_SAVE);
  EXPECT_FALSE(e.dlg.IsEnded());
  EXPECT_EQ(Contents(e.yearFile), before);
}

TEST(YearTempDlg, TheNotesButtonOpensTheYearFileInTheTextEditor) {
  Editor e;
  e.PickTokyo();
  ScriptedTextEditor editor;
  e.dlg.ClickButton(CYearTempDlg::IDC_CNFM_MEMO);
  ASSERT_EQ(editor.opened.size(), 1u);
  EXPECT_EQ(editor.opened[0], platform::JoinPath(platform::GetCurrentFolder(), "日本-東京.kvd"));
}

TEST(YearTempDlg, TheLibraryEntryRunsTheEditorWithoutParent) {
  int runs = 0;
  auto previous = CDialog::SetModalRunner([&runs](CDialog& dlg) -> INT_PTR {
    ++runs;
    EXPECT_NE(dynamic_cast<CYearTempDlg*>(&dlg), nullptr);
    EXPECT_EQ(dlg.GetTemplateId(), 231u);
    EXPECT_EQ(dlg.GetParentWnd(), nullptr);
    return IDCANCEL;
  });
  CSunFunc().GetYearTemp();
  CDialog::SetModalRunner(previous);
  EXPECT_EQ(runs, 1);
}

}  // namespace
