#include "CDeltaDlg.h"

#include <cstdlib>

#include "DataExchange.h"
#include "DialogLayout.h"

CDeltaDlg::CDeltaDlg(CHyxChart* chart) : CChartToolDlg(IDD, chart, "ポイントの差.htm") {
  OnCommand(IDC_CALC, BN_CLICKED, &CDeltaDlg::OnCalculate);
  TrackFocus(IDC_POINT_A, 0);
  TrackFocus(IDC_POINT_B, 1);
  SetDefID(IDC_CALC);
}

void CDeltaDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Points Difference");
  layout.BeginColumn();
  layout.BeginForm(2);
  layout.Label("ポイント[A]");
  layout.Edit(IDC_POINT_A, 6);
  layout.Label("ポイント[B]");
  layout.Edit(IDC_POINT_B, 6);
  layout.End();
  layout.Label("ポイント[A]とポイント[B]の差を算出する。");
  layout.BeginRow();
  layout.Stretch();
  layout.Button(IDC_CALC, "計算開始");
  layout.Button(IDCANCEL, "キャンセル");
  layout.End();
  layout.End();
}

void CDeltaDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_POINT_A, m_strPointA);
  DDX_Text(pDX, IDC_POINT_B, m_strPointB);
}

BOOL CDeltaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  PlaceOnChart(*this, m_pChart);
  m_nFocus = 0;
  return TRUE;
}

void CDeltaDlg::OnCalculate() {
  UpdateData(TRUE);
  m_nPointA = std::atoi(m_strPointA);
  m_nPointB = std::atoi(m_strPointB);
  if (CheckPointPair(m_strPointA, m_strPointB, IDC_POINT_A, IDC_POINT_B)) EndDialog(IDOK);
}
