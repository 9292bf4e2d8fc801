// The solar dialog and the yearly temperature editor in real windows (under Xvfb in CI): each is
// opened, used a little and closed; screenshots go to the build folder. Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CSunCalDlg.h"
#include "CYearTempDlg.h"
#include "ScriptedPorts.h"
#include "SolarDialogFixtures.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace solar_test;
using namespace window_steps;

const char kDropEdits[] = "入力した温度データは保存されていません。保存せずに閉じますか？";

// The yearly temperature editor on Tokyo's file, picked, with the keyboard in the cell edit
// (January, hour 1 selected and its text selected).
struct ShownYearTempEditor {
  TempFolder folder;
  FixedClock clock{LocalTime{2024, 7, 15, 10, 0, 0}};
  CString yearFile = folder.File("日本-東京.kvd");
  CYearTempDlg dlg;
  ShownYearTempEditor() {
    WriteText(folder.File("countrydata.cty"), std::string(kTokyo) + kNaha);
    WriteYearFile(yearFile, "試験の年間外気温度");
  }
  void PickTokyoAndFocusTheCell() {
    gui::ProcessPendingEvents();
    PickItem(dlg.m_cmbCountry, 0);
    FocusWindow(dlg.m_editTemp.GetWx());
  }
  wxString Cell(int row, int col) { return dynamic_cast<wxGrid*>(dlg.m_TempGrid.GetWx())->GetCellValue(row, col); }
  wxString EditText() { return dynamic_cast<wxTextCtrl*>(dlg.m_editTemp.GetWx())->GetValue(); }
  // Confirm, then Save into the year file, with the real buttons; the editor ends there.
  void ConfirmAndSave() {
    RealClick(dlg.GetDlgItem(CYearTempDlg::IDC_CNFM_TEMPDATA)->GetWx());
    ScriptedFileDialog files;
    files.Answer(IDOK, yearFile);
    RealClick(dlg.GetDlgItem(CYearTempDlg::IDC_SAVE)->GetWx());
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  }
};

TEST(SolarDialogsWindow, YearTempEditorRefusesANonNumberAndSavesTheCellsFormerValue) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ShownYearTempEditor e;
  wxTheApp->CallAfter([&] {
    e.PickTokyoAndFocusTheCell();
    ASSERT_EQ(e.Cell(1, 1), "-7.5");
    ScriptedMessageBox box;  // any other message fails the test
    box.Expect("Not Correct Data ! ", IDOK, MB_OK | MB_ICONEXCLAMATION);
    RealType("x");  // over the selected -7.5
    EXPECT_EQ(box.Remaining(), 0) << "the letter is refused";
    EXPECT_EQ(e.Cell(1, 1), "-7.5") << "a refused text never reaches the cell";
    EXPECT_EQ(e.EditText(), "-7.5");
    RealKey(WXK_DOWN);
    RealType("21.5");
    EXPECT_EQ(e.Cell(2, 1), "21.5");
    e.ConfirmAndSave();
  });
  EXPECT_EQ(e.dlg.DoModal(), IDOK);
  CYearTempDlg again;
  ASSERT_EQ(again.TempDataFileRead("日本-東京", 1), 1);
  EXPECT_DOUBLE_EQ(again.m_dTemp[0][0], -7.5);
  EXPECT_DOUBLE_EQ(again.m_dTemp[1][0], 21.5);
}

// A value of the file that is no temperature is not passed off as 0.0: the editor says which
// file, line and value it did not take.
TEST(SolarDialogsWindow, YearTempEditorNamesTheFileLineAndValueItDidNotTake) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ShownYearTempEditor e;
  std::string file = Contents(e.yearFile);
  file.replace(74 + 74 + 6, 6, "nan  ,");  // January, 14 o'clock
  WriteText(e.yearFile, file);
  wxTheApp->CallAfter([&] {
    gui::ProcessPendingEvents();
    ScriptedMessageBox box;  // any other message fails the test
    box.Expect("「" + e.yearFile +
                   "」の 3 行目の値「nan」（1月 14時の外気温度）が読めないため、1月 13～24時の値を取り込みませんでした。",
               IDOK, MB_OK | MB_ICONEXCLAMATION);
    PickItem(e.dlg.m_cmbCountry, 0);
    EXPECT_EQ(box.Remaining(), 0) << "the value left out is told";
    EXPECT_EQ(e.Cell(1, 1), "-7.5") << "the line that was read is shown";
    EXPECT_EQ(e.Cell(12, 1), "-2.0");
    e.dlg.GetWxDialog()->Refresh();
    EXPECT_TRUE(Screenshot(e.dlg, "year-temp-refused-value.png", 250));
    ClickButton(e.dlg, IDCANCEL);
  });
  EXPECT_EQ(e.dlg.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(e.dlg.m_dTemp[0][1], FixtureTemp(2, 1)) << "the months after it are read";
}

