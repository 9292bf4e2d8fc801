#include <gtest/gtest.h>

#include "CSelectBlkDlg.h"
#include "DataFolderFixture.h"

namespace {

const char kNoStation[] = "選択された地区のアメダス観測所が登録されていません！";

class SelectBlkDlg : public ::testing::Test {
protected:
  SelectBlkDlg() { data.WriteCountries({"日本-東京", "日本-那覇", "海外-パリ", "日本-札幌"}); }
  CEdit& Day() { return *static_cast<CEdit*>(dlg.GetDlgItem(CSelectBlkDlg::IDC_DAY)); }

  DataFolderFixture data;
  CSelectBlkDlg dlg;
};

TEST_F(SelectBlkDlg, OpeningListsThePlacesAndChoosesTheFirstWithThreeYears) {
  EXPECT_EQ(dlg.m_nDay, 15);
  EXPECT_EQ(dlg.m_nPrecNo, 0);
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.m_strDataFolder, metgather::DataFolder());
  EXPECT_EQ(platform::GetCurrentFolder(), metgather::DataFolder());
  ASSERT_EQ(dlg.m_cmbCountry.GetCount(), 4);
  CString text;
  dlg.m_cmbCountry.GetLBText(1, text);
  EXPECT_EQ(text, CString("日本-那覇"));
  EXPECT_EQ(dlg.m_cmbCountry.GetCurSel(), 0);
  ASSERT_EQ(dlg.m_cmbSpan.GetCount(), 4);
  dlg.m_cmbSpan.GetLBText(0, text);
  EXPECT_EQ(text, CString("単年度"));
  EXPECT_EQ(dlg.m_cmbSpan.GetCurSel(), 1);
  int low = -1, high = -1;
  dlg.m_ctrlProgress.GetRange(low, high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 100);
  EXPECT_EQ(dlg.m_strCountryName, CString("日本-東京"));
  EXPECT_EQ(dlg.m_nPrecNo, 44);
  EXPECT_EQ(dlg.m_nBlockNo, 47662);
  EXPECT_EQ(dlg.m_nIdod, 30);
  EXPECT_STREQ(dlg.m_strStationName[47], "日本-那覇");
}

TEST_F(SelectBlkDlg, ChoosingAPlaceTakesItsStationAndOkHandsItOver) {
  dlg.OnInitDialog();
  dlg.m_cmbCountry.Choose(1);
  EXPECT_EQ(dlg.m_strCountryName, CString("日本-那覇"));
  EXPECT_EQ(dlg.m_nPrecNo, 91);
  EXPECT_EQ(dlg.m_nBlockNo, 47936);
  EXPECT_EQ(dlg.m_nKeidof, 2);
  dlg.m_cmbSpan.Choose(3);
  Day().Type("25");
  dlg.ClickButton(IDOK);
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_nSpan, 3);
  EXPECT_EQ(dlg.m_nDay, 25);
}

TEST_F(SelectBlkDlg, APlaceWithoutAStationKeepsNoneAndIsRefused) {
  dlg.OnInitDialog();
  dlg.m_cmbCountry.Choose(2);
  EXPECT_EQ(dlg.m_strCountryName, CString("海外-パリ"));
  EXPECT_EQ(dlg.m_nPrecNo, 0);
  EXPECT_EQ(dlg.m_nBlockNo, 0);
  ScriptedMessageBox box;
  box.Expect(kNoStation, IDOK, MB_OK);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  dlg.m_cmbCountry.Choose(3);
  EXPECT_EQ(dlg.m_nBlockNo, 47412);
}

TEST_F(SelectBlkDlg, NoSpanChosenKeepsTheDialogOpen) {
  dlg.OnInitDialog();
  dlg.m_cmbSpan.SetCurSel(-1);
  ScriptedMessageBox box;
  box.Expect(" 年度が選定されていません！", IDOK, MB_OK);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
}

TEST_F(SelectBlkDlg, TheDayIsCheckedAsItIsTyped) {
  dlg.OnInitDialog();
  ScriptedMessageBox box;
  box.Expect("1 から 25 までの整数を入力してください。").Expect("整数を入力してください。");
  Day().Type("26");
  Day().Type("1x");
  Day().Type("7");
  EXPECT_EQ(dlg.m_nDay, 7);
  // A refused day gives way to the one taken before: the box and the member keep 7.
  box.Expect("1 から 25 までの整数を入力してください。");
  Day().Type("0");
  EXPECT_EQ(Day().GetWindowText(), "7");
  EXPECT_EQ(dlg.m_nDay, 7);
  EXPECT_FALSE(dlg.IsEnded());
}

TEST(SelectBlkDlgFile, AMissingLocationFileIsReportedAndNothingIsListed) {
  DataFolderFixture data;  // no location file, no data folder
  CSelectBlkDlg dlg;
  ScriptedMessageBox box;
  box.Expect("正しい国情報データファイルが見つかりません！", IDOK, MB_OK);
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 0);
  EXPECT_EQ(dlg.m_nBlockNo, 0);
  EXPECT_TRUE(dlg.m_strCountryName.IsEmpty());
}

// A location file larger than any is named once, with its folder, and the dialog stays open with
// nothing listed; it is not called missing.
TEST(SelectBlkDlgFile, AnOversizedLocationFileIsNamedOnce) {
  DataFolderFixture data;
  data.WriteCountries({"日本-東京"});
  const CString path = platform::JoinPath(metgather::DataFolder(), "countrydata.cty");
  {
    std::ofstream out(platform::NativePath(path), std::ios::binary | std::ios::app);
    out << std::string(4 * 1024 * 1024, ' ');
  }
  ScriptedMessageBox box;
  box.Expect("「" + path + "」は国データファイルとして大きすぎるため、読み込めません。", IDOK, MB_OK | MB_ICONEXCLAMATION);
  for (int opened = 0; opened < 2; ++opened) {
    CSelectBlkDlg dlg;
    dlg.OnInitDialog();
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 0);
  }
}

TEST(SelectBlkDlgFile, OnlyTheFirstFortyEightPlacesAreListed) {
  DataFolderFixture data;
  std::vector<const char*> names(50, "日本-津");
  names[48] = "日本-東京";
  names[49] = "日本-那覇";
  data.WriteCountries(names);
  CSelectBlkDlg dlg;
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.m_arrCountryData.GetSize(), 50);
  EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 48);
  EXPECT_EQ(dlg.m_nBlockNo, 47651);
}

}  // namespace
