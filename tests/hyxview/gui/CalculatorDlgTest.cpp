// Calculator, coil capacity, point difference, point state and display range dialogs, headless.
#include <cmath>

#include "CCalPointDlg.h"
#include "CCheckData.h"
#include "CCoilCapDlg.h"
#include "CDeltaDlg.h"
#include "CGeneralDlg.h"
#include "CGraphViewRangeDlg.h"
#include "CHyxmathApp.h"
#include "ToolDlgTestSupport.h"

namespace {

constexpr double kW = 1.162790698;
constexpr double kKj = 4.18605157382981;
constexpr double kRho = 1.20479;

using G = CGeneralDlg;

CString Format(const char* fmt, double v) {
  CString s;
  s.Format(fmt, v);
  return s;
}

TEST(GeneralDlg, HeatAndAirVolumeGiveEnthalpyAndTemperature) {
  ToolChart t(0);
  G dlg(&t.chart);
  Open(dlg);
  EXPECT_EQ(dlg.FocusedId(), G::IDC_HEAT);
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HEAT_UNIT), "(Kcal/h)");
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HI_UNIT), "(Kcal/kg)");
  Type(dlg, G::IDC_HEAT, "10000");
  Type(dlg, G::IDC_AIR_QTY, "1000");
  dlg.SendKey(VK_RETURN);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_FALSE(dlg.GetDlgItem(G::IDC_HEAT)->IsWindowVisible());
  EXPECT_TRUE(dlg.GetDlgItem(G::IDC_HEAT_RESULT)->IsWindowVisible());
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HEAT_RESULT), "  10,000");
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_AIR_RESULT), "   1,000");
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HI_RESULT), "8.300");
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_TEMP_RESULT), "34.52");
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_SHF_RESULT), "1.000");
  dlg.ClickButton(G::IDC_RESET);
  EXPECT_TRUE(dlg.GetDlgItem(G::IDC_HEAT)->IsWindowVisible());
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HEAT), "10000");
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
}

TEST(GeneralDlg, EveryPairOfQuantities) {
  // Given (Q kcal/h, G m3/h, dh kcal/kg, dT deg C) with S = 0.8; every pair gives back the rest.
  // Just below the tens the results are rounded up to, so the last digit of a computed value
  // cannot tip them over.
  const double Q = 11995, S = 0.8, Gv = 1495;
  const double dh = Q / (Gv * kRho), dT = Q * S / (Gv * kRho * 0.2404174);
  const char* texts[4] = {"11995", "1495", nullptr, nullptr};
  const CString dhText = Format("%.10f", dh), dTText = Format("%.10f", dT);
  texts[2] = dhText;
  texts[3] = dTText;
  const int ids[4] = {G::IDC_HEAT, G::IDC_AIR_QTY, G::IDC_HI_DIFF, G::IDC_TEMP_DIFF};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      if (i == 2) continue;  // dh and dT: no formula
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
      ToolChart t(0);
      G dlg(&t.chart);
      Open(dlg);
      Type(dlg, G::IDC_SHF, "0.8");
      Type(dlg, ids[i], texts[i]);
      Type(dlg, ids[j], texts[j]);
      dlg.ClickButton(G::IDC_CALC);
      EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HEAT_RESULT), "  12,000");
      EXPECT_EQ(dlg.GetDlgItemText(G::IDC_AIR_RESULT), "   1,500");
      EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HI_RESULT), Format("%2.3f", dh));
      EXPECT_EQ(dlg.GetDlgItemText(G::IDC_TEMP_RESULT), Format("%3.2f", dT));
    }
}

TEST(GeneralDlg, ThirdQuantityIsEmptiedAndEnthalpyWithTemperatureHasNoFormula) {
  ToolChart t(0);
  G dlg(&t.chart);
  Open(dlg);
  Type(dlg, G::IDC_HI_DIFF, "5");
  Type(dlg, G::IDC_TEMP_DIFF, "10");
  {
    ScriptedMessageBox box;
    box.Expect("２つ以上のデータが入力されました。", IDOK, MB_OK | MB_ICONQUESTION);
    Type(dlg, G::IDC_HEAT, "1");
    EXPECT_TRUE(dlg.GetDlgItemText(G::IDC_HEAT).IsEmpty());
  }
  ScriptedMessageBox box;
  box.Expect("この機能はありません　！", IDOK, MB_OK | MB_ICONQUESTION);
  dlg.ClickButton(G::IDC_CALC);
  EXPECT_TRUE(dlg.GetDlgItemText(G::IDC_HI_RESULT).IsEmpty());
}

