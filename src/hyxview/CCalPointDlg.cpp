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
  DDX_Text(pDX, IDC_POINT, m_strPoint);
}

BOOL CCalPointDlg::OnInitDialog() {
  CChartToolDlg::OnInitDialog();
  m_strPoint.Empty();
  UpdateData(FALSE);
  return TRUE;
}

void CCalPointDlg::OnCalculate() {
  UpdateData(TRUE);
  if (ValidPoint(m_strPoint)) {
    EndDialog(IDOK);
    return;
  }
  Refuse(1, IDC_POINT);
  UpdateData(TRUE);
}
