#include "CCoilCapDlg.h"

#include <cmath>
#include <cstdlib>

#include "AirDensity.h"
#include "CCheckData.h"
#include "CHyxmathApp.h"
#include "ChartDlgTexts.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

namespace {
using hyxmath::kAirDensity;
}

CCoilCapDlg::CCoilCapDlg(CHyxChart* chart)
    : CPointPairDlg(IDD, chart, "熱容量の計算.htm", IDC_POINT_A, IDC_POINT_B) {
  OnCommand(IDC_CALC, BN_CLICKED, &CCoilCapDlg::OnCalculate);
  OnCommand(IDC_AIR_QTY, EN_SETFOCUS, &CCoilCapDlg::OnSetfocusAirQty);
  OnCommand(IDC_HEAT, EN_SETFOCUS, &CCoilCapDlg::OnSetfocusHeat);
  SetDefID(IDC_CALC);
}

void CCoilCapDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Coil Capacity");
  layout.BeginColumn();
  layout.BeginForm(2);
  AddPointEdits(layout);
  layout.Label("風  量(CMH)");
  layout.Edit(IDC_AIR_QTY, 10);
  layout.Text(IDC_HEAT_LABEL, hyxdlgtext::kTotalKcal);
  layout.Edit(IDC_HEAT, 10).SetReadOnly(TRUE);
  layout.End();
  layout.BeginRow();
  layout.Stretch();
  layout.Label("風量又は熱量を入力して下さい。");
  layout.End();
  layout.BeginForm(2);
  layout.Text(IDC_SENSIBLE_LABEL, hyxdlgtext::kSensibleKcal);
  layout.Edit(IDC_SENSIBLE, 10).SetReadOnly(TRUE);
  layout.Text(IDC_LATENT_LABEL, hyxdlgtext::kLatentKcal);
  layout.Edit(IDC_LATENT, 10).SetReadOnly(TRUE);
  layout.End();
  AddCalcButtons(layout, IDC_CALC, "OK");
  layout.End();
}

void CCoilCapDlg::DoDataExchange(CDataExchange* pDX) {
  CPointPairDlg::DoDataExchange(pDX);
  DDX_ChartNumber(pDX, IDC_AIR_QTY, m_strAirQty, chartrange::kAirVolume);
  DDX_ChartNumber(pDX, IDC_HEAT, m_strHeat, chartrange::kHeat);
  DDX_Text(pDX, IDC_SENSIBLE, m_strSensible);
  DDX_Text(pDX, IDC_LATENT, m_strLatent);
}

BOOL CCoilCapDlg::OnInitDialog() {
  CPointPairDlg::OnInitDialog();
  m_nMode = 1;
  using namespace hyxdlgtext;
  ShowUnitText(IDC_HEAT_LABEL, kTotalKcal, kTotalW);
  ShowUnitText(IDC_SENSIBLE_LABEL, kSensibleKcal, kSensibleW);
  ShowUnitText(IDC_LATENT_LABEL, kLatentKcal, kLatentW);
  return TRUE;
}

void CCoilCapDlg::OnSetfocusAirQty() {
  static_cast<CEdit*>(GetDlgItem(IDC_AIR_QTY))->SetReadOnly(FALSE);
  static_cast<CEdit*>(GetDlgItem(IDC_HEAT))->SetReadOnly(TRUE);
  m_nMode = 1;
  m_nFocus = 2;
}

void CCoilCapDlg::OnSetfocusHeat() {
  static_cast<CEdit*>(GetDlgItem(IDC_AIR_QTY))->SetReadOnly(TRUE);
  static_cast<CEdit*>(GetDlgItem(IDC_HEAT))->SetReadOnly(FALSE);
  m_nMode = 0;
  m_nFocus = 3;
}

void CCoilCapDlg::OnCalculate() {
  if (!UpdateData(TRUE)) return;
  ReadPoints();
  ReadQuantity();
  if (!CheckPoints()) return;
  if (CheckQuantity()) Calculate();
}

void CCoilCapDlg::ReadQuantity() {
  const CCheckData check;
  if (m_nMode == 1 && check.Inspect_nData(m_strAirQty)) {
    m_dAirQty = check.atof_e(m_strAirQty);
    SetDlgItemText(IDC_AIR_QTY, GroupedText(m_dAirQty));
  } else if (m_nMode == 0 && check.Inspect_nData(m_strHeat)) {
    const double typed = check.atof_e(m_strHeat);
    m_dHeat = typed / HeatUnitFactor(*m_pChart);
    SetDlgItemText(IDC_HEAT, GroupedText(typed));
  }
}

bool CCoilCapDlg::CheckQuantity() {
  if (m_nMode == 1) return Given(m_strAirQty, 7, IDC_AIR_QTY);
  return Given(m_strHeat, 8, IDC_HEAT);
}

void CCoilCapDlg::Calculate() {
  const CCheckData check;
  const CHyxmathApp app;
  const double u = HeatUnitFactor(*m_pChart);
  const double P = platform::LeadingDecimal(m_pChart->Graph().m_strPressure);
  const _HYXMATH A = m_pChart->Get_APoint(m_nPointA), B = m_pChart->Get_APoint(m_nPointB);
  const double dh = std::fabs(A.Hi - B.Hi);
  if (m_nMode == 0 && dh == 0) {
    // Two points of one enthalpy carry no heat: no air volume follows from it.
    Refuse(14, IDC_POINT_B);
    return;
  }
  double G = m_dAirQty;
  if (m_nMode == 1) {
    m_dHeat = dh * G * kAirDensity * u;
  } else {
    G = m_dHeat / dh / kAirDensity;
    m_dAirQty = G;
    m_dHeat *= u;
    SetDlgItemText(IDC_AIR_QTY, check.nci(0, G));
  }
  SetDlgItemText(IDC_HEAT, check.nci(0, m_dHeat));
  const _HYXMATH& H = A.Hi > B.Hi ? A : B;
  const _HYXMATH& L = A.Hi > B.Hi ? B : A;
  const _HYXMATH I = app.cal_DBX(H.Db, L.Xi, P);
  const double latent = std::fabs(H.Hi - I.Hi) * G * kAirDensity * u;
  const double sensible = std::trunc(m_dHeat) - std::trunc(latent);
  m_strSensible = check.nci(0, sensible);
  m_strLatent = check.nci(0, latent);
  SetDlgItemText(IDC_SENSIBLE, m_strSensible);
  SetDlgItemText(IDC_LATENT, m_strLatent);
}
