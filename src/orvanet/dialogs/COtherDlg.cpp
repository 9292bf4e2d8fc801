#include "COtherDlg.h"

#include "ReportUnits.h"

#include <cstdlib>

#include "CCheckData.h"
#include "CInfiltDlg.h"
#include "CTimePatternDlg.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "InputDlgStrings.h"
#include "LoadComponents.h"
#include "ReportUnits.h"

COtherDlg::COtherDlg(CWnd* parent) : CLoadInputDlg(IDD, parent) {
  SetHelpPath("Orvanet.chm::/other.htm");
  RegisterInputDlgStrings();
  Input(IDC_LIGHT_WATT, &COtherDlg::OnUpdateLightWatt);
  Input(IDC_PERSONS, &COtherDlg::OnUpdatePersons);
  Input(IDC_PERSON_SENSIBLE, &COtherDlg::OnUpdatePersonSensible);
  Input(IDC_PERSON_LATENT, &COtherDlg::OnUpdatePersonLatent);
  Input(IDC_MACHINE_WATT, &COtherDlg::OnUpdateMachineWatt);
  Input(IDC_MACHINE_KW, &COtherDlg::OnUpdateMachineKw);
  Input(IDC_DIVERSITY, &COtherDlg::OnUpdateDiversity);
  Input(IDC_INFILTRATION, &COtherDlg::OnUpdateInfiltration);
  Input(IDC_EXHAUST, &COtherDlg::OnUpdateExhaust);
  Input(IDC_OA_PER_PERSON, &COtherDlg::OnUpdateOaPerPerson);
  Input(IDC_OA_TOTAL, &COtherDlg::OnUpdateOaTotal);
  OnCommand(IDC_OA_PER_PERSON, EN_SETFOCUS, &COtherDlg::OnSetfocusOaPerPerson);
  OnCommand(IDC_OA_TOTAL, EN_SETFOCUS, &COtherDlg::OnSetfocusOaTotal);
  OnCommand(IDC_MACHINE_KW, EN_SETFOCUS, &COtherDlg::OnSetfocusMachineKw);
  OnCommand(IDC_ACTIVITY, CBN_SELCHANGE, &COtherDlg::OnSelchangeActivity);
  OnCommand(IDC_LIGHT_SIMPLE, BN_CLICKED, [this] { SetMode(m_nLightMode, 0, IDC_LIGHT_PATTERN); });
  OnCommand(IDC_LIGHT_DETAIL, BN_CLICKED, [this] { SetMode(m_nLightMode, 1, IDC_LIGHT_PATTERN); });
  OnCommand(IDC_PEOPLE_SIMPLE, BN_CLICKED, [this] { SetMode(m_nPeopleMode, 0, IDC_PEOPLE_PATTERN); });
  OnCommand(IDC_PEOPLE_DETAIL, BN_CLICKED, [this] { SetMode(m_nPeopleMode, 1, IDC_PEOPLE_PATTERN); });
  OnCommand(IDC_MACHINE_SIMPLE, BN_CLICKED, [this] { SetMode(m_nMachineMode, 0, IDC_MACHINE_PATTERN); });
  OnCommand(IDC_MACHINE_DETAIL, BN_CLICKED, [this] { SetMode(m_nMachineMode, 1, IDC_MACHINE_PATTERN); });
  OnCommand(IDC_LIGHT_PATTERN, BN_CLICKED, &COtherDlg::OnLightPattern);
  OnCommand(IDC_PEOPLE_PATTERN, BN_CLICKED, &COtherDlg::OnPeoplePattern);
  OnCommand(IDC_MACHINE_PATTERN, BN_CLICKED, &COtherDlg::OnMachinePattern);
  OnCommand(IDC_INFILT_CALC, BN_CLICKED, &COtherDlg::OnInfiltCalc);
}

void COtherDlg::BuildMode(CDialogLayout& l, int simpleId, const char* simple, int detailId, const char* detail,
                          int patternId) {
  l.BeginRow();
  l.Radio(simpleId, simple, true);
  l.Radio(detailId, detail);
  l.Button(patternId, "パターン");
  l.End();
}

