#include "CMixDlg.h"

#include <cstdlib>

#include "CCheckData.h"
#include "DataExchange.h"
#include "DialogLayout.h"

CMixDlg::CMixDlg(CHyxChart* chart) : CChartToolDlg(IDD, chart, "MIX.htm") {
  OnCommand(IDC_CALC, BN_CLICKED, &CMixDlg::OnCalculate);
  TrackFocus(IDC_POINT_A, 0);
  TrackFocus(IDC_POINT_B, 1);
  TrackFocus(IDC_RATIO, 2);
  SetDefID(IDC_CALC);
}

void CMixDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Mix Point");
  layout.BeginColumn();
  layout.BeginForm(2);
  layout.Label("ポイント[A] ");
  layout.Edit(IDC_POINT_A, 6);
  layout.Label("ポイント[B]");
  layout.Edit(IDC_POINT_B, 6);
  layout.Label("比率 [A]/[B]");
  layout.Edit(IDC_RATIO, 8);
  layout.End();
  layout.Label("比率は、容量[A] 割る [B]容量で算出してください。");
  layout.BeginRow();
  layout.Stretch();
  layout.Button(IDC_CALC, "計算開始");
  layout.Button(IDCANCEL, "キャンセル");
  layout.End();
  layout.End();
}

void CMixDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_POINT_A, m_strPointA);
  DDX_Text(pDX, IDC_POINT_B, m_strPointB);
  DDX_Text(pDX, IDC_RATIO, m_strRatio);
}

BOOL CMixDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  PlaceOnChart(*this, m_pChart);
  m_nFocus = 0;
  m_strPointA.Empty();
  m_strPointB.Empty();
  m_strRatio.Empty();
  UpdateData(FALSE);
  return TRUE;
}

void CMixDlg::OnCalculate() {
  UpdateData(TRUE);
  m_nPointA = std::atoi(m_strPointA);
  m_nPointB = std::atoi(m_strPointB);
  m_dRatio = std::atof(m_strRatio);
  if (!CheckPointPair(m_strPointA, m_strPointB, IDC_POINT_A, IDC_POINT_B)) return;
  if (!CCheckData().Inspect_nData(m_strRatio) || m_dRatio <= 0) {
    Refuse(6, IDC_RATIO);
    return;
  }
  EndDialog(IDOK);
}
