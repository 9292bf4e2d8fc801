// The humidity table dialog without a window: the location list, reading a yearly file's
// humidity block, editing month by month, the keys, and writing the block in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "CRHFileDlg.h"
#include "Folders.h"
#include "OutdoorDataFile.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

namespace {

const char kTokyo[] = "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n";
const char kSapporo[] = "日本-札幌           ,43  ,4   ,141 ,20  ,0.0  ,30.7 ,24.3 ,1  ,\r\n";

int FixtureRh(int month, int hour) { return 40 + month + hour; }

std::string Contents(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteYearFile(const CString& path) {
  kvd::Header header;
  header.title = "試験";
  kvd::TemperatureBlock temps = {};
  kvd::HumidityBlock rh = {};
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) rh[m][h] = FixtureRh(m + 1, h + 1);
  CFile f;
  ASSERT_TRUE(kvd::OpenForWriting(f, path));
  ASSERT_TRUE(kvd::WriteWholeFile(f, header, temps, rh));
}

struct Fixture {
  TempFolder folder;
  CString tokyo;
  CRHFileDlg dlg;
  Fixture() {
    std::ofstream(platform::NativePath(folder.File("countrydata.cty")), std::ios::binary) << kTokyo << kSapporo;
    tokyo = folder.File("日本-東京.kvd");
    WriteYearFile(tokyo);
    dlg.OnInitDialog();
  }
  CString Cell(int row, int col) { return dlg.m_grid.GetTextMatrix(row, col); }
};

TEST(RHFileDlg, OpensWithTheLocationsJanuaryAndAnEmptyTable) {
  Fixture f;
  EXPECT_EQ(f.dlg.GetWindowText(), "Making RHData File");
  ASSERT_EQ(f.dlg.m_LocationCombo.GetCount(), 2);
  CString name;
  f.dlg.m_LocationCombo.GetLBText(1, name);
  EXPECT_EQ(name, "日本-札幌");
  EXPECT_EQ(f.dlg.m_LocationCombo.GetCurSel(), -1);
  EXPECT_EQ(f.dlg.m_MonthCombo.GetCurSel(), 0);
  EXPECT_EQ(f.dlg.m_grid.GetRows(), 14);
  EXPECT_EQ(f.dlg.m_grid.GetCols(), 4);
  EXPECT_EQ(f.Cell(0, 1), "AM");
  EXPECT_EQ(f.Cell(12, 0), "12:00");
  EXPECT_EQ(f.Cell(5, 2), "00");
  EXPECT_EQ(f.dlg.m_nCurRow, 1);
  EXPECT_EQ(f.dlg.m_nCurCol, 1);
}

TEST(RHFileDlg, ChoosingALocationReadsItsHumiditiesAndMonthsShowTheirOwn) {
  Fixture f;
  f.dlg.m_LocationCombo.Choose(0);
  EXPECT_EQ(f.dlg.m_strCountry, "日本-東京");
  EXPECT_EQ(f.dlg.m_nRh[23][11], FixtureRh(12, 24));
  EXPECT_EQ(f.Cell(1, 1), "42");  // January, hour 1
  EXPECT_EQ(f.Cell(3, 2), "56");  // January, hour 15
  EXPECT_EQ(f.dlg.m_edit.GetWindowText(), "42");
  f.dlg.m_MonthCombo.Choose(6);
  EXPECT_EQ(f.dlg.m_nMonth, 6);
  EXPECT_EQ(f.Cell(1, 1), "48");
  EXPECT_EQ(f.dlg.m_edit.GetWindowText(), "48");
}

TEST(RHFileDlg, ReadingKeepsTheMonthChosenBefore) {
  Fixture f;
  f.dlg.m_MonthCombo.Choose(2);
  f.dlg.m_LocationCombo.Choose(0);
  EXPECT_EQ(f.dlg.m_MonthCombo.GetCurSel(), 2);
  EXPECT_EQ(f.Cell(1, 1), "44");
}

TEST(RHFileDlg, ALocationWithoutAFileSaysSo) {
  Fixture f;
  ScriptedMessageBox box;
  box.Expect("Can not find a file (日本-札幌.kvd Files ), Serch other folder ?", IDNO);
  box.Expect("外気湿度データがありません、追加作成してください。", IDOK, MB_ICONEXCLAMATION);
  f.dlg.m_LocationCombo.Choose(1);
  EXPECT_EQ(f.dlg.m_nRh[0][0], 0);
  EXPECT_EQ(f.Cell(1, 1), "00");
}

TEST(RHFileDlg, TypingSetsTheHourOfTheShownMonth) {
  Fixture f;
  f.dlg.m_MonthCombo.Choose(2);
  f.dlg.m_grid.MouseDownAt(3, 2);
  f.dlg.m_edit.Type("75");
  EXPECT_EQ(f.dlg.m_nRh[14][2], 75);
  EXPECT_EQ(f.Cell(3, 2), "75");
  f.dlg.m_grid.MouseDownAt(13, 3);  // beyond the table: a number changes nothing
  f.dlg.m_edit.Type("80");
  EXPECT_EQ(f.Cell(13, 3), "");
  ScriptedMessageBox box;
  box.Expect("不正なデータが入力されました　！", IDOK, MB_ICONEXCLAMATION);
  f.dlg.m_grid.MouseDownAt(3, 2);
  f.dlg.m_edit.Type("7a");
  EXPECT_EQ(f.dlg.m_edit.GetWindowText(), "");
  EXPECT_EQ(f.dlg.m_nRh[14][2], 75);
}

TEST(RHFileDlg, KeysMoveAndDownWrapsBetweenTheColumns) {
  const struct {
    int col, row;
    UINT key;
    int toCol, toRow;
  } cases[] = {{1, 12, VK_DOWN, 2, 1}, {2, 12, VK_DOWN, 1, 1}, {1, 5, VK_DOWN, 1, 6}, {1, 1, VK_UP, 1, 1},
               {2, 4, VK_UP, 2, 3},    {1, 4, VK_LEFT, 1, 4},  {1, 4, VK_RIGHT, 2, 4}, {2, 4, VK_LEFT, 1, 4},
               {2, 4, VK_RIGHT, 2, 4}};
  for (const auto& c : cases) {
    Fixture f;
    f.dlg.m_grid.MouseDownAt(c.row, c.col);
    EXPECT_TRUE(f.dlg.SendKey(c.key));
    EXPECT_EQ(f.dlg.m_nCurCol, c.toCol) << c.col << "," << c.row << " key " << c.key;
    EXPECT_EQ(f.dlg.m_nCurRow, c.toRow) << c.col << "," << c.row << " key " << c.key;
  }
  Fixture f;
  EXPECT_TRUE(f.dlg.SendKey(VK_RETURN));
  EXPECT_FALSE(f.dlg.IsEnded());
}

TEST(RHFileDlg, SavingChangesOnlyTheHumidityBlock) {
  Fixture f;
  f.dlg.m_LocationCombo.Choose(0);
  f.dlg.m_grid.MouseDownAt(1, 1);
  f.dlg.m_edit.Type("99");
  const std::string before = Contents(f.tokyo);
  ASSERT_EQ(before.size(), 3626u);
  ScriptedFileDialog files;
  files.Answer(IDOK, f.tokyo);
  f.dlg.ClickButton(CRHFileDlg::IDC_RH_SAVE);
  const std::string after = Contents(f.tokyo);
  ASSERT_EQ(after.size(), 3626u);
  EXPECT_EQ(after.substr(0, 1850), before.substr(0, 1850));
  EXPECT_EQ(after.substr(1850, 6), "99   ,");
  EXPECT_EQ(after.substr(1856), before.substr(1856));
}

TEST(RHFileDlg, EveryFailedStepOfASaveKeepsTheFileAndIsReported) {
  Fixture f;
  f.dlg.m_LocationCombo.Choose(0);
  f.dlg.m_grid.MouseDownAt(1, 1);
  f.dlg.m_edit.Type("99");
  ExpectEveryFaultKeepsTheFile(f.tokyo, [&] {
    ScriptedFileDialog files;
    files.Answer(IDOK, f.tokyo);
    f.dlg.ClickButton(CRHFileDlg::IDC_RH_SAVE);
  });
}

TEST(RHFileDlg, SavingUnderANewNameWritesTheBlockAfterZeroBytes) {
  Fixture f;
  f.dlg.m_grid.MouseDownAt(1, 1);
  f.dlg.m_edit.Type("61");
  ScriptedFileDialog files;
  files.Answer(IDOK, f.folder.File("新規.kvd"));
  f.dlg.ClickButton(CRHFileDlg::IDC_RH_SAVE);
  const std::string written = Contents(f.folder.File("新規.kvd"));
  ASSERT_EQ(written.size(), 3626u);
  EXPECT_EQ(written.substr(0, 1850), std::string(1850, '\0'));
  EXPECT_EQ(written.substr(1850, 12), "61   ,0    ,");
  EXPECT_EQ(written.substr(1850 + 72, 2), "\r\n");
}

TEST(RHFileDlg, ACancelledSaveWritesNothingAndAValueTooWideNeverReachesTheFile) {
  Fixture f;
  f.dlg.m_LocationCombo.Choose(0);
  const std::string before = Contents(f.tokyo);
  {
    ScriptedFileDialog files;
    files.Answer(IDCANCEL, "");
    f.dlg.ClickButton(CRHFileDlg::IDC_RH_SAVE);
  }
  EXPECT_EQ(Contents(f.tokyo), before);
  f.dlg.m_grid.MouseDownAt(1, 1);
  ScriptedMessageBox box;
  box.Expect("外気湿度は 0～100 % の範囲の整数で入力してください。", IDOK, MB_ICONEXCLAMATION);
  f.dlg.m_edit.Type("1234567");
  EXPECT_EQ(f.dlg.m_nRh[0][0], FixtureRh(1, 1));
  ScriptedFileDialog files;
  files.Answer(IDOK, f.tokyo);
  f.dlg.ClickButton(CRHFileDlg::IDC_RH_SAVE);
  EXPECT_EQ(Contents(f.tokyo), before);
}

// Only a relative humidity, a whole number of 0 to 100 %, is taken into the table (the file
// holds whole numbers: 55.5 was written as 55).
TEST(RHFileDlg, HumiditiesOutsideZeroToAHundredAreRefused) {
  const struct {
    const char* typed;
    bool taken;
  } cases[] = {{"0", true},     {"100", true},  {"55", true},  {"101", false},
               {"150", false},  {"-1", false},  {"55.5", false}, {"1,0000", false}};
  for (const auto& c : cases) {
    Fixture f;
    f.dlg.m_LocationCombo.Choose(0);
    f.dlg.m_grid.MouseDownAt(3, 2);
    ScriptedMessageBox box;
    if (!c.taken) box.Expect("外気湿度は 0～100 % の範囲の整数で入力してください。", IDOK, MB_ICONEXCLAMATION);
    f.dlg.m_edit.Type(c.typed);
    EXPECT_EQ(f.dlg.m_nRh[14][0], c.taken ? std::atoi(c.typed) : FixtureRh(1, 15)) << c.typed;
    EXPECT_EQ(f.Cell(3, 2), c.taken ? CString(c.typed) : CString("56")) << c.typed;
    EXPECT_EQ(f.dlg.m_edit.GetWindowText(), c.taken ? CString(c.typed) : CString()) << c.typed;
  }
}

// A file holding a humidity no air can have (written before the table refused it) is not shown
// as 0 without a word: the file, its line and the value are named.
TEST(RHFileDlg, AHumidityNoAirCanHaveIsNamedWithItsFileAndLine) {
  Fixture f;
  {
    CFile file;
    ASSERT_TRUE(file.Open(f.tokyo, CFile::modeReadWrite));
    file.Seek(kvd::kHumidityBlock + 2 * kvd::kMonthBytes + kvd::kLineBytes + 6, CFile::begin);  // March, 14 h
    file.Write("150  ,", 6);
  }
  ScriptedMessageBox box;
  box.Expect("「" + f.tokyo + "」の 31 行目の値「150」（3月 14時の外気湿度）が読めないため、3月 13～24時の値を取り込みませんでした。" +
                 "\n4月以降の外気湿度も読み込んでいません。",
             IDOK, MB_OK | MB_ICONEXCLAMATION);
  f.dlg.m_LocationCombo.Choose(0);
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_EQ(f.dlg.m_nRh[0][1], FixtureRh(2, 1)) << "the months before it are read";
  EXPECT_EQ(f.dlg.m_nRh[11][2], FixtureRh(3, 12)) << "and the line before it";
  EXPECT_EQ(f.dlg.m_nRh[13][2], 0);
  EXPECT_EQ(f.dlg.m_nRh[0][3], 0);
}

}  // namespace
