#include "CGeneralDlg.h"

#include <cmath>
#include <cstdlib>

#include <wx/dialog.h>

#include "AirDensity.h"
#include "CCheckData.h"
#include "CHyxmathApp.h"
#include "ChartDlgTexts.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

namespace {

using hyxmath::kAirDensity;
constexpr double kSpecificHeat = 0.2404174;
const int kQuantityIds[] = {CGeneralDlg::IDC_HEAT, CGeneralDlg::IDC_AIR_QTY,
                            CGeneralDlg::IDC_HI_DIFF, CGeneralDlg::IDC_TEMP_DIFF};
const int kInputIds[] = {CGeneralDlg::IDC_HEAT, CGeneralDlg::IDC_AIR_QTY, CGeneralDlg::IDC_HI_DIFF,
                         CGeneralDlg::IDC_TEMP_DIFF, CGeneralDlg::IDC_SHF};
const int kResultIds[] = {CGeneralDlg::IDC_HEAT_RESULT, CGeneralDlg::IDC_AIR_RESULT,
                          CGeneralDlg::IDC_HI_RESULT, CGeneralDlg::IDC_TEMP_RESULT,
                          CGeneralDlg::IDC_SHF_RESULT};

double UpToTen(double v) { return std::ceil(v / 10.0) * 10.0; }

}  // namespace

CGeneralDlg::CGeneralDlg(CHyxChart* chart) : CChartToolDlg(IDD, chart, "calculator.htm"), m_strShf("1.0") {
  OnCommand(IDC_CALC, BN_CLICKED, &CGeneralDlg::OnCalculate);
  OnCommand(IDC_RESET, BN_CLICKED, &CGeneralDlg::OnReset);
  for (int id : kQuantityIds) {
    OnCommand(id, EN_KILLFOCUS, [this, id] { OnKillfocusQuantity(id); });
    OnCommand(id, EN_CHANGE, [this, id] { OnChangeQuantity(id); });
  }
  const std::vector<int> cycle = FocusCycle();
  for (size_t i = 0; i < cycle.size(); ++i) TrackFocus(cycle[i], static_cast<int>(i));
}

void CGeneralDlg::QuantityRow(CDialogLayout& layout, const char* label, int input, int result,
                              int unitId, const char* unit) {
  layout.Label(label);
  layout.BeginRow();
  layout.Edit(input, 10);
  CEdit& out = layout.Edit(result, 10);
  out.SetReadOnly(TRUE);
  out.ShowWindow(SW_HIDE);
  layout.End();
  if (unitId > 0) layout.Text(unitId, unit, 8);
  else layout.Label(unit);
}

void CGeneralDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("Calculator");
  layout.BeginColumn();
  layout.BeginForm(3);
  QuantityRow(layout, "熱   量", IDC_HEAT, IDC_HEAT_RESULT, IDC_HEAT_UNIT, hyxdlgtext::kHeatUnitKcal);
  QuantityRow(layout, "送風量", IDC_AIR_QTY, IDC_AIR_RESULT, 0, "(CMH)");
  QuantityRow(layout, "エンタルピ差", IDC_HI_DIFF, IDC_HI_RESULT, IDC_HI_UNIT, hyxdlgtext::kHiUnitKcal);
  QuantityRow(layout, "温度差", IDC_TEMP_DIFF, IDC_TEMP_RESULT, 0, "(℃)");
  QuantityRow(layout, "SHF", IDC_SHF, IDC_SHF_RESULT, 0, "");
  layout.End();
  layout.BeginRow();
  layout.Stretch();
  layout.Button(IDC_CALC, "計算");
  layout.Button(IDC_RESET, "リセット");
  layout.Button(IDOK, "OK");
  layout.End();
  layout.End();
}

void CGeneralDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_ChartNumber(pDX, IDC_HEAT, m_strHeat, chartrange::kCalcHeat);
  DDX_ChartNumber(pDX, IDC_AIR_QTY, m_strAirQty, chartrange::kCalcAirVolume);
  DDX_ChartNumber(pDX, IDC_HI_DIFF, m_strEnthalpyDiff, chartrange::kCalcEnthalpy);
  DDX_ChartNumber(pDX, IDC_TEMP_DIFF, m_strTempDiff, chartrange::kCalcTempDiff);
  DDX_ChartNumber(pDX, IDC_SHF, m_strShf, chartrange::kShf);
}

BOOL CGeneralDlg::OnInitDialog() {
  CChartToolDlg::OnInitDialog();
  const bool kcal = m_pChart->m_nUnit == 0;
  const CHyxmathFunction f;
  m_uQ = kcal ? 1.0 : f.CALWKJ(1);
  m_uH = kcal ? 1.0 : f.CALWKJ(2);
  ShowUnitText(IDC_HEAT_UNIT, hyxdlgtext::kHeatUnitKcal, hyxdlgtext::kHeatUnitW);
  ShowUnitText(IDC_HI_UNIT, hyxdlgtext::kHiUnitKcal, hyxdlgtext::kHiUnitKj);
  GotoDlgCtrl(GetDlgItem(IDC_HEAT));
  return FALSE;
}

