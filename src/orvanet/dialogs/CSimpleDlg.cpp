#include "CSimpleDlg.h"

#include "CCheckData.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "InputDlgStrings.h"
#include "LoadComponents.h"
#include "ReportUnits.h"

namespace {
const int kUnitIds[7] = {CSimpleDlg::IDC_SKIN_UNIT, CSimpleDlg::IDC_SKIN_HINT,
                         CSimpleDlg::IDC_UNIT_SKIN_HEAT, CSimpleDlg::IDC_UNIT_LATENT,
                         CSimpleDlg::IDC_UNIT_LIGHT, CSimpleDlg::IDC_UNIT_SENSIBLE,
                         CSimpleDlg::IDC_UNIT_MACHINE};
// The machine total is shown, and taken from the power per m2, to the hundredth of a kW, as the
// other-loads dialog does; a stored total is kept whole.
constexpr int kKwDecimals = 2;
}  // namespace

CSimpleDlg::CSimpleDlg(CWnd* parent) : CLoadInputDlg(IDD, parent) {
  SetHelpPath("Orvanet.chm::/simple.htm");
  RegisterInputDlgStrings();
  Input(IDC_SKIN_LOAD, &CSimpleDlg::OnUpdateSkinLoad);
  Input(IDC_LIGHT_WATT, &CSimpleDlg::OnUpdateLightWatt);
  Input(IDC_PERSONS, &CSimpleDlg::OnUpdatePersons);
  Input(IDC_PERSON_SENSIBLE, &CSimpleDlg::OnUpdatePersonSensible);
  Input(IDC_PERSON_LATENT, &CSimpleDlg::OnUpdatePersonLatent);
  Input(IDC_DIVERSITY, &CSimpleDlg::OnUpdateDiversity);
  Input(IDC_MACHINE_KW, &CSimpleDlg::OnUpdateMachineKw);
  Input(IDC_MACHINE_WATT, &CSimpleDlg::OnUpdateMachineWatt);
  Input(IDC_INFILTRATION, &CSimpleDlg::OnUpdateInfiltration);
  Input(IDC_EXHAUST, &CSimpleDlg::OnUpdateExhaust);
  Input(IDC_OA_PER_AREA, &CSimpleDlg::OnUpdateOaPerArea);
  Input(IDC_OA_TOTAL, &CSimpleDlg::OnUpdateOaTotal);
  OnCommand(IDC_MACHINE_KW, EN_SETFOCUS, &CSimpleDlg::OnSetfocusMachineKw);
  OnCommand(IDC_MACHINE_WATT, EN_SETFOCUS, &CSimpleDlg::OnSetfocusMachineWatt);
  OnCommand(IDC_OA_PER_AREA, EN_SETFOCUS, &CSimpleDlg::OnSetfocusOaPerArea);
}

void CSimpleDlg::BuildControls(CDialogLayout& l) {
  l.Caption("簡易負荷計算");
  l.BeginColumn();
  BeginRoomRow(l, 10);
  l.End();
  l.BeginRow();
  l.BeginColumn();
  l.BeginGroup("スキンロード");
  l.BeginForm(3);
  l.Text(IDC_SKIN_UNIT, "", 18);
  l.Edit(IDC_SKIN_LOAD, 8);
  l.Text(IDC_SKIN_HINT, "", 30);
  HeatRow(l, IDC_UNIT_SKIN_HEAT, 14, IDC_SKIN_HEAT);
  l.End();
  l.End();
  l.BeginGroup("照明負荷");
  l.BeginForm(3);
  EditRow(l, "W/㎡", IDC_LIGHT_WATT, "通常は、15～30W/㎡位");
  HeatRow(l, IDC_UNIT_LIGHT, 14, IDC_LIGHT_HEAT);
  l.End();
  l.End();
  l.BeginGroup("人間負荷");
  l.BeginForm(4);
  l.Label("人数");
  l.Edit(IDC_PERSONS, 6);
  l.Label("");
  l.Label("");
  l.Label("顕熱/人");
  l.Edit(IDC_PERSON_SENSIBLE, 6);
  l.Text(IDC_UNIT_SENSIBLE, "", 14);
  l.Text(IDC_SENSIBLE_HEAT, "", 8);
  l.Label("潜熱/人");
  l.Edit(IDC_PERSON_LATENT, 6);
  l.Text(IDC_UNIT_LATENT, "", 14);
  l.Text(IDC_LATENT_HEAT, "", 8);
  l.End();
  l.End();
  l.End();
  l.BeginColumn();
  l.BeginGroup("機械負荷");
  BuildMachineForm(l, "（60～40 % ）", IDC_UNIT_MACHINE, 14);
  l.End();
  l.BeginGroup("隙間風負荷");
  l.BeginForm(2);
  l.Label("隙間風 (CMH)");
  l.Edit(IDC_INFILTRATION, 8);
  l.Label("特殊排気 (CMH)");
  l.Edit(IDC_EXHAUST, 8);
  l.End();
  l.End();
  l.BeginGroup("外気量");
  l.BeginForm(2);
  l.Label("CMH/㎡");
  l.Edit(IDC_OA_PER_AREA, 8);
  l.Label("CMH");
  l.Edit(IDC_OA_TOTAL, 8);
  l.End();
  l.End();
  l.End();
  l.End();
  l.OkCancel();
  l.End();
}

