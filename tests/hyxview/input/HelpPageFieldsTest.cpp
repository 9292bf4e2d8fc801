// The chart's help pages name each field as its dialog labels it, with the range the dialog
// accepts and the value it opens with: one row per field, each read from the dialog in a real
// window and from the page the build ships.
#include <gtest/gtest.h>

#include "CAutoEQCDlg.h"
#include "CGraphViewRangeDlg.h"
#include "CMixDlg.h"
#include "CShfDlg.h"
#include "HelpPageFields.h"
#include "gui/ToolDlgTestSupport.h"

namespace {

using namespace help_fields;
using E = CAutoEQCDlg;
using R = CGraphViewRangeDlg;

// The chart the dialogs belong to: three points, kcal units.
CHyxChart* Chart() {
  static ToolChart chart(0);
  return &chart.chart;
}

template <class D>
DialogMaker OnChart() {
  return [] { return std::unique_ptr<CDialog>(new D(Chart())); };
}

// The cooling dialog takes the typed contact factor when it closes with OK on a valid point and
// SHF.
bool CoolingTakes(CDialog& dlg, const CString&) {
  dlg.SetDlgItemText(CShfDlg::IDC_POINT, "1");
  dlg.SetDlgItemText(CShfDlg::IDC_SHF, "0.8");
  dlg.ClickButton(CShfDlg::IDC_CALC);
  return dlg.GetModalResult() == IDOK;
}

// The cooling dialog takes the typed SHF when it closes with OK on a valid point and contact
// factor.
bool ShfTakes(CDialog& dlg, const CString&) {
  dlg.SetDlgItemText(CShfDlg::IDC_POINT, "1");
  dlg.SetDlgItemText(CShfDlg::IDC_CF, "0.95");
  dlg.ClickButton(CShfDlg::IDC_CALC);
  return dlg.GetModalResult() == IDOK;
}

const Row kRows[] = {
    {"Hyxview/shf.htm", OnChart<CShfDlg>(), Edit(CShfDlg::IDC_POINT), kName},
    {"Hyxview/shf.htm", OnChart<CShfDlg>(), Edit(CShfDlg::IDC_SHF, ShfTakes, 0.8), kName | kRange},
    {"Hyxview/shf.htm", OnChart<CShfDlg>(), Edit(CShfDlg::IDC_CF, CoolingTakes), kAll},
    {"Hyxview/shf.htm", OnChart<CShfDlg>(), Edit(CShfDlg::IDC_SA_TEMP), kName | kDefault},
    {"Hyxview/MIX.htm", OnChart<CMixDlg>(), Edit(CMixDlg::IDC_POINT_B), kName},
    {"Hyxview/MIX.htm", OnChart<CMixDlg>(), Edit(CMixDlg::IDC_RATIO), kName},
    {"Hyxview/autoeqc.htm", OnChart<E>(), Edit(E::IDC_FLOOR_AREA), kName | kRange},
    {"Hyxview/autoeqc.htm", OnChart<E>(), Edit(E::IDC_CEILING_HEIGHT), kName | kRange},
    {"Hyxview/autoeqc.htm", OnChart<E>(), Edit(E::IDC_OA_QTY), kName},
    {"Hyxview/autoeqc.htm", OnChart<E>(), Edit(E::IDC_PRESSURE), kAll},
    {"Hyxview/autoeqc.htm", OnChart<E>(), Edit(E::IDC_CONTACT_FACTOR), kAll},
    {"Hyxview/autoeqc.htm", OnChart<E>(), Edit(E::IDC_AIR_CHANGE), kAll},
    {"Hyxview/autoeqc.htm", OnChart<E>(), Edit(E::IDC_MIN_SA_TEMP), kAll},
    {"Hyxview/autoeqc.htm", OnChart<E>(), Edit(E::IDC_TYPE), kName | kDefault},
    {"Hyxview/range.htm", Make<R>(), Edit(R::IDC_MAX_DB), kAll},
    {"Hyxview/range.htm", Make<R>(), Edit(R::IDC_MIN_DB), kAll},
    {"Hyxview/range.htm", Make<R>(), Edit(R::IDC_MAX_X), kAll},
    {"Hyxview/range.htm", Make<R>(), Edit(R::IDC_MIN_X), kAll},
};

TEST(HelpPageFields, EachFieldOfTheChartsPagesIsTheDialogs) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  for (const Row& row : kRows) ExpectPageAgrees(row);
}

// With (WB) chosen as the input, a new outdoor dry bulb keeps the relative humidity and
// recalculates the wet bulb.
std::string DryBulbKeepsHumidity() {
  std::unique_ptr<CDialog> dlg = OpenedHeadless(OnChart<E>());
  EXPECT_EQ(dlg->GetCheckedRadioButton(E::IDC_OA_WB_RADIO, E::IDC_OA_RH_RADIO), E::IDC_OA_WB_RADIO);
  const CString wb = dlg->GetDlgItemText(E::IDC_OA_WB), rh = dlg->GetDlgItemText(E::IDC_OA_RH);
  dlg->SetDlgItemText(E::IDC_OA_DB, "28");
  EXPECT_EQ(dlg->GetDlgItemText(E::IDC_OA_RH), rh);
  EXPECT_NE(dlg->GetDlgItemText(E::IDC_OA_WB), wb);
  return Utf8("乾球温度を変えたときは、どちらを選んでいても相対湿度をそのまま保ち、湿球温度を計算し直します。");
}

TEST(HelpPageFields, EachMendedSentenceOfTheChartsPagesIsWhatTheChartDoes) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ExpectPageSays({"Hyxview/autoeqc.htm", DryBulbKeepsHumidity});
}

}  // namespace
