// Values the input dialogs state a range or a precision for, typed on the keyboard into their real
// windows: a usage share outside 0 to 100 %, an opening open longer than the hour, the simple
// dialog's machine total from its power per m2, a click into the machine total of the simple and
// the other-loads dialogs, and a place deleted
// in the location editor while the project set-up had it chosen. Real keys and clicks under
// Xvfb; skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <fstream>
#include <functional>

#include "CCountryDlg.h"
#include "CInfiltDlg.h"
#include "COtherDlg.h"
#include "CSimpleDlg.h"
#include "CStartDlg.h"
#include "CTimePatternDlg.h"
#include "DataFolder.h"
#include "Folders.h"
#include "ProgramSteps.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

wxString Shown(CDialog& dlg, int id) {
  wxWindow* w = dlg.GetDlgItem(id)->GetWx();
  if (auto* t = dynamic_cast<wxTextCtrl*>(w)) return t->GetValue().Strip(wxString::both);
  return w ? w->GetLabel().Strip(wxString::both) : wxString();
}

wxString Cell(CGridEditDlg& dlg, int row, int col) {
  auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
  return g ? g->GetCellValue(row, col).Strip(wxString::both) : wxString();
}

const char kUsage[] = "使用率は 0 から 100 % までの整数を入力してください。";

// Keys over an hour that held 60 %: the keys taken on the way ("1", "10") do not stay.
TEST(StatedRanges, AUsageShareOutsideZeroToHundredLeavesTheHourAsItWas) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const struct {
    int hour;  // 1 to 24
    const char* typed;
  } cases[] = {{1, "101"}, {2, "-"}, {3, "250"}};
  CTimePatternDlg dlg;
  for (int& h : dlg.m_nPattern) h = 60;
  EXPECT_EQ(RunShown(dlg,
                     [&] {
                       FocusWindow(dlg.m_edit.GetWx());
                       ScriptedMessageBox box;  // any other message fails the test
                       for (const auto& c : cases) {
                         while (dlg.m_nCurCol < c.hour - 1) RealKey(WXK_RIGHT);
                         box.Expect(kUsage, IDOK, MB_ICONEXCLAMATION);
                         RealType(c.typed);
                         EXPECT_EQ(box.Remaining(), 0) << c.typed << " not refused";
                         EXPECT_EQ(Cell(dlg, 1, c.hour - 1), "60") << c.typed;
                       }
                       RealType("100");  // over the hour shown again, within the range
                       EXPECT_TRUE(Screenshot(dlg, "pattern-range.png", 300));
                       ClickButton(dlg, IDOK);
                     }),
            IDOK);
  EXPECT_EQ(dlg.m_nPattern[0], 60);
  EXPECT_EQ(dlg.m_nPattern[1], 60);
  EXPECT_EQ(dlg.m_nPattern[2], 100);
}

TEST(StatedRanges, AnOpeningOpenLongerThanTheHourIsRefused) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CInfiltDlg dlg;
  dlg.m_dArea = 100;
  dlg.m_dHeight = 3;
  dlg.m_dRoomTemp = 26;
  dlg.m_dRoomRh = 50;
  dlg.m_Location.SetOaDb(34.4);
  dlg.m_Location.SetOaRh(58);
  EXPECT_EQ(RunShown(dlg,
                     [&] {
                       FocusWindow(dlg.m_edit.GetWx());
                       for (const char* text : {"DOOR", "1", "2"}) {
                         RealType(text);
                         RealKey(WXK_RIGHT);
                       }
                       ASSERT_EQ(dlg.m_nCurCol, CInfiltDlg::kSecondsCol);
                       ScriptedMessageBox box;  // any other message fails the test
                       box.Expect("開いている時間は 0 から 3,600 秒 までの数値を入力してください。", IDOK,
                                  MB_ICONEXCLAMATION);
                       RealType("3601");
                       EXPECT_EQ(box.Remaining(), 0) << "not refused";
                       EXPECT_EQ(Cell(dlg, 1, CInfiltDlg::kSecondsCol), "");
                       EXPECT_EQ(dlg.m_arrInfiltData.GetSize(), 0) << "a row open 360 s was taken on the way";
                       RealType("3600");
                       ClickButton(dlg, IDOK);
                     }),
            IDOK);
  ASSERT_EQ(dlg.m_arrInfiltData.GetSize(), 1);
  EXPECT_EQ(dlg.m_arrInfiltData[0].m_strSeconds, "3600");
}

// 5 W/m2 over 30 m2 are 0.15 kW; with a diversity of 50 % the machines give 75 W of heat.
TEST(StatedRanges, TheSimpleDialogKeepsTheMachineTotalToTheHundredthOfAKilowatt) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CSimpleDlg dlg;
  dlg.m_nUnit = 1;
  dlg.m_dArea = 30;
  dlg.m_SimpleData.m_dDiversity = 50;
  EXPECT_EQ(RunShown(dlg,
                     [&] {
                       FocusWindow(dlg.GetDlgItem(CSimpleDlg::IDC_MACHINE_WATT)->GetWx());
                       RealType("5");
                       EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_KW), "0.15");
                       EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_HEAT), "75");
                       EXPECT_TRUE(Screenshot(dlg, "simple-machine-total.png", 300));
                       ClickButton(dlg, IDOK);
                     }),
            IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dMachineWatt, 5.0);
  EXPECT_NEAR(dlg.m_SimpleData.m_dMachineKw, 0.15, 1e-12);
}

