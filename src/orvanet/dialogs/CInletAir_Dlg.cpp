#include "CInletAir_Dlg.h"

#include "CCheckData.h"
#include "CHyxmathApp.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "LoadComponents.h"

namespace {
constexpr double kMarkStart = 10.0;    // start value of the process's mark field
constexpr double kLowestSupply = 10.0; // °C, the process's lower temperature limit
}  // namespace

CInletAir_Dlg::CInletAir_Dlg(CWnd* parent) : CDialog(IDD, parent) {
  SetHelpPath("Orvanet.chm::/inletair.htm");
  OnCommand(IDC_CALC, BN_CLICKED, &CInletAir_Dlg::OnCalc);
}

void CInletAir_Dlg::BuildControls(CDialogLayout& l) {
  l.Caption("外調機の設定");
  l.BeginColumn();
  l.BeginForm(4);
  l.Label("室名");
  l.Text(IDC_ROOM_NAME, "", 16);
  l.Label("");
  l.Label("");
  l.Label("室内乾球温度 (℃)");
  l.Text(IDC_ROOM_DB, "", 8);
  l.Label("室内相対湿度 (%)");
  l.Text(IDC_ROOM_RH, "", 8);
  l.Label("顕熱負荷 (KW)");
  l.Text(IDC_SENSIBLE_KW, "", 8);
  l.Label("(Kcal/h)");
  l.Text(IDC_SENSIBLE_KCAL, "", 8);
  l.Label("潜熱負荷 (KW)");
  l.Text(IDC_LATENT_KW, "", 8);
  l.Label("(Kcal/h)");
  l.Text(IDC_LATENT_KCAL, "", 8);
  l.Label("PROA (CMH)");
  l.Text(IDC_PERSON_AIR, "", 8);
  l.Label("特殊排気 (CMH)");
  l.Text(IDC_EXHAUST, "", 8);
  l.Label("吸込空気 C.F");
  l.Edit(IDC_CF, 6);
  l.Button(IDC_CALC, "計算");
  l.Label("");
  l.Label("吹出乾球温度 (℃)");
  l.Text(IDC_SUPPLY_DB, "", 8);
  l.Label("吹出相対湿度 (%)");
  l.Text(IDC_SUPPLY_RH, "", 8);
  l.End();
  l.OkCancel();
  l.End();
}

void CInletAir_Dlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_ROOM_NAME, m_strRoomName);
  DDX_Text(pDX, IDC_ROOM_DB, m_strRoomDb);
  DDX_Text(pDX, IDC_ROOM_RH, m_strRoomRh);
  DDX_Text(pDX, IDC_SENSIBLE_KW, m_strSensibleKw);
  DDX_Text(pDX, IDC_SENSIBLE_KCAL, m_strSensibleKcal);
  DDX_Text(pDX, IDC_LATENT_KW, m_strLatentKw);
  DDX_Text(pDX, IDC_LATENT_KCAL, m_strLatentKcal);
  DDX_Text(pDX, IDC_PERSON_AIR, m_strPersonAir);
  DDX_Text(pDX, IDC_EXHAUST, m_strExhaust);
  DDX_Text(pDX, IDC_SUPPLY_DB, m_strSupplyDb);
  DDX_Text(pDX, IDC_SUPPLY_RH, m_strSupplyRh);
  DDX_Text(pDX, IDC_CF, m_dCf);
  DDV_MinMaxDouble(pDX, m_dCf, 0.5, 0.8);
}

void CInletAir_Dlg::Show(int id, CString& text, const char* format, int digits, double value) {
  text.Format(format, CCheckData().nci(digits, value).GetString());
  SetDlgItemText(id, text);
}

BOOL CInletAir_Dlg::OnInitDialog() {
  const CCheckData cd;
  m_strRoomDb.Format("%8s", cd.nci(1, m_dRoomDb).GetString());
  m_strRoomRh.Format("%8s", cd.nci(0, m_dRoomRh).GetString());
  CDialog::OnInitDialog();
  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  return TRUE;
}

// A C.F the exchange refuses computes nothing, and what an earlier one gave is taken away.
void CInletAir_Dlg::OnCalc() {
  if (!UpdateData(TRUE)) {
    ClearResult();
    return;
  }
  Show(IDC_SENSIBLE_KW, m_strSensibleKw, "%8s", 2, m_dSensible / loadcalc::kKwToKcal);
  Show(IDC_SENSIBLE_KCAL, m_strSensibleKcal, "%8s", 0, m_dSensible);
  Show(IDC_LATENT_KW, m_strLatentKw, "%8s", 2, m_dLatent / loadcalc::kKwToKcal);
  Show(IDC_LATENT_KCAL, m_strLatentKcal, "%8s", 0, m_dLatent);
  Show(IDC_PERSON_AIR, m_strPersonAir, "%8s", 0, m_dPersonAir);
  Show(IDC_EXHAUST, m_strExhaust, "%8s", 0, m_dExhaust);
  ComputeSupply();
  GetDlgItem(IDOK)->EnableWindow(TRUE);
}

void CInletAir_Dlg::ComputeSupply() {
  const CHyxmathApp hyx;
  const _HYXMATH room = hyx.cal_DBRH(m_dRoomDb, m_dRoomRh, m_dPressure);
  const _HYXMATH supply = hyx.cal_SHF(room, m_dShf, m_dCf, kMarkStart, m_dPressure, kLowestSupply);
  m_dSupplyDb = supply.Db;
  m_dSupplyRh = supply.Rh;
  Show(IDC_SUPPLY_DB, m_strSupplyDb, "%8s", 2, m_dSupplyDb);
  Show(IDC_SUPPLY_RH, m_strSupplyRh, "%8s", 0, m_dSupplyRh);
}

void CInletAir_Dlg::ClearResult() {
  m_dSupplyDb = 0.0;
  m_dSupplyRh = 0.0;
  m_strSupplyDb.Empty();
  m_strSupplyRh.Empty();
  SetDlgItemText(IDC_SUPPLY_DB, "");
  SetDlgItemText(IDC_SUPPLY_RH, "");
  GetDlgItem(IDOK)->EnableWindow(FALSE);
}

// The state handed over is always the one of the C.F shown, even when it was changed after 計算.
void CInletAir_Dlg::OnOK() {
  if (!UpdateData(TRUE)) {
    ClearResult();
    return;
  }
  ComputeSupply();
  EndDialog(IDOK);
}

BOOL CInletAir_Dlg::PreTranslateMessage(MSG* msg) {
  if (msg->message >= WM_MOUSEMOVE && msg->message <= WM_RBUTTONUP) m_ToolTip.RelayEvent(msg);
  return CDialog::PreTranslateMessage(msg);
}
