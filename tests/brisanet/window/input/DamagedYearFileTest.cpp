// The solar gain program given a yearly outdoor data file cut short: the equivalent temperature
// differences are refused with the main program's message, and no table is made from the file.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/frame.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "CBrisanetApp.h"
#include "CBrisanetDoc.h"
#include "CBrisanetView.h"
#include "CFile.h"
#include "CMainFrame.h"
#include "CSunCalDlg.h"
#include "BrisanetPage.h"
#include "Folders.h"
#include "DataFolder.h"
#include "ProgramSteps.h"
#include "WxText.h"

namespace {

using namespace window_steps;
using namespace program_steps;

// The shipped Tokyo file in the user's data folder, its first `bytes` bytes only.
void PutCutTokyoFile(long long bytes) {
  CFile shipped;
  ASSERT_TRUE(shipped.Open(platform::JoinPath(platform::ShippedDataFolder(), "日本-東京.kvd"), CFile::modeRead));
  std::string image(static_cast<size_t>(bytes), '\0');
  ASSERT_EQ(shipped.Read(image.data(), static_cast<UINT>(bytes)), static_cast<UINT>(bytes));
  platform::CreateFolders(platform::DataFolder());
  CFile cut;
  ASSERT_TRUE(cut.Open(platform::JoinPath(platform::DataFolder(), "日本-東京.kvd"),
                       CFile::modeCreate | CFile::modeWrite));
  cut.Write(image.data(), static_cast<UINT>(image.size()));
  cut.Close();
}

// The user picks Tokyo, ticks the given boxes with real clicks and presses OK.
void AskForTokyo(CSunCalDlg& dlg, std::initializer_list<int> boxes) {
  auto* places = dynamic_cast<wxItemContainer*>(dlg.GetDlgItem(CSunCalDlg::IDC_COUNTRY)->GetWx());
  ASSERT_NE(places, nullptr);
  const int tokyo = places->FindString(gui::ToWx("日本-東京"));
  ASSERT_NE(tokyo, wxNOT_FOUND);
  PickItem(*dlg.GetDlgItem(CSunCalDlg::IDC_COUNTRY), tokyo);
  for (int id : boxes) {
    auto* box = dynamic_cast<wxCheckBox*>(dlg.GetDlgItem(id)->GetWx());
    ASSERT_NE(box, nullptr);
    RealClick(box, wxPoint(8, box->GetClientSize().y / 2));
    ASSERT_TRUE(box->IsChecked());
  }
  RealClick(dlg.GetDlgItem(IDOK)->GetWx());
}

TEST(DamagedYearFile, SolarGainProgramRefusesAFileCutShort) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  FreshUser user;
  ScriptedProgramStart start;
  PutCutTokyoFile(600);
  ScriptedMessageBox messages;
  messages
      .Expect("外気温度データが破損しているようです。\n「" + platform::JoinPath(platform::DataFolder(), "日本-東京.kvd") +
                  "」に 14 行目（7月 1～12時の外気温度）がないため、7月 1～24時の値を取り込みませんでした。",
              IDOK, MB_ICONEXCLAMATION)
      .Expect("年間温湿度データファイル「日本-東京.kvd」を読めないため、相当温度差を計算できませんでした。", IDOK,
              MB_OK | MB_ICONEXCLAMATION);

  // July with the equivalent temperature differences, as the user asks for them.
  WhenOpen<CSunCalDlg>::Run([](CSunCalDlg& dlg) {
    dlg.m_dtpSun.Pick(2023, 7, 15);
    AskForTokyo(dlg, {CSunCalDlg::IDC_ETD});
  });
  CBrisanetApp app;
  ASSERT_TRUE(app.InitInstance());
  CBrisanetDoc& doc = *app.GetDocument();
  wxFrame* frame = app.GetMainFrame()->GetFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(doc.m_bEtd, 1);
  EXPECT_EQ(doc.m_nEtdLastMonth, 0) << "July is not taken from the damaged file";
  for (int h = 0; h < 24; ++h) EXPECT_EQ(doc.m_dOaTemp[h][6], 0.0) << h;
  const std::vector<std::string> shown = DrawnTexts(*app.GetView());
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "[ 相当温度差(実効温度差）の計算 ]"), 0);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), " -26.0"), 0) << "a night hour taken at 0 degC";
  // The irradiation needs no yearly file: July's page has it, and says why its ETD is missing.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "[ 太陽輻射熱の計算 ]"), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string(brisanet::kNoEtdNote)), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "00 : 00"), 0) << "sunrise and sunset computed";
  Screenshot(frame, "brisanet", "damaged-year-file");

  frame->Close(true);
  gui::ProcessPendingEvents();
  app.ExitInstance();
}

// The whole year with the file cut inside April: January to March have their ETD; every month
// has its irradiation, sunrise and sunset; no month shows, prints or saves ETD it did not compute.
TEST(DamagedYearFile, AYearCutInAprilShowsOnlyWhatWasComputed) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  FreshUser user;
  ScriptedProgramStart start;
  PutCutTokyoFile(600);
  ScriptedMessageBox messages;
  messages
      .Expect("外気温度データが破損しているようです。\n「" + platform::JoinPath(platform::DataFolder(), "日本-東京.kvd") +
                  "」の 9 行目（4月 13～24時の外気温度）はコンマで終わる 12 個の値の行ではないため、4月 13～24時の値を取り込みませんでした。",
              IDOK, MB_ICONEXCLAMATION)
      .Expect("年間温湿度データファイル「日本-東京.kvd」を読めないため、相当温度差を計算できませんでした。\n（3 月まで計算しました。）",
              IDOK, MB_OK | MB_ICONEXCLAMATION);
  WhenOpen<CSunCalDlg>::Run([](CSunCalDlg& dlg) { AskForTokyo(dlg, {CSunCalDlg::IDC_ALLMONTH, CSunCalDlg::IDC_ETD}); });
  CBrisanetApp app;
  ASSERT_TRUE(app.InitInstance());
  CBrisanetDoc& doc = *app.GetDocument();
  EXPECT_EQ(doc.m_nLastMonth, 12);
  EXPECT_EQ(doc.m_nEtdLastMonth, 3);
  const std::vector<std::string> shown = DrawnTexts(*app.GetView());
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "[ 太陽輻射熱の計算 ]"), 12);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "[ 相当温度差(実効温度差）の計算 ]"), 3);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string(brisanet::kNoEtdNote)), 9);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "00 : 00"), 0) << "every month's sunrise and sunset";

  // Save: the ETD block holds January to March only.
  ScriptedMessageBox saved;
  const CString file = platform::JoinPath(platform::UserFileFolder(CString()), doc.m_strTitle + ".sun");
  saved.Expect("「" + file + "」に保存しました。", IDOK, MB_OK | MB_ICONINFORMATION);
  doc.OnFileSave();
  CFile written;
  ASSERT_TRUE(written.Open(file, CFile::modeRead));
  std::string text(static_cast<size_t>(written.GetLength()), '\0');
  written.Read(text.data(), static_cast<UINT>(text.size()));
  const std::string etd = text.substr(text.find("[ 相当外気温度差（実効温度差）]"));
  EXPECT_NE(etd.find("  3 (月)  15 (日)"), std::string::npos);
  EXPECT_EQ(etd.find("  4 (月)  15 (日)"), std::string::npos);
  EXPECT_NE(text.find(" 12 (月)  15 (日)"), std::string::npos) << "December's irradiation";

  app.GetMainFrame()->GetFrame()->Close(true);
  gui::ProcessPendingEvents();
  app.ExitInstance();
}

}  // namespace