// A click into the total to look at it or type over it does not throw away the stored 2 kW.
TEST(StatedRanges, AClickIntoTheSimpleDialogsMachineTotalKeepsIt) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CSimpleDlg dlg;
  dlg.m_nUnit = 0;
  dlg.m_dArea = 50;
  dlg.m_SimpleData.m_dDiversity = 100;
  dlg.m_SimpleData.m_dMachineKw = 2.0;
  EXPECT_EQ(RunShown(dlg,
                     [&] {
                       EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_KW), "2.00");
                       RealClick(dlg.GetDlgItem(CSimpleDlg::IDC_MACHINE_KW)->GetWx());
                       EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_KW), "2.00");
                       EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_HEAT), "1,720");
                       ClickButton(dlg, IDOK);
                     }),
            IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dMachineKw, 2.0);
}

// The other-loads dialog keeps a stored 3 kW through a click into it; typing then replaces it.
TEST(StatedRanges, AClickIntoTheOtherLoadsMachineTotalKeepsIt) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  for (const char* typed : {"", "5"}) {
    SCOPED_TRACE(typed);
    COtherDlg dlg;
    dlg.m_nUnit = 0;
    dlg.m_dArea = 100;
    dlg.m_dRoomTemp = 26;
    dlg.m_OtherData.m_dMachineWatt = 30;
    dlg.m_OtherData.m_dMachineKw = 3.0;
    dlg.m_OtherData.m_dDiversity = 100;
    EXPECT_EQ(RunShown(dlg,
                       [&] {
                         EXPECT_EQ(Shown(dlg, COtherDlg::IDC_MACHINE_KW), "3.00");
                         RealClick(dlg.GetDlgItem(COtherDlg::IDC_MACHINE_KW)->GetWx());
                         EXPECT_EQ(Shown(dlg, COtherDlg::IDC_MACHINE_KW), "3.00");
                         EXPECT_EQ(Shown(dlg, COtherDlg::IDC_MACHINE_WATT), "");
                         EXPECT_EQ(Shown(dlg, COtherDlg::IDC_MACHINE_HEAT), "2,580");
                         RealType(typed);
                         ClickButton(dlg, IDOK);
                       }),
              IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dMachineKw, *typed ? 5.0 : 3.0);
    EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dMachineWatt, 0.0);
  }
}

// The set-up dialog over a data folder whose location file holds Tokyo and Naha.
struct TwoPlaces {
  TempFolder home;
  ScopedEnv data{"XDG_DATA_HOME", home.Path()};
  CString file;
  TwoPlaces() {
    const CString folder = platform::JoinPath(platform::JoinPath(home.Path(), "Vostrel Lab"), "Orvanet");
    EXPECT_TRUE(platform::CreateFolders(folder));
    file = platform::JoinPath(folder, "countrydata.cty");
    std::ofstream(platform::NativePath(file), std::ios::binary)
        << "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n"
        << "日本-那覇           ,26  ,12  ,127 ,41  ,0.0  ,32.9 ,28.3 ,0  ,\r\n";
    platform::SetShippedDataFolder(home.File("nothing shipped"));
  }
};

TEST(StatedRanges, APlaceDeletedWhileChosenIsChosenNoMore) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TwoPlaces places;
  CStartDlg dlg;
  ScriptedMessageBox box;  // any other message fails the test
  ScriptedFileDialog files;
  EXPECT_EQ(RunShown(dlg,
                     [&] {
                       PickItem(dlg.m_cmbCountry, 1);
                       EXPECT_EQ(Shown(dlg, CStartDlg::IDC_OADB), "32.9");
                       FocusWindow(dlg.GetDlgItem(CStartDlg::IDC_PROJECT)->GetWx());
                       RealType("NEW HALL");
                       bool edited = false;
                       program_steps::WhenOpen<CCountryDlg>::Run(
                           [&](CCountryDlg& editor) {
                             PickItem(editor.m_cmbCountry, 1);
                             files.Answer(IDOK, places.file);
                             RealClick(editor.GetDlgItem(CCountryDlg::IDC_DELETE)->GetWx());
                           },
                           &edited);
                       RealClick(dlg.GetDlgItem(CStartDlg::IDC_EDIT_COUNTRY)->GetWx());
                       ASSERT_TRUE(edited);
                       ASSERT_EQ(dlg.m_cmbCountry.GetCount(), 1) << "Naha deleted";
                       EXPECT_EQ(dlg.m_cmbCountry.GetCurSel(), -1);
                       for (int id : {CStartDlg::IDC_OADB, CStartDlg::IDC_OAWB, CStartDlg::IDC_OARH})
                         EXPECT_EQ(Shown(dlg, id), "") << id;
                       EXPECT_TRUE(Screenshot(dlg, "setup-after-delete.png", 300));
                       box.Expect("国名・都市をリストから選んでください。", IDOK, MB_ICONEXCLAMATION);
                       RealClick(dlg.GetDlgItem(IDOK)->GetWx());
                       EXPECT_EQ(box.Remaining(), 0) << "OK was taken without a place";
                       EXPECT_FALSE(dlg.IsEnded());
                       PickItem(dlg.m_cmbCountry, 0);
                       RealClick(dlg.GetDlgItem(IDOK)->GetWx());
                       EXPECT_TRUE(dlg.IsEnded());
                     }),
            IDOK);
  EXPECT_EQ(dlg.m_strCountry, "日本-東京");
  EXPECT_STREQ(dlg.m_Items.GetCountryName(), "日本-東京");
  EXPECT_DOUBLE_EQ(dlg.m_Items.GetOaDb(), 34.8);
}

}  // namespace
