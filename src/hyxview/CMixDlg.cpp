#include "CMixDlg.h"

#include <cstdlib>

#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

CMixDlg::CMixDlg(CHyxChart* chart)
    : CPointPairDlg(IDD, chart, "MIX.htm", IDC_POINT_A, IDC_POINT_B) {
  OnCommand(IDC_CALC, BN_CLICKED, &CMixDlg::OnCalculate);
  TrackFocus(IDC_RATIO, 2);
  SetDefID(IDC_CALC);
}

void CMixDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Mix Point");
  layout.BeginColumn();
  layout.BeginForm(2);
  AddPointEdits(layout, "ポイント[A] ");
  layout.Label("比率 [A]/[B]");
  layout.Edit(IDC_RATIO, 8);
  layout.End();
  layout.Label("比率は、容量[A] 割る [B]容量で算出してください。");
  AddCalcButtons(layout, IDC_CALC);
  layout.End();
}

void CMixDlg::DoDataExchange(CDataExchange* pDX) {
  CPointPairDlg::DoDataExchange(pDX);
  DDX_ChartNumber(pDX, IDC_RATIO, m_strRatio, chartrange::kMixRatio);
}

BOOL CMixDlg::OnInitDialog() {
  CPointPairDlg::OnInitDialog();
  m_strPointA.Empty();
  m_strPointB.Empty();
  m_strRatio.Empty();
  UpdateData(FALSE);
  return TRUE;
}

void CMixDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  ReadPoints();
  m_dRatio = platform::LeadingDecimal(m_strRatio);
  if (CheckPoints() && Given(m_strRatio, 6, IDC_RATIO)) EndDialog(IDOK);
}