void CSimpleDlg::DoDataExchange(CDataExchange* pDX) {
  CLoadInputDlg::DoDataExchange(pDX);
  for (int i = 0; i < 7; ++i) DDX_Control(pDX, kUnitIds[i], m_UnitStatic[i]);
  DDX_Field(pDX, IDC_SKIN_LOAD, m_strSkinLoad);
  DDX_Field(pDX, IDC_LIGHT_WATT, m_strLightWatt);
  DDX_Field(pDX, IDC_PERSONS, m_strPersons);
  DDX_Field(pDX, IDC_PERSON_SENSIBLE, m_strPersonSensible);
  DDX_Field(pDX, IDC_PERSON_LATENT, m_strPersonLatent);
  DDX_Field(pDX, IDC_DIVERSITY, m_strDiversity);
  DDX_Field(pDX, IDC_MACHINE_WATT, m_strMachineWatt);
  DDX_Field(pDX, IDC_MACHINE_KW, m_strMachineKw);
  DDX_Field(pDX, IDC_INFILTRATION, m_strInfiltration);
  DDX_Field(pDX, IDC_EXHAUST, m_strExhaust);
  DDX_Field(pDX, IDC_OA_PER_AREA, m_strOaPerArea);
  DDX_Field(pDX, IDC_OA_TOTAL, m_strOaTotal);
  DDX_Text(pDX, IDC_ROOM, m_strRoom);
  DDX_Text(pDX, IDC_FLOOR, m_strFloor);
}

double CSimpleDlg::Factor() const { return UnitFactor(m_nUnit); }

BOOL CSimpleDlg::OnInitDialog() {
  InitControls();
  const bool si = m_nUnit == 1;
  const UINT texts[7] = {
      si ? IDS_DLG_SKIN_UNIT_W : IDS_DLG_SKIN_UNIT_KCAL, si ? IDS_DLG_SKIN_HINT_W : IDS_DLG_SKIN_HINT_KCAL,
      si ? IDS_DLG_SENSIBLE_W : IDS_DLG_SENSIBLE_KCAL, si ? IDS_DLG_LATENT_W : IDS_DLG_LATENT_KCAL,
      si ? IDS_DLG_SENSIBLE_W : IDS_DLG_SENSIBLE_KCAL, si ? IDS_DLG_SENSIBLE_W : IDS_DLG_SENSIBLE_KCAL,
      si ? IDS_DLG_SENSIBLE_W : IDS_DLG_SENSIBLE_KCAL};
  for (int i = 0; i < 7; ++i) m_UnitStatic[i].SetWindowText(InputDlgString(texts[i]));
  // A unit other than kcal is opened as SI.
  double f = 1.0;
  if (m_nUnit == 0) {
    m_strSkinLoad = "60.0";
    m_strPersonSensible = "65.0";
    m_strPersonLatent = "47.0";
  } else {
    m_strSkinLoad = "70.0";
    m_strPersonSensible = "75.0";
    m_strPersonLatent = "54.0";
    f = kWattPerKcal;
  }
  m_Work = m_SimpleData;
  Refresh(f);
  return TRUE;
}

