// A number refused in a real window (under Xvfb), typed key by key and OK clicked: the message
// names the range, the dialog stays open and the box shows again the value it held before the
// typing began (not "1e3", a prefix typed on the way), with the heat beside it computed from that
// value. A picture of the dialog after the refusal is kept in the build folder.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include "COtherDlg.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"

namespace {

using namespace window_steps;

TEST(RefusedNumberWindow, TheOtherLoadsLightingRefusesAnOverflowAndKeepsItsValue) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  COtherDlg dlg;
  dlg.m_nUnit = 1;
  dlg.m_dArea = 100;
  dlg.m_dHeight = 3;
  dlg.m_dRoomTemp = 26;
  dlg.m_dRoomRh = 50;
  bool ran = false;
  CString heatAfter, kept;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    auto* box = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(COtherDlg::IDC_LIGHT_WATT)->GetWx());
    ASSERT_NE(box, nullptr);
    FocusWindow(box);
    box->SelectAll();
    ScriptedMessageBox messages;  // any other message fails the test
    RealType("1e308");
    messages.Expect("0 から 10000000 までの数値を入力してください。", IDOK, MB_ICONEXCLAMATION);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    gui::WaitForWindows(150);
    EXPECT_EQ(messages.Remaining(), 0) << "OK took the number";
    kept = dlg.GetDlgItemText(COtherDlg::IDC_LIGHT_WATT);
    heatAfter = dlg.GetDlgItemText(COtherDlg::IDC_LIGHT_HEAT);
    EXPECT_TRUE(Screenshot(dlg, "refused-number-other-loads.png"));
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "the dialog closed on a refused number";
  EXPECT_TRUE(ran);
  EXPECT_EQ(kept, "20");
  CString heat = heatAfter;
  heat.Trim();
  EXPECT_EQ(heat, "2,000") << "the heat is not that of the value shown (100 m2 at 20 W/m2)";
  EXPECT_DOUBLE_EQ(dlg.m_OtherData.m_dLightWatt, COtherData().m_dLightWatt);
}

}  // namespace
