#include "CLoadInputDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CAirconData.h"
#include "CCheckData.h"
#include "DialogLayout.h"
#include "LoadComponents.h"
#include "ReportUnits.h"
#include "RoomFields.h"

namespace {
// The machine total is shown, and taken from the power per m2, to the hundredth of a kW; a stored
// total is kept whole.
constexpr int kKwDecimals = 2;
}  // namespace

namespace {

// The number boxes of both dialogs; a dialog has only some of them.
const int kNumberBoxes[] = {
    CLoadInputDlg::IDC_LIGHT_WATT,   CLoadInputDlg::IDC_PERSONS,      CLoadInputDlg::IDC_PERSON_SENSIBLE,
    CLoadInputDlg::IDC_PERSON_LATENT, CLoadInputDlg::IDC_MACHINE_WATT, CLoadInputDlg::IDC_MACHINE_KW,
    CLoadInputDlg::IDC_DIVERSITY,    CLoadInputDlg::IDC_INFILTRATION, CLoadInputDlg::IDC_EXHAUST,
    CLoadInputDlg::IDC_OA_TOTAL,
    1052,  // outdoor air per person (other loads) or per m2 (simple loads)
    1017,  // skin load per m2 (simple loads)
};

}  // namespace

CLoadInputDlg::CLoadInputDlg(UINT idd, CWnd* parent, int unit, CInternalLoadValues& values)
    : CDialog(idd, parent), m_nUnit(unit), m_Values(values) {
  Input(IDC_LIGHT_WATT, &CLoadInputDlg::OnLightWatt);
  Input(IDC_PERSONS, &CLoadInputDlg::OnPersons);
  OnCommand(IDC_PERSON_SENSIBLE, EN_UPDATE, [this] {
    if (!m_bShowing) OnPerPerson(&m_Values.m_dPersonSensible, IDC_PERSON_SENSIBLE);
  });
  OnCommand(IDC_PERSON_LATENT, EN_UPDATE, [this] {
    if (!m_bShowing) OnPerPerson(&m_Values.m_dPersonLatent, IDC_PERSON_LATENT);
  });
  Input(IDC_MACHINE_WATT, &CLoadInputDlg::OnMachineWatt);
  Input(IDC_MACHINE_KW, &CLoadInputDlg::OnMachineKw);
  Input(IDC_DIVERSITY, &CLoadInputDlg::OnDiversity);
  OnCommand(IDC_INFILTRATION, EN_UPDATE, [this] {
    if (!m_bShowing) m_Values.m_dInfiltration = Typed(IDC_INFILTRATION);
  });
  OnCommand(IDC_EXHAUST, EN_UPDATE, [this] {
    if (!m_bShowing) m_Values.m_dExhaust = Typed(IDC_EXHAUST);
  });
  OnCommand(IDC_OA_TOTAL, EN_UPDATE, [this] {
    if (!m_bShowing) m_Values.m_dOaTotal = Typed(IDC_OA_TOTAL);
  });
  OnCommand(IDC_MACHINE_KW, EN_SETFOCUS, &CLoadInputDlg::OnMachineTotalFocus);
  for (int id : kNumberBoxes) OnCommand(id, EN_KILLFOCUS, [this, id] { OnLeaveBox(id); });
}

namespace {

// The member of the shared values a box edits.
const void* SharedValue(const CInternalLoadValues& v, int id) {
  using D = CLoadInputDlg;
  switch (id) {
    case D::IDC_LIGHT_WATT: return &v.m_dLightWatt;
    case D::IDC_PERSONS: return &v.m_nPersons;
    case D::IDC_PERSON_SENSIBLE: return &v.m_dPersonSensible;
    case D::IDC_PERSON_LATENT: return &v.m_dPersonLatent;
    case D::IDC_DIVERSITY: return &v.m_dDiversity;
    case D::IDC_MACHINE_WATT: return &v.m_dMachineWatt;
    case D::IDC_MACHINE_KW: return &v.m_dMachineKw;
    case D::IDC_INFILTRATION: return &v.m_dInfiltration;
    case D::IDC_EXHAUST: return &v.m_dExhaust;
    case D::IDC_OA_TOTAL: return &v.m_dOaTotal;
    default: return nullptr;
  }
}

}  // namespace