// A negative temperature typed with real keys: the sign waits for the digits (no message at the
// first key), and the value reaches the file as typed. A cell emptied with the keyboard is named
// when it is left, and keeps its value.
TEST(SolarDialogsWindow, YearTempEditorTakesANegativeTemperatureTypedKeyByKey) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ShownYearTempEditor e;
  const std::string before = Contents(e.yearFile);
  wxTheApp->CallAfter([&] {
    e.PickTokyoAndFocusTheCell();
    ScriptedMessageBox box;  // any other message fails the test
    RealType("-3.5");        // over the selected -7.5
    EXPECT_EQ(box.Remaining(), 0);
    EXPECT_EQ(e.EditText(), "-3.5");
    RealKey(WXK_DOWN);
    EXPECT_EQ(e.Cell(1, 1), "-3.5");
    EXPECT_EQ(e.dlg.m_nSelRow, 2);
    RealKey(WXK_BACK);  // the selected -7.0 gone: an empty cell
    EXPECT_EQ(e.EditText(), "");
    box.Expect("「1月 2時の外気温度」を入力してください。", IDOK, MB_ICONEXCLAMATION);
    RealKey(WXK_DOWN);
    EXPECT_EQ(box.Remaining(), 0) << "the empty cell was not named";
    EXPECT_EQ(e.dlg.m_nSelRow, 2) << "the selection left the empty cell";
    EXPECT_EQ(e.EditText(), "-7.0");
    e.ConfirmAndSave();
  });
  EXPECT_EQ(e.dlg.DoModal(), IDOK);
  const std::string after = Contents(e.yearFile);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(74, 12), "-3.5 ,-7.0 ,");
  EXPECT_EQ(after.substr(74 + 12, 1850 - 74 - 12), before.substr(74 + 12, 1850 - 74 - 12));
  EXPECT_EQ(after.substr(1850), before.substr(1850));
}

// A yearly file whose humidity fields are wider than the writers' (the readers take any width):
// one temperature typed and saved with the real buttons leaves every humidity line byte for byte,
// so every humidity month still reads.
TEST(SolarDialogsWindow, YearTempEditorSaveKeepsWideHumidityLinesWhole) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ShownYearTempEditor e;
  std::string file = Contents(e.yearFile).substr(0, 1850);
  for (int m = 1; m <= 12; ++m)
    for (int half = 0; half < 2; ++half) {
      for (int h = 1; h <= 12; ++h) file += wxString::Format("%-6d,", 40 + m + half * 12 + h).ToStdString();
      file += "\r\n";
    }
  WriteText(e.yearFile, file);
  const std::string humidities = file.substr(1850);
  wxTheApp->CallAfter([&] {
    e.PickTokyoAndFocusTheCell();
    ScriptedMessageBox box;  // any message fails the test
    RealType("12.5");
    e.ConfirmAndSave();
  });
  EXPECT_EQ(e.dlg.DoModal(), IDOK);
  const std::string after = Contents(e.yearFile);
  EXPECT_EQ(after.substr(74, 6), "12.5 ,");
  ASSERT_GE(after.size(), 1850u);
  EXPECT_EQ(after.substr(1850), humidities) << "the humidity lines were changed";
  CFile f;
  ASSERT_TRUE(f.Open(e.yearFile, CFile::modeRead));
  const kvd::Lines lines = kvd::ReadLines(f);
  for (int m = 1; m <= 12; ++m) {
    int rh[24] = {};
    EXPECT_TRUE(kvd::ReadHumidityMonth(lines, m, rh, kvd::LineCheck::twelveValues)) << m;
    EXPECT_EQ(rh[23], 40 + m + 24) << m;
  }
}

TEST(SolarDialogsWindow, YearTempEditorCancelAsksBeforeTypedTemperaturesAreLost) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ShownYearTempEditor e;
  const std::string before = Contents(e.yearFile);
  bool stayed = false;
  wxTheApp->CallAfter([&] {
    e.PickTokyoAndFocusTheCell();
    RealType("30.5");
    ASSERT_EQ(e.Cell(1, 1), "30.5");
    ScriptedMessageBox box;
    box.Expect(kDropEdits, IDCANCEL, MB_OKCANCEL | MB_ICONQUESTION);
    RealClick(e.dlg.GetDlgItem(IDCANCEL)->GetWx());
    stayed = !e.dlg.IsEnded() && e.dlg.GetWxDialog()->IsShown();
    EXPECT_EQ(e.Cell(1, 1), "30.5") << "the edit is still there";
    box.Expect(kDropEdits, IDOK, MB_OKCANCEL | MB_ICONQUESTION);
    RealClick(e.dlg.GetDlgItem(IDCANCEL)->GetWx());
    if (!e.dlg.IsEnded()) e.dlg.EndDialog(IDOK);
  });
  EXPECT_EQ(e.dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(stayed) << "the first answer kept the editor open";
  EXPECT_EQ(Contents(e.yearFile), before);
}