void CSimpleDlg::Refresh(double f) {
  const CCheckData cd;
  CSimpleData& w = m_Work;
  ShowNumber(IDC_AREA, "%8s", 0, m_dArea);
  // The skin load is held in kcal/h per m2 like every other heat and shown in the display unit.
  if (w.m_dSkinLoad == 0) w.m_dSkinLoad = cd.atof_e(m_strSkinLoad) / f;
  else m_strSkinLoad = report::CleanNci(0, w.m_dSkinLoad * f);
  ShowNumber(IDC_SKIN_HEAT, "%8s", 0, report::Clean(w.m_dSkinLoad * f) * m_dArea);
  if (w.m_dLightWatt == 0) w.m_dLightWatt = cd.atof_e(m_strLightWatt);
  else m_strLightWatt = cd.nci(0, w.m_dLightWatt);
  ShowLightHeat(w.m_dLightWatt, f);
  m_strPersons = cd.nci(0, w.m_nPersons);
  if (w.m_dPersonSensible == 0) w.m_dPersonSensible = cd.atof_e(m_strPersonSensible) / f;
  else m_strPersonSensible = report::CleanNci(0, w.m_dPersonSensible * f);
  ShowNumber(IDC_SENSIBLE_HEAT, "%6s", 0, report::Clean(w.m_nPersons * w.m_dPersonSensible * f));
  if (w.m_dPersonLatent == 0) w.m_dPersonLatent = cd.atof_e(m_strPersonLatent) / f;
  else m_strPersonLatent = report::CleanNci(0, w.m_dPersonLatent * f);
  ShowNumber(IDC_LATENT_HEAT, "%6s", 0, report::Clean(w.m_nPersons * w.m_dPersonLatent * f));
  m_strDiversity = cd.nci(0, w.m_dDiversity);
  m_strMachineKw = cd.nci(kKwDecimals, w.m_dMachineKw);
  ShowNumber(IDC_MACHINE_HEAT, "%8s", 0, w.m_dMachineKw * 860 * w.m_dDiversity / 100 * f);
  if (w.m_dMachineWatt == 0) {
    m_strMachineWatt.Empty();
    SetReadOnly(IDC_MACHINE_WATT, TRUE);
  } else {
    m_strMachineWatt = cd.nci(0, w.m_dMachineWatt);
  }
  m_strInfiltration = cd.nci(0, w.m_dInfiltration);
  m_strExhaust = cd.nci(0, w.m_dExhaust);
  if (w.m_dOaPerArea == 0) {
    m_strOaPerArea.Empty();
    SetReadOnly(IDC_OA_PER_AREA, TRUE);
  } else {
    m_strOaPerArea = cd.nci(1, w.m_dOaPerArea);
  }
  m_strOaTotal = cd.nci(0, w.m_dOaTotal);
  ShowTexts();
}

// The lamps' watts become heat as the room calculation counts them (kcal/h), shown in the
// display unit like every other heat.
void CSimpleDlg::ShowLightHeat(double watt, double f) {
  ShowNumber(IDC_LIGHT_HEAT, "%8s", 0, report::Clean(m_dArea * watt * loadcalc::kWattToKcal * f));
}

void CSimpleDlg::OnUpdateSkinLoad() {
  UpdateData(TRUE);
  const double typed = CCheckData().atof_e(m_strSkinLoad);
  m_Work.m_dSkinLoad = Factor() == 0 ? 0.0 : typed / Factor();
  ShowNumber(IDC_SKIN_HEAT, "%8s", 0, m_dArea * typed);
}

void CSimpleDlg::OnUpdateLightWatt() {
  UpdateData(TRUE);
  m_Work.m_dLightWatt = CCheckData().atof_e(m_strLightWatt);
  ShowLightHeat(m_Work.m_dLightWatt, Factor());
}

