#include "CReHeaterDlg.h"

#include <cstdlib>

#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

CReHeaterDlg::CReHeaterDlg(CHyxChart* chart) : CChartToolDlg(IDD, chart, "再熱が必要な時.htm") {
  OnCommand(IDC_OK, BN_CLICKED, &CReHeaterDlg::OnButtonOk);
  OnCommand(IDC_MODE_SA, BN_CLICKED, &CReHeaterDlg::OnModeSa);
  OnCommand(IDC_MODE_AIR_CHANGE, BN_CLICKED, &CReHeaterDlg::OnModeAirChange);
  SetDefID(IDC_OK);
}

void CReHeaterDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("");
  layout.BeginColumn();
  layout.Text(IDC_CAPTION, "再熱後、吹出温度の決め方");
  layout.BeginRow();
  layout.Label("コイル出口最低温度");
  layout.Text(IDC_COIL_OUT_MIN, "", 8);
  layout.Label("℃");
  layout.End();
  layout.BeginRow();
  layout.Radio(IDC_MODE_SA, "吹出温度指定", true);
  layout.Edit(IDC_SA_TEMP, 8);
  layout.Label("℃");
  layout.End();
  layout.Radio(IDC_MODE_AIR_CHANGE, "換気回数モニター");
  layout.BeginRow();
  layout.Stretch();
  layout.Button(IDC_OK, "OK");
  layout.End();
  layout.End();
}

void CReHeaterDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_ChartNumber(pDX, IDC_SA_TEMP, m_strSaTemp, chartrange::ReheatSupply(m_dCoilOutMin));
  DDX_Text(pDX, IDC_COIL_OUT_MIN, m_strCoilOutMin);
  DDX_Radio(pDX, IDC_MODE_SA, m_nMode);
}

BOOL CReHeaterDlg::OnInitDialog() {
  CChartToolDlg::OnInitDialog();
  // The limit is compared as it is shown, with two decimals.
  m_strCoilOutMin.Format("%6.2f", m_dCoilOutMin);
  m_dCoilOutMin = platform::LeadingDecimal(m_strCoilOutMin);
  m_strSaTemp = m_strCoilOutMin;
  UpdateData(FALSE);
  return TRUE;
}

void CReHeaterDlg::OnModeSa() {
  m_nMode = 0;
  GetDlgItem(IDC_SA_TEMP)->EnableWindow(TRUE);
  m_strSaTemp.Format("%6.2f", m_dCoilOutMin);
  SetDlgItemText(IDC_SA_TEMP, m_strSaTemp);
}

void CReHeaterDlg::OnModeAirChange() {
  m_nMode = 1;
  GetDlgItem(IDC_SA_TEMP)->EnableWindow(FALSE);
}

void CReHeaterDlg::OnButtonOk() {
  if (!UpdateData(TRUE)) return;
  if (m_nMode == 1) {
    EndDialog(IDOK);
    return;
  }
  m_dSaTemp = platform::LeadingDecimal(m_strSaTemp);
  if (Given(m_strSaTemp, 2, IDC_SA_TEMP)) EndDialog(IDOK);
}
