#include "CAutoEQC_ResultDlg.h"

#include "CCheckData.h"
#include "ChartHelp.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "HeatUnits.h"

namespace {
using hyxmath::kKcalPerKw;
}

CAutoEQC_ResultDlg::CAutoEQC_ResultDlg(CHyxChart* chart)
    : CDialog(IDD, ChartWindowOf(chart)), m_pChart(chart) {}

void CAutoEQC_ResultDlg::ValueRow(CDialogLayout& layout, const char* label, int first,
                                  const char* unit1, int second, const char* unit2) {
  layout.Label(label);
  layout.Text(first, "スタティック", 12);
  layout.Label(unit1);
  if (second != 0) {
    layout.Text(second, "スタティック", 12);
    layout.Label(unit2);
  } else {
    layout.Label("");
    layout.Label("");
  }
}

void CAutoEQC_ResultDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("空調機選定ダイアログ");
  layout.BeginColumn();
  layout.BeginForm(5);
  ValueRow(layout, "空調機容量" "（全熱）", 5183, "(Kcal/h) / ", 5184, "(kW)");
  ValueRow(layout, "（顕熱）", 5185, "(Kcal/h) / ", 5186, "(kW)");
  ValueRow(layout, "外気負荷", 5187, "(Kcal/h) / ", 5188, "(kW)");
  ValueRow(layout, "送風機負荷", 5189, "(Kcal/h) / ", 5190, "(kW)");
  ValueRow(layout, "再熱(負荷補正）", 5191, "(kW)", 0, nullptr);
  ValueRow(layout, "システム再熱量", 5192, "(kW)", 0, nullptr);
  ValueRow(layout, "全送風量", 5193, "(CMH)", 0, nullptr);
  layout.End();
  layout.BeginForm(5);
  layout.Label("ﾊﾞｲﾊﾟｽ送風量");
  layout.Text(5194, "スタティック", 12);
  layout.Label("～");
  layout.Text(5195, "スタティック", 12);
  layout.Label("(CMH)");
  layout.Label("コイル通過風量");
  layout.Text(5196, "スタティック", 12);
  layout.Label("～");
  layout.Text(5197, "スタティック", 12);
  layout.Label("(CMH)");
  layout.End();
  layout.BeginForm(5);
  ValueRow(layout, "外気量", 5198, "(CMH)", 0, nullptr);
  ValueRow(layout, "換気回数", 5199, "(N/H)", 0, nullptr);
  ValueRow(layout, "吹出空気温度", 5200, "(℃)", 0, nullptr);
  layout.End();
  layout.BeginRow();
  layout.Stretch();
  layout.Button(IDOK, "OK");
  layout.End();
  layout.End();
}

void CAutoEQC_ResultDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int id = IDC_FIRST_VALUE; id <= IDC_LAST_VALUE; ++id)
    DDX_Control(pDX, id, m_value[id - IDC_FIRST_VALUE]);
}

void CAutoEQC_ResultDlg::Show(int id, double value, int digits) {
  GetDlgItem(id)->SetWindowText(CCheckData().nci(digits, value));
}

BOOL CAutoEQC_ResultDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  PlaceOnChart(*this, m_pChart);
  Show(5183, m_dEqTotal, 0);
  Show(5184, m_dEqTotal / kKcalPerKw, 2);
  Show(5185, m_dEqSensible, 0);
  Show(5186, m_dEqSensible / kKcalPerKw, 2);
  Show(5187, m_dOaLoad, 0);
  Show(5188, m_dOaLoad / kKcalPerKw, 2);
  Show(5189, m_dFanLoad, 0);
  Show(5190, m_dFanLoad / kKcalPerKw, 2);
  Show(5191, m_dLoadReheat / kKcalPerKw, 2);
  Show(5192, m_dSysReheat / kKcalPerKw, 2);
  Show(5193, m_dSaQty, 0);
  Show(5194, m_dBypassQtyMax, 0);
  Show(5195, m_dBypassQtyMin, 0);
  Show(5196, m_dCoilQtyMax, 0);
  Show(5197, m_dCoilQtyMin, 0);
  Show(5198, m_dOaQty, 0);
  Show(5199, m_dAirChange, 1);
  Show(5200, m_dSaDb, 1);
  return TRUE;
}

BOOL CAutoEQC_ResultDlg::OnHelpInfo(HELPINFO* info) { return ShowChartHelp(info, kHelpPage); }
