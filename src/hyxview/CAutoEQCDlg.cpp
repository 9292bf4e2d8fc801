#include "CAutoEQCDlg.h"

#include <cstdlib>

#include "CCheckData.h"
#include "CHyxmathApp.h"
#include "ChartDlgTexts.h"
#include "ChartHelp.h"
#include "ChartRanges.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

namespace {

double Round3(double v) {
  CString t;
  t.Format("%.3f", v);
  return platform::LeadingDecimal(t);
}

CString Text2(double v) {
  CString t;
  t.Format("%.2f", v);
  return t;
}

double OrDefault(double v, double fallback) { return v != 0 ? v : fallback; }

void Warn(const char* text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }

// One load line of four columns: heading, total, sensible and their ratio, with the unit texts.
void AddLoadRows(CDialogLayout& layout, const char* heading, int totalId, int totalUnitId,
                 int sensibleId, int sensibleUnitId, int shfId) {
  layout.Label(heading);
  layout.Label("全熱");
  layout.Edit(totalId, 10);
  layout.Text(totalUnitId, "(kcal/h)", 8);
  layout.Label("");
  layout.Label("顕熱");
  layout.Edit(sensibleId, 10);
  layout.Text(sensibleUnitId, "(kcal/h)", 8);
  layout.Label("");
  layout.Label("SHF");
  layout.Edit(shfId, 10).SetReadOnly(TRUE);
  layout.Label("");
}

}  // namespace

CAutoEQCDlg::CAutoEQCDlg(CHyxChart* chart) : CDialog(IDD, ChartWindowOf(chart)), m_pChart(chart) {
  OnCommand(IDC_OA_WB_RADIO, BN_CLICKED, &CAutoEQCDlg::OnOaWb);
  OnCommand(IDC_OA_RH_RADIO, BN_CLICKED, &CAutoEQCDlg::OnOaRh);
  OnCommand(IDC_ROOM_WB_RADIO, BN_CLICKED, &CAutoEQCDlg::OnRoomWb);
  OnCommand(IDC_ROOM_RH_RADIO, BN_CLICKED, &CAutoEQCDlg::OnRoomRh);
  OnCommand(IDC_OA_DB, EN_CHANGE, &CAutoEQCDlg::OnChangeOaDb);
  OnCommand(IDC_OA_RH, EN_CHANGE, &CAutoEQCDlg::OnChangeOaRh);
  OnCommand(IDC_OA_WB, EN_CHANGE, &CAutoEQCDlg::OnChangeOaWb);
  OnCommand(IDC_ROOM_DB, EN_CHANGE, &CAutoEQCDlg::OnChangeRoomDb);
  OnCommand(IDC_ROOM_RH, EN_CHANGE, &CAutoEQCDlg::OnChangeRoomRh);
  OnCommand(IDC_ROOM_WB, EN_CHANGE, &CAutoEQCDlg::OnChangeRoomWb);
  OnCommand(IDC_MAX_TOTAL, EN_KILLFOCUS, &CAutoEQCDlg::OnKillfocusMaxTotal);
  OnCommand(IDC_MAX_SENSIBLE, EN_CHANGE, &CAutoEQCDlg::OnChangeMaxSensible);
  OnCommand(IDC_MIN_TOTAL, EN_CHANGE, &CAutoEQCDlg::OnChangeMinTotal);
  OnCommand(IDC_MIN_SENSIBLE, EN_CHANGE, &CAutoEQCDlg::OnChangeMinSensible);
  OnCommand(IDC_TYPE, CBN_SELCHANGE, &CAutoEQCDlg::OnSelchangeType);
}

