#include "COtherDlg.h"

#include "CAirconData.h"
#include "CCheckData.h"
#include "CInfiltDlg.h"
#include "CTimePatternDlg.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "InputDlgStrings.h"
#include "LoadComponents.h"

COtherDlg::COtherDlg(CWnd* parent) : CLoadInputDlg(IDD, parent, 1, m_Work) {
  SetHelpPath("Orvanet.chm::/other.htm");
  RegisterInputDlgStrings();
  Input(IDC_OA_PER_PERSON, &COtherDlg::OnOaPerPerson);
  OnCommand(IDC_OA_PER_PERSON, EN_SETFOCUS, [this] { SetReadOnly(IDC_OA_PER_PERSON, FALSE); });
  OnCommand(IDC_OA_TOTAL, EN_SETFOCUS, &COtherDlg::OnOaTotalFocus);
  OnCommand(IDC_ACTIVITY, CBN_SELCHANGE, &COtherDlg::OnActivity);
  OnCommand(IDC_LIGHT_SIMPLE, BN_CLICKED, [this] { SetMode(m_Work.m_nLightMode, 0, IDC_LIGHT_PATTERN); });
  OnCommand(IDC_LIGHT_DETAIL, BN_CLICKED, [this] { SetMode(m_Work.m_nLightMode, 1, IDC_LIGHT_PATTERN); });
  OnCommand(IDC_PEOPLE_SIMPLE, BN_CLICKED, [this] { SetMode(m_Work.m_nPeopleMode, 0, IDC_PEOPLE_PATTERN); });
  OnCommand(IDC_PEOPLE_DETAIL, BN_CLICKED, [this] { SetMode(m_Work.m_nPeopleMode, 1, IDC_PEOPLE_PATTERN); });
  OnCommand(IDC_MACHINE_SIMPLE, BN_CLICKED, [this] { SetMode(m_Work.m_nMachineMode, 0, IDC_MACHINE_PATTERN); });
  OnCommand(IDC_MACHINE_DETAIL, BN_CLICKED, [this] { SetMode(m_Work.m_nMachineMode, 1, IDC_MACHINE_PATTERN); });
  OnCommand(IDC_LIGHT_PATTERN, BN_CLICKED, [this] { EditPattern(m_Work.m_nLightPattern); });
  OnCommand(IDC_PEOPLE_PATTERN, BN_CLICKED, [this] { EditPattern(m_Work.m_nPeoplePattern); });
  OnCommand(IDC_MACHINE_PATTERN, BN_CLICKED, [this] { EditPattern(m_Work.m_nMachinePattern); });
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
  EndFormWithButtons(l);
}

void COtherDlg::DoDataExchange(CDataExchange* pDX) {
  CLoadInputDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ACTIVITY, m_ActivityCombo);
  for (int id : std::initializer_list<int>{IDC_MACHINE_KW, IDC_MACHINE_WATT, IDC_DIVERSITY, IDC_LIGHT_WATT, IDC_OA_PER_PERSON, IDC_PERSONS,
                 IDC_INFILTRATION, IDC_EXHAUST, IDC_OA_TOTAL, IDC_PERSON_SENSIBLE, IDC_PERSON_LATENT})
    DDX_Field(pDX, id);
  DDX_Radio(pDX, IDC_LIGHT_SIMPLE, m_Work.m_nLightMode);
  DDX_Radio(pDX, IDC_PEOPLE_SIMPLE, m_Work.m_nPeopleMode);
  DDX_Radio(pDX, IDC_MACHINE_SIMPLE, m_Work.m_nMachineMode);
}

BOOL COtherDlg::OnInitDialog() {
  m_Work = m_OtherData;
  InitControls();
  const bool si = loadcalc::IsSiUnit(m_nUnit);
  for (int id = IDC_UNIT_HEAT1; id <= IDC_UNIT_HEAT4; ++id)
    SetDlgItemText(id, InputDlgString(si ? IDS_DLG_HEAT_W : IDS_DLG_HEAT_KCAL));
  for (int id : {IDC_UNIT_PERSON1, IDC_UNIT_PERSON2})
    SetDlgItemText(id, InputDlgString(si ? IDS_DLG_PER_PERSON_W : IDS_DLG_PER_PERSON_KCAL));
  m_ActivityCombo.ResetContent();
  for (int k = 0; k < kActivityCount; ++k) m_ActivityCombo.AddString(ActivityName(k));
  LoadPersonHeat();
  ShowValues();
  AddToolTips();
  return TRUE;
}

// Values of a known activity are those of the room temperature; typed values find their activity.
void COtherDlg::LoadPersonHeat() {
  COtherData& w = m_Work;
  if (w.m_dPersonSensible != 0 && w.m_dPersonLatent != 0) {
    if (w.m_nActivity >= 0 && w.m_nActivity < kActivityCount) {
      const PersonHeat heat = GetPersonHeat(w.m_nActivity, m_dRoomTemp);
      w.m_dPersonSensible = heat.dSensible;
      w.m_dPersonLatent = heat.dLatent;
    } else {
      w.m_nActivity = FindActivity(w.m_dPersonSensible, w.m_dPersonLatent, m_dRoomTemp);
    }
  } else {
    w.m_nActivity = 0;
    const PersonHeat heat = GetPersonHeat(0, m_dRoomTemp);
    w.m_dPersonSensible = heat.dSensible;
    w.m_dPersonLatent = heat.dLatent;
  }
  m_ActivityCombo.SetCurSel(w.m_nActivity);
}

