// Sizes a room or wall cannot have, typed on the keyboard into the room list and the wall
// dialog, and a project set up without a name or a location: each is refused with a message
// that says what is allowed. Real keys and clicks under Xvfb; skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "CCheckData.h"
#include "CRoomDataDlg.h"
#include "CStartDlg.h"
#include "CWallDlg.h"
#include "DataFolder.h"
#include "Folders.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

struct SizeCase {
  const char* name;
  std::function<std::unique_ptr<CGridEditDlg>()> make;
  int rightKeys;      // from the first cell of the new row to the size's cell
  const char* typed;  // typed key by key; its last key is the one refused
  const char* message;
  double hi;          // the cell's number afterwards lies from 0 to this
};

const SizeCase kSizes[] = {
    {"negative floor area", [] { return std::unique_ptr<CGridEditDlg>(new CRoomDataDlg); }, 2, "-",
     "床面積は 0 から 100,000 ㎡ までの数値を入力してください。", 100000.0},
    {"ceiling height of a tower", [] { return std::unique_ptr<CGridEditDlg>(new CRoomDataDlg); }, 3, "1000",
     "天井高は 0 から 100 m までの数値を入力してください。", 100.0},
    {"negative wall area", [] { return std::unique_ptr<CGridEditDlg>(new CWallDlg); }, 2, "-",
     "壁の面積は 0 から 100,000 ㎡ までの数値を入力してください。", 100000.0},
};

TEST(SizeChecks, SizesOutsideTheirRangeAreRefusedAsTheyAreTyped) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CGridEditDlg> dlg = c.make();
    bool ran = false;
    wxTheApp->CallAfter([&] {
      ran = true;
      gui::WaitForWindows(300);
      auto* grid = dynamic_cast<wxGrid*>(dlg->m_grid.GetWx());
      ASSERT_NE(grid, nullptr);
      FocusWindow(dlg->m_edit.GetWx());
      for (int i = 0; i < c.rightKeys; ++i) RealKey(WXK_RIGHT);
      const int row = dlg->m_nCurRow, col = dlg->m_nCurCol;
      ScriptedMessageBox box;  // any other message fails the test
      box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
      RealType(c.typed);
      EXPECT_EQ(box.Remaining(), 0) << "not refused";
      const CString cell = dlg->m_grid.GetTextMatrix(row, col);
      const double v = CCheckData().atof_e(cell);
      EXPECT_TRUE(v >= 0.0 && v <= c.hi) << Printable(cell);
      ClickButton(*dlg, IDCANCEL);
    });
    EXPECT_EQ(dlg->DoModal(), IDCANCEL);
    EXPECT_TRUE(ran);
  }
}

// The set-up dialog over a data folder whose location file holds Tokyo.
struct SetUpFolder {
  TempFolder home;
  ScopedEnv data{"XDG_DATA_HOME", home.Path()};
  SetUpFolder() {
    const CString folder = platform::JoinPath(platform::JoinPath(home.Path(), "Vostrel Lab"), "Orvanet");
    EXPECT_TRUE(platform::CreateFolders(folder));
    std::ofstream(platform::NativePath(platform::JoinPath(folder, "countrydata.cty")), std::ios::binary)
        << "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n";
    platform::SetShippedDataFolder(home.File("nothing shipped"));
  }
};

TEST(SizeChecks, AProjectNeedsANameAndALocation) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  SetUpFolder folder;
  CStartDlg dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    wxWindow* ok = dlg.GetDlgItem(IDOK)->GetWx();
    ScriptedMessageBox box;  // any other message fails the test
    box.Expect("プロジェクト名を入力してください。", IDOK, MB_ICONEXCLAMATION);
    RealClick(ok);
    EXPECT_FALSE(dlg.IsEnded()) << "no name";
    FocusWindow(dlg.GetDlgItem(CStartDlg::IDC_PROJECT)->GetWx());
    RealType("NEW HALL");
    box.Expect("国名・都市をリストから選んでください。", IDOK, MB_ICONEXCLAMATION);
    RealClick(ok);
    EXPECT_FALSE(dlg.IsEnded()) << "no location";
    PickItem(dlg.m_cmbCountry, 0);
    RealClick(ok);
    EXPECT_TRUE(dlg.IsEnded());
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_strProject, "NEW HALL");
  EXPECT_EQ(dlg.m_strCountry, "日本-東京");
  EXPECT_STREQ(dlg.m_Items.GetCountryName(), "日本-東京");
}

}  // namespace
