#include "CHHDlg.h"

#include <cstdlib>

#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

CHHDlg::CHHDlg(CHyxChart* chart)
    : CPointPairDlg(IDD, chart, "加湿機能.htm", IDC_POINT_A, IDC_POINT_B) {
  OnCommand(IDC_CALC, BN_CLICKED, &CHHDlg::OnCalculate);
  OnCommand(IDC_STEAM, BN_CLICKED, &CHHDlg::OnSteam);
  OnCommand(IDC_WATER, BN_CLICKED, &CHHDlg::OnWater);
  OnCommand(IDC_HOT_WATER, BN_CLICKED, &CHHDlg::OnHotWater);
  SetDefID(IDC_CALC);
}

void CHHDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Humidifyer");
  layout.BeginColumn();
  layout.BeginForm(2);
  AddPointEdits(layout, "空気入口ポイント  [A]", "空気出口ポイント  [B]");
  layout.End();
  layout.Radio(IDC_STEAM, "蒸気加湿", true);
  layout.Label("蒸気圧 (0.3 kg/c㎡)");
  layout.BeginRow();
  layout.Radio(IDC_WATER, "温水加湿");
  layout.Check(IDC_HOT_WATER, "Hot Water").EnableWindow(FALSE);
  layout.Edit(IDC_WATER_TEMP, 6).EnableWindow(FALSE);
  layout.Label("℃");
  layout.End();
  AddCalcButtons(layout, IDC_CALC);
  layout.End();
}

void CHHDlg::DoDataExchange(CDataExchange* pDX) {
  CPointPairDlg::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_STEAM, m_nMode);
  DDX_ChartNumber(pDX, IDC_WATER_TEMP, m_strHotWaterTemp, chartrange::kWaterTemp);
  DDX_Check(pDX, IDC_HOT_WATER, m_bHotWater);
}

void CHHDlg::OnSteam() {
  GetDlgItem(IDC_WATER_TEMP)->EnableWindow(FALSE);
  CheckDlgButton(IDC_HOT_WATER, BST_UNCHECKED);
  GetDlgItem(IDC_HOT_WATER)->EnableWindow(FALSE);
  UpdateData(TRUE);
}

void CHHDlg::OnWater() { GetDlgItem(IDC_HOT_WATER)->EnableWindow(TRUE); }

void CHHDlg::OnHotWater() {
  m_bHotWater = IsDlgButtonChecked(IDC_HOT_WATER) == BST_CHECKED ? 1 : 0;
  GetDlgItem(IDC_WATER_TEMP)->EnableWindow(m_bHotWater);
}

void CHHDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  ReadPoints();
  if (m_bHotWater) m_dHotWaterTemp = platform::LeadingDecimal(m_strHotWaterTemp);
  if (!CheckPoints()) return;
  if (m_nMode == 1 && m_bHotWater && !Given(m_strHotWaterTemp, 14, IDC_WATER_TEMP)) return;
  EndDialog(IDOK);
}
