// The solar gain program given a yearly outdoor data file cut short: the equivalent temperature
// differences are refused with the main program's message, and no table is made from the file.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/frame.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CBrisanetApp.h"
#include "CBrisanetDoc.h"
#include "CBrisanetView.h"
#include "CFile.h"
#include "CMainFrame.h"
#include "CSunCalDlg.h"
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
    auto* places = dynamic_cast<wxItemContainer*>(dlg.GetDlgItem(CSunCalDlg::IDC_COUNTRY)->GetWx());
    ASSERT_NE(places, nullptr);
    const int tokyo = places->FindString(gui::ToWx("日本-東京"));
    ASSERT_NE(tokyo, wxNOT_FOUND);
    PickItem(*dlg.GetDlgItem(CSunCalDlg::IDC_COUNTRY), tokyo);
    dlg.m_dtpSun.Pick(2023, 7, 15);
    auto* etd = dynamic_cast<wxCheckBox*>(dlg.GetDlgItem(CSunCalDlg::IDC_ETD)->GetWx());
    ASSERT_NE(etd, nullptr);
    RealClick(etd, wxPoint(8, etd->GetClientSize().y / 2));
    ASSERT_TRUE(etd->IsChecked());
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  });
  CBrisanetApp app;
  ASSERT_TRUE(app.InitInstance());
  CBrisanetDoc& doc = *app.GetDocument();
  wxFrame* frame = app.GetMainFrame()->GetFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(doc.m_bEtd, 1);
  EXPECT_EQ(doc.m_nLastMonth, 0) << "July is not taken from the damaged file";
  for (int h = 0; h < 24; ++h) EXPECT_EQ(doc.m_dOaTemp[h][6], 0.0) << h;
  const std::vector<std::string> shown = DrawnTexts(*app.GetView());
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "[ 相当温度差(実効温度差）の計算 ]"), 0);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), " -26.0"), 0) << "a night hour taken at 0 degC";
  Screenshot(frame, "brisanet", "damaged-year-file");

  frame->Close(true);
  gui::ProcessPendingEvents();
  app.ExitInstance();
}

}  // namespace
