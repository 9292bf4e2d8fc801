#include "CSlopCalDlg.h"

#include <cmath>
#include <cstdlib>

#include "CHyxmathFunction.h"
#include "ChartDlgTexts.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

CSlopCalDlg::CSlopCalDlg(CHyxChart* chart)
    : CPointPairDlg(IDD, chart, "スロープ.htm", IDC_POINT_A, IDC_POINT_B) {
  OnCommand(IDC_CALC, BN_CLICKED, &CSlopCalDlg::OnCalculate);
  OnCommand(IDC_MODE_DB, BN_CLICKED, &CSlopCalDlg::OnModeDb);
  OnCommand(IDC_MODE_HI, BN_CLICKED, &CSlopCalDlg::OnModeHi);
  TrackFocus(IDC_DB_DIFF, 2);
  TrackFocus(IDC_HI_DIFF, 2);
  SetDefID(IDC_CALC);
}

void CSlopCalDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Slope");
  layout.BeginColumn();
  layout.Label("ポイント[A] とポイント[B]を結ぶ線上のポイントを算出する。");
  layout.BeginForm(2);
  AddPointEdits(layout);
  layout.End();
  layout.Label("基点[A]からの状態点(必ず[A] > [B]とすること）");
  layout.BeginForm(3);
  layout.Radio(IDC_MODE_DB, "乾球温度", true);
  layout.Edit(IDC_DB_DIFF, 8);
  layout.Label("℃");
  layout.Radio(IDC_MODE_HI, "エンタルピ");
  layout.Edit(IDC_HI_DIFF, 8).EnableWindow(FALSE);
  layout.Text(IDC_HI_UNIT, hyxdlgtext::kHiUnitKcal, 8);
  layout.End();
  AddCalcButtons(layout, IDC_CALC);
  layout.End();
}

void CSlopCalDlg::DoDataExchange(CDataExchange* pDX) {
  CPointPairDlg::DoDataExchange(pDX);
  DDX_ChartNumber(pDX, IDC_DB_DIFF, m_strDbDiff, chartrange::kSlopeDb);
  DDX_ChartNumber(pDX, IDC_HI_DIFF, m_strHiDiff, chartrange::kSlopeEnthalpy);
  DDX_Radio(pDX, IDC_MODE_DB, m_nMode);
}

BOOL CSlopCalDlg::OnInitDialog() {
  CPointPairDlg::OnInitDialog();
  ShowUnitText(IDC_HI_UNIT, hyxdlgtext::kHiUnitKcal, hyxdlgtext::kHiUnitKj);
  return TRUE;
}

void CSlopCalDlg::SetMode(int mode) {
  m_nMode = mode;
  GetDlgItem(IDC_DB_DIFF)->EnableWindow(mode == 0);
  GetDlgItem(IDC_HI_DIFF)->EnableWindow(mode == 1);
}

void CSlopCalDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  ReadPoints();
  if (m_nMode == 0) {
    m_dDbDiff = platform::LeadingDecimal(m_strDbDiff);
  } else {
    const double factor = CHyxmathFunction().CALWKJ(m_pChart->m_nUnit == 0 ? 0 : 2);
    m_dHiDiff = platform::LeadingDecimal(m_strHiDiff) / factor;
  }
  if (!CheckPoints()) return;
  if (CheckDistance()) EndDialog(IDOK);
}

bool CSlopCalDlg::CheckDistance() {
  const _HYXMATH A = m_pChart->Get_APoint(m_nPointA);
  const _HYXMATH B = m_pChart->Get_APoint(m_nPointB);
  if (m_nMode == 0) {
    if (B.Db > A.Db) {
      Refuse(16, IDC_POINT_B);
      return false;
    }
    if (!Given(m_strDbDiff, 2, IDC_DB_DIFF)) return false;
    if (m_dDbDiff == 0) {
      Refuse(2, IDC_DB_DIFF);
      return false;
    }
    if (m_dDbDiff > std::fabs(A.Db - B.Db)) {
      Refuse(15, IDC_DB_DIFF);
      return false;
    }
    return true;
  }
  if (B.Hi > A.Hi) {
    Refuse(16, IDC_POINT_B);
    return false;
  }
  if (!Given(m_strHiDiff, 5, IDC_HI_DIFF)) return false;
  if (m_dHiDiff <= 0 || m_dHiDiff > std::fabs(A.Hi - B.Hi)) {
    Refuse(5, IDC_HI_DIFF);
    return false;
  }
  return true;
}
