// A number its box refuses computes nothing: the calculator and the coil capacity dialog, which
// show their results inside themselves, show none for it, and the box keeps what it had.
#include "CCalPointDlg.h"
#include "CCoilCapDlg.h"
#include "CGeneralDlg.h"
#include "ToolDlgTestSupport.h"

#include <string>

namespace {

using G = CGeneralDlg;
using C = CCoilCapDlg;

// Outside the calculator's heat range, or no number at all.
const char* const kRefusedHeats[] = {"1e308", "100000001", "nan", "-5"};

TEST(RefusedComputesNothing, CalculatorShowsNoResultForARefusedHeat) {
  for (const char* heat : kRefusedHeats) {
    SCOPED_TRACE(heat);
    ToolChart t(0);
    G dlg(&t.chart);
    Open(dlg);
    Type(dlg, G::IDC_AIR_QTY, "1000");
    Type(dlg, G::IDC_HEAT, heat);
    ScriptedMessageBox box;
    box.Expect(std::string(heat) == "nan" ? "数値を入力してください。" : "0 から 100000000 までの数値を入力してください。");
    dlg.ClickButton(G::IDC_CALC);
    EXPECT_EQ(box.Remaining(), 0);
    EXPECT_TRUE(dlg.GetDlgItem(G::IDC_HEAT)->IsWindowVisible()) << "results shown";
    EXPECT_FALSE(dlg.GetDlgItem(G::IDC_HEAT_RESULT)->IsWindowVisible());
    EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HI_RESULT), "");
    EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HEAT), "");
    EXPECT_TRUE(FocusedAndSelected(dlg, G::IDC_HEAT));
  }
}

TEST(RefusedComputesNothing, CoilCapacityShowsNoPartsForARefusedAirVolume) {
  for (const char* air : {"1e308", "0", "10000001", "inf"}) {
    SCOPED_TRACE(air);
    ToolChart t(0);
    C dlg(&t.chart);
    Open(dlg);
    Type(dlg, C::IDC_POINT_A, "1");
    Type(dlg, C::IDC_POINT_B, "2");
    Type(dlg, C::IDC_AIR_QTY, air);
    ScriptedMessageBox box;
    ExpectError(box, 7);
    dlg.ClickButton(C::IDC_CALC);
    EXPECT_EQ(box.Remaining(), 0);
    EXPECT_EQ(dlg.GetDlgItemText(C::IDC_SENSIBLE), "");
    EXPECT_EQ(dlg.GetDlgItemText(C::IDC_LATENT), "");
    EXPECT_EQ(dlg.GetDlgItemText(C::IDC_AIR_QTY), "");
    EXPECT_TRUE(FocusedAndSelected(dlg, C::IDC_AIR_QTY));
  }
}

// A point number is read whole, as the chart reads it: "1,0" would pass as 10 and show point 1.
TEST(RefusedComputesNothing, APointNumberWithACommaIsRefused) {
  ToolChart t(0);
  for (int n = 4; n <= 10; ++n) EnterPoint(t.chart, "25", "", "50", "P");
  ASSERT_EQ(t.chart.GetDataSize(), 10);
  CCalPointDlg dlg(&t.chart);
  Open(dlg);
  Type(dlg, CCalPointDlg::IDC_POINT, "1,0");
  ScriptedMessageBox box;
  ExpectError(box, 1);
  dlg.ClickButton(CCalPointDlg::IDC_CALC);
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetDlgItemText(CCalPointDlg::IDC_POINT), "");
}

}  // namespace