void COtherDlg::BuildControls(CDialogLayout& l) {
  l.Caption("その他の負荷 (Lighting, People, Machine etc.)");
  l.BeginColumn();
  BeginRoomRow(l, 8);
  l.Label("室温 (℃)");
  l.Text(IDC_ROOM_TEMP, "", 6);
  l.End();
  l.BeginRow();
  l.BeginColumn();
  l.BeginGroup("照明負荷");
  l.BeginForm(3);
  EditRow(l, "W/㎡", IDC_LIGHT_WATT, "");
  HeatRow(l, IDC_UNIT_HEAT1, 10, IDC_LIGHT_HEAT);
  l.End();
  BuildMode(l, IDC_LIGHT_SIMPLE, "簡易計算", IDC_LIGHT_DETAIL, "詳細計算", IDC_LIGHT_PATTERN);
  l.End();
  l.BeginGroup("人間負荷");
  l.BeginForm(4);
  l.Label("人数");
  l.Edit(IDC_PERSONS, 6);
  l.Label("用途");
  l.Combo(IDC_ACTIVITY, 12);
  l.Text(IDC_UNIT_PERSON1, "", 12);
  l.Edit(IDC_PERSON_SENSIBLE, 6);
  l.Text(IDC_UNIT_HEAT1 + 1, "", 10);
  l.Text(IDC_SENSIBLE_HEAT, "", 8);
  l.Text(IDC_UNIT_PERSON2, "", 12);
  l.Edit(IDC_PERSON_LATENT, 6);
  l.Text(IDC_UNIT_HEAT1 + 2, "", 10);
  l.Text(IDC_LATENT_HEAT, "", 8);
  l.End();
  BuildMode(l, IDC_PEOPLE_SIMPLE, "単純計算", IDC_PEOPLE_DETAIL, "詳細時間", IDC_PEOPLE_PATTERN);
  l.End();
  l.End();
  l.BeginColumn();
  l.BeginGroup("機械負荷");
  BuildMachineForm(l, "", IDC_UNIT_HEAT4, 10);
  BuildMode(l, IDC_MACHINE_SIMPLE, "単純計算", IDC_MACHINE_DETAIL, "詳細時間", IDC_MACHINE_PATTERN);
  l.End();
  l.BeginGroup("隙間風・外気");
  l.BeginForm(3);
  l.Label("隙間風 (CMH)");
  l.Edit(IDC_INFILTRATION, 8);
  l.Button(IDC_INFILT_CALC, "詳細計算");
  l.Label("特殊排気 (CMH)");
  l.Edit(IDC_EXHAUST, 8);
  l.Label("");
  EditRow(l, "外気量 (CMH/人)", IDC_OA_PER_PERSON, "");
  EditRow(l, "外気量 (CMH)", IDC_OA_TOTAL, "");
  l.End();
  l.End();
  l.End();
  l.End();
  l.OkCancel();
  l.End();
}

void COtherDlg::DoDataExchange(CDataExchange* pDX) {
  CLoadInputDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ACTIVITY, m_ActivityCombo);
  DDX_Field(pDX, IDC_MACHINE_KW, m_strMachineKw);
  DDX_Field(pDX, IDC_MACHINE_WATT, m_strMachineWatt);
  DDX_Field(pDX, IDC_DIVERSITY, m_strDiversity);
  DDX_Field(pDX, IDC_LIGHT_WATT, m_strLightWatt);
  DDX_Field(pDX, IDC_OA_PER_PERSON, m_strOaPerPerson);
  DDX_Field(pDX, IDC_PERSONS, m_strPersons);
  DDX_Field(pDX, IDC_INFILTRATION, m_strInfiltration);
  DDX_Field(pDX, IDC_EXHAUST, m_strExhaust);
  DDX_Field(pDX, IDC_OA_TOTAL, m_strOaTotal);
  DDX_Field(pDX, IDC_PERSON_SENSIBLE, m_strPersonSensible);
  DDX_Field(pDX, IDC_PERSON_LATENT, m_strPersonLatent);
  DDX_Text(pDX, IDC_ROOM, m_strRoom);
  DDX_Text(pDX, IDC_FLOOR, m_strFloor);
  DDX_Radio(pDX, IDC_LIGHT_SIMPLE, m_nLightMode);
  DDX_Radio(pDX, IDC_PEOPLE_SIMPLE, m_nPeopleMode);
  DDX_Radio(pDX, IDC_MACHINE_SIMPLE, m_nMachineMode);
}