// The room's field keeps its range in kcal/h where it holds a heat; the box shows it in the unit
// shown, so a value the project file held is never refused when it is shown and taken again.
NumberRange CLoadInputDlg::FieldRange(int id) const {
  static const CAirconData room;
  const void* member = SharedValue(RecordIn(room), id);
  if (!member) member = OwnValueIn(room, id);
  if (!member) {
    std::fprintf(stderr, "number box %d of a load dialog without a field\n", id);
    std::abort();
  }
  const roomfield::Range& r = roomfield::FieldHolding(room, member).range;
  const double unit = std::strncmp(r.unit, "kcal", 4) == 0 ? Factor() : 1.0;
  const roomfield::Field& field = roomfield::FieldHolding(room, member);
  return NumberRange{r.lo * unit, r.hi * unit, r.whole || field.kind == roomfield::Kind::Int};
}

void CLoadInputDlg::InitControls() {
  m_bShowing = true;
  CDialog::OnInitDialog();
  m_bShowing = false;
}

void CLoadInputDlg::SetText(int id, const CString& text) {
  const bool showing = m_bShowing;
  m_bShowing = true;
  SetDlgItemText(id, text);
  m_bShowing = showing;
  m_accepted[id] = text;
}

// While the user types, Typed reads the boxes; the exchange takes them when the values are taken.
void CLoadInputDlg::DDX_Field(CDataExchange* pDX, int id) {
  CString& text = m_accepted[id];
  if (!pDX->m_bSaveAndValidate && !pDX->m_survey) return;  // the boxes are filled by ShowSharedValues and the like
  if (pDX->m_bQuiet) return;
  DDX_Number(pDX, id, text, FieldRange(id));
}

void CLoadInputDlg::ShowNumber(int id, const char* format, int digits, double value) {
  CString text;
  text.Format(format, CCheckData().nci(digits, value).GetString());
  SetText(id, text);
}

// The value the box's text is taken as. A text the box refuses computes nothing: the figures are
// those of the text the box held before the typing began, to which it goes back when the values
// are taken.
double CLoadInputDlg::Typed(int id) {
  double value = 0;
  if (CheckTypedNumber(GetDlgItemText(id), FieldRange(id), value) == TypedNumber::taken) return value;
  CheckTypedNumber(m_accepted[id], FieldRange(id), value);
  return value;
}

// A box left with a text it takes: the next typing begins from it.
void CLoadInputDlg::OnLeaveBox(int id) {
  double value = 0;
  const CString typed = GetDlgItemText(id);
  if (CheckTypedNumber(typed, FieldRange(id), value) == TypedNumber::taken) m_accepted[id] = typed;
}

void CLoadInputDlg::SetReadOnly(int id, BOOL readOnly) {
  static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(readOnly);
}

double CLoadInputDlg::Factor() const { return loadcalc::UnitFactor(m_nUnit); }

void CLoadInputDlg::ShowRoom(int areaDigits, const char* areaFormat) {
  SetText(IDC_ROOM, m_strRoom);
  SetText(IDC_FLOOR, m_strFloor);
  ShowNumber(IDC_AREA, areaFormat, areaDigits, m_dArea);
}

void CLoadInputDlg::ShowSharedValues() {
  const CCheckData cd;
  const CInternalLoadValues& v = m_Values;
  SetText(IDC_LIGHT_WATT, cd.nci(0, v.m_dLightWatt));
  ShowLightHeat();
  SetText(IDC_PERSONS, cd.nci(0, v.m_nPersons));
  ShowPerPerson();
  SetText(IDC_DIVERSITY, cd.nci(0, v.m_dDiversity));
  SetText(IDC_MACHINE_KW, cd.nci(kKwDecimals, v.m_dMachineKw));
  SetText(IDC_MACHINE_WATT, v.m_dMachineWatt == 0 ? CString() : cd.nci(0, v.m_dMachineWatt));
  ShowMachineHeat();
  SetText(IDC_INFILTRATION, cd.nci(0, v.m_dInfiltration));
  SetText(IDC_EXHAUST, cd.nci(0, v.m_dExhaust));
  SetText(IDC_OA_TOTAL, cd.nci(0, v.m_dOaTotal));
}

// Heat typed in W is held in kcal/h; shown again it is what was typed, not a hair below it.
void CLoadInputDlg::ShowPerPerson() {
  SetText(IDC_PERSON_SENSIBLE, report::CleanNci(0, m_Values.m_dPersonSensible * Factor()));
  SetText(IDC_PERSON_LATENT, report::CleanNci(0, m_Values.m_dPersonLatent * Factor()));
  ShowPeopleHeat();
}

// Each heat is the calculation's own figure in kcal/h, shown in the display unit.
void CLoadInputDlg::ShowLightHeat() {
  ShowNumber(IDC_LIGHT_HEAT, "%8s", 0, report::Clean(loadcalc::LightHeat(m_dArea, m_Values.m_dLightWatt, 1.0) * Factor()));
}