void CAutoEQCDlg::BuildRoomPart(CDialogLayout& layout) {
  layout.BeginForm(3);
  layout.Label("部屋名など");
  layout.Edit(IDC_NAME, 16);
  layout.Label("");
  layout.Label("床面積");
  layout.Edit(IDC_FLOOR_AREA, 10);
  layout.Label("(m2)");
  layout.Label("天井高");
  layout.Edit(IDC_CEILING_HEIGHT, 10);
  layout.Label("(m)");
  layout.End();
  layout.BeginGroup("設計条件");
  layout.BeginForm(3);
  layout.Label("外気量");
  layout.Edit(IDC_OA_QTY, 10);
  layout.Label("(m3/h)");
  layout.Label("外気" "（ＤＢ）");
  layout.Edit(IDC_OA_DB, 10);
  layout.Label("（℃）");
  layout.Radio(IDC_OA_WB_RADIO, "（ＷＢ）", true);
  layout.Edit(IDC_OA_WB, 10);
  layout.Label("（℃）");
  layout.Radio(IDC_OA_RH_RADIO, "（ＲＨ）");
  layout.Edit(IDC_OA_RH, 10);
  layout.Label("（％）");
  layout.Label("室内" "（ＤＢ）");
  layout.Edit(IDC_ROOM_DB, 10);
  layout.Label("（℃）");
  layout.Radio(IDC_ROOM_WB_RADIO, "（ＷＢ）", true);
  layout.Edit(IDC_ROOM_WB, 10);
  layout.Label("（℃）");
  layout.Radio(IDC_ROOM_RH_RADIO, "（ＲＨ）");
  layout.Edit(IDC_ROOM_RH, 10);
  layout.Label("（％）");
  layout.End();
  layout.End();
}

void CAutoEQCDlg::BuildLoadPart(CDialogLayout& layout) {
  layout.BeginGroup("空調負荷");
  layout.BeginForm(4);
  AddLoadRows(layout, "最大", IDC_MAX_TOTAL, IDC_MAX_TOTAL_UNIT, IDC_MAX_SENSIBLE,
              IDC_MAX_SENSIBLE_UNIT, IDC_MAX_SHF);
  AddLoadRows(layout, "最小", IDC_MIN_TOTAL, IDC_MIN_TOTAL_UNIT, IDC_MIN_SENSIBLE,
              IDC_MIN_SENSIBLE_UNIT, IDC_MIN_SHF);
  layout.End();
  layout.End();
  layout.BeginForm(3);
  layout.Label("大気圧");
  layout.Edit(IDC_PRESSURE, 10);
  layout.Label("(mb)");
  layout.Label("Ｃ．Ｆ");
  layout.Edit(IDC_CONTACT_FACTOR, 10);
  layout.Label("");
  layout.Label("換気回数");
  layout.Edit(IDC_AIR_CHANGE, 10);
  layout.Label("(N/H)");
  layout.Label("吹出温度");
  layout.Edit(IDC_MIN_SA_TEMP, 10);
  layout.Label("(℃)");
  layout.Label("システム");
  CComboBox& type = layout.Combo(IDC_TYPE, 20);
  for (const char* t : {"単純冷却サイクル", "バイパス制御", "2次サイクル"}) type.AddString(t);
  layout.Label("");
  layout.End();
}

void CAutoEQCDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("EQC ダイアログ");
  layout.BeginColumn();
  layout.BeginRow();
  layout.BeginColumn();
  BuildRoomPart(layout);
  layout.End();
  layout.BeginColumn();
  BuildLoadPart(layout);
  layout.End();
  layout.End();
  layout.OkCancel("OK", "キャンセル");
  layout.End();
}

void CAutoEQCDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TYPE, m_comboType);
  using namespace chartrange;
  DDX_Number(pDX, IDC_OA_DB, m_strOaDb, kAirTemp);
  DDX_Number(pDX, IDC_OA_WB, m_strOaWb, kAirTemp);
  DDX_Number(pDX, IDC_OA_RH, m_strOaRh, kAirHumidity);
  DDX_Number(pDX, IDC_ROOM_DB, m_strRoomDb, kAirTemp);
  DDX_Number(pDX, IDC_ROOM_WB, m_strRoomWb, kAirTemp);
  DDX_Number(pDX, IDC_ROOM_RH, m_strRoomRh, kAirHumidity);
  DDX_Text(pDX, IDC_NAME, m_strName);
  DDX_Number(pDX, IDC_FLOOR_AREA, m_dFloorArea, Of(quantity::kFloorArea));
  DDX_Number(pDX, IDC_CEILING_HEIGHT, m_dCeilingHeight, Of(quantity::kCeilingHeight));
  DDX_Number(pDX, IDC_PRESSURE, m_dPressure, Of(quantity::kPressure));
  DDX_Number(pDX, IDC_CONTACT_FACTOR, m_dContactFactor, Of(quantity::kContactFactor));
  DDX_Number(pDX, IDC_OA_QTY, m_dOaQty, NumberRange{0, 1000000});
  DDX_Number(pDX, IDC_AIR_CHANGE, m_dAirChange, Of(quantity::kAirChanges));
  DDX_Number(pDX, IDC_MIN_SA_TEMP, m_dMinSaTemp, Of(quantity::kMinSupplyTemp));
  DDX_Number(pDX, IDC_MAX_TOTAL, m_dMaxTotal, NumberRange{0, 1000000});
  DDX_Number(pDX, IDC_MAX_SENSIBLE, m_dMaxSensible, NumberRange{0, 1000000});
  DDX_Text(pDX, IDC_MAX_SHF, m_dMaxShf);
  DDX_Number(pDX, IDC_MIN_TOTAL, m_dMinTotal, NumberRange{0, 1000000});
  DDX_Number(pDX, IDC_MIN_SENSIBLE, m_dMinSensible, NumberRange{0, 1000000});
  DDX_Text(pDX, IDC_MIN_SHF, m_dMinShf);
}

BOOL CAutoEQCDlg::OnInitDialog() {
  m_bShowing = true;
  CDialog::OnInitDialog();
  m_bShowing = false;
  m_nUnit = m_pChart->m_nUnit;
  const char* unit = m_nUnit == 0 ? hyxdlgtext::kHeatUnitKcal : hyxdlgtext::kHeatUnitW;
  for (int id : {IDC_MAX_TOTAL_UNIT, IDC_MIN_TOTAL_UNIT, IDC_MAX_SENSIBLE_UNIT, IDC_MIN_SENSIBLE_UNIT})
    GetDlgItem(id)->SetWindowText(unit);
  m_comboType.SetCurSel(0);
  m_nType = 0;
  ShowTypeLoads();
  CheckRadioButton(IDC_OA_WB_RADIO, IDC_OA_RH_RADIO, IDC_OA_WB_RADIO);
  CheckRadioButton(IDC_ROOM_WB_RADIO, IDC_ROOM_RH_RADIO, IDC_ROOM_WB_RADIO);
  SetWbTyped(IDC_OA_WB, IDC_OA_RH, true);
  SetWbTyped(IDC_ROOM_WB, IDC_ROOM_RH, true);
  TakeRecord();
  ShowFields();
  return TRUE;
}

