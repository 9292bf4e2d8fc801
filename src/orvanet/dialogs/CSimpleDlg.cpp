/*
 * Edits one room's simple-load values (skin load, lighting, people, machines, infiltration and
 * outdoor air) on the copy m_Work, and copies it to m_SimpleData only in StoreData. OnInitDialog
 * sets the unit labels for kcal or SI, loads and shows m_Work, and fills zero values with
 * defaults. Input handlers then recompute the room total beside each input from m_Work and
 * m_dArea. Heats are held in kcal/h, multiplied by Factor() to show them and divided by it when
 * typed. The base CLoadInputDlg reaches a room's own values through RecordIn and OwnValueIn.
 */
#include "CSimpleDlg.h"

#include "CAirconData.h"
#include "CCheckData.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "InputDlgStrings.h"
#include "LoadComponents.h"
#include "ReportUnits.h"

namespace {
// Same order as m_UnitStatic and as the texts array in OnInitDialog; all three must stay aligned.
const int kUnitIds[7] = {CSimpleDlg::IDC_SKIN_UNIT, CSimpleDlg::IDC_SKIN_HINT,
                         CSimpleDlg::IDC_UNIT_SKIN_HEAT, CSimpleDlg::IDC_UNIT_LATENT,
                         CSimpleDlg::IDC_UNIT_LIGHT, CSimpleDlg::IDC_UNIT_SENSIBLE,
                         CSimpleDlg::IDC_UNIT_MACHINE};

// What a new room opens with in each unit: skin load, heat per person sensible and latent, as the
// texts the dialog shows for them.
struct Defaults {
  const char *skin, *sensible, *latent;
};
constexpr Defaults kKcalDefaults{"60.0", "65.0", "47.0"};
constexpr Defaults kSiDefaults{"70.0", "75.0", "54.0"};
// Lighting is W per m2 in either unit, so one default with a factor of 1.0 serves both.
constexpr char kLightDefault[] = "20.0";
}  // namespace

// The base class works on m_Work, passed by reference. Focusing the machine watt box makes it
// writable again after ShowValues or MachineTotalEntered locked it.
CSimpleDlg::CSimpleDlg(CWnd* parent) : CLoadInputDlg(IDD, parent, 0, m_Work) {
  SetHelpPath("Orvanet.chm::/simple.htm");
  RegisterInputDlgStrings();
  Input(IDC_SKIN_LOAD, &CSimpleDlg::OnSkinLoad);
  Input(IDC_OA_PER_AREA, &CSimpleDlg::OnOaPerArea);
  OnCommand(IDC_MACHINE_WATT, EN_SETFOCUS, [this] { SetReadOnly(IDC_MACHINE_WATT, FALSE); });
  // Shown empty and read-only while it is 0, the per-area outdoor air still takes a value once
  // the user goes into it.
  OnCommand(IDC_OA_PER_AREA, EN_SETFOCUS, [this] { SetReadOnly(IDC_OA_PER_AREA, FALSE); });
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
  EndFormWithButtons(l);
}

void CSimpleDlg::DoDataExchange(CDataExchange* pDX) {
  CLoadInputDlg::DoDataExchange(pDX);
  // The seven unit labels bind through kUnitIds in order; every numeric box goes through the base
  // class's DDX_Field.
  for (int i = 0; i < 7; ++i) DDX_Control(pDX, kUnitIds[i], m_UnitStatic[i]);
  for (int id : std::initializer_list<int>{IDC_SKIN_LOAD, IDC_LIGHT_WATT, IDC_PERSONS, IDC_PERSON_SENSIBLE, IDC_PERSON_LATENT, IDC_DIVERSITY,
                 IDC_MACHINE_WATT, IDC_MACHINE_KW, IDC_INFILTRATION, IDC_EXHAUST, IDC_OA_PER_AREA, IDC_OA_TOTAL})
    DDX_Field(pDX, id);
}

BOOL CSimpleDlg::OnInitDialog() {
  InitControls();
  const bool si = loadcalc::IsSiUnit(m_nUnit);
  // Four of the seven labels take the sensible text: per-person sensible, light, machine, and the
  // skin heat total.
  const UINT texts[7] = {
      si ? IDS_DLG_SKIN_UNIT_W : IDS_DLG_SKIN_UNIT_KCAL, si ? IDS_DLG_SKIN_HINT_W : IDS_DLG_SKIN_HINT_KCAL,
      si ? IDS_DLG_SENSIBLE_W : IDS_DLG_SENSIBLE_KCAL, si ? IDS_DLG_LATENT_W : IDS_DLG_LATENT_KCAL,
      si ? IDS_DLG_SENSIBLE_W : IDS_DLG_SENSIBLE_KCAL, si ? IDS_DLG_SENSIBLE_W : IDS_DLG_SENSIBLE_KCAL,
      si ? IDS_DLG_SENSIBLE_W : IDS_DLG_SENSIBLE_KCAL};
  for (int i = 0; i < 7; ++i) m_UnitStatic[i].SetWindowText(InputDlgString(texts[i]));
  // Order matters: m_Work must be loaded before ShowValues reads it, and TakeDefaults runs last so
  // its texts replace the zeros ShowValues displayed.
  m_Work = m_SimpleData;
  ShowValues();
  TakeDefaults();
  return TRUE;
}

