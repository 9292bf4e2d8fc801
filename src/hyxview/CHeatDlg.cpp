#include "CHeatDlg.h"

#include <cstdlib>

#include "CCheckData.h"
#include "ChartDlgTexts.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

CHeatDlg::CHeatDlg(CHyxChart* chart) : CChartToolDlg(IDD, chart, "加熱.htm"), m_strShf("1.0") {
  OnCommand(IDC_CALC, BN_CLICKED, &CHeatDlg::OnCalculate);
  OnCommand(IDC_MODE_HEAT, BN_CLICKED, &CHeatDlg::OnModeHeat);
  OnCommand(IDC_MODE_TEMP, BN_CLICKED, &CHeatDlg::OnModeTemp);
  TrackFocus(IDC_POINT, 0);
  TrackFocus(IDC_HEAT, 1);
  TrackFocus(IDC_AIR_QTY, 2);
  TrackFocus(IDC_SHF, 3);
  SetDefID(IDC_CALC);
}

void CHeatDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Heating");
  layout.BeginColumn();
  layout.BeginForm(2);
  layout.Label("ポイント番号");
  layout.Edit(IDC_POINT, 6);
  layout.End();
  layout.BeginGroup("加熱");
  layout.BeginForm(2);
  layout.Radio(IDC_MODE_HEAT, "全熱(Kcal/h)", true);
  layout.Edit(IDC_HEAT, 10);
  layout.Label("送風量(CMH)");
  layout.Edit(IDC_AIR_QTY, 10);
  layout.Label("SHF");
  layout.Edit(IDC_SHF, 10);
  layout.Radio(IDC_MODE_TEMP, "温度差(℃） ");
  layout.Edit(IDC_TEMP_DIFF, 10).EnableWindow(FALSE);
  layout.End();
  layout.End();
  AddCalcButtons(layout, IDC_CALC);
  layout.End();
}

void CHeatDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_ChartNumber(pDX, IDC_POINT, m_strPoint, PointRange());
  DDX_ChartNumber(pDX, IDC_HEAT, m_strHeat, chartrange::kHeatingHeat);
  DDX_ChartNumber(pDX, IDC_AIR_QTY, m_strAirQty, chartrange::kAirVolume);
  DDX_ChartNumber(pDX, IDC_SHF, m_strShf, chartrange::kShf);
  DDX_ChartNumber(pDX, IDC_TEMP_DIFF, m_strTempDiff, chartrange::kTempRise);
  DDX_Radio(pDX, IDC_MODE_HEAT, m_nMode);
}

BOOL CHeatDlg::OnInitDialog() {
  CChartToolDlg::OnInitDialog();
  ShowUnitText(IDC_MODE_HEAT, hyxdlgtext::kTotalKcal, hyxdlgtext::kTotalW);
  return TRUE;
}

std::vector<int> CHeatDlg::FocusCycle() const {
  if (m_nMode == 1) return {IDC_POINT, IDC_TEMP_DIFF};
  return {IDC_POINT, IDC_HEAT, IDC_AIR_QTY, IDC_SHF};
}

void CHeatDlg::OnModeHeat() {
  m_nMode = 0;
  EnableModeEdits();
}

void CHeatDlg::OnModeTemp() {
  m_nMode = 1;
  EnableModeEdits();
}

void CHeatDlg::EnableModeEdits() {
  const BOOL heat = m_nMode == 0;
  for (int id : {IDC_AIR_QTY, IDC_HEAT, IDC_SHF}) GetDlgItem(id)->EnableWindow(heat);
  GetDlgItem(IDC_TEMP_DIFF)->EnableWindow(!heat);
}

void CHeatDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  ReadNumbers();
  if (Check()) {
    EndDialog(IDOK);
    return;
  }
  UpdateData(TRUE);
}

void CHeatDlg::ReadNumbers() {
  const CCheckData check;
  m_nPoint = std::atoi(m_strPoint);
  if (m_nMode == 1) {
    m_dTempDiff = platform::LeadingDecimal(m_strTempDiff);
    return;
  }
  if (check.Inspect_nData(m_strHeat)) {
    const double typed = check.atof_e(m_strHeat);
    m_dHeat = typed / HeatUnitFactor(*m_pChart);
    SetDlgItemText(IDC_HEAT, GroupedText(typed));
  }
  if (check.Inspect_nData(m_strAirQty)) {
    m_dAirQty = check.atof_e(m_strAirQty);
    SetDlgItemText(IDC_AIR_QTY, GroupedText(m_dAirQty));
  }
  m_dShf = platform::LeadingDecimal(m_strShf);
}

bool CHeatDlg::Check() {
  // The exchange took each given text within its range; what is left is whether it was given.
  if (!Given(m_strPoint, 1, IDC_POINT)) return false;
  if (m_nMode == 1) return Given(m_strTempDiff, 2, IDC_TEMP_DIFF);
  return Given(m_strHeat, 8, IDC_HEAT) && Given(m_strAirQty, 7, IDC_AIR_QTY) &&
         Given(m_strShf, 3, IDC_SHF);
}