// The fields are taken, each held to its range, by the calculation; leaving a box only beeps
// at a text that is no number.
void CGeneralDlg::OnKillfocusQuantity(int id) {
  const CString text = GetDlgItemText(id);
  double value = 0;
  if (text.IsEmpty() || platform::ReadTypedNumber(std::string_view(text.GetString()), value)) return;
  Beep();
  GotoDlgCtrl(GetDlgItem(id));
}

void CGeneralDlg::OnChangeQuantity(int id) {
  // Emptying the edit notifies again; only a text being typed is a further quantity.
  if (m_bClearing || GetDlgItemText(id).IsEmpty()) return;
  int filled = 0;
  for (int other : kQuantityIds)
    if (other != id && !GetDlgItemText(other).IsEmpty()) ++filled;
  if (filled < 2) return;
  AfxMessageBox(hyxdlgtext::kTooManyGiven, MB_OK | MB_ICONQUESTION);
  m_bClearing = true;
  SetDlgItemText(id, "");
  m_bClearing = false;
}

void CGeneralDlg::ShowResults(bool results) {
  for (int id : kInputIds) GetDlgItem(id)->ShowWindow(results ? SW_HIDE : SW_SHOW);
  for (int id : kResultIds) GetDlgItem(id)->ShowWindow(results ? SW_SHOW : SW_HIDE);
  if (wxDialog* w = GetWxDialog()) w->Layout();
}

bool CGeneralDlg::Solve(Quantities& q, double S) const {
  const CHyxmathApp app;
  const bool hasQ = !m_strHeat.IsEmpty(), hasG = !m_strAirQty.IsEmpty();
  const bool hasH = !m_strEnthalpyDiff.IsEmpty(), hasT = !m_strTempDiff.IsEmpty();
  const double r = kAirDensity, c = kSpecificHeat;
  if (hasQ && hasG && !hasH && !hasT) {
    q.dh = app.cal_H_KcalG(q.Q, q.G * r);
    q.dT = q.Q * S / (q.G * r * c);
  } else if (hasQ && hasH && !hasG && !hasT) {
    q.G = app.cal_AIR_KcalDh(q.Q, q.dh) / r;
    q.dT = q.Q * S / (q.G * r * c);
  } else if (hasQ && hasT && !hasG && !hasH) {
    q.G = q.Q * S / (q.dT * r * c);
    q.dh = app.cal_H_KcalG(q.Q, q.G * r);
  } else if (hasG && hasH && !hasQ && !hasT) {
    q.Q = q.dh * q.G * r;
    q.dT = q.Q * S / (q.G * r * c);
  } else if (hasG && hasT && !hasQ && !hasH) {
    q.Q = q.G * q.dT * r * c / S;
    q.dh = app.cal_H_KcalG(q.Q, q.G * r);
  } else if (hasH && hasT && !hasQ && !hasG) {
    AfxMessageBox(hyxdlgtext::kNoSuchCase, MB_OK | MB_ICONQUESTION);
    return false;
  } else {
    q = {0, 0, 0, 0};
  }
  return true;
}

void CGeneralDlg::OnCalculate() {
  GotoDlgCtrl(GetDlgItem(IDC_CALC));
  // A refused entry stays in view, focused, and nothing is computed.
  if (!UpdateData(TRUE)) return;
  ShowResults(true);
  const CCheckData check;
  Quantities q{check.atof_e(m_strHeat) / m_uQ, check.atof_e(m_strAirQty),
               check.atof_e(m_strEnthalpyDiff) / m_uH, check.atof_e(m_strTempDiff)};
  const double S = platform::LeadingDecimal(m_strShf);
  // A pair without a formula leaves the user's entries in view rather than empty results.
  if (!Solve(q, S)) {
    ShowResults(false);
    return;
  }
  // A zero air volume, temperature difference or SHF leaves nothing to show.
  if (!std::isfinite(q.Q) || !std::isfinite(q.G) || !std::isfinite(q.dh) || !std::isfinite(q.dT)) {
    ShowResults(false);
    m_pChart->GeneralError(14);
    return;
  }
  WriteResults(q, S);
}

void CGeneralDlg::WriteResults(const Quantities& q, double S) {
  const CCheckData check;
  CString text;
  text.Format("%8s", static_cast<const char*>(check.nci(0, UpToTen(q.Q * m_uQ))));
  SetDlgItemText(IDC_HEAT_RESULT, text);
  text.Format("%8s", static_cast<const char*>(check.nci(0, UpToTen(q.G))));
  SetDlgItemText(IDC_AIR_RESULT, text);
  text.Format("%2.3f", q.dh * m_uH);
  SetDlgItemText(IDC_HI_RESULT, text);
  text.Format("%3.2f", q.dT);
  SetDlgItemText(IDC_TEMP_RESULT, text);
  text.Format("%1.3f", S);
  SetDlgItemText(IDC_SHF_RESULT, text);
}

void CGeneralDlg::OnReset() { ShowResults(false); }