// Refused for want of a formula, the calculator goes on showing the two values the user typed,
// not the empty result boxes.
TEST(GeneralDlg, EnthalpyWithTemperatureKeepsTheTypedValuesInView) {
  ToolChart t(0);
  G dlg(&t.chart);
  Open(dlg);
  Type(dlg, G::IDC_HI_DIFF, "5");
  Type(dlg, G::IDC_TEMP_DIFF, "10");
  ScriptedMessageBox box;
  box.Expect("この機能はありません　！", IDOK, MB_OK | MB_ICONQUESTION);
  dlg.ClickButton(G::IDC_CALC);
  for (int id : {G::IDC_HEAT, G::IDC_AIR_QTY, G::IDC_HI_DIFF, G::IDC_TEMP_DIFF, G::IDC_SHF})
    EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
  for (int id : {G::IDC_HEAT_RESULT, G::IDC_AIR_RESULT, G::IDC_HI_RESULT, G::IDC_TEMP_RESULT, G::IDC_SHF_RESULT})
    EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HI_DIFF), "5");
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_TEMP_DIFF), "10");
}

TEST(GeneralDlg, SiHeatIsConvertedAndShownInWattsRoundedUp) {
  ToolChart t(1);
  G dlg(&t.chart);
  Open(dlg);
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HEAT_UNIT), "(W)");
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HI_UNIT), "(KJ/kg)");
  Type(dlg, G::IDC_HEAT, "1001");
  Type(dlg, G::IDC_AIR_QTY, "101");
  dlg.ClickButton(G::IDC_CALC);
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HEAT_RESULT), "   1,010");
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_AIR_RESULT), "     110");
  EXPECT_EQ(dlg.GetDlgItemText(G::IDC_HI_RESULT), Format("%2.3f", 1001 / kW / (101 * kRho) * kKj));
}

TEST(GeneralDlg, ZeroDivisorIsRefusedInsteadOfShowingInfinity) {
  ToolChart t(0);
  G dlg(&t.chart);
  Open(dlg);
  Type(dlg, G::IDC_HEAT, "1000");
  Type(dlg, G::IDC_AIR_QTY, "0");
  ScriptedMessageBox box;
  ExpectError(box, 14);
  dlg.ClickButton(G::IDC_CALC);
  EXPECT_TRUE(dlg.GetDlgItem(G::IDC_AIR_QTY)->IsWindowVisible());
  EXPECT_TRUE(dlg.GetDlgItemText(G::IDC_HI_RESULT).IsEmpty());
}

TEST(GeneralDlg, LeavingAnEditWithTextThatIsNoNumberSendsTheFocusBack) {
  ToolChart t(0);
  G dlg(&t.chart);
  Open(dlg);
  Type(dlg, G::IDC_HEAT, "1O0");
  EditOf(dlg, G::IDC_AIR_QTY).SetFocus();
  EXPECT_TRUE(FocusedAndSelected(dlg, G::IDC_HEAT));
}

using C = CCoilCapDlg;

TEST(CoilCapDlg, AirVolumeGivenShowsHeatAndItsParts) {
  ToolChart t(0);
  C dlg(&t.chart);
  Open(dlg);
  EXPECT_EQ(dlg.GetDlgItemText(C::IDC_HEAT_LABEL), "全熱量(Kcal/h)");
  EXPECT_EQ(dlg.GetDlgItemText(C::IDC_LATENT_LABEL), "潜熱量(Kcal/h)");
  Type(dlg, C::IDC_POINT_A, "1");
  Type(dlg, C::IDC_POINT_B, "2");
  EditOf(dlg, C::IDC_AIR_QTY).SetFocus();
  Type(dlg, C::IDC_AIR_QTY, "2000");
  dlg.SendKey(VK_RETURN);
  EXPECT_FALSE(dlg.IsEnded());
  const _HYXMATH A = t.chart.Get_APoint(1), B = t.chart.Get_APoint(2);
  const double Q = (A.Hi - B.Hi) * 2000 * kRho;
  const _HYXMATH I = CHyxmathApp().cal_DBX(A.Db, B.Xi, 1013.25);
  const double latent = std::fabs(A.Hi - I.Hi) * 2000 * kRho;
  const CCheckData f;
  EXPECT_EQ(dlg.GetDlgItemText(C::IDC_AIR_QTY), "2,000");
  EXPECT_EQ(dlg.GetDlgItemText(C::IDC_HEAT), f.nci(0, Q));
  EXPECT_EQ(dlg.GetDlgItemText(C::IDC_LATENT), f.nci(0, latent));
  EXPECT_EQ(dlg.GetDlgItemText(C::IDC_SENSIBLE), f.nci(0, std::trunc(Q) - std::trunc(latent)));
  dlg.ClickButton(IDCANCEL);  // its "OK"
  EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
}

