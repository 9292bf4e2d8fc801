#include "CSunCalDlg.h"

#include <gtest/gtest.h>

#include "LibraryHelp.h"
#include "SolarDialogFixtures.h"

namespace {

using namespace solar_test;

// The solar dialog opened on a location file in a fresh current folder, on 15 July 2024.
struct SunDialog {
  TempFolder folder;
  FixedClock clock{LocalTime{2024, 7, 15, 10, 0, 0}};
  CSunCalDlg dlg;
  explicit SunDialog(const std::string& places = std::string(kSapporo) + kTokyo + kNaha) {
    WriteText(folder.File("countrydata.cty"), places);
    dlg.OnInitDialog();
  }
  void Type(int id, const char* text) { dlg.SetDlgItemText(id, text); }
  void TypeInCountry(const char* text) {
    dlg.m_cmbCountry.SetWindowText(text);
    dlg.SendCommand(CSunCalDlg::IDC_COUNTRY, CBN_EDITCHANGE);
  }
};

TEST(SunCalDlg, OpeningListsThePlacesAndSetsTheUnitAndTips) {
  SunDialog s;
  EXPECT_FALSE(s.dlg.IsEnded());
  ASSERT_EQ(s.dlg.m_cmbCountry.GetCount(), 3);
  CString name;
  s.dlg.m_cmbCountry.GetLBText(2, name);
  EXPECT_EQ(name, "日本-那覇");
  // The default place, whose position the fields show.
  EXPECT_EQ(s.dlg.m_cmbCountry.GetCurSel(), 1);
  EXPECT_EQ(s.dlg.m_cmbCountry.GetWindowText(), "日本-東京");
  EXPECT_EQ(s.dlg.m_arrCountryData.GetSize(), 3);
  EXPECT_EQ(s.dlg.m_nUnit, 1);
  EXPECT_EQ(s.dlg.m_cmbUnit.GetWindowText(), "SI(W)");
  EXPECT_EQ(s.dlg.m_picture.GetBitmap(), 257u);
  EXPECT_EQ(s.dlg.GetDlgItemText(CSunCalDlg::IDC_IDOD), "35");
  EXPECT_EQ(s.dlg.GetDlgItemText(CSunCalDlg::IDC_ALPHAO), "17.4");
  for (int id : {CSunCalDlg::IDC_ROOMTEMP, CSunCalDlg::IDC_WALLTYPE, CSunCalDlg::IDC_ABSORP, CSunCalDlg::IDC_ALPHAO})
    EXPECT_FALSE(s.dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
  EXPECT_TRUE(static_cast<CEdit*>(s.dlg.GetDlgItem(CSunCalDlg::IDC_KEIDOF))->IsReadOnly());
  EXPECT_EQ(s.dlg.m_ToolTip.GetToolText(s.dlg.GetDlgItem(CSunCalDlg::IDC_ALT)), "海抜修正が出来ます。");
  EXPECT_EQ(s.dlg.m_ToolTip.GetToolText(s.dlg.GetDlgItem(CSunCalDlg::IDC_PICTURE)),
            "日射吸収率や外表面熱伝達率の参考値です。単位を変更すると、外表面熱伝達率も自動でデフォルト値の変わります。");
  int y = 0, m = 0, d = 0;
  EXPECT_TRUE(s.dlg.m_dtpSun.GetDate(y, m, d));
  EXPECT_EQ(y * 10000 + m * 100 + d, 20240715);
  EXPECT_EQ(s.dlg.m_nYear, 0);
}

// The list and the fields show one place: OK at once takes the default place as the location
// file has it.
TEST(SunCalDlg, OkAtOnceTakesThePlaceTheListShows) {
  SunDialog s(std::string(kSapporo) + kNaha + kTokyo);
  EXPECT_EQ(s.dlg.m_cmbCountry.GetCurSel(), 2);
  s.dlg.ClickButton(IDOK);
  EXPECT_EQ(s.dlg.GetModalResult(), IDOK);
  EXPECT_EQ(s.dlg.m_strCountry, "日本-東京");
  EXPECT_EQ(s.dlg.m_nIdod, 35);
  EXPECT_EQ(s.dlg.m_nIdof, 41);
  EXPECT_EQ(s.dlg.m_nKeidod, 139);
  EXPECT_EQ(s.dlg.m_nKeidof, 46);
  EXPECT_EQ(s.dlg.m_nAlt, 10);
  EXPECT_EQ(s.dlg.m_dTimeDiff, 0.0);
  EXPECT_EQ(s.dlg.m_nZone, 0);
  EXPECT_EQ(s.dlg.m_nUnit, 1);
  EXPECT_EQ(s.dlg.m_strWallType, "M");
  EXPECT_EQ(s.dlg.m_dAlphaO, 17.4);
  EXPECT_EQ(s.dlg.m_dAbsorp, 0.7);
  EXPECT_EQ(s.dlg.m_dRoomTemp, 26.0);
  EXPECT_EQ(s.dlg.m_nYear, 2024);
  EXPECT_EQ(s.dlg.m_nMonth, 7);
  EXPECT_EQ(s.dlg.m_nDay, 15);
}

// Without the default place in the file the first place is shown, and its position with it.
TEST(SunCalDlg, WithoutTheDefaultPlaceTheFirstIsShownWithItsPosition) {
  SunDialog s(std::string(kSapporo) + kNaha);
  EXPECT_EQ(s.dlg.m_cmbCountry.GetCurSel(), 0);
  EXPECT_EQ(s.dlg.GetDlgItemText(CSunCalDlg::IDC_IDOD), "43");
  EXPECT_EQ(s.dlg.GetDlgItemText(CSunCalDlg::IDC_KEIDOF), "20");
  s.dlg.ClickButton(IDOK);
  EXPECT_EQ(s.dlg.GetModalResult(), IDOK);
  EXPECT_EQ(s.dlg.m_strCountry, "日本-札幌");
  EXPECT_EQ(s.dlg.m_nIdod, 43);
  EXPECT_EQ(s.dlg.m_nIdof, 4);
  EXPECT_EQ(s.dlg.m_nKeidod, 141);
  EXPECT_EQ(s.dlg.m_nKeidof, 20);
  EXPECT_EQ(s.dlg.m_nZone, 1);
  EXPECT_EQ(s.dlg.m_nAlt, 10);
}

TEST(SunCalDlg, AnUnreadableLocationFileEndsWithCancel) {
  TempFolder folder;
  FixedClock clock{LocalTime{}};
  ScriptedMessageBox box;
  box.Expect("Can not find a file (countrydata.cty Files ), Serch other folder ?", IDNO);
  CSunCalDlg dlg;
  dlg.OnInitDialog();
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
}

// An oversized location file is named once and the dialog stays: the solar gain program, which
// opens with this dialog, does not end over it.
TEST(SunCalDlg, AnOversizedLocationFileIsNamedAndTheDialogStays) {
  TempFolder folder;
  FixedClock clock{LocalTime{2024, 7, 15, 10, 0, 0}};
  WriteText(folder.File("countrydata.cty"), std::string(kTokyo) + std::string(4 * 1024 * 1024, ' '));
  ScriptedMessageBox box;
  box.Expect("「" + folder.File("countrydata.cty") + "」は国データファイルとして大きすぎるため、読み込めません。", IDOK,
             MB_OK | MB_ICONEXCLAMATION);
  CSunCalDlg dlg;
  dlg.OnInitDialog();
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 0);
}

TEST(SunCalDlg, PickingAPlaceFillsItsFieldsAndKeepsTheTypedAltitude) {
  SunDialog s;
  s.Type(CSunCalDlg::IDC_ALT, "520");
  s.dlg.m_cmbCountry.Choose(2);
  EXPECT_EQ(s.dlg.m_strCountry, "日本-那覇");
  EXPECT_EQ(s.dlg.m_nIdod, 26);
  EXPECT_EQ(s.dlg.m_nKeidof, 41);
  EXPECT_EQ(s.dlg.m_dTimeDiff, -0.5);
  EXPECT_EQ(s.dlg.m_nZone, 2);
  EXPECT_EQ(s.dlg.GetDlgItemText(CSunCalDlg::IDC_IDOF), "12");
  EXPECT_EQ(s.dlg.GetDlgItemText(CSunCalDlg::IDC_TIMEDIFF), "-0.5");
  EXPECT_EQ(s.dlg.GetDlgItemText(CSunCalDlg::IDC_ALT), "520");
  s.dlg.ClickButton(IDOK);
  EXPECT_EQ(s.dlg.GetModalResult(), IDOK);
  EXPECT_EQ(s.dlg.m_nAlt, 520);
  EXPECT_EQ(s.dlg.m_strCountry, "日本-那覇");
  EXPECT_EQ(s.dlg.m_nKeidod, 127);
}

TEST(SunCalDlg, TypingAPlaceNameEmptiesTheAnglesUntilAPick) {
  SunDialog s;
  s.TypeInCountry("どこか");
  for (int id : {CSunCalDlg::IDC_IDOD, CSunCalDlg::IDC_IDOF, CSunCalDlg::IDC_KEIDOD, CSunCalDlg::IDC_KEIDOF})
    EXPECT_EQ(s.dlg.GetDlgItemText(id), "") << id;
  {
    ScriptedMessageBox box;
    box.Expect("整数を入力してください。");
    s.dlg.ClickButton(IDOK);
    EXPECT_FALSE(s.dlg.IsEnded());
  }
  s.dlg.m_cmbCountry.Choose(1);
  s.dlg.ClickButton(IDOK);
  EXPECT_EQ(s.dlg.GetModalResult(), IDOK);
  EXPECT_EQ(s.dlg.m_strCountry, "日本-東京");
}

TEST(SunCalDlg, TheWholeYearStillReturnsThePickersDate) {
  SunDialog s;
  s.dlg.m_dtpSun.Pick(2023, 2, 28);
  EXPECT_EQ(s.dlg.m_nYear, 2023);
  EXPECT_EQ(s.dlg.m_nMonth, 2);
  EXPECT_EQ(s.dlg.m_nDay, 28);
  s.dlg.ClickButton(CSunCalDlg::IDC_ALLMONTH);
  EXPECT_EQ(s.dlg.m_bAllMonth, 1);
  EXPECT_FALSE(s.dlg.m_dtpSun.IsWindowEnabled());
  s.dlg.ClickButton(IDOK);
  EXPECT_EQ(s.dlg.GetModalResult(), IDOK);
  EXPECT_EQ(s.dlg.m_bAllMonth, 1);
  EXPECT_EQ(s.dlg.m_nYear * 10000 + s.dlg.m_nMonth * 100 + s.dlg.m_nDay, 20230228);
}

TEST(SunCalDlg, TheWholeYearAndTheEtdToggleTheirControls) {
  SunDialog s;
  s.dlg.ClickButton(CSunCalDlg::IDC_ALLMONTH);
  s.dlg.ClickButton(CSunCalDlg::IDC_ALLMONTH);
  EXPECT_EQ(s.dlg.m_bAllMonth, 0);
  EXPECT_TRUE(s.dlg.m_dtpSun.IsWindowEnabled());
  s.dlg.ClickButton(CSunCalDlg::IDC_ETD);
  EXPECT_EQ(s.dlg.m_bEtd, 1);
  for (int id : {CSunCalDlg::IDC_ROOMTEMP, CSunCalDlg::IDC_WALLTYPE, CSunCalDlg::IDC_ABSORP, CSunCalDlg::IDC_ALPHAO})
    EXPECT_TRUE(s.dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
  s.dlg.ClickButton(CSunCalDlg::IDC_ETD);
  EXPECT_EQ(s.dlg.m_bEtd, 0);
  EXPECT_FALSE(s.dlg.GetDlgItem(CSunCalDlg::IDC_ABSORP)->IsWindowEnabled());
}

TEST(SunCalDlg, SwitchingTheUnitResetsTheSurfaceCoefficient) {
  SunDialog s;
  s.dlg.ClickButton(CSunCalDlg::IDC_ETD);
  s.Type(CSunCalDlg::IDC_ALPHAO, "23");
  const struct {
    int item;
    int unit;
    const char* alpha;
    UINT bitmap;
  } steps[] = {{0, 0, "15", 256}, {1, 1, "17.4", 257}, {0, 0, "15", 256}};
  for (const auto& st : steps) {
    s.dlg.m_cmbUnit.Choose(st.item);
    EXPECT_EQ(s.dlg.m_nUnit, st.unit);
    EXPECT_EQ(s.dlg.GetDlgItemText(CSunCalDlg::IDC_ALPHAO), st.alpha);
    EXPECT_EQ(s.dlg.m_picture.GetBitmap(), st.bitmap);
  }
  s.Type(CSunCalDlg::IDC_WALLTYPE, "H");
  s.dlg.m_cmbWallType.Choose(1);
  s.dlg.ClickButton(IDOK);
  EXPECT_EQ(s.dlg.GetModalResult(), IDOK);
  EXPECT_EQ(s.dlg.m_nUnit, 0);
  EXPECT_EQ(s.dlg.m_dAlphaO, 15.0);
  EXPECT_EQ(s.dlg.m_strWallType, "H");
}

TEST(SunCalDlg, WallValuesOutsideTheirRangesKeepTheDialogOpen) {
  const struct {
    int id;
    const char* text;
    const char* message;
  } cases[] = {
      {CSunCalDlg::IDC_ROOMTEMP, "50.5", "-30 から 50 までの数値を入力してください。"},
      {CSunCalDlg::IDC_ROOMTEMP, "-31", "-30 から 50 までの数値を入力してください。"},
      {CSunCalDlg::IDC_ABSORP, "0.96", "0.1 から 0.95 までの数値を入力してください。"},
      {CSunCalDlg::IDC_ABSORP, "0.05", "0.1 から 0.95 までの数値を入力してください。"},
      {CSunCalDlg::IDC_ALPHAO, "35.1", "8 から 35 までの数値を入力してください。"},
      {CSunCalDlg::IDC_ALT, "海", "整数を入力してください。"},
  };
  for (const auto& c : cases) {
    SunDialog s;
    s.dlg.ClickButton(CSunCalDlg::IDC_ETD);
    s.Type(c.id, c.text);
    ScriptedMessageBox box;
    box.Expect(c.message);
    s.dlg.ClickButton(IDOK);
    EXPECT_FALSE(s.dlg.IsEnded()) << c.text;
  }
  SunDialog s;
  s.dlg.ClickButton(CSunCalDlg::IDC_ETD);
  s.Type(CSunCalDlg::IDC_ROOMTEMP, "-30");
  s.Type(CSunCalDlg::IDC_ABSORP, "0.95");
  s.Type(CSunCalDlg::IDC_ALPHAO, "8");
  s.dlg.ClickButton(IDOK);
  EXPECT_EQ(s.dlg.GetModalResult(), IDOK);
  EXPECT_EQ(s.dlg.m_dRoomTemp, -30.0);
  EXPECT_EQ(s.dlg.m_dAbsorp, 0.95);
}

TEST(SunCalDlg, HelpOpensTheLibrarysHelpFile) {
  const heliodex::HelpRequest start = heliodex::ShowLibraryHelp(nullptr);
  EXPECT_EQ(start.file, "Heliodex.chm");
  EXPECT_EQ(start.topic, "");
  SunDialog s;
  EXPECT_TRUE(s.dlg.SendKey(VK_F1));
  EXPECT_FALSE(s.dlg.IsEnded());
}

}  // namespace