TEST(SolarDialogsWindow, YearTempEditorWithoutEditsClosesWithoutAsking) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ShownYearTempEditor e;
  wxTheApp->CallAfter([&] {
    e.PickTokyoAndFocusTheCell();
    RealKey(WXK_DOWN);  // moving shows a cell; it changes nothing
    ScriptedMessageBox none;
    RealClick(e.dlg.GetDlgItem(IDCANCEL)->GetWx());
    if (!e.dlg.IsEnded()) e.dlg.EndDialog(IDOK);
  });
  EXPECT_EQ(e.dlg.DoModal(), IDCANCEL);
}

TEST(SolarDialogsWindow, SunDialogOpensPicksADateAndClosesWithOk) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  FixedClock clock{LocalTime{2024, 7, 15, 10, 0, 0}};
  WriteText(folder.File("countrydata.cty"), std::string(kTokyo) + kNaha);
  CSunCalDlg dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    auto* picker = dynamic_cast<wxDatePickerCtrl*>(dlg.m_dtpSun.GetWx());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetValue().GetYear(), 2024);
    picker->SetValue(wxDateTime(3, wxDateTime::Mar, 2023));
    wxDateEvent changed(picker, wxDateTime(3, wxDateTime::Mar, 2023), wxEVT_DATE_CHANGED);
    picker->GetEventHandler()->ProcessEvent(changed);
    auto* picture = dynamic_cast<wxStaticText*>(dlg.m_picture.GetWx());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetLabel().Contains(wxString::FromUTF8("17.4")));
    EXPECT_EQ(dlg.GetWxDialog()->GetTitle(), "Sun");
    EXPECT_TRUE(Screenshot(dlg, "sun-dialog.png", 0));
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_nYear * 10000 + dlg.m_nMonth * 100 + dlg.m_nDay, 20230303);
  EXPECT_EQ(dlg.m_strCountry, "日本-東京");
  EXPECT_EQ(dlg.GetWxDialog(), nullptr);
}

wxComboCtrl* DateText(wxDatePickerCtrl* picker) {
  for (wxWindow* child : picker->GetChildren())
    if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) return combo;
  return nullptr;
}

// The shown date text of the picker.
wxString ShownDate(wxDatePickerCtrl* picker) {
  wxComboCtrl* combo = DateText(picker);
  return combo ? combo->GetValue() : wxString("(no text)");
}

// At opening the place list shows the place whose position the fields hold, and dates read year
// first; a day picked in the calendar is shown the same way.
TEST(SolarDialogsWindow, SunDialogShowsItsPlaceWithItsPositionAndDatesYearFirst) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  FixedClock clock{LocalTime{2026, 12, 16, 10, 0, 0}};
  const std::string kagoshima = "日本-鹿児島         ,31  ,33  ,130 ,33  ,0.0  ,35.1 ,27.7 ,0  ,\r\n";
  WriteText(folder.File("countrydata.cty"), kagoshima + kNaha + kTokyo);
  CSunCalDlg dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(100);
    auto* places = dynamic_cast<wxComboBox*>(dlg.m_cmbCountry.GetWx());
    ASSERT_NE(places, nullptr);
    EXPECT_EQ(places->GetValue(), gui::ToWx("日本-東京"));
    EXPECT_EQ(places->GetSelection(), 2);
    auto text = [&](int id) { return dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(id)->GetWx())->GetValue(); };
    EXPECT_EQ(text(CSunCalDlg::IDC_IDOD), "35");
    EXPECT_EQ(text(CSunCalDlg::IDC_KEIDOD), "139");
    auto* picker = dynamic_cast<wxDatePickerCtrl*>(dlg.m_dtpSun.GetWx());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(ShownDate(picker), "2026/12/16");
    // A day picked in the calendar, as the drop-down reports it.
    wxCalendarCtrl* calendar = picker->GetCalendar();
    ASSERT_NE(calendar, nullptr);
    calendar->SetDate(wxDateTime(3, wxDateTime::Mar, 2027));
    wxCalendarEvent picked(calendar, wxDateTime(3, wxDateTime::Mar, 2027), wxEVT_CALENDAR_SEL_CHANGED);
    calendar->GetEventHandler()->ProcessEvent(picked);
    gui::ProcessPendingEvents();
    EXPECT_EQ(ShownDate(picker), "2027/03/03");
    // Leaving the date's text keeps its form.
    ASSERT_NE(DateText(picker), nullptr);
    FocusWindow(DateText(picker)->GetTextCtrl());
    FocusWindow(dlg.GetDlgItem(CSunCalDlg::IDC_ALT)->GetWx());
    gui::WaitForWindows(100);
    EXPECT_EQ(ShownDate(picker), "2027/03/03");
    EXPECT_TRUE(Screenshot(dlg, "sun-dialog-place.png"));
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_nYear * 10000 + dlg.m_nMonth * 100 + dlg.m_nDay, 20270303);
  EXPECT_EQ(dlg.m_strCountry, "日本-東京");
}