TEST(CoilCapDlg, HeatGivenInWattsGivesTheAirVolume) {
  ToolChart t(1);
  C dlg(&t.chart);
  Open(dlg);
  EXPECT_EQ(dlg.GetDlgItemText(C::IDC_SENSIBLE_LABEL), "顕熱量(W)");
  Type(dlg, C::IDC_POINT_A, "2");
  Type(dlg, C::IDC_POINT_B, "1");
  EditOf(dlg, C::IDC_HEAT).SetFocus();
  EXPECT_EQ(dlg.m_nMode, 0);
  EXPECT_TRUE(EditOf(dlg, C::IDC_AIR_QTY).IsReadOnly());
  Type(dlg, C::IDC_HEAT, "10000");
  dlg.ClickButton(C::IDC_CALC);
  const double dh = t.chart.Get_APoint(1).Hi - t.chart.Get_APoint(2).Hi;
  EXPECT_EQ(dlg.GetDlgItemText(C::IDC_AIR_QTY), CCheckData().nci(0, 10000 / kW / dh / kRho));
  EXPECT_EQ(dlg.GetDlgItemText(C::IDC_HEAT), "10,000");
}

TEST(CoilCapDlg, ZeroQuantitiesAreRefused) {
  for (bool heatGiven : {true, false}) {
    ToolChart t(0);
    C dlg(&t.chart);
    Open(dlg);
    Type(dlg, C::IDC_POINT_A, "1");
    Type(dlg, C::IDC_POINT_B, "2");
    const int id = heatGiven ? C::IDC_HEAT : C::IDC_AIR_QTY;
    EditOf(dlg, id).SetFocus();
    Type(dlg, id, "0");
    ScriptedMessageBox box;
    ExpectError(box, heatGiven ? 8 : 7);
    dlg.ClickButton(C::IDC_CALC);
    EXPECT_TRUE(FocusedAndSelected(dlg, id));
  }
}

TEST(DeltaAndCalPointDlg, PointNumbersChecked) {
  ToolChart t;
  CDeltaDlg delta(&t.chart);
  Open(delta);
  Type(delta, CDeltaDlg::IDC_POINT_A, "3");
  Type(delta, CDeltaDlg::IDC_POINT_B, "3");
  {
    ScriptedMessageBox box;
    ExpectError(box, 1);
    delta.SendKey(VK_RETURN);
    EXPECT_TRUE(FocusedAndSelected(delta, CDeltaDlg::IDC_POINT_B));
  }
  Type(delta, CDeltaDlg::IDC_POINT_B, "1");
  delta.SendKey(VK_RETURN);
  EXPECT_EQ(delta.GetModalResult(), IDOK);
  EXPECT_EQ(delta.m_nPointA, 3);

  CCalPointDlg cp(&t.chart);
  Open(cp);
  for (const char* bad : {"0", "4", ""}) {
    Type(cp, CCalPointDlg::IDC_POINT, bad);
    ScriptedMessageBox box;
    ExpectError(box, 1);
    cp.SendKey(VK_RETURN);
    EXPECT_FALSE(cp.IsEnded());
  }
  Type(cp, CCalPointDlg::IDC_POINT, "2");
  EXPECT_TRUE(cp.SendKey(VK_ESCAPE));
  EXPECT_FALSE(cp.IsEnded());
  cp.ClickButton(CCalPointDlg::IDC_CALC);
  EXPECT_EQ(cp.GetModalResult(), IDOK);
  EXPECT_EQ(cp.m_strPoint, "2");
}

TEST(GraphViewRangeDlg, RangesOfTheExchange) {
  using R = CGraphViewRangeDlg;
  struct Case { int id; const char* text; double minDb; const char* message; };
  const Case cases[] = {
      {R::IDC_MAX_DB, "61", -5, "0 から 60 までの数値を入力してください。"},
      {R::IDC_MIN_X, "11", -5, "0 から 10 までの数値を入力してください。"},
      // A maximum not above its minimum would leave the chart no width: the message says so.
      {R::IDC_MAX_DB, "10", 10, "最大表示温度には最小表示温度より大きい数値を入力してください。"},
      {R::IDC_MAX_DB, "9", 10, "最大表示温度には最小表示温度より大きい数値を入力してください。"},
      {R::IDC_MAX_X, "0", -5, "最大絶対湿度には最小絶対湿度より大きい数値を入力してください。"},
      {R::IDC_MAX_DB, "50", -5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    R dlg;
    dlg.m_dMinDb = c.minDb;
    Open(dlg);
    EXPECT_EQ(dlg.GetDlgItemText(R::IDC_MAX_X), "35");
    Type(dlg, c.id, c.text);
    ScriptedMessageBox box;
    if (c.message) box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
    dlg.ClickButton(IDOK);
    EXPECT_EQ(dlg.IsEnded(), c.message == nullptr);
    if (!c.message) { EXPECT_DOUBLE_EQ(dlg.m_dMaxDb, 50); }
  }
}

}  // namespace
