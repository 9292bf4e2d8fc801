// The design-condition dialog of the automatic selection and its result dialog, headless.
#include "CAutoEQCDlg.h"
#include "CAutoEQC_ResultDlg.h"
#include "CHyxmathApp.h"
#include "ToolDlgTestSupport.h"

namespace {

using E = CAutoEQCDlg;
constexpr double kW = 1.162790698;

CString Text2(double v) {
  CString s;
  s.Format("%.2f", v);
  return s;
}

struct Eqc {
  TestChart chart;
  E dlg;
  explicit Eqc(int unit = 0, const char* name = "") : dlg(&chart) {
    chart.m_nUnit = unit;
    dlg.m_strName = name;
    Open(dlg);
  }
  CString Text(int id) { return dlg.GetDlgItemText(id); }
  void FillRoom(const char* total, const char* sensible) {
    Type(dlg, E::IDC_FLOOR_AREA, "100");
    Type(dlg, E::IDC_CEILING_HEIGHT, "2.7");
    Type(dlg, E::IDC_MAX_TOTAL, total);
    Type(dlg, E::IDC_MAX_SENSIBLE, sensible);
  }
};

TEST(AutoEQCDlg, RecordOfZerosOpensWithTheDefaults) {
  Eqc e;
  const CHyxmathApp app;
  EXPECT_EQ(e.Text(E::IDC_CONTACT_FACTOR), "0.95");
  EXPECT_EQ(e.Text(E::IDC_PRESSURE), "1013.25");
  EXPECT_EQ(e.Text(E::IDC_AIR_CHANGE), "6");
  EXPECT_EQ(e.Text(E::IDC_MIN_SA_TEMP), "10");
  EXPECT_EQ(e.Text(E::IDC_OA_DB), "31.70");
  EXPECT_EQ(e.Text(E::IDC_OA_WB), "26.70");
  EXPECT_EQ(e.Text(E::IDC_OA_RH), Text2(app.cal_DBWB(31.7, 26.7, 1013.25).Rh));
  EXPECT_EQ(e.Text(E::IDC_ROOM_DB), "25.00");
  EXPECT_EQ(e.Text(E::IDC_ROOM_RH), "50.00");
  EXPECT_EQ(e.Text(E::IDC_ROOM_WB), Text2(app.cal_DBRH(25, 50, 1013.25).Wb));
  EXPECT_EQ(e.Text(E::IDC_FLOOR_AREA), "0");
  EXPECT_EQ(e.Text(E::IDC_MAX_SHF), "0");
  EXPECT_EQ(e.Text(E::IDC_MAX_TOTAL_UNIT), "(Kcal/h)");
  EXPECT_EQ(e.dlg.m_comboType.GetCurSel(), 0);
  EXPECT_TRUE(EditOf(e.dlg, E::IDC_MIN_TOTAL).IsReadOnly());
  EXPECT_TRUE(EditOf(e.dlg, E::IDC_OA_RH).IsReadOnly());
  EXPECT_FALSE(EditOf(e.dlg, E::IDC_OA_WB).IsReadOnly());
}

TEST(AutoEQCDlg, RecordValuesShownInTheDisplayUnit) {
  TestChart chart;
  chart.m_nUnit = 1;
  CAutoCal& a = chart.m_AutoCal;
  a.m_nType = 1;
  a.m_dFloorArea = 80;
  a.m_dMaxSensible = 6000;
  a.m_dMaxLatent = 2000;
  E dlg(&chart);
  Open(dlg);
  EXPECT_DOUBLE_EQ(dlg.m_dMaxTotal, 8000 * kW);
  EXPECT_DOUBLE_EQ(dlg.m_dMaxSensible, 6000 * kW);
  EXPECT_DOUBLE_EQ(dlg.m_dMaxShf, 0.75);
  EXPECT_EQ(dlg.GetDlgItemText(E::IDC_MIN_SENSIBLE_UNIT), "(W)");
  EXPECT_EQ(dlg.m_comboType.GetCurSel(), 1);
  EXPECT_FALSE(EditOf(dlg, E::IDC_MIN_TOTAL).IsReadOnly());
}

TEST(AutoEQCDlg, OkChecksInOrder) {
  static const char kLowShf[] =
      "最大SHF（最大顕熱 ÷ 最大全熱）が 0.6 以下です。\n0.6 を超えるように最大顕熱と最大全熱を入力して下さい。";
  struct Case { const char* area; const char* height; const char* total; const char* sensible; const char* message; };
  const Case cases[] = {
      {"0", "2.7", "1000", "700", "床面積が入力されていません。"},
      {"100", "0", "1000", "700", "天井高が入力されていません。"},
      {"100", "2.7", "0", "0", "最大全熱が入力されていません。"},
      {"100", "2.7", "1000", "0", "最大顕熱が入力されていません。"},
      // A typed sensible load is named as typed: what stops the selection is the low SHF.
      {"100", "2.7", "10000", "5000", kLowShf},
      {"100", "2.7", "1000", "600", kLowShf},
      {"100", "2.7", "1000", "601", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sensible);
    Eqc e;
    Type(e.dlg, E::IDC_FLOOR_AREA, c.area);
    Type(e.dlg, E::IDC_CEILING_HEIGHT, c.height);
    Type(e.dlg, E::IDC_MAX_TOTAL, c.total);
    Type(e.dlg, E::IDC_MAX_SENSIBLE, c.sensible);
    ScriptedMessageBox box;
    if (c.message) box.Expect(c.message, IDOK, MB_OK | MB_ICONEXCLAMATION);
    e.dlg.ClickButton(IDOK);
    EXPECT_EQ(e.dlg.IsEnded(), c.message == nullptr);
    // A refused OK leaves the chart as it was.
    EXPECT_EQ(e.chart.m_bAutoMode, c.message ? 0 : 1);
    EXPECT_EQ(e.chart.IsAutoButtonEnabled(), c.message == nullptr);
    EXPECT_EQ(e.chart.m_AutoCal.m_bInput, c.message ? 0 : 1);
  }
}

TEST(AutoEQCDlg, OkWritesTheRecordInKilocalories) {
  Eqc e(1, "System 1");
  e.FillRoom("10000", "7000");
  Type(e.dlg, E::IDC_OA_QTY, "300");
  e.dlg.m_comboType.Choose(1);
  Type(e.dlg, E::IDC_MIN_TOTAL, "4000");
  Type(e.dlg, E::IDC_MIN_SENSIBLE, "3000");
  EXPECT_EQ(e.Text(E::IDC_MIN_SHF), "0.75");
  e.dlg.ClickButton(IDOK);
  ASSERT_EQ(e.dlg.GetModalResult(), IDOK);
  const CAutoCal& a = e.chart.m_AutoCal;
  EXPECT_EQ(a.m_strName, "System 1");
  EXPECT_EQ(a.m_nType, 1);
  EXPECT_DOUBLE_EQ(a.m_dMaxSensible, 7000 / kW);
  EXPECT_DOUBLE_EQ(a.m_dMaxLatent, 10000 / kW - 7000 / kW);
  EXPECT_DOUBLE_EQ(a.m_dMinSensible, 3000 / kW);
  EXPECT_DOUBLE_EQ(a.m_dMinLatent, 4000 / kW - 3000 / kW);
  EXPECT_DOUBLE_EQ(a.m_dFloorArea, 100);
  EXPECT_DOUBLE_EQ(a.m_dCeilingHeight, 2.7);
  EXPECT_DOUBLE_EQ(a.m_dOaQty, 300);
  EXPECT_DOUBLE_EQ(a.m_dOaDb, 31.7);
  EXPECT_DOUBLE_EQ(a.m_dRoomRh, 50);
  EXPECT_DOUBLE_EQ(a.m_dAirChange, 6);
  EXPECT_DOUBLE_EQ(a.m_dContactFactor, 0.95);
  EXPECT_EQ(a.m_bInput, 1);
}

TEST(AutoEQCDlg, TypingRecalculatesThePartner) {
  Eqc e;
  const CHyxmathApp app;
  Type(e.dlg, E::IDC_ROOM_RH, "60");
  EXPECT_EQ(e.Text(E::IDC_ROOM_WB), Text2(app.cal_DBRH(25, 60, 1013.25).Wb));
  const CString wb = e.Text(E::IDC_ROOM_WB);
  Type(e.dlg, E::IDC_ROOM_RH, "4");  // below 5 %: stored, nothing computed
  EXPECT_EQ(e.Text(E::IDC_ROOM_WB), wb);
  Type(e.dlg, E::IDC_ROOM_RH, "60");
  Type(e.dlg, E::IDC_ROOM_DB, "27");  // a dry bulb keeps the humidity and moves the wet bulb
  EXPECT_EQ(e.Text(E::IDC_ROOM_RH), "60");
  EXPECT_EQ(e.Text(E::IDC_ROOM_WB), Text2(app.cal_DBRH(27, 60, 1013.25).Wb));
  e.dlg.ClickButton(E::IDC_OA_RH_RADIO);
  EXPECT_TRUE(EditOf(e.dlg, E::IDC_OA_WB).IsReadOnly());
  EXPECT_FALSE(EditOf(e.dlg, E::IDC_OA_RH).IsReadOnly());
  Type(e.dlg, E::IDC_OA_RH, "40");
  EXPECT_EQ(e.Text(E::IDC_OA_WB), Text2(app.cal_DBRH(31.7, 40, 1013.25).Wb));
}

TEST(AutoEQCDlg, ClearedTemperatureAndTypeChange) {
  Eqc e;
  {
    ScriptedMessageBox box;
    box.Expect("正の数値を入力して下さい。", IDOK, MB_OK | MB_ICONEXCLAMATION);
    Type(e.dlg, E::IDC_OA_DB, "");
  }
  Type(e.dlg, E::IDC_OA_DB, "35");
  Type(e.dlg, E::IDC_OA_WB, "28");
  e.dlg.m_comboType.Choose(2);
  EXPECT_EQ(e.dlg.m_nType, 2);
  EXPECT_EQ(e.Text(E::IDC_OA_DB), "31.70");
  EXPECT_EQ(e.Text(E::IDC_OA_WB), "26.70");
  EXPECT_EQ(e.Text(E::IDC_OA_RH), Text2(CHyxmathApp().cal_DBWB(31.7, 26.7, 1013.25).Rh));
  EXPECT_FALSE(EditOf(e.dlg, E::IDC_MIN_TOTAL).IsReadOnly());
}

TEST(AutoEQCDlg, LoadsAgainstTheirTotalsAndEnterIsSwallowed) {
  Eqc e;
  Type(e.dlg, E::IDC_MAX_TOTAL, "1000");
  {
    ScriptedMessageBox box;
    box.Expect("値が過大です、再度入力して下さい。", IDOK, MB_OK | MB_ICONEXCLAMATION);
    Type(e.dlg, E::IDC_MAX_SENSIBLE, "1200");
  }
  Type(e.dlg, E::IDC_MAX_SENSIBLE, "800");
  EXPECT_EQ(e.Text(E::IDC_MAX_SHF), "0.8");
  Type(e.dlg, E::IDC_MAX_TOTAL, "500");
  {
    ScriptedMessageBox box;
    box.Expect("値が小さ過ぎます、再度入力して下さい。", IDOK, MB_OK | MB_ICONEXCLAMATION);
    EditOf(e.dlg, E::IDC_MAX_TOTAL).SetFocus();
    EditOf(e.dlg, E::IDC_PRESSURE).SetFocus();
  }
  Type(e.dlg, E::IDC_MAX_TOTAL, "2000");
  EditOf(e.dlg, E::IDC_MAX_TOTAL).SetFocus();
  EditOf(e.dlg, E::IDC_PRESSURE).SetFocus();
  EXPECT_EQ(e.Text(E::IDC_MAX_SENSIBLE), "1600");
  EXPECT_TRUE(e.dlg.SendKey(VK_RETURN));
  EXPECT_FALSE(e.dlg.IsEnded());
  e.dlg.SendKey(VK_ESCAPE);
  EXPECT_EQ(e.dlg.GetModalResult(), IDCANCEL);
  EXPECT_EQ(e.chart.m_bAutoMode, 0);
}

TEST(AutoEQCResultDlg, ValuesWithCommasAndTruncatedKilowatts) {
  TestChart chart;
  chart.m_nUnit = 1;  // the result is in kcal/h and kW whatever the chart shows
  CAutoEQC_ResultDlg dlg(&chart);
  dlg.m_dEqTotal = 1234567.891;
  dlg.m_dEqSensible = 860 * 2.999;
  dlg.m_dSaQty = 4321;
  dlg.m_dBypassQtyMax = 1200;
  dlg.m_dBypassQtyMin = 0;
  dlg.m_dAirChange = 6.66;
  dlg.m_dSaDb = 14.25;
  Open(dlg);
  EXPECT_EQ(dlg.GetDlgItemText(5183), "1,234,567");
  EXPECT_EQ(dlg.GetDlgItemText(5184), "1,435.54");
  EXPECT_EQ(dlg.GetDlgItemText(5186), "2.99");
  EXPECT_EQ(dlg.GetDlgItemText(5193), "4,321");
  EXPECT_EQ(dlg.GetDlgItemText(5194), "1,200");
  EXPECT_EQ(dlg.GetDlgItemText(5195), "0");
  EXPECT_EQ(dlg.GetDlgItemText(5199), "6.6");
  EXPECT_EQ(dlg.GetDlgItemText(5200), "14.2");
  dlg.SendKey(VK_ESCAPE);
  EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
}

}  // namespace