void CSimpleDlg::OnUpdatePersons() {
  UpdateData(TRUE);
  const CCheckData cd;
  m_Work.m_nPersons = static_cast<int>(cd.atof_e(m_strPersons));
  // The heat per person held (not its cut text), as the list will count it.
  ShowNumber(IDC_SENSIBLE_HEAT, "%8s", 0, report::Clean(m_Work.m_nPersons * m_Work.m_dPersonSensible * Factor()));
  ShowNumber(IDC_LATENT_HEAT, "%8s", 0, report::Clean(m_Work.m_nPersons * m_Work.m_dPersonLatent * Factor()));
}

void CSimpleDlg::OnUpdatePersonSensible() {
  UpdateData(TRUE);
  const double typed = CCheckData().atof_e(m_strPersonSensible);
  m_Work.m_dPersonSensible = typed / Factor();
  ShowNumber(IDC_SENSIBLE_HEAT, "%6s", 0, m_Work.m_nPersons * typed);
}

void CSimpleDlg::OnUpdatePersonLatent() {
  UpdateData(TRUE);
  const double typed = CCheckData().atof_e(m_strPersonLatent);
  m_Work.m_dPersonLatent = typed / Factor();
  ShowNumber(IDC_LATENT_HEAT, "%6s", 0, m_Work.m_nPersons * typed);
}

void CSimpleDlg::ShowMachineHeat() {
  ShowNumber(IDC_MACHINE_HEAT, "%8s", 0, m_Work.m_dMachineKw * Factor() * 860 * m_Work.m_dDiversity / 100);
}

void CSimpleDlg::OnUpdateDiversity() {
  UpdateData(TRUE);
  m_Work.m_dDiversity = CCheckData().atof_e(m_strDiversity);
  ShowMachineHeat();
}

void CSimpleDlg::OnUpdateMachineKw() {
  UpdateData(TRUE);
  m_Work.m_dMachineKw = CCheckData().atof_e(m_strMachineKw);
  ShowMachineHeat();
}

void CSimpleDlg::OnUpdateMachineWatt() {
  UpdateData(TRUE);
  const CCheckData cd;
  m_Work.m_dMachineWatt = cd.atof_e(m_strMachineWatt);
  m_Work.m_dMachineKw = m_dArea * m_Work.m_dMachineWatt / 1000;
  CString kw;
  kw.Format("%6s", cd.nci(kKwDecimals, m_Work.m_dMachineKw).GetString());
  SetDlgItemText(IDC_MACHINE_KW, kw);
  ShowMachineHeat();
}

void CSimpleDlg::OnUpdateInfiltration() {
  UpdateData(TRUE);
  m_Work.m_dInfiltration = CCheckData().atof_e(m_strInfiltration);
}

void CSimpleDlg::OnUpdateExhaust() {
  UpdateData(TRUE);
  m_Work.m_dExhaust = CCheckData().atof_e(m_strExhaust);
}

void CSimpleDlg::OnUpdateOaPerArea() {
  UpdateData(TRUE);
  m_Work.m_dOaPerArea = CCheckData().atof_e(m_strOaPerArea);
  m_Work.m_dOaTotal = m_dArea * m_Work.m_dOaPerArea;
  CString total;
  total.Format("%8s", CCheckData().nci(0, m_Work.m_dOaTotal).GetString());
  SetDlgItemText(IDC_OA_TOTAL, total);
}

void CSimpleDlg::OnUpdateOaTotal() {
  UpdateData(TRUE);
  m_Work.m_dOaTotal = CCheckData().atof_e(m_strOaTotal);
}

void CSimpleDlg::OnSetfocusMachineKw() {
  SetReadOnly(IDC_MACHINE_WATT, TRUE);
  TakeMachineTotal(m_Work.m_dMachineWatt, m_strMachineWatt);
}

void CSimpleDlg::OnSetfocusMachineWatt() { SetReadOnly(IDC_MACHINE_WATT, FALSE); }

// Shown empty and read-only while it is 0, the per-area outdoor air still takes a value once the
// user goes into it.
void CSimpleDlg::OnSetfocusOaPerArea() { SetReadOnly(IDC_OA_PER_AREA, FALSE); }

void CSimpleDlg::StoreData() {
  UpdateData(TRUE);
  m_SimpleData = m_Work;
}
