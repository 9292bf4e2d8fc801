// 外調機の設定 used as a user does, typing the C.F on the keyboard into the real window: a C.F
// out of range computes nothing and leaves OK refused; a C.F changed after 計算 is what OK hands
// on, not the state of the one before.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include "CHyxmathApp.h"
#include "CInletAir_Dlg.h"
#include "../InletAirRoom.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"

namespace {

using namespace window_steps;

struct Inlet : CInletAir_Dlg {
  Inlet() { SetOfficeRoom(*this); }
  void TypeCf(const char* text) {
    auto* t = dynamic_cast<wxTextCtrl*>(GetDlgItem(IDC_CF)->GetWx());
    ASSERT_NE(t, nullptr);
    FocusWindow(t);
    t->SelectAll();
    RealType(text);
  }
  bool OkEnabled() { return GetDlgItem(IDOK)->GetWx()->IsEnabled(); }
};

TEST(InletAirWindow, OkHandsOnTheStateOfTheCfShown) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  Inlet dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    dlg.TypeCf("0.8");
    RealClick(dlg.GetDlgItem(CInletAir_Dlg::IDC_CALC)->GetWx());
    EXPECT_DOUBLE_EQ(dlg.m_dSupplyRh, 80.0);
    dlg.TypeCf("0.6");
    EXPECT_TRUE(dlg.OkEnabled());
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_TRUE(ran);
  const CHyxmathApp hyx;
  const _HYXMATH b = hyx.cal_SHF(hyx.cal_DBRH(26, 50, 1013.25), 0.8, 0.6, 10.0, 1013.25, 10.0);
  EXPECT_DOUBLE_EQ(dlg.m_dSupplyRh, 60.0);
  EXPECT_DOUBLE_EQ(dlg.m_dSupplyDb, b.Db);
}

TEST(InletAirWindow, ACfOutOfRangeComputesNothingAndOkStaysRefused) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  Inlet dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    RealClick(dlg.GetDlgItem(CInletAir_Dlg::IDC_CALC)->GetWx());
    EXPECT_TRUE(dlg.OkEnabled());
    dlg.TypeCf("0.9");
    // Any further message would be unexpected: OK has nothing to refuse.
    ScriptedMessageBox box;
    box.Expect("0.5 から 0.8 までの数値を入力してください。");
    RealClick(dlg.GetDlgItem(CInletAir_Dlg::IDC_CALC)->GetWx());
    EXPECT_EQ(dlg.m_dSupplyRh, 0.0);
    EXPECT_EQ(dlg.GetDlgItemText(CInletAir_Dlg::IDC_SUPPLY_DB), "");
    EXPECT_FALSE(dlg.OkEnabled());
    EXPECT_TRUE(Screenshot(dlg, "inlet-air-refused.png"));
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    EXPECT_FALSE(dlg.IsEnded()) << "OK is refused until 計算 has run on the C.F shown";
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_TRUE(ran);
}

}  // namespace
