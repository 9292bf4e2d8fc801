#include "CLoadInputDlg.h"

#include <cstdio>
#include <cstdlib>

#include "CCheckData.h"
#include "DialogLayout.h"

namespace {

// The help pages of both dialogs state these; where a source gives none, what no room exceeds.
struct FieldRangeRow {
  int id;
  NumberRange range;
};
const FieldRangeRow kFieldRanges[] = {
    {CLoadInputDlg::IDC_LIGHT_WATT, {0, 10000}},     // W/m2
    {CLoadInputDlg::IDC_PERSONS, {0, 100000}},       // persons
    {CLoadInputDlg::IDC_PERSON_SENSIBLE, {0, 10000}}, // per person, in the unit shown
    {CLoadInputDlg::IDC_PERSON_LATENT, {0, 10000}},
    {CLoadInputDlg::IDC_MACHINE_WATT, {0, 10000}},   // W/m2
    {CLoadInputDlg::IDC_MACHINE_KW, {0, 100000}},    // kW
    {CLoadInputDlg::IDC_DIVERSITY, {0, 100}},        // %
    {CLoadInputDlg::IDC_INFILTRATION, {0, 1000000}}, // m3/h
    {CLoadInputDlg::IDC_EXHAUST, {0, 1000000}},
    {CLoadInputDlg::IDC_OA_TOTAL, {0, 1000000}},
    {1052, {0, 10000}},     // outdoor air per person (other loads) or per m2 (simple loads)
    {1017, {0, 10000}},     // skin load per m2 (simple loads), in the unit shown
};

}  // namespace

const NumberRange& CLoadInputDlg::FieldRange(int id) {
  for (const FieldRangeRow& row : kFieldRanges)
    if (row.id == id) return row.range;
  std::fprintf(stderr, "number box %d of a load dialog without a range\n", id);
  std::abort();
}

void CLoadInputDlg::InitControls() {
  m_bShowing = true;
  CDialog::OnInitDialog();
  m_bShowing = false;
}

void CLoadInputDlg::ShowTexts() {
  m_bShowing = true;
  UpdateData(FALSE);
  m_bShowing = false;
}

void CLoadInputDlg::ShowNumber(int id, const char* format, int digits, double value) {
  CString text;
  text.Format(format, CCheckData().nci(digits, value).GetString());
  SetDlgItemText(id, text);
}

void CLoadInputDlg::SetReadOnly(int id, BOOL readOnly) {
  static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(readOnly);
}

void CLoadInputDlg::TakeMachineTotal(double& wattPerArea, CString& wattText) {
  UpdateData(TRUE);
  wattPerArea = 0.0;
  wattText.Empty();
  ShowTexts();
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
  // A refused number keeps the dialog open, its box showing the value it had.
  if (!UpdateData(TRUE)) return;
  StoreData();
  CDialog::OnOK();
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