double COtherDlg::Factor() const { return UnitFactor(m_nUnit); }

BOOL COtherDlg::OnInitDialog() {
  InitControls();
  const bool si = m_nUnit == 1;
  for (int id = IDC_UNIT_HEAT1; id <= IDC_UNIT_HEAT4; ++id)
    SetDlgItemText(id, InputDlgString(si ? IDS_DLG_HEAT_W : IDS_DLG_HEAT_KCAL));
  for (int id : {IDC_UNIT_PERSON1, IDC_UNIT_PERSON2})
    SetDlgItemText(id, InputDlgString(si ? IDS_DLG_PER_PERSON_W : IDS_DLG_PER_PERSON_KCAL));
  m_ActivityCombo.ResetContent();
  for (int k = 0; k < kActivityCount; ++k) m_ActivityCombo.AddString(ActivityName(k));
  LoadData();
  ShowValues();
  AddToolTips();
  return TRUE;
}

void COtherDlg::LoadData() {
  const COtherData& d = m_OtherData;
  m_dLightWatt = d.m_dLightWatt;
  m_nPersons = d.m_nPersons;
  m_nActivity = d.m_nActivity;
  if (d.m_dPersonSensible != 0 && d.m_dPersonLatent != 0) {
    if (m_nActivity >= 0 && m_nActivity < kActivityCount) {
      const PersonHeat heat = GetPersonHeat(m_nActivity, m_dRoomTemp);
      m_dPersonSensible = heat.dSensible;
      m_dPersonLatent = heat.dLatent;
    } else {
      m_nActivity = FindActivity(d.m_dPersonSensible, d.m_dPersonLatent, m_dRoomTemp);
      m_dPersonSensible = d.m_dPersonSensible;
      m_dPersonLatent = d.m_dPersonLatent;
    }
  } else {
    m_nActivity = 0;
    const PersonHeat heat = GetPersonHeat(0, m_dRoomTemp);
    m_dPersonSensible = heat.dSensible;
    m_dPersonLatent = heat.dLatent;
  }
  m_ActivityCombo.SetCurSel(m_nActivity);
  m_dDiversity = d.m_dDiversity;
  m_dMachineWatt = d.m_dMachineWatt;
  m_dMachineKw = d.m_dMachineKw;
  m_dInfiltration = d.m_dInfiltration;
  m_dExhaust = d.m_dExhaust;
  m_dOaPerPerson = d.m_dOaPerPerson;
  m_dOaTotal = d.m_dOaTotal;
  m_nLightMode = d.m_nLightMode;
  m_nPeopleMode = d.m_nPeopleMode;
  m_nMachineMode = d.m_nMachineMode;
  GetDlgItem(IDC_LIGHT_PATTERN)->EnableWindow(m_nLightMode == 1);
  GetDlgItem(IDC_PEOPLE_PATTERN)->EnableWindow(m_nPeopleMode == 1);
  GetDlgItem(IDC_MACHINE_PATTERN)->EnableWindow(m_nMachineMode == 1);
}

