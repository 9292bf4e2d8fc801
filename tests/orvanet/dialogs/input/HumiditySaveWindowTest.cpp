// The humidity table dialog's save in a real window (under Xvfb in CI), into a yearly file whose
// temperature fields are wider than the writers' (the readers take any width): the save writes
// the humidity block alone and leaves the header and every temperature line byte for byte.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "CRHFileDlg.h"
#include "Folders.h"
#include "OutdoorDataFile.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"

namespace {

using namespace window_steps;

const char kTokyo[] = "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n";

std::string Contents(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Header, temperatures as "%-6.1f," (7 bytes a field), humidities as the writers write them.
std::string WideTemperatureFile() {
  std::string file = "試験" + std::string(40, ' ') + ",35 ,41 ,139,46 ,2024,7 ,15,\r\n";
  for (int m = 1; m <= 12; ++m)
    for (int half = 0; half < 2; ++half) {
      for (int h = 1; h <= 12; ++h) {
        char field[16];
        std::snprintf(field, sizeof field, "%-6.1f,", m * 2.0 + (half * 12 + h) * 0.5 - 10.0);
        file += field;
      }
      file += "\r\n";
    }
  for (int m = 1; m <= 12; ++m)
    for (int half = 0; half < 2; ++half) {
      for (int h = 1; h <= 12; ++h) {
        char field[16];
        std::snprintf(field, sizeof field, "%-5d,", 40 + m + half * 12 + h);
        file += field;
      }
      file += "\r\n";
    }
  return file;
}

TEST(HumiditySaveWindow, ASaveKeepsWideTemperatureLinesWhole) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  std::ofstream(platform::NativePath(folder.File("countrydata.cty")), std::ios::binary) << kTokyo;
  const CString path = folder.File("日本-東京.kvd");
  const std::string before = WideTemperatureFile();
  std::ofstream(platform::NativePath(path), std::ios::binary) << before;
  const size_t humidityAt = before.size() - 24 * 74;
  CRHFileDlg dlg;
  wxTheApp->CallAfter([&] {
    gui::ProcessPendingEvents();
    PickItem(dlg.m_LocationCombo, 0);
    ScriptedMessageBox box;  // any message fails the test
    dlg.m_grid.MouseDownAt(1, 1);
    FocusWindow(dlg.m_edit.GetWx());
    dynamic_cast<wxTextCtrl*>(dlg.m_edit.GetWx())->SelectAll();
    RealType("99");
    ScriptedFileDialog files;
    files.Answer(IDOK, path);
    RealClick(dlg.GetDlgItem(CRHFileDlg::IDC_RH_SAVE)->GetWx());
    EXPECT_EQ(files.Requests().size(), 1u);
    ClickButton(dlg, IDCANCEL);
  });
  dlg.DoModal();
  const std::string after = Contents(path);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, humidityAt), before.substr(0, humidityAt)) << "the header or a temperature line changed";
  EXPECT_EQ(after.substr(humidityAt, 6), "99   ,");
  EXPECT_EQ(after.substr(humidityAt + 6), before.substr(humidityAt + 6));
  CFile f;
  ASSERT_TRUE(f.Open(path, CFile::modeRead));
  const kvd::Lines lines = kvd::ReadLines(f);
  for (int m = 1; m <= 12; ++m) {
    double t[24] = {};
    EXPECT_TRUE(kvd::ReadTemperatureMonth(lines, m, t, kvd::LineCheck::twelveValues)) << m;
    EXPECT_DOUBLE_EQ(t[23], m * 2.0 + 24 * 0.5 - 10.0) << m;
  }
}

}  // namespace
