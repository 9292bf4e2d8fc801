#include "CCalPointDlg.h"

#include "DataExchange.h"
#include "DialogLayout.h"

CCalPointDlg::CCalPointDlg(CHyxChart* chart) : CChartToolDlg(IDD, chart, "ポイント状態表示.htm") {
  OnCommand(IDC_CALC, BN_CLICKED, &CCalPointDlg::OnCalculate);
  SetDefID(IDC_CALC);
}

void CCalPointDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("CP");
  layout.BeginColumn();
  layout.BeginRow();
  layout.Label("ポイント番号");
  layout.Edit(IDC_POINT, 6);
  layout.End();
  AddCalcButtons(layout, IDC_CALC);
  layout.End();
}

void CCalPointDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_ChartNumber(pDX, IDC_POINT, m_strPoint, PointRange());
}

BOOL CCalPointDlg::OnInitDialog() {
  CChartToolDlg::OnInitDialog();
  m_strPoint.Empty();
  UpdateData(FALSE);
  return TRUE;
}

void CCalPointDlg::OnCalculate() {
  if (UpdateData(TRUE) && Given(m_strPoint, 1, IDC_POINT)) EndDialog(IDOK);
}
