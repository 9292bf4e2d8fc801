// Cooling, heating, reheat, humidifying, mixing and slope dialogs, headless.
#include <cmath>

#include "CHHDlg.h"
#include "CHeatDlg.h"
#include "CMixDlg.h"
#include "CReHeaterDlg.h"
#include "CShfDlg.h"
#include "CSlopCalDlg.h"
#include "ToolDlgTestSupport.h"

namespace {

// Heat typed in watts on the SI chart is divided by kW to give m_dHeat. kKj turns Kcal/kg into
// KJ/kg, so typing kKj KJ/kg gives an enthalpy distance of 1.0.
constexpr double kW = 1.162790698;
constexpr double kKj = 4.18605157382981;

// Each case holds the texts typed for the point, SHF, contact factor and supply temperature.
// clearAuto clicks IDC_AUTO, which turns off the automatic coil outlet and enables the supply
// temperature box. code is the expected error and focus is the box left focused and selected.
struct ShfCase {
  const char* point;
  const char* shf;
  const char* cf;
  bool clearAuto;
  const char* saTemp;
  int code;  // 0: accepted
  int focus;
};

// Every box is filled, so the first wrong box wins. The point is checked with code 1 (0, 4 and "x"
// are refused; 3 is taken elsewhere), then SHF with code 3, contact factor with code 4, and supply
// temperature with code 2.
TEST(ShfDlg, ChecksInOrderWithTheirCodes) {
  const ShfCase cases[] = {
      {"0", "0.8", "0.95", false, "", 1, CShfDlg::IDC_POINT},
      {"4", "0.8", "0.95", false, "", 1, CShfDlg::IDC_POINT},
      {"x", "0.8", "0.95", false, "", 1, CShfDlg::IDC_POINT},
      {"1", "0", "0.95", false, "", 3, CShfDlg::IDC_SHF},
      {"1", "1.1", "0.95", false, "", 3, CShfDlg::IDC_SHF},
      {"1", "0.8", "0.69", false, "", 4, CShfDlg::IDC_CF},
      {"1", "0.8", "1.01", false, "", 4, CShfDlg::IDC_CF},
      // With the automatic coil outlet the supply temperature is not looked at.
      {"1", "0.8", "0.95", false, "abc", 0, 0},
      // The point is at 30 deg C: a supply temperature equal to it is refused.
      {"1", "0.8", "0.95", true, "30", 2, CShfDlg::IDC_SA_TEMP},
      {"1", "0.5", "0.7", true, "12", 0, 0},
  };
  for (const ShfCase& c : cases) {
    SCOPED_TRACE(std::string(c.point) + " " + c.shf + " " + c.cf + " " + c.saTemp);
    ToolChart t;
    CShfDlg dlg(&t.chart);
    Open(dlg);
    if (c.clearAuto) dlg.ClickButton(CShfDlg::IDC_AUTO);
    Type(dlg, CShfDlg::IDC_POINT, c.point);
    Type(dlg, CShfDlg::IDC_SHF, c.shf);
    Type(dlg, CShfDlg::IDC_CF, c.cf);
    Type(dlg, CShfDlg::IDC_SA_TEMP, c.saTemp);
    ScriptedMessageBox box;
    if (c.code) ExpectError(box, c.code);
    dlg.ClickButton(CShfDlg::IDC_CALC);
    // Only an accepted case ends the dialog. A refused one puts the focus and selection in its
    // box.
    EXPECT_EQ(dlg.IsEnded(), c.code == 0);
    if (c.code) { EXPECT_TRUE(FocusedAndSelected(dlg, c.focus)); }
  }
}

// The contact factor starts at 0.95. IDC_AUTO toggles the supply temperature and reheat boxes.
// Turning automatic back on disables reheat and checks it again, even after the user unchecked it,
// so m_bReheat ends at 1.
TEST(ShfDlg, AcceptedValuesAndCheckBoxes) {
  ToolChart t;
  CShfDlg dlg(&t.chart);
  Open(dlg);
  EXPECT_EQ(dlg.GetDlgItemText(CShfDlg::IDC_CF), "0.95");
  EXPECT_FALSE(Enabled(dlg, CShfDlg::IDC_SA_TEMP));
  EXPECT_FALSE(Enabled(dlg, CShfDlg::IDC_REHEAT));
  dlg.ClickButton(CShfDlg::IDC_AUTO);
  EXPECT_TRUE(Enabled(dlg, CShfDlg::IDC_SA_TEMP));
  EXPECT_TRUE(Enabled(dlg, CShfDlg::IDC_REHEAT));
  dlg.ClickButton(CShfDlg::IDC_REHEAT);
  EXPECT_EQ(dlg.IsDlgButtonChecked(CShfDlg::IDC_REHEAT), 0u);
  dlg.ClickButton(CShfDlg::IDC_AUTO);
  EXPECT_FALSE(Enabled(dlg, CShfDlg::IDC_SA_TEMP));
  EXPECT_EQ(dlg.IsDlgButtonChecked(CShfDlg::IDC_REHEAT), 1u);
  EXPECT_FALSE(Enabled(dlg, CShfDlg::IDC_REHEAT));
  Type(dlg, CShfDlg::IDC_POINT, "3");
  Type(dlg, CShfDlg::IDC_SHF, "0.75");
  EXPECT_TRUE(dlg.SendKey(VK_ESCAPE));
  EXPECT_FALSE(dlg.IsEnded());
  // Escape did not close the dialog, but return with the focus on SHF accepts it. m_dPointDb is
  // copied from chart point 3.
  EXPECT_TRUE(dlg.SendKey(VK_RETURN, CShfDlg::IDC_SHF));
  ASSERT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_nPoint, 3);
  EXPECT_DOUBLE_EQ(dlg.m_dShf, 0.75);
  EXPECT_DOUBLE_EQ(dlg.m_dCf, 0.95);
  EXPECT_DOUBLE_EQ(dlg.m_dPointDb, t.chart.Get_APoint(3).Db);
  EXPECT_EQ(dlg.m_bAuto, 1);
  EXPECT_EQ(dlg.m_bReheat, 1);
}