void CAutoEQCDlg::TakeRecord() {
  const CAutoCal& a = m_pChart->m_AutoCal;
  if (a.m_dFloorArea != 0) m_dFloorArea = a.m_dFloorArea;
  if (a.m_dCeilingHeight != 0) m_dCeilingHeight = a.m_dCeilingHeight;
  m_dContactFactor = OrDefault(a.m_dContactFactor, 0.95);
  m_dPressure = OrDefault(a.m_dPressure, units::kStandardPressure);
  m_dAirChange = OrDefault(a.m_dAirChange, 6.0);
  m_dMinSaTemp = OrDefault(a.m_dMinSaTemp, 10.0);
  // A type the list does not hold is shown, and kept, as the first one.
  if (a.m_nType >= 0 && a.m_nType < m_comboType.GetCount()) {
    m_nType = a.m_nType;
    m_comboType.SetCurSel(m_nType);
    ShowTypeLoads();
  }
  m_dOaDb = OrDefault(a.m_dOaDb, 31.7);
  m_dOaWb = OrDefault(a.m_dOaWb, 26.7);
  m_strOaDb = Text2(m_dOaDb);
  m_strOaWb = Text2(m_dOaWb);
  DeriveRh(m_dOaDb, m_dOaWb, m_dOaRh, m_strOaRh);
  m_dRoomDb = OrDefault(a.m_dRoomDb, 25.0);
  m_dRoomRh = OrDefault(a.m_dRoomRh, 50.0);
  m_strRoomDb = Text2(m_dRoomDb);
  m_strRoomRh = Text2(m_dRoomRh);
  DeriveWb(m_dRoomDb, m_dRoomRh, m_dRoomWb, m_strRoomWb);
  m_dOaQty = a.m_dOaQty;
  const double u = HeatUnitFactor(*m_pChart);
  m_dMaxTotal = (a.m_dMaxLatent + a.m_dMaxSensible) * u;
  m_dMaxSensible = a.m_dMaxSensible * u;
  if (m_dMaxTotal > 0) m_dMaxShf = Round3(m_dMaxSensible / m_dMaxTotal);
  m_dMinTotal = (a.m_dMinLatent + a.m_dMinSensible) * u;
  m_dMinSensible = a.m_dMinSensible * u;
  if (m_dMinTotal > 0) m_dMinShf = Round3(m_dMinSensible / m_dMinTotal);
}

void CAutoEQCDlg::ShowFields() {
  m_bShowing = true;
  UpdateData(FALSE);
  m_bShowing = false;
}

void CAutoEQCDlg::SetEditReadOnly(int id, bool readOnly) {
  if (auto* e = dynamic_cast<CEdit*>(GetDlgItem(id))) e->SetReadOnly(readOnly);
}

void CAutoEQCDlg::ShowTypeLoads() {
  // The simple cycle has no minimum loads.
  SetEditReadOnly(IDC_MIN_TOTAL, m_nType == 0);
  SetEditReadOnly(IDC_MIN_SENSIBLE, m_nType == 0);
}

void CAutoEQCDlg::SetWbTyped(int wbId, int rhId, bool wb) {
  SetEditReadOnly(wbId, !wb);
  SetEditReadOnly(rhId, wb);
}

bool CAutoEQCDlg::TakeFields() {
  if (m_bShowing) return false;
  // While typing, a text not yet in its range leaves its value as it was; OK names the range.
  SetTyping(true);
  UpdateData(TRUE);
  SetTyping(false);
  return true;
}

bool CAutoEQCDlg::TakeTypedNumber(int id, const CString& text, double& value) {
  if (!TakeFields()) return false;
  const CString typed = GetDlgItemText(id);
  if (IsNumberStart(typed)) return false;
  std::string plain;
  double typedValue = 0;
  if (!platform::ReadTypedNumber(std::string_view(typed.GetString()), typedValue, &plain)) {
    // A text that is no number goes back to the value the box had before the typing began (the
    // exchange put it back into text), and what is computed from it follows; an emptied box stays
    // empty.
    if (!typed.IsEmpty()) {
      m_bShowing = text.IsEmpty();
      SetDlgItemText(id, text);
      m_bShowing = false;
    }
    SelectAndWarn(id, hyxdlgtext::kPositiveNumber);
    return false;
  }
  // A number outside its range computes nothing; OK names the range. The exchange took the box
  // as its plain text.
  if (text != plain.c_str()) return false;
  value = typedValue;
  return true;
}

// A sign or a point alone: a number being typed key by key, not yet one.
bool CAutoEQCDlg::IsNumberStart(const CString& typed) {
  CString t = typed;
  t.Trim();
  return t == "-" || t == "+" || t == "." || t == "-." || t == "+.";
}