void COtherDlg::ShowValues() {
  const CCheckData cd;
  const double f = Factor();
  SetDlgItemText(IDC_AREA, cd.nci(1, m_dArea));
  SetDlgItemText(IDC_ROOM_TEMP, cd.nci(1, m_dRoomTemp));
  // A room without lighting (the field emptied) opens with none, not with the default of a new
  // record.
  m_strLightWatt = cd.nci(0, m_dLightWatt);
  ShowLightHeat();
  m_strPersons = cd.nci(0, m_nPersons);
  // Heat typed in W is held in kcal/h; shown again it is what was typed, not a hair below it.
  m_strPersonSensible = report::CleanNci(0, m_dPersonSensible * f);
  m_strPersonLatent = report::CleanNci(0, m_dPersonLatent * f);
  ShowNumber(IDC_SENSIBLE_HEAT, "%6s", 0, report::Clean(m_nPersons * m_dPersonSensible * f));
  ShowNumber(IDC_LATENT_HEAT, "%6s", 0, report::Clean(m_nPersons * m_dPersonLatent * f));
  m_strDiversity = cd.nci(0, m_dDiversity);
  m_strMachineKw = cd.nci(2, m_dMachineKw);
  m_strMachineWatt = m_dMachineWatt == 0 ? CString() : cd.nci(0, m_dMachineWatt);
  ShowMachineHeat();
  m_strInfiltration = cd.nci(0, m_dInfiltration);
  m_strExhaust = cd.nci(0, m_dExhaust);
  if (m_dOaPerPerson == 0) {
    m_strOaPerPerson.Empty();
    SetReadOnly(IDC_OA_PER_PERSON, TRUE);
  } else {
    m_strOaPerPerson = cd.nci(1, m_dOaPerPerson);
  }
  m_strOaTotal = cd.nci(0, m_dOaTotal);
  ShowTexts();
}

void COtherDlg::AddToolTips() {
  m_ToolTip.Create(this);
  const struct {
    int id;
    const char* text;
  } tips[] = {
      {IDC_LIGHT_SIMPLE, "照明負荷の時間当たりパターン詳細設定ボタン"},
      {IDC_LIGHT_WATT, "単位あたりの照明負荷"},
      {IDC_LIGHT_PATTERN, "負荷の時間当たりパターン設定"},
      {IDC_PEOPLE_PATTERN, "負荷の時間当たりパターン設定"},
      {IDC_MACHINE_PATTERN, "負荷の時間当たりパターン設定"},
      {IDC_PERSONS, "在籍人数"},
      {IDC_ACTIVITY, "部屋の用途別負荷算定"},
      {IDC_PEOPLE_SIMPLE, "人による負荷の時間当たりパターン詳細設定ボタン"},
      {IDC_MACHINE_WATT, "床面積当たりの負荷"},
      {IDC_MACHINE_KW, "合計の負荷が判かっている場合、「KW」で入力"},
      {IDC_DIVERSITY, "総合稼働率"},
      {IDC_MACHINE_SIMPLE, "機械負荷の時間当たりパターン詳細設定ボタン"},
      {IDC_INFILT_CALC, "隙間風の詳細算定ボタン"},
      {IDC_INFILTRATION, "隙間風詳細算定の値がフィードバックされます"},
      {IDC_OA_PER_PERSON, "人間の為の外気量を単位床面積当たりで入力"},
  };
  for (const auto& tip : tips) m_ToolTip.AddTool(GetDlgItem(tip.id), tip.text);
  m_ToolTip.UpdateTipText("床面積当たりの負荷を、「W」単位で入力", GetDlgItem(IDC_MACHINE_WATT));
  m_ToolTip.Activate(TRUE);
}

void COtherDlg::OnUpdateLightWatt() {
  UpdateData(TRUE);
  m_dLightWatt = CCheckData().atof_e(m_strLightWatt);
  ShowLightHeat();
}