TEST(SolarDialogsWindow, YearTempEditorOpensTakesTypingAndCloses) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  FixedClock clock{LocalTime{2024, 7, 15, 10, 0, 0}};
  WriteText(folder.File("countrydata.cty"), std::string(kTokyo) + kNaha);
  WriteYearFile(folder.File("日本-東京.kvd"), "試験の年間外気温度");
  CYearTempDlg dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    dlg.m_cmbCountry.Choose(0);
    gui::ProcessPendingEvents();
    auto* grid = dynamic_cast<wxGrid*>(dlg.m_TempGrid.GetWx());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCellValue(1, 1), "-7.5");
    PressKey(dlg, WXK_DOWN);
    auto* edit = dynamic_cast<wxTextCtrl*>(dlg.m_editTemp.GetWx());
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsShown());
    edit->SetValue("21.5");  // what the window reports when the user types
    gui::ProcessPendingEvents();
    EXPECT_EQ(grid->GetCellValue(2, 1), "21.5");
    PressKey(dlg, WXK_ESCAPE);
    EXPECT_TRUE(dlg.GetWxDialog()->IsShown());
    dlg.GetWxDialog()->Refresh();
    EXPECT_TRUE(Screenshot(dlg, "year-temp-dialog.png", 250));
    ScriptedMessageBox box;
    box.Expect(kDropEdits, IDOK, MB_OKCANCEL | MB_ICONQUESTION);
    ClickButton(dlg, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_dTemp[1][0], FixtureTemp(1, 2));  // typed but never confirmed
}

TEST(SolarDialogsWindow, EveryMonthOfTheYearTempEditorCanBeShownAndConfirmed) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  FixedClock clock{LocalTime{2024, 7, 15, 10, 0, 0}};
  WriteText(folder.File("countrydata.cty"), std::string(kTokyo) + kNaha);
  WriteYearFile(folder.File("日本-東京.kvd"), "試験の年間外気温度");
  CYearTempDlg dlg;
  wxTheApp->CallAfter([&] {
    gui::ProcessPendingEvents();
    dlg.m_cmbCountry.Choose(0);
    gui::ProcessPendingEvents();
    auto* grid = dynamic_cast<wxGrid*>(dlg.m_TempGrid.GetWx());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(dynamic_cast<wxItemContainer*>(dlg.m_cmbMonth.GetWx())->GetCount(), 12u);
    const char* const names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) {
      PickItem(dlg.m_cmbMonth, m - 1);
      EXPECT_EQ(dlg.m_cmbMonth.GetWindowText(), names[m - 1]);
      EXPECT_EQ(dlg.m_nMonth, m) << names[m - 1];
      CString shown;
      shown.Format("%2.1f", FixtureTemp(m, 1));
      EXPECT_EQ(grid->GetCellValue(1, 1), gui::ToWx(shown)) << names[m - 1];
      // What is typed and confirmed goes to the month shown, not to the one before it.
      auto* edit = dynamic_cast<wxTextCtrl*>(dlg.m_editTemp.GetWx());
      ASSERT_NE(edit, nullptr);
      edit->SetValue(wxString::Format("%d.5", 40 + m));
      gui::ProcessPendingEvents();
      ClickButton(dlg, CYearTempDlg::IDC_CNFM_TEMPDATA);
    }
    ScriptedMessageBox box;
    box.Expect(kDropEdits, IDOK, MB_OKCANCEL | MB_ICONQUESTION);
    ClickButton(dlg, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_DOUBLE_EQ(dlg.m_dTemp[0][m - 1], 40 + m + 0.5) << m;
    EXPECT_DOUBLE_EQ(dlg.m_dTemp[1][m - 1], FixtureTemp(m, 2)) << m;
  }
}

}  // namespace