void CLoadInputDlg::ShowPeopleHeat() {
  const CInternalLoadValues& v = m_Values;
  ShowNumber(IDC_SENSIBLE_HEAT, "%6s", 0, report::Clean(loadcalc::PeopleHeat(v.m_nPersons, v.m_dPersonSensible, 1.0) * Factor()));
  ShowNumber(IDC_LATENT_HEAT, "%6s", 0, report::Clean(loadcalc::PeopleHeat(v.m_nPersons, v.m_dPersonLatent, 1.0) * Factor()));
}

void CLoadInputDlg::ShowMachineHeat() {
  ShowNumber(IDC_MACHINE_HEAT, "%8s", 0, report::Clean(MachineHeatKcal() * Factor()));
}

void CLoadInputDlg::OnLightWatt() {
  m_Values.m_dLightWatt = Typed(IDC_LIGHT_WATT);
  ShowLightHeat();
}

void CLoadInputDlg::OnPersons() {
  m_Values.m_nPersons = static_cast<int>(Typed(IDC_PERSONS));
  ShowPeopleHeat();
  PersonsTyped();
}

void CLoadInputDlg::OnPerPerson(double* value, int id) {
  *value = Typed(id) / Factor();
  ShowPeopleHeat();
  PerPersonTyped();
}

// The total is taken as shown, to the hundredth of a kW.
void CLoadInputDlg::OnMachineWatt() {
  const CCheckData cd;
  m_Values.m_dMachineWatt = Typed(IDC_MACHINE_WATT);
  const CString kw = cd.nci(kKwDecimals, m_dArea * m_Values.m_dMachineWatt / 1000);
  m_Values.m_dMachineKw = cd.atof_e(kw);
  ShowNumber(IDC_MACHINE_KW, "%6s", kKwDecimals, m_Values.m_dMachineKw);
  ShowMachineHeat();
}

void CLoadInputDlg::OnMachineKw() {
  m_Values.m_dMachineKw = Typed(IDC_MACHINE_KW);
  ShowMachineHeat();
}

void CLoadInputDlg::OnDiversity() {
  m_Values.m_dDiversity = Typed(IDC_DIVERSITY);
  ShowMachineHeat();
}

// The machine heat is then entered as a total: the power per m2 no longer counts, while the
// total shown stays, selected, until the user types another one over it.
void CLoadInputDlg::OnMachineTotalFocus() {
  MachineTotalEntered();
  m_Values.m_dMachineWatt = 0.0;
  SetText(IDC_MACHINE_WATT, "");
  static_cast<CEdit*>(GetDlgItem(IDC_MACHINE_KW))->SetSel(0, -1);
}

BOOL CLoadInputDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    StoreData();
    return TRUE;
  }
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

void CLoadInputDlg::OnOK() {
  // A refused number keeps the dialog open, its box showing the last value it took.
  if (!UpdateData(TRUE)) return;
  StoreData();
  EndDialog(IDOK);
}

void CLoadInputDlg::BeginRoomRow(CDialogLayout& l, int areaWidth) {
  l.BeginRow();
  l.Text(IDC_FLOOR, "", 6);
  l.Text(IDC_ROOM, "", 20);
  l.Label("床面積 (㎡)");
  l.Text(IDC_AREA, "", areaWidth);
}

void CLoadInputDlg::EditRow(CDialogLayout& l, const char* label, int editId, const char* hint) {
  l.Label(label);
  l.Edit(editId, 8);
  l.Label(hint);
}

void CLoadInputDlg::HeatRow(CDialogLayout& l, int unitId, int unitWidth, int heatId) {
  l.Text(unitId, "", unitWidth);
  l.Text(heatId, "", 10);
  l.Label("");
}

void CLoadInputDlg::BuildMachineForm(CDialogLayout& l, const char* diversityHint, int unitId, int unitWidth) {
  l.BeginForm(3);
  EditRow(l, "W/㎡", IDC_MACHINE_WATT, "");
  EditRow(l, "KW", IDC_MACHINE_KW, "");
  EditRow(l, "DF (%)", IDC_DIVERSITY, diversityHint);
  HeatRow(l, unitId, unitWidth, IDC_MACHINE_HEAT);
  l.End();
}

void CLoadInputDlg::EndFormWithButtons(CDialogLayout& l) {
  l.End();  // form
  l.End();  // group
  l.End();  // right column
  l.End();  // row of columns
  l.OkCancel();
  l.End();
}