void COtherDlg::OnUpdatePersons() {
  UpdateData(TRUE);
  const CCheckData cd;
  m_nPersons = static_cast<int>(cd.atof_e(m_strPersons));
  // The heat per person held (not its cut text), as the room sheet will count it.
  ShowNumber(IDC_SENSIBLE_HEAT, "%6s", 0, report::Clean(m_nPersons * m_dPersonSensible * Factor()));
  ShowNumber(IDC_LATENT_HEAT, "%6s", 0, report::Clean(m_nPersons * m_dPersonLatent * Factor()));
  // Outdoor air given per person follows the number of persons.
  if (m_dOaPerPerson != 0) {
    m_dOaTotal = m_nPersons * m_dOaPerPerson;
    CString total;
    total.Format("%8s", cd.nci(0, m_dOaTotal).GetString());
    SetDlgItemText(IDC_OA_TOTAL, total);
  }
}

void COtherDlg::OnUpdatePersonSensible() {
  UpdateData(TRUE);
  const double typed = CCheckData().atof_e(m_strPersonSensible);
  m_dPersonSensible = typed / Factor();
  ShowNumber(IDC_SENSIBLE_HEAT, "%6s", 0, m_nPersons * typed);
  m_nActivity = -1;
}

void COtherDlg::OnUpdatePersonLatent() {
  UpdateData(TRUE);
  const double typed = CCheckData().atof_e(m_strPersonLatent);
  m_dPersonLatent = typed / Factor();
  ShowNumber(IDC_LATENT_HEAT, "%6s", 0, m_nPersons * typed);
  m_nActivity = -1;
}

// The shown whole numbers count as typed, so the stored values are those divided by the factor.
void COtherDlg::OnSelchangeActivity() {
  const int sel = m_ActivityCombo.GetCurSel();
  if (sel < 0) return;
  const CCheckData cd;
  const double f = Factor();
  const PersonHeat heat = GetPersonHeat(sel, m_dRoomTemp);
  CString text;
  text.Format("%3s", cd.nci(0, heat.dSensible * f).GetString());
  SetDlgItemText(IDC_PERSON_SENSIBLE, text);
  text.Format("%3s", cd.nci(0, heat.dLatent * f).GetString());
  SetDlgItemText(IDC_PERSON_LATENT, text);
  // The heat per person held (not its cut text), as the room sheet will count it.
  ShowNumber(IDC_SENSIBLE_HEAT, "%6s", 0, report::Clean(m_nPersons * m_dPersonSensible * Factor()));
  ShowNumber(IDC_LATENT_HEAT, "%6s", 0, report::Clean(m_nPersons * m_dPersonLatent * Factor()));
  m_nActivity = sel;
}

// The lamps' watts become heat as the room calculation counts them (kcal/h), shown in the
// display unit like every other heat.
void COtherDlg::ShowLightHeat() {
  ShowNumber(IDC_LIGHT_HEAT, "%8s", 0, report::Clean(m_dArea * m_dLightWatt * loadcalc::kWattToKcal * Factor()));
}

void COtherDlg::ShowMachineHeat() {
  ShowNumber(IDC_MACHINE_HEAT, "%8s", 0, m_dMachineKw * Factor() * 860 * m_dDiversity / 100);
}

void COtherDlg::OnUpdateMachineWatt() {
  UpdateData(TRUE);
  const CCheckData cd;
  m_dMachineWatt = cd.atof_e(m_strMachineWatt);
  m_dMachineKw = m_dArea * m_dMachineWatt / 1000;
  CString kw;
  kw.Format("%6s", cd.nci(2, m_dMachineKw).GetString());
  SetDlgItemText(IDC_MACHINE_KW, kw);
  ShowMachineHeat();
}

void COtherDlg::OnUpdateMachineKw() {
  UpdateData(TRUE);
  m_dMachineKw = CCheckData().atof_e(m_strMachineKw);
  ShowMachineHeat();
}

void COtherDlg::OnUpdateDiversity() {
  UpdateData(TRUE);
  m_dDiversity = CCheckData().atof_e(m_strDiversity);
  ShowMachineHeat();
}

void COtherDlg::OnUpdateInfiltration() {
  UpdateData(TRUE);
  m_dInfiltration = CCheckData().atof_e(m_strInfiltration);
}

void COtherDlg::OnUpdateExhaust() {
  UpdateData(TRUE);
  m_dExhaust = CCheckData().atof_e(m_strExhaust);
}

