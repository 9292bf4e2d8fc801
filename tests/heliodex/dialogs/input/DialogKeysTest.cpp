// The solar library's dialogs used with real keys through the X server (under Xvfb): the solar
// dialog's date set with the keyboard alone, Enter in its open calendar picking only the day;
// the location editor showing the name it was given and refusing a place off the globe.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/textctrl.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "CCountryDlg.h"
#include "CSunCalDlg.h"
#include "Folders.h"
#include "ScriptedPorts.h"
#include "SolarDialogFixtures.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

// Runs steps once dlg is on the screen; the steps end it.
void WhileOpen(CDialog& dlg, const std::function<void()>& steps) {
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    steps();
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_TRUE(ran);
}

wxComboCtrl* DateTextOf(CSunCalDlg& dlg) {
  wxWindow* picker = dlg.GetDlgItem(CSunCalDlg::IDC_DATETIMEPICKER_SUN)->GetWx();
  for (wxWindow* child : picker->GetChildren())
    if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) return combo;
  return nullptr;
}

class SunDateKeys : public ::testing::Test {
protected:
  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
    solar_test::WriteText(folder.File("countrydata.cty"), std::string(solar_test::kTokyo) + solar_test::kSapporo);
  }
  TempFolder folder;
};

TEST_F(SunDateKeys, ATypedDateIsTheDate) {
  CSunCalDlg dlg;
  WhileOpen(dlg, [&] {
    wxComboCtrl* date = DateTextOf(dlg);
    ASSERT_NE(date, nullptr);
    FocusWindow(date->GetTextCtrl());
    date->GetTextCtrl()->SelectAll();
    RealType("2025/3/20");
    RealKey(WXK_TAB);
    EXPECT_EQ(date->GetValue(), wxString("2025/03/20"));
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_nYear, 2025);
  EXPECT_EQ(dlg.m_nMonth, 3);
  EXPECT_EQ(dlg.m_nDay, 20);
}

TEST_F(SunDateKeys, UpAndDownStepTheDayAndKeepTheFocus) {
  CSunCalDlg dlg;
  wxWindow* focusBefore = nullptr;
  wxWindow* focusAfter = nullptr;
  WhileOpen(dlg, [&] {
    dlg.m_dtpSun.Pick(2024, 2, 28);
    wxComboCtrl* date = DateTextOf(dlg);
    ASSERT_NE(date, nullptr);
    FocusWindow(date->GetTextCtrl());
    focusBefore = wxWindow::FindFocus();
    RealKey(WXK_UP);
    RealKey(WXK_UP);
    RealKey(WXK_DOWN);
    focusAfter = wxWindow::FindFocus();
    EXPECT_EQ(date->GetValue(), wxString("2024/02/29"));
    ClickButton(dlg, IDOK);
  });
  ASSERT_NE(focusBefore, nullptr);
  EXPECT_EQ(focusAfter, focusBefore);
  EXPECT_EQ(dlg.m_nMonth, 2);
  EXPECT_EQ(dlg.m_nDay, 29);
}

TEST_F(SunDateKeys, EnterInTheOpenCalendarPicksTheDayOnly) {
  CSunCalDlg dlg;
  bool endedByEnter = true, calendarClosed = false;
  WhileOpen(dlg, [&] {
    dlg.m_dtpSun.Pick(2024, 6, 10);
    wxComboCtrl* date = DateTextOf(dlg);
    ASSERT_NE(date, nullptr);
    FocusWindow(date->GetTextCtrl());
    RealKey(WXK_DOWN, wxMOD_ALT);
    gui::WaitForWindows(300);
    ASSERT_TRUE(date->IsPopupShown()) << "the calendar did not open";
    RealKey(WXK_RIGHT);
    RealKey(WXK_RETURN);
    gui::WaitForWindows(300);
    endedByEnter = dlg.IsEnded();
    calendarClosed = !date->IsPopupShown();
    if (!endedByEnter) ClickButton(dlg, IDOK);
  });
  EXPECT_FALSE(endedByEnter);
  EXPECT_TRUE(calendarClosed);
  EXPECT_EQ(dlg.m_nMonth, 6);
  EXPECT_EQ(dlg.m_nDay, 11);
}

// A date is read when its text is left, not at each key: "2026/02/31" typed and left is refused
// with a message naming it, the former date shown again and kept (never 3 February, the last
// prefix that was a date).
TEST_F(SunDateKeys, ADateNotInTheCalendarIsRefusedWhenItsTextIsLeft) {
  CSunCalDlg dlg;
  ScriptedMessageBox box;  // any other message fails the test
  wxString shownAfter;
  WhileOpen(dlg, [&] {
    dlg.m_dtpSun.Pick(2026, 1, 10);
    wxComboCtrl* date = DateTextOf(dlg);
    ASSERT_NE(date, nullptr);
    FocusWindow(date->GetTextCtrl());
    date->GetTextCtrl()->SelectAll();
    box.Expect("計算日「2026/02/31」は暦にある日付ではありません。年/月/日（例 2026/07/15）で入力してください。", IDOK,
               MB_ICONEXCLAMATION);
    RealType("2026/02/31");
    EXPECT_EQ(box.Remaining(), 1) << "judged at a key";
    RealKey(WXK_TAB);
    gui::WaitForWindows(200);
    EXPECT_EQ(box.Remaining(), 0) << "the date was not refused";
    shownAfter = date->GetValue();
    wxWindow* focus = wxWindow::FindFocus();
    EXPECT_TRUE(focus == date->GetTextCtrl() || focus == date || focus == date->GetParent())
        << "the focus is not back in the date: " << (focus ? focus->GetClassInfo()->GetClassName() : L"none");
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(shownAfter, wxString("2026/01/10"));
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_nYear * 10000 + dlg.m_nMonth * 100 + dlg.m_nDay, 20260110);
}

// Enter in the date's text takes the dialog's OK: the typed date is judged first, and a date not
// in the calendar keeps the dialog open; a date of the calendar is then taken whole.
TEST_F(SunDateKeys, EnterJudgesTheTypedDateBeforeTheDialogEnds) {
  CSunCalDlg dlg;
  ScriptedMessageBox box;  // any other message fails the test
  bool stayed = false;
  WhileOpen(dlg, [&] {
    dlg.m_dtpSun.Pick(2026, 1, 10);
    wxComboCtrl* date = DateTextOf(dlg);
    ASSERT_NE(date, nullptr);
    FocusWindow(date->GetTextCtrl());
    date->GetTextCtrl()->SelectAll();
    RealType("2026/02/31");
    box.Expect("計算日「2026/02/31」は暦にある日付ではありません。年/月/日（例 2026/07/15）で入力してください。", IDOK,
               MB_ICONEXCLAMATION);
    RealKey(WXK_RETURN);
    gui::WaitForWindows(200);
    EXPECT_EQ(box.Remaining(), 0) << "the date was not refused";
    stayed = !dlg.IsEnded();
    FocusWindow(date->GetTextCtrl());
    date->GetTextCtrl()->SelectAll();
    RealType("2026/2/28");
    RealKey(WXK_RETURN);
    gui::WaitForWindows(200);
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_nYear * 10000 + dlg.m_nMonth * 100 + dlg.m_nDay, 20260228);
}

// The name the host presets stands in the name box, before and after the places are listed.
TEST(CountryKeys, ThePresetNameIsShownAndKept) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  solar_test::WriteText(folder.File("countrydata.cty"), std::string(solar_test::kTokyo) + solar_test::kSapporo);
  CCountryDlg dlg;
  dlg.m_strCountry = "新しい場所";
  wxString shown;
  int count = 0;
  WhileOpen(dlg, [&] {
    auto* name = dynamic_cast<wxComboBox*>(dlg.m_cmbCountry.GetWx());
    ASSERT_NE(name, nullptr);
    shown = name->GetValue();
    count = static_cast<int>(name->GetCount());
  });
  EXPECT_EQ(shown, gui::ToWx("新しい場所"));
  EXPECT_EQ(count, 2);
}

// Minutes run from 0 to 59 and latitudes from -90 to 90: OK with a value outside names the
// range, keeps the editor open and writes nothing.
TEST(CountryKeys, APositionOffTheGlobeIsRefusedWithItsRange) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const struct {
    int id;
    const char* typed;
    const char* message;
  } cases[] = {
      {CCountryDlg::IDC_IDOF, "61", "0 から 59 までの整数を入力してください。"},
      {CCountryDlg::IDC_IDOF, "75", "0 から 59 までの整数を入力してください。"},
      {CCountryDlg::IDC_KEIDOF, "99", "0 から 59 までの整数を入力してください。"},
      {CCountryDlg::IDC_IDOD, "95", "-90 から 90 までの整数を入力してください。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TempFolder folder;
    const std::string places = std::string(solar_test::kTokyo) + solar_test::kSapporo;
    solar_test::WriteText(folder.File("countrydata.cty"), places);
    CCountryDlg dlg;
    ScriptedMessageBox box;  // any other message, or a file dialog, fails the test
    ScriptedFileDialog files;
    WhileOpen(dlg, [&] {
      PickItem(dlg.m_cmbCountry, 0);
      auto* edit = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(c.id)->GetWx());
      ASSERT_NE(edit, nullptr);
      FocusWindow(edit);
      edit->SelectAll();
      RealType(c.typed);
      box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
      RealClick(dlg.GetDlgItem(IDOK)->GetWx());
      EXPECT_EQ(box.Remaining(), 0) << "taken";
      EXPECT_FALSE(dlg.IsEnded());
    });
    std::ifstream in(platform::NativePath(folder.File("countrydata.cty")), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), places);
  }
}

}  // namespace