void CAutoEQCDlg::SelectAndWarn(int id, const char* text) {
  if (auto* e = dynamic_cast<CEdit*>(GetDlgItem(id))) e->SetSel(0, -1);
  Warn(text);
}

void CAutoEQCDlg::DeriveWb(double db, double rh, double& wb, CString& wbText) const {
  // A pair outside the formulas' domain (the failure's 999) leaves the other value as it was.
  const double derived = CHyxmathApp().cal_DBRH(db, rh, m_dPressure).Wb;
  if (derived == 999) return;
  wb = derived;
  wbText = Text2(wb);
}

void CAutoEQCDlg::DeriveRh(double db, double wb, double& rh, CString& rhText) const {
  const double derived = CHyxmathApp().cal_DBWB(db, wb, m_dPressure).Rh;
  if (derived == 999) return;
  rh = derived;
  rhText = Text2(rh);
}

void CAutoEQCDlg::OnChangeOaDb() {
  if (!TakeTypedNumber(IDC_OA_DB, m_strOaDb, m_dOaDb) || m_dOaRh < 10.0) return;
  DeriveWb(m_dOaDb, m_dOaRh, m_dOaWb, m_strOaWb);
  ShowFields();
}

void CAutoEQCDlg::OnChangeOaRh() {
  if (!TakeTypedNumber(IDC_OA_RH, m_strOaRh, m_dOaRh)) return;
  DeriveWb(m_dOaDb, m_dOaRh, m_dOaWb, m_strOaWb);
  ShowFields();
}

void CAutoEQCDlg::OnChangeOaWb() {
  // A wet bulb above the dry bulb is no state: nothing is computed from it.
  if (!TakeTypedNumber(IDC_OA_WB, m_strOaWb, m_dOaWb) || m_dOaWb <= 2.0 || m_dOaWb > m_dOaDb) return;
  DeriveRh(m_dOaDb, m_dOaWb, m_dOaRh, m_strOaRh);
  ShowFields();
}

void CAutoEQCDlg::OnChangeRoomDb() {
  if (!TakeTypedNumber(IDC_ROOM_DB, m_strRoomDb, m_dRoomDb) || m_dRoomRh < 10.0) return;
  DeriveWb(m_dRoomDb, m_dRoomRh, m_dRoomWb, m_strRoomWb);
  ShowFields();
}

void CAutoEQCDlg::OnChangeRoomRh() {
  if (!TakeTypedNumber(IDC_ROOM_RH, m_strRoomRh, m_dRoomRh)) return;
  if (m_dRoomRh < 5.0 || m_dRoomRh > 100.0) return;
  DeriveWb(m_dRoomDb, m_dRoomRh, m_dRoomWb, m_strRoomWb);
  ShowFields();
}

void CAutoEQCDlg::OnChangeRoomWb() {
  if (!TakeTypedNumber(IDC_ROOM_WB, m_strRoomWb, m_dRoomWb)) return;
  if (m_dRoomWb < 12.0 || m_dRoomWb > m_dRoomDb) return;
  DeriveRh(m_dRoomDb, m_dRoomWb, m_dRoomRh, m_strRoomRh);
  ShowFields();
}

void CAutoEQCDlg::TotalChanged(double total, double& sensible, double shf, int sensibleId) {
  if (sensible > total) {
    SelectAndWarn(sensibleId, hyxdlgtext::kTooSmall);
    return;
  }
  sensible = shf * total;
  ShowFields();
}

void CAutoEQCDlg::SensibleChanged(double total, double sensible, double& shf, int sensibleId) {
  if (sensible > total) {
    SelectAndWarn(sensibleId, hyxdlgtext::kTooLarge);
    return;
  }
  // Without a total there is no ratio to show.
  shf = total > 0 ? Round3(sensible / total) : 0.0;
  ShowFields();
}

void CAutoEQCDlg::OnKillfocusMaxTotal() {
  if (TakeFields()) TotalChanged(m_dMaxTotal, m_dMaxSensible, m_dMaxShf, IDC_MAX_SENSIBLE);
}

