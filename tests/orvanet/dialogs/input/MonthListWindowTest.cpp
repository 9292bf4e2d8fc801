// The humidity table dialog's month list in a real window (under Xvfb in CI): every month can be
// picked and shows its own hours. Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <fstream>

#include "CRHFileDlg.h"
#include "Folders.h"
#include "OutdoorDataFile.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

const char kTokyo[] = "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n";

// Distinct value for each month and hour, two digits throughout (24 at month 1 hour 1, 80 at month
// 12 hour 24), so "%02d" gives the text the grid shows; month 3 hour 15 gives 20 + 9 + 15 = 44.
int FixtureRh(int month, int hour) { return 20 + 3 * month + hour; }

void WriteYearFile(const CString& path) {
  kvd::Header header;
  header.title = "試験";
  kvd::TemperatureBlock temps = {};
  kvd::HumidityBlock rh = {};
  // The block is indexed from 0 while FixtureRh takes month and hour from 1.
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) rh[m][h] = FixtureRh(m + 1, h + 1);
  CFile f;
  ASSERT_TRUE(kvd::OpenForWriting(f, path));
  ASSERT_TRUE(kvd::WriteWholeFile(f, header, temps, rh));
}

TEST(MonthListWindow, EveryMonthOfTheHumidityTableCanBePicked) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  std::ofstream(platform::NativePath(folder.File("countrydata.cty")), std::ios::binary) << kTokyo;
  // The year file carries the first field of the single location line, which the dialog later
  // picks as item 0.
  WriteYearFile(folder.File("日本-東京.kvd"));
  CRHFileDlg dlg;
  bool ran = false;
  // Queued before DoModal, the lambda runs inside the modal loop; `ran` shows afterwards that it
  // ran at all.
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    PickItem(dlg.m_LocationCombo, 0);
    auto* grid = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(grid, nullptr);
    const char* const names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) {
      PickItem(dlg.m_MonthCombo, m - 1);
      EXPECT_EQ(dlg.m_MonthCombo.GetWindowText(), names[m - 1]);
      // m_nMonth counts from 0, so January is 0.
      EXPECT_EQ(dlg.m_nMonth, m - 1) << names[m - 1];
      // The test expects cell (1,1) to hold hour 1 and cell (3,2) hour 15 of the picked month.
      EXPECT_EQ(grid->GetCellValue(1, 1), wxString::Format("%02d", FixtureRh(m, 1))) << names[m - 1];
      EXPECT_EQ(grid->GetCellValue(3, 2), wxString::Format("%02d", FixtureRh(m, 15))) << names[m - 1];
    }
    ClickButton(dlg, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(ran);
}

// A humidity outside 0 to 100 % typed into the table is refused before it reaches the grid or
// the file: the calculation could not read such a month back.
TEST(MonthListWindow, AHumidityAboveAHundredIsRefusedAndNeverSaved) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  std::ofstream(platform::NativePath(folder.File("countrydata.cty")), std::ios::binary) << kTokyo;
  const CString file = folder.File("日本-東京.kvd");
  WriteYearFile(file);
  CRHFileDlg dlg;
  wxString shown;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    PickItem(dlg.m_LocationCombo, 0);
    auto* grid = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(grid, nullptr);
    ScriptedMessageBox box;  // any other message fails the test
    // Each value is typed key by key, so its shorter prefixes ("15", "10") are taken on the way
    // and only the last key brings the message.
    for (const char* typed : {"150", "101"}) {
      FocusWindow(dlg.m_edit.GetWx());
      // Selecting all makes the typing replace the box's text instead of adding to it.
      dynamic_cast<wxTextCtrl*>(dlg.m_edit.GetWx())->SelectAll();
      box.Expect("外気湿度は 0～100 % の範囲の整数で入力してください。", IDOK, MB_ICONEXCLAMATION);
      RealType(typed);
      // Zero remaining means the expected message was shown for this value.
      EXPECT_EQ(box.Remaining(), 0) << typed;
    }
    // Read after both refusals; January hour 1 should still be 24.
    shown = grid->GetCellValue(1, 1);
    FocusWindow(dlg.m_edit.GetWx());
    dynamic_cast<wxTextCtrl*>(dlg.m_edit.GetWx())->SelectAll();
    RealType("100");
    EXPECT_EQ(grid->GetCellValue(1, 1), "100");
    ScriptedFileDialog files;
    // The save is answered with the fixture's own path, so the year file is overwritten.
    files.Answer(IDOK, file);
    ClickButton(dlg, CRHFileDlg::IDC_RH_SAVE);
    EXPECT_TRUE(Screenshot(dlg, "humidity-range.png"));
    ClickButton(dlg, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(ran);
  EXPECT_EQ(shown, wxString::Format("%02d", FixtureRh(1, 1))) << "the cell keeps what it held, not the 15 or 10 typed on the way";
  CFile f;
  ASSERT_TRUE(f.Open(file, CFile::modeRead));
  int january[24] = {};
  ASSERT_TRUE(kvd::ReadHumidityMonth(f, 1, january, kvd::LineCheck::twelveValues)) << "the month reads back";
  EXPECT_EQ(january[0], 100);
  // Hour 2 was never typed into and stays 20 + 3 + 2 = 25.
  EXPECT_EQ(january[1], FixtureRh(1, 2));
}

}  // namespace