// A value of 0 opens with the default of a new room, shown as its text and held in kcal/h.
void CSimpleDlg::TakeDefaults() {
  const CCheckData cd;
  const Defaults& d = loadcalc::IsSiUnit(m_nUnit) ? kSiDefaults : kKcalDefaults;
  const struct {
    double& value;
    int id;
    const char* text;
    double factor;
  } fields[] = {{m_Work.m_dSkinLoad, IDC_SKIN_LOAD, d.skin, Factor()},
                {m_Work.m_dLightWatt, IDC_LIGHT_WATT, kLightDefault, 1.0},
                {m_Work.m_dPersonSensible, IDC_PERSON_SENSIBLE, d.sensible, Factor()},
                {m_Work.m_dPersonLatent, IDC_PERSON_LATENT, d.latent, Factor()}};
  // Only zero values take a default; anything the room already holds is kept. For example, in SI a
  // skin load of 0 becomes 70.0 / Factor() kcal/h per m2 while the box shows 70.0.
  for (const auto& f : fields) {
    if (f.value != 0) continue;
    f.value = cd.atof_e(f.text) / f.factor;
    SetText(f.id, f.text);
  }
  // Totals are redrawn after the loop because the defaults change the values they depend on.
  ShowSkinHeat();
  ShowLightHeat();
  ShowPeopleHeat();
}

void CSimpleDlg::ShowValues() {
  const CCheckData cd;
  ShowRoom(0, "%8s");
  // The skin load is held in kcal/h per m2 like every other heat and shown in the display unit.
  SetText(IDC_SKIN_LOAD, report::CleanNci(0, m_Work.m_dSkinLoad * Factor()));
  ShowSharedValues();
  // A zero machine watt and a zero per-area outdoor air open locked, the latter also empty;
  // focusing either box unlocks it.
  if (m_Work.m_dMachineWatt == 0) SetReadOnly(IDC_MACHINE_WATT, TRUE);
  if (m_Work.m_dOaPerArea == 0) {
    SetText(IDC_OA_PER_AREA, "");
    SetReadOnly(IDC_OA_PER_AREA, TRUE);
  } else {
    SetText(IDC_OA_PER_AREA, cd.nci(1, m_Work.m_dOaPerArea));
  }
}

void CSimpleDlg::ShowSkinHeat() {
  // Per-area skin load in the display unit, passed through report::Clean, times the floor area;
  // for example 60 on 20 m2 shows 1200.
  ShowNumber(IDC_SKIN_HEAT, "%8s", 0, report::Clean(m_Work.m_dSkinLoad * Factor()) * m_dArea);
}

// Machine heat for the base class, from m_Work's diversity and kW through loadcalc::MachinePower.
double CSimpleDlg::MachineHeatKcal() const { return loadcalc::MachinePower(m_Work.m_dDiversity, m_Work.m_dMachineKw); }

const CInternalLoadValues& CSimpleDlg::RecordIn(const CAirconData& room) const { return room.m_SimpleData; }

// Only the skin load and the per-area outdoor air are this dialog's own values; any other id gives
// nullptr.
const void* CSimpleDlg::OwnValueIn(const CAirconData& room, int id) const {
  if (id == IDC_SKIN_LOAD) return &room.m_SimpleData.m_dSkinLoad;
  if (id == IDC_OA_PER_AREA) return &room.m_SimpleData.m_dOaPerArea;
  return nullptr;
}

// Once a machine total is entered, the per-watt box is locked until it gets focus again.
void CSimpleDlg::MachineTotalEntered() { SetReadOnly(IDC_MACHINE_WATT, TRUE); }

void CSimpleDlg::OnSkinLoad() {
  // Dividing by Factor() undoes the display multiplication, so m_Work keeps kcal/h.
  m_Work.m_dSkinLoad = Typed(IDC_SKIN_LOAD) / Factor();
  ShowSkinHeat();
}

void CSimpleDlg::OnOaPerArea() {
  m_Work.m_dOaPerArea = Typed(IDC_OA_PER_AREA);
  // Total outdoor air is area times the per-area rate, with no unit factor; for example 20 m2 at
  // 2.5 CMH/m2 gives 50 CMH.
  m_Work.m_dOaTotal = m_dArea * m_Work.m_dOaPerArea;
  ShowNumber(IDC_OA_TOTAL, "%8s", 0, m_Work.m_dOaTotal);
}

// The only place edits reach m_SimpleData, which the caller reads after OK.
void CSimpleDlg::StoreData() { m_SimpleData = m_Work; }