void COtherDlg::OnUpdateOaPerPerson() {
  UpdateData(TRUE);
  const CCheckData cd;
  m_dOaPerPerson = cd.atof_e(m_strOaPerPerson);
  m_dOaTotal = m_nPersons * m_dOaPerPerson;
  CString total;
  total.Format("%8s", cd.nci(0, m_dOaTotal).GetString());
  SetDlgItemText(IDC_OA_TOTAL, total);
}

void COtherDlg::OnUpdateOaTotal() {
  UpdateData(TRUE);
  m_dOaTotal = CCheckData().atof_e(m_strOaTotal);
}

void COtherDlg::OnSetfocusOaPerPerson() { SetReadOnly(IDC_OA_PER_PERSON, FALSE); }

// The outdoor air is then typed as the room's total.
void COtherDlg::OnSetfocusOaTotal() {
  SetReadOnly(IDC_OA_PER_PERSON, TRUE);
  SetDlgItemText(IDC_OA_PER_PERSON, "");
  SetDlgItemText(IDC_OA_TOTAL, "");
}

void COtherDlg::OnSetfocusMachineKw() { TakeMachineTotal(m_dMachineWatt, m_strMachineWatt); }

void COtherDlg::SetMode(int& mode, int value, int patternButton) {
  mode = value;
  GetDlgItem(patternButton)->EnableWindow(value == 1);
}

// The pattern is taken at once; Cancel of this dialog does not take it back.
void COtherDlg::EditPattern(int (&pattern)[24]) {
  CTimePatternDlg dlg;
  for (int h = 0; h < 24; ++h) dlg.m_nPattern[h] = pattern[h];
  if (dlg.DoModal() != IDOK) return;
  for (int h = 0; h < 24; ++h) pattern[h] = dlg.m_nPattern[h];
}

void COtherDlg::OnLightPattern() { EditPattern(m_OtherData.m_nLightPattern); }
void COtherDlg::OnPeoplePattern() { EditPattern(m_OtherData.m_nPeoplePattern); }
void COtherDlg::OnMachinePattern() { EditPattern(m_OtherData.m_nMachinePattern); }

void COtherDlg::OnInfiltCalc() {
  CInfiltDlg dlg;
  dlg.m_strRoom = m_strRoom;
  dlg.m_strFloor = m_strFloor;
  dlg.m_dArea = m_dArea;
  dlg.m_dHeight = m_dHeight;
  dlg.m_dRoomTemp = m_dRoomTemp;
  dlg.m_dRoomRh = m_dRoomRh;
  dlg.m_Location = m_Location;
  if (dlg.DoModal() != IDOK) return;
  m_dInfiltration = dlg.m_dInfiltration;
  SetDlgItemText(IDC_INFILTRATION, CCheckData().nci(0, m_dInfiltration));
}

void COtherDlg::StoreData() {
  UpdateData(TRUE);
  COtherData& d = m_OtherData;
  d.m_dLightWatt = m_dLightWatt;
  d.m_nPersons = m_nPersons;
  d.m_nActivity = m_nActivity;
  d.m_dPersonSensible = m_dPersonSensible;
  d.m_dPersonLatent = m_dPersonLatent;
  d.m_dDiversity = m_dDiversity;
  d.m_dMachineWatt = m_dMachineWatt;
  d.m_dMachineKw = m_dMachineKw;
  d.m_dInfiltration = m_dInfiltration;
  d.m_dExhaust = m_dExhaust;
  d.m_dOaPerPerson = m_dOaPerPerson;
  d.m_dOaTotal = m_dOaTotal;
  d.m_nLightMode = m_nLightMode;
  d.m_nPeopleMode = m_nPeopleMode;
  d.m_nMachineMode = m_nMachineMode;
}

BOOL COtherDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message >= WM_MOUSEMOVE && msg->message <= WM_RBUTTONUP) m_ToolTip.RelayEvent(msg);
  return CLoadInputDlg::PreTranslateMessage(msg);
}