// Down moves from the point box to SHF. Up twice from SHF wraps through the point box to the
// contact factor. m_nFocus follows the box, 0 to 2, even when focus is set directly.
TEST(ShfDlg, ArrowsCycleThroughPointShfAndContactFactor) {
  ToolChart t;
  CShfDlg dlg(&t.chart);
  Open(dlg);
  Type(dlg, CShfDlg::IDC_SHF, "0.8");
  dlg.SendKey(VK_DOWN);
  EXPECT_TRUE(FocusedAndSelected(dlg, CShfDlg::IDC_SHF));
  dlg.SendKey(VK_UP);
  dlg.SendKey(VK_UP);
  EXPECT_TRUE(FocusedAndSelected(dlg, CShfDlg::IDC_CF));
  EXPECT_EQ(dlg.m_nFocus, 2);
  EditOf(dlg, CShfDlg::IDC_POINT).SetFocus();
  EXPECT_EQ(dlg.m_nFocus, 0);
}

// The SI chart labels the heat in W and keeps the temperature rise box disabled in heat mode. SHF
// is not typed and stays at 1.0.
TEST(HeatDlg, HeatModeConvertsTheHeatAndRewritesTheEdits) {
  ToolChart t;  // SI
  CHeatDlg dlg(&t.chart);
  Open(dlg);
  EXPECT_EQ(dlg.GetDlgItemText(CHeatDlg::IDC_MODE_HEAT), "全熱量(W)");
  EXPECT_FALSE(Enabled(dlg, CHeatDlg::IDC_TEMP_DIFF));
  Type(dlg, CHeatDlg::IDC_POINT, "2");
  Type(dlg, CHeatDlg::IDC_HEAT, "1,000.7");
  Type(dlg, CHeatDlg::IDC_AIR_QTY, "1500");
  dlg.SendKey(VK_RETURN);
  ASSERT_EQ(dlg.GetModalResult(), IDOK);
  // "1,000.7" is read as 1000.7 and divided by kW, which gives about 860.6.
  EXPECT_DOUBLE_EQ(dlg.m_dHeat, 1000.7 / kW);
  EXPECT_DOUBLE_EQ(dlg.m_dAirQty, 1500);
  EXPECT_DOUBLE_EQ(dlg.m_dShf, 1.0);
  // The box shows the heat that is used, grouped, its fraction kept.
  EXPECT_EQ(dlg.GetDlgItemText(CHeatDlg::IDC_HEAT), "1,000.7");
  EXPECT_EQ(dlg.GetDlgItemText(CHeatDlg::IDC_AIR_QTY), "1,500");
}

