// The cooling dialog of the chart in a real window (under Xvfb): an SHF outside the 0.5 to 1.0
// its message names is refused when the calculation is asked for, and one inside is taken.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include "CShfDlg.h"
#include "HyxTexts.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "core/ChartTestSupport.h"

namespace {

using namespace window_steps;

void TypeOver(CDialog& dlg, int id, const char* text) {
  auto* edit = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(id)->GetWx());
  ASSERT_NE(edit, nullptr);
  FocusWindow(edit);
  edit->SelectAll();
  RealType(text);
}

TEST(ShfRange, AnShfBelowOneHalfIsRefusedWithTheRangeItsMessageNames) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TestChart chart;
  EnterPoint(chart, "30", "", "50", "P1");
  CShfDlg dlg(&chart);
  ScriptedMessageBox box;  // any other message fails the test
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    TypeOver(dlg, CShfDlg::IDC_POINT, "1");
    for (const char* shf : {"0.3", "0.49", "0", "1.01"}) {
      TypeOver(dlg, CShfDlg::IDC_SHF, shf);
      box.Expect(hyxtext::InputError(3), IDOK, MB_OK | MB_ICONQUESTION);
      RealClick(dlg.GetDlgItem(CShfDlg::IDC_CALC)->GetWx());
      EXPECT_EQ(box.Remaining(), 0) << shf << " taken";
      EXPECT_FALSE(dlg.IsEnded()) << shf;
    }
    TypeOver(dlg, CShfDlg::IDC_SHF, "0.5");
    RealClick(dlg.GetDlgItem(CShfDlg::IDC_CALC)->GetWx());
    if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_DOUBLE_EQ(dlg.m_dShf, 0.5);
}

}  // namespace