void CAutoEQCDlg::OnChangeMaxSensible() {
  if (TakeFields()) SensibleChanged(m_dMaxTotal, m_dMaxSensible, m_dMaxShf, IDC_MAX_SENSIBLE);
}

void CAutoEQCDlg::OnChangeMinTotal() {
  if (TakeFields()) TotalChanged(m_dMinTotal, m_dMinSensible, m_dMinShf, IDC_MIN_SENSIBLE);
}

void CAutoEQCDlg::OnChangeMinSensible() {
  if (TakeFields()) SensibleChanged(m_dMinTotal, m_dMinSensible, m_dMinShf, IDC_MIN_SENSIBLE);
}

void CAutoEQCDlg::OnSelchangeType() {
  m_nType = m_comboType.GetCurSel();
  ShowTypeLoads();
  SetEditReadOnly(IDC_OA_QTY, false);
  // Each text set here runs its recalculation, as typing it would.
  SetDlgItemText(IDC_OA_DB, Text2(31.7));
  SetDlgItemText(IDC_OA_WB, Text2(26.7));
  m_dOaDb = 31.7;
  m_dOaWb = 26.7;
  m_strOaDb = Text2(m_dOaDb);
  m_strOaWb = Text2(m_dOaWb);
  DeriveRh(m_dOaDb, m_dOaWb, m_dOaRh, m_strOaRh);
  ShowFields();
}

bool CAutoEQCDlg::CheckLoads() {
  const char* missing = nullptr;
  if (m_dFloorArea <= 0) missing = hyxdlgtext::kNoFloorArea;
  else if (m_dCeilingHeight <= 0) missing = hyxdlgtext::kNoCeilingHeight;
  else if (m_dMaxTotal <= 0) missing = hyxdlgtext::kNoMaxTotal;
  else if (m_dMaxSensible <= 0) missing = hyxdlgtext::kNoMaxSensible;
  else if (m_dMaxSensible / m_dMaxTotal <= 0.6) missing = hyxdlgtext::kLowMaxShf;
  if (!missing) return true;
  Warn(missing);
  return false;
}

void CAutoEQCDlg::WriteRecord() {
  CAutoCal& a = m_pChart->m_AutoCal;
  const double u = HeatUnitFactor(*m_pChart);
  a.m_nType = m_nType;
  a.m_dPressure = m_dPressure;
  a.m_dAirChange = m_dAirChange;
  a.m_dContactFactor = m_dContactFactor;
  a.m_dMinSaTemp = m_dMinSaTemp;
  a.m_dOaDb = m_dOaDb;
  a.m_dOaWb = m_dOaWb;
  a.m_strName = m_strName;
  a.m_dOaQty = m_dOaQty;
  a.m_dRoomDb = m_dRoomDb;
  a.m_dRoomRh = m_dRoomRh;
  a.m_dFloorArea = m_dFloorArea;
  a.m_dCeilingHeight = m_dCeilingHeight;
  const double maxSensible = m_dMaxSensible / u, minSensible = m_dMinSensible / u;
  a.m_dMaxSensible = maxSensible;
  a.m_dMaxLatent = m_dMaxTotal / u - maxSensible;
  a.m_dMinSensible = minSensible;
  a.m_dMinLatent = m_dMinTotal / u - minSensible;
  a.m_bInput = 1;
}

void CAutoEQCDlg::OnOK() {
  // Nothing reaches the chart while a field is refused.
  if (!UpdateData(TRUE) || !CheckLoads()) return;
  WriteRecord();
  m_pChart->m_bAutoMode = 1;
  m_pChart->EnableAutoButton();
  CDialog::OnOK();
}

BOOL CAutoEQCDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

BOOL CAutoEQCDlg::OnHelpInfo(HELPINFO* info) { return ShowChartHelp(info, kHelpPage); }