// ToolChart(0) labels the heat in Kcal/h. In heat mode a heat of 0 is taken but -1 is refused (8),
// air 0 is refused (7), and SHF must lie from 0.5 to 1.0 (3). Temperature mode checks only the
// rise (2), so "x" elsewhere passes.
TEST(HeatDlg, RefusalsOfBothModes) {
  struct Case { bool tempMode; const char* heat; const char* air; const char* shf; const char* rise; int code; int focus; };
  const Case cases[] = {
      {false, "0", "100", "1.0", "", 0, 0},
      {false, "-1", "100", "1.0", "", 8, CHeatDlg::IDC_HEAT},
      {false, "500", "0", "1.0", "", 7, CHeatDlg::IDC_AIR_QTY},
      {false, "500", "100", "1.5", "", 3, CHeatDlg::IDC_SHF},
      // Its message names 1.0 to 0.5.
      {false, "500", "100", "0.49", "", 3, CHeatDlg::IDC_SHF},
      {false, "500", "100", "0.5", "", 0, 0},
      {true, "", "", "", "-1", 2, CHeatDlg::IDC_TEMP_DIFF},
      {true, "x", "x", "x", "5", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ToolChart t(0);
    CHeatDlg dlg(&t.chart);
    Open(dlg);
    EXPECT_EQ(dlg.GetDlgItemText(CHeatDlg::IDC_MODE_HEAT), "全熱量(Kcal/h)");
    Type(dlg, CHeatDlg::IDC_POINT, "1");
    Type(dlg, CHeatDlg::IDC_HEAT, c.heat);
    Type(dlg, CHeatDlg::IDC_AIR_QTY, c.air);
    Type(dlg, CHeatDlg::IDC_SHF, c.shf);
    if (c.tempMode) {
      dlg.ClickButton(CHeatDlg::IDC_MODE_TEMP);
      EXPECT_FALSE(Enabled(dlg, CHeatDlg::IDC_HEAT));
      EXPECT_TRUE(Enabled(dlg, CHeatDlg::IDC_TEMP_DIFF));
      Type(dlg, CHeatDlg::IDC_TEMP_DIFF, c.rise);
    }
    ScriptedMessageBox box;
    if (c.code) ExpectError(box, c.code);
    dlg.ClickButton(CHeatDlg::IDC_CALC);
    EXPECT_EQ(dlg.IsEnded(), c.code == 0);
    if (c.code) { EXPECT_TRUE(FocusedAndSelected(dlg, c.focus)); }
    // m_nMode is 1 after an accepted temperature-mode case and 0 after a heat-mode one.
    if (!c.code) { EXPECT_EQ(dlg.m_nMode, c.tempMode ? 1 : 0); }
  }
}

// In temperature mode, Down cycles from the point to the rise and back to the point.
TEST(HeatDlg, TemperatureModeCyclesThroughPointAndRise) {
  ToolChart t;
  CHeatDlg dlg(&t.chart);
  Open(dlg);
  dlg.ClickButton(CHeatDlg::IDC_MODE_TEMP);
  dlg.SendKey(VK_DOWN);
  EXPECT_EQ(dlg.FocusedId(), CHeatDlg::IDC_TEMP_DIFF);
  dlg.SendKey(VK_DOWN);
  EXPECT_EQ(dlg.FocusedId(), CHeatDlg::IDC_POINT);
}

// A minimum of 12.3461 is shown as " 12.35" in both boxes. 12.34 and non-numeric text are refused
// with code 2, while a leading space is accepted. An accepted value equals atof of the typed text.
TEST(ReHeaterDlg, SupplyTemperatureAtLeastTheRoundedLimit) {
  struct Case { const char* typed; int code; };
  const Case cases[] = {{"12.34", 2}, {"abc", 2}, {"12.35", 0}, {" 12.35", 0}, {"15", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ToolChart t;
    CReHeaterDlg dlg(&t.chart);
    dlg.m_dCoilOutMin = 12.3461;
    Open(dlg);
    EXPECT_EQ(dlg.GetDlgItemText(CReHeaterDlg::IDC_COIL_OUT_MIN), " 12.35");
    EXPECT_EQ(dlg.GetDlgItemText(CReHeaterDlg::IDC_SA_TEMP), " 12.35");
    Type(dlg, CReHeaterDlg::IDC_SA_TEMP, c.typed);
    ScriptedMessageBox box;
    if (c.code) ExpectError(box, c.code);
    dlg.SendKey(VK_RETURN);
    EXPECT_EQ(dlg.IsEnded(), c.code == 0);
    if (c.code) { EXPECT_TRUE(FocusedAndSelected(dlg, CReHeaterDlg::IDC_SA_TEMP)); }
    else EXPECT_DOUBLE_EQ(dlg.m_dSaTemp, std::atof(c.typed));
  }
}

// Escape is consumed. Air-change mode disables the supply temperature box, and going back to
// supply mode rewrites it with the minimum as "  9.00". OK in air-change mode accepts despite "x"
// and sets m_nMode to 1.
TEST(ReHeaterDlg, AirChangeMonitorNeedsNoTemperature) {
  ToolChart t;
  CReHeaterDlg dlg(&t.chart);
  dlg.m_dCoilOutMin = 9;
  Open(dlg);
  EXPECT_TRUE(dlg.SendKey(VK_ESCAPE));
  dlg.ClickButton(CReHeaterDlg::IDC_MODE_AIR_CHANGE);
  EXPECT_FALSE(Enabled(dlg, CReHeaterDlg::IDC_SA_TEMP));
  Type(dlg, CReHeaterDlg::IDC_SA_TEMP, "x");
  dlg.ClickButton(CReHeaterDlg::IDC_MODE_SA);
  EXPECT_TRUE(Enabled(dlg, CReHeaterDlg::IDC_SA_TEMP));
  EXPECT_EQ(dlg.GetDlgItemText(CReHeaterDlg::IDC_SA_TEMP), "  9.00");
  dlg.ClickButton(CReHeaterDlg::IDC_MODE_AIR_CHANGE);
  Type(dlg, CReHeaterDlg::IDC_SA_TEMP, "x");
  dlg.ClickButton(CReHeaterDlg::IDC_OK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_nMode, 1);
}

struct PairCase { const char* a; const char* b; int focus; };
// All four pairs give error code 1. Focus 5 means the A box: for point 0 or non-numeric text.
// Focus 6 means the B box: for the same point twice or point 4.
const PairCase kBadPairs[] = {{"0", "1", 5}, {"1", "1", 6}, {"1", "4", 6}, {"x", "2", 5}};

TEST(HHDlg, PointPairAndHotWaterTemperature) {
  for (const PairCase& c : kBadPairs) {
    ToolChart t;
    CHHDlg dlg(&t.chart);
    Open(dlg);
    Type(dlg, CHHDlg::IDC_POINT_A, c.a);
    Type(dlg, CHHDlg::IDC_POINT_B, c.b);
    ScriptedMessageBox box;
    ExpectError(box, 1);
    dlg.SendKey(VK_RETURN);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_TRUE(FocusedAndSelected(dlg, c.focus == 5 ? CHHDlg::IDC_POINT_A : CHHDlg::IDC_POINT_B));
  }
  // The hot-water box stays disabled until water is chosen. With hot water checked, "warm" as the
  // water temperature gives code 14, while 60 is taken as mode 1 with m_bHotWater 1.
  ToolChart t;
  CHHDlg dlg(&t.chart);
  Open(dlg);
  EXPECT_FALSE(Enabled(dlg, CHHDlg::IDC_HOT_WATER));
  Type(dlg, CHHDlg::IDC_POINT_A, "2");
  Type(dlg, CHHDlg::IDC_POINT_B, "1");
  dlg.ClickButton(CHHDlg::IDC_WATER);
  dlg.ClickButton(CHHDlg::IDC_HOT_WATER);
  EXPECT_TRUE(Enabled(dlg, CHHDlg::IDC_WATER_TEMP));
  Type(dlg, CHHDlg::IDC_WATER_TEMP, "warm");
  {
    ScriptedMessageBox box;
    ExpectError(box, 14);
    dlg.ClickButton(CHHDlg::IDC_CALC);
    EXPECT_TRUE(FocusedAndSelected(dlg, CHHDlg::IDC_WATER_TEMP));
  }
  Type(dlg, CHHDlg::IDC_WATER_TEMP, "60");
  dlg.ClickButton(CHHDlg::IDC_CALC);
  ASSERT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_nMode, 1);
  EXPECT_EQ(dlg.m_bHotWater, 1);
  EXPECT_DOUBLE_EQ(dlg.m_dHotWaterTemp, 60);
  EXPECT_EQ(dlg.m_nPointA, 2);
  EXPECT_EQ(dlg.m_nPointB, 1);
}

// Steam disables both hot-water boxes and clears the earlier hot-water choice (mode 0). In water
// mode, unchecking hot water disables its temperature. Either way "warm" is ignored and
// m_bHotWater is 0.
TEST(HHDlg, SteamIgnoresAndWaterNeedsNoTemperature) {
  for (bool steam : {true, false}) {
    ToolChart t;
    CHHDlg dlg(&t.chart);
    Open(dlg);
    Type(dlg, CHHDlg::IDC_POINT_A, "2");
    Type(dlg, CHHDlg::IDC_POINT_B, "1");
    dlg.ClickButton(CHHDlg::IDC_WATER);
    dlg.ClickButton(CHHDlg::IDC_HOT_WATER);
    Type(dlg, CHHDlg::IDC_WATER_TEMP, "warm");
    if (steam) {
      dlg.ClickButton(CHHDlg::IDC_STEAM);
      EXPECT_FALSE(Enabled(dlg, CHHDlg::IDC_HOT_WATER));
      EXPECT_FALSE(Enabled(dlg, CHHDlg::IDC_WATER_TEMP));
    } else {
      dlg.ClickButton(CHHDlg::IDC_HOT_WATER);
      EXPECT_FALSE(Enabled(dlg, CHHDlg::IDC_WATER_TEMP));
    }
    dlg.ClickButton(CHHDlg::IDC_CALC);
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
    EXPECT_EQ(dlg.m_nMode, steam ? 0 : 1);
    EXPECT_EQ(dlg.m_bHotWater, 0);
  }
}

// Two equal points give code 1 on B. A ratio of 0, "x" or empty gives code 6. Return accepts in
// this dialog, and 0.5 is stored as m_dRatio.
TEST(MixDlg, RatioMustBeAPositiveNumber) {
  struct Case { const char* a; const char* b; const char* ratio; int code; int focus; };
  const Case cases[] = {
      {"1", "1", "2", 1, CMixDlg::IDC_POINT_B}, {"1", "2", "0", 6, CMixDlg::IDC_RATIO},
      {"1", "2", "x", 6, CMixDlg::IDC_RATIO},   {"1", "2", "", 6, CMixDlg::IDC_RATIO},
      {"3", "2", "0.5", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    ToolChart t;
    CMixDlg dlg(&t.chart);
    Open(dlg);
    Type(dlg, CMixDlg::IDC_POINT_A, c.a);
    Type(dlg, CMixDlg::IDC_POINT_B, c.b);
    Type(dlg, CMixDlg::IDC_RATIO, c.ratio);
    ScriptedMessageBox box;
    if (c.code) ExpectError(box, c.code);
    dlg.SendKey(VK_RETURN);
    EXPECT_EQ(dlg.IsEnded(), c.code == 0);
    if (c.code) { EXPECT_TRUE(FocusedAndSelected(dlg, c.focus)); }
    else EXPECT_DOUBLE_EQ(dlg.m_dRatio, 0.5);
  }
}

// The point order is checked before the distance (code 16), even with the distance empty. A
// distance of 0 or "x" gives code 2. On this chart 10 is accepted but 10.01 gives code 15.
TEST(SlopCalDlg, DryBulbDistanceChecks) {
  struct Case { const char* a; const char* b; const char* dist; int code; int focus; };
  const Case cases[] = {
      {"2", "1", "", 16, CSlopCalDlg::IDC_POINT_B},  // [B] warmer, before the distance
      {"1", "2", "0", 2, CSlopCalDlg::IDC_DB_DIFF},
      {"1", "2", "x", 2, CSlopCalDlg::IDC_DB_DIFF},
      {"1", "2", "10.01", 15, CSlopCalDlg::IDC_DB_DIFF},
      {"1", "2", "10", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dist);
    ToolChart t;
    CSlopCalDlg dlg(&t.chart);
    Open(dlg);
    Type(dlg, CSlopCalDlg::IDC_POINT_A, c.a);
    Type(dlg, CSlopCalDlg::IDC_POINT_B, c.b);
    Type(dlg, CSlopCalDlg::IDC_DB_DIFF, c.dist);
    ScriptedMessageBox box;
    if (c.code) ExpectError(box, c.code);
    dlg.ClickButton(CSlopCalDlg::IDC_CALC);
    EXPECT_EQ(dlg.IsEnded(), c.code == 0);
    if (c.code) { EXPECT_TRUE(FocusedAndSelected(dlg, c.focus)); }
  }
}

// Hi mode disables the DB distance. span is the enthalpy gap between points 1 and 2 in chart
// units; typing (span + 0.01) in KJ/kg goes past it and gives code 5.
TEST(SlopCalDlg, EnthalpyDistanceInKilojoulesAndEnterDoesNothing) {
  ToolChart t;  // SI
  CSlopCalDlg dlg(&t.chart);
  Open(dlg);
  EXPECT_EQ(dlg.GetDlgItemText(CSlopCalDlg::IDC_HI_UNIT), "(KJ/kg)");
  dlg.ClickButton(CSlopCalDlg::IDC_MODE_HI);
  EXPECT_FALSE(Enabled(dlg, CSlopCalDlg::IDC_DB_DIFF));
  Type(dlg, CSlopCalDlg::IDC_POINT_A, "1");
  Type(dlg, CSlopCalDlg::IDC_POINT_B, "2");
  const double span = t.chart.Get_APoint(1).Hi - t.chart.Get_APoint(2).Hi;
  CString tooFar;
  tooFar.Format("%.6f", (span + 0.01) * kKj);
  Type(dlg, CSlopCalDlg::IDC_HI_DIFF, tooFar);
  {
    ScriptedMessageBox box;
    ExpectError(box, 5);
    dlg.ClickButton(CSlopCalDlg::IDC_CALC);
    EXPECT_TRUE(FocusedAndSelected(dlg, CSlopCalDlg::IDC_HI_DIFF));
  }
  // kKj KJ/kg is stored as m_dHiDiff 1.0, so the typed value is divided by kKj. Return is consumed
  // here without closing, unlike the mixing dialog.
  Type(dlg, CSlopCalDlg::IDC_HI_DIFF, "4.18605157382981");
  EXPECT_TRUE(dlg.SendKey(VK_RETURN));
  EXPECT_FALSE(dlg.IsEnded());
  for (int i = 0; i < 3; ++i) dlg.SendKey(VK_DOWN);  // [A], [B], back to the distance
  EXPECT_EQ(dlg.FocusedId(), CSlopCalDlg::IDC_HI_DIFF);
  dlg.ClickButton(CSlopCalDlg::IDC_CALC);
  ASSERT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_NEAR(dlg.m_dHiDiff, 1.0, 1e-12);
  EXPECT_EQ(dlg.m_nMode, 1);
}

// Calculate refuses field's text with the input error code (the dialog stays open, nothing else
// said); right typed in its place is then taken.
void RefusedThenTaken(CDialog& dlg, int calc, int field, int code, const char* right) {
  ScriptedMessageBox box;
  ExpectError(box, code);
  dlg.ClickButton(calc);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(box.Remaining(), 0);
  Type(dlg, field, right);
  dlg.ClickButton(calc);
  ASSERT_TRUE(dlg.IsEnded());
}

// A comma only groups thousands: the mixing ratio "0,5" (checked as 5, mixed at 0) and the
// heating rise "1,0" (checked as 10, heated by 1 K) are refused; "1,000.5" is the heat it groups.
TEST(ProcessDlgs, ACommaOutOfItsPlaceIsRefusedAndOneInPlaceGroupsThousands) {
  {
    // "0,5" is refused with code 6. The "0.5" typed in its place is kept as the text in
    // m_strRatio.
    ToolChart t;
    CMixDlg dlg(&t.chart);
    Open(dlg);
    Type(dlg, CMixDlg::IDC_POINT_A, "1");
    Type(dlg, CMixDlg::IDC_POINT_B, "2");
    Type(dlg, CMixDlg::IDC_RATIO, "0,5");
    ASSERT_NO_FATAL_FAILURE(RefusedThenTaken(dlg, CMixDlg::IDC_CALC, CMixDlg::IDC_RATIO, 6, "0.5"));
    EXPECT_EQ(dlg.m_strRatio, "0.5");
  }
  {
    // A rise of "1,0" is refused with code 2, and "10" is then taken as 10.
    ToolChart t(0);
    CHeatDlg dlg(&t.chart);
    Open(dlg);
    Type(dlg, CHeatDlg::IDC_POINT, "1");
    dlg.ClickButton(CHeatDlg::IDC_MODE_TEMP);
    Type(dlg, CHeatDlg::IDC_TEMP_DIFF, "1,0");
    ASSERT_NO_FATAL_FAILURE(RefusedThenTaken(dlg, CHeatDlg::IDC_CALC, CHeatDlg::IDC_TEMP_DIFF, 2, "10"));
    EXPECT_DOUBLE_EQ(dlg.m_dTempDiff, 10);
  }
  {
    // On the Kcal/h chart the grouped heat and air quantity are stored as the numbers they group,
    // with no conversion.
    ToolChart t(0);
    CHeatDlg dlg(&t.chart);
    Open(dlg);
    Type(dlg, CHeatDlg::IDC_POINT, "1");
    Type(dlg, CHeatDlg::IDC_HEAT, "1,000.5");
    Type(dlg, CHeatDlg::IDC_AIR_QTY, "2,000");
    dlg.ClickButton(CHeatDlg::IDC_CALC);
    ASSERT_TRUE(dlg.IsEnded());
    EXPECT_DOUBLE_EQ(dlg.m_dHeat, 1000.5);
    EXPECT_DOUBLE_EQ(dlg.m_dAirQty, 2000);
  }
}

}  // namespace
