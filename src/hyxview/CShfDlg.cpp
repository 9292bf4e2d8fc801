#include "CShfDlg.h"

#include <cstdlib>

#include "ChartDlgTexts.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

CShfDlg::CShfDlg(CHyxChart* chart)
    : CChartToolDlg(IDD, chart, "SHFボタン.htm"), m_strCf("0.95"), m_strSaTemp("7.0") {
  OnCommand(IDC_CALC, BN_CLICKED, &CShfDlg::OnCalculate);
  OnCommand(IDC_AUTO, BN_CLICKED, &CShfDlg::OnCheckAuto);
  OnCommand(IDC_REHEAT, BN_CLICKED, &CShfDlg::OnCheckReheat);
  TrackFocus(IDC_POINT, 0);
  TrackFocus(IDC_SHF, 1);
  TrackFocus(IDC_CF, 2);
  SetDefID(IDC_CALC);
}

void CShfDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Cooling (SHF)");
  layout.BeginColumn();
  layout.BeginForm(2);
  layout.Label("ポイント番号");
  layout.Edit(IDC_POINT, 6);
  layout.Label("SHF 値");
  layout.Edit(IDC_SHF, 6);
  layout.Label("コンタクトファクタ");
  layout.Edit(IDC_CF, 6);
  layout.Label("吹出温度設定");
  layout.Edit(IDC_SA_TEMP, 6).EnableWindow(FALSE);
  layout.End();
  layout.BeginRow();
  layout.Check(IDC_AUTO, "自動計算");
  layout.Check(IDC_REHEAT, "再熱設定").EnableWindow(FALSE);
  layout.End();
  layout.BeginRow();
  layout.Stretch();
  layout.Button(IDC_CALC, "計算開始");
  layout.Button(IDCANCEL, "Cancel");
  layout.End();
  layout.End();
}

void CShfDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_ChartNumber(pDX, IDC_POINT, m_strPoint, PointRange());
  DDX_ChartNumber(pDX, IDC_SHF, m_strShf, chartrange::kShf);
  DDX_ChartNumber(pDX, IDC_CF, m_strCf, chartrange::kContactFactor);
  DDX_ChartNumber(pDX, IDC_SA_TEMP, m_strSaTemp, chartrange::kSupplyTemp);
  DDX_Check(pDX, IDC_AUTO, m_bAuto);
  DDX_Check(pDX, IDC_REHEAT, m_bReheat);
}

BOOL CShfDlg::OnInitDialog() {
  CChartToolDlg::OnInitDialog();
  m_dShf = m_dCf = m_dPointDb = m_dSaTemp = 0;
  m_nPoint = 0;
  m_toolTip.Create(this);
  m_toolTip.AddTool(GetDlgItem(IDC_AUTO), hyxdlgtext::kTipAuto);
  m_toolTip.AddTool(GetDlgItem(IDC_REHEAT), hyxdlgtext::kTipReheat);
  m_toolTip.Activate(TRUE);
  return TRUE;
}

void CShfDlg::OnCheckAuto() {
  if (IsDlgButtonChecked(IDC_AUTO) == BST_CHECKED) {
    GetDlgItem(IDC_SA_TEMP)->EnableWindow(FALSE);
    CheckDlgButton(IDC_REHEAT, BST_CHECKED);
    GetDlgItem(IDC_REHEAT)->EnableWindow(FALSE);
  } else {
    GetDlgItem(IDC_SA_TEMP)->EnableWindow(TRUE);
    GetDlgItem(IDC_REHEAT)->EnableWindow(TRUE);
  }
}

void CShfDlg::OnCheckReheat() {
  const bool both = IsDlgButtonChecked(IDC_AUTO) == BST_CHECKED &&
                    IsDlgButtonChecked(IDC_REHEAT) == BST_CHECKED;
  GetDlgItem(IDC_SA_TEMP)->EnableWindow(!both);
}

void CShfDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  m_nPoint = std::atoi(m_strPoint);
  m_dShf = platform::LeadingDecimal(m_strShf);
  m_dCf = platform::LeadingDecimal(m_strCf);
  m_dSaTemp = platform::LeadingDecimal(m_strSaTemp);
  if (Check()) EndDialog(IDOK);
}

bool CShfDlg::Check() {
  // The exchange took each given text within its range; what is left is whether it was given.
  if (!Given(m_strPoint, 1, IDC_POINT)) return false;
  m_dPointDb = m_pChart->Get_APoint(m_nPoint).Db;
  if (!Given(m_strShf, 3, IDC_SHF) || !Given(m_strCf, 4, IDC_CF)) return false;
  if (m_bAuto && m_bReheat) return true;
  if (!Given(m_strSaTemp, 2, IDC_SA_TEMP)) return false;
  if (m_dSaTemp >= m_dPointDb) {
    Refuse(2, IDC_SA_TEMP);
    return false;
  }
  return true;
}