// A room without lighting (the field emptied) opens with none, not with the default of a new
// record.
void COtherDlg::ShowValues() {
  const CCheckData cd;
  ShowRoom(1, "%s");
  SetText(IDC_ROOM_TEMP, cd.nci(1, m_dRoomTemp));
  ShowSharedValues();
  if (m_Work.m_dOaPerPerson == 0) {
    SetText(IDC_OA_PER_PERSON, "");
    SetReadOnly(IDC_OA_PER_PERSON, TRUE);
  } else {
    SetText(IDC_OA_PER_PERSON, cd.nci(1, m_Work.m_dOaPerPerson));
  }
  GetDlgItem(IDC_LIGHT_PATTERN)->EnableWindow(m_Work.m_nLightMode == 1);
  GetDlgItem(IDC_PEOPLE_PATTERN)->EnableWindow(m_Work.m_nPeopleMode == 1);
  GetDlgItem(IDC_MACHINE_PATTERN)->EnableWindow(m_Work.m_nMachineMode == 1);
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

double COtherDlg::MachineHeatKcal() const { return loadcalc::MachineHeat(m_Work.m_dDiversity, m_Work.m_dMachineKw, 1.0); }

const CInternalLoadValues& COtherDlg::RecordIn(const CAirconData& room) const { return room.m_OtherData; }

const void* COtherDlg::OwnValueIn(const CAirconData& room, int id) const {
  return id == IDC_OA_PER_PERSON ? &room.m_OtherData.m_dOaPerPerson : nullptr;
}

// Outdoor air given per person follows the number of persons.
void COtherDlg::PersonsTyped() {
  if (m_Work.m_dOaPerPerson != 0) ShowOaTotal();
}

void COtherDlg::PerPersonTyped() { m_Work.m_nActivity = -1; }

void COtherDlg::ShowOaTotal() {
  m_Work.m_dOaTotal = m_Work.m_nPersons * m_Work.m_dOaPerPerson;
  ShowNumber(IDC_OA_TOTAL, "%8s", 0, m_Work.m_dOaTotal);
}

void COtherDlg::OnOaPerPerson() {
  m_Work.m_dOaPerPerson = Typed(IDC_OA_PER_PERSON);
  ShowOaTotal();
}

// The outdoor air is then typed as the room's total.
void COtherDlg::OnOaTotalFocus() {
  SetReadOnly(IDC_OA_PER_PERSON, TRUE);
  m_Work.m_dOaPerPerson = 0.0;
  m_Work.m_dOaTotal = 0.0;
  SetText(IDC_OA_PER_PERSON, "");
  SetText(IDC_OA_TOTAL, "");
}

// The heat per person shown is whole in the display unit, and what is shown is what is kept.
void COtherDlg::OnActivity() {
  const int sel = m_ActivityCombo.GetCurSel();
  if (sel < 0) return;
  const CCheckData cd;
  const PersonHeat heat = GetPersonHeat(sel, m_dRoomTemp);
  CString text;
  text.Format("%3s", cd.nci(0, heat.dSensible * Factor()).GetString());
  SetText(IDC_PERSON_SENSIBLE, text);
  m_Work.m_dPersonSensible = cd.atof_e(text) / Factor();
  text.Format("%3s", cd.nci(0, heat.dLatent * Factor()).GetString());
  SetText(IDC_PERSON_LATENT, text);
  m_Work.m_dPersonLatent = cd.atof_e(text) / Factor();
  ShowPeopleHeat();
  m_Work.m_nActivity = sel;
}

void COtherDlg::SetMode(int& mode, int value, int patternButton) {
  mode = value;
  GetDlgItem(patternButton)->EnableWindow(value == 1);
}

void COtherDlg::EditPattern(int (&pattern)[24]) {
  CTimePatternDlg dlg;
  for (int h = 0; h < 24; ++h) dlg.m_nPattern[h] = pattern[h];
  if (dlg.DoModal() != IDOK) return;
  for (int h = 0; h < 24; ++h) pattern[h] = dlg.m_nPattern[h];
}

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
  m_Work.m_dInfiltration = dlg.m_dInfiltration;
  SetText(IDC_INFILTRATION, CCheckData().nci(0, m_Work.m_dInfiltration));
}

void COtherDlg::StoreData() { m_OtherData = m_Work; }

BOOL COtherDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message >= WM_MOUSEMOVE && msg->message <= WM_RBUTTONUP) m_ToolTip.RelayEvent(msg);
  return CLoadInputDlg::PreTranslateMessage(msg);
}
