#include "CInfiltDlg.h"

#include <cmath>
#include <cstdlib>

#include "CCheckData.h"
#include "CellRanges.h"
#include "CHyxmathFunction.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "UnitConversions.h"

namespace {

GridEditSettings OpeningGrid() {
  GridEditSettings s;
  s.gridId = CInfiltDlg::IDC_INFILT_GRID;
  s.editId = CInfiltDlg::IDC_INFILT_EDIT;
  s.minRows = 10;
  s.visibleRows = 8;
  s.cols = 7;
  s.fixedRows = 1;
  s.fixedCols = 1;
  s.firstEditCol = CInfiltDlg::kNameCol;
  s.lastEditCol = CInfiltDlg::kRhCol;
  s.upA = 3;
  s.downB = 3;
  s.keepTextOnReject = true;
  return s;
}

const char* const kHeaders[7] = {"", "開口", "W (m)", "H (m)", "時間(秒)", "DB (℃)", "RH (%)"};
const char* const kKinds[3] = {"一般", "玄関ロビーなど", "外壁に面した窓"};
// Air changes per hour of the kinds when heating.
const double kAirChanges[3] = {0.2, 1.0, 0.6};
constexpr double kPressure = units::kStandardPressure;  // hPa
constexpr double kGravity = 9.8;

}  // namespace

CInfiltDlg::CInfiltDlg(CWnd* parent) : CGridEditDlg(IDD, parent, OpeningGrid()) {
  SetHelpPath("Orvanet.chm::/infilt.htm");
  OnCommand(IDC_COOLING, BN_CLICKED, &CInfiltDlg::OnCooling);
  OnCommand(IDC_HEATING, BN_CLICKED, &CInfiltDlg::OnHeating);
  OnCommand(IDC_KIND, CBN_SELCHANGE, &CInfiltDlg::OnSelchangeKind);
  OnCommand(IDC_OPENING_CALC, BN_CLICKED, &CInfiltDlg::OnOpeningCalc);
}

void CInfiltDlg::BuildControls(CDialogLayout& l) {
  l.Caption("隙間風計算");
  l.BeginColumn();
  l.BeginRow();
  l.Text(IDC_FLOOR, "", 6);
  l.Text(IDC_ROOM, "", 20);
  l.Label("室容積 (m3)");
  l.Text(IDC_VOLUME, "", 10);
  l.Label("室温 (℃)");
  l.Text(IDC_ROOM_TEMP, "", 6);
  l.End();
  l.BeginRow();
  l.Radio(IDC_COOLING, "冷房の場合", true);
  l.Radio(IDC_HEATING, "暖房の場合");
  l.Combo(IDC_KIND, 16);
  l.Label("一般隙間風 (CMH)");
  l.Text(IDC_GENERAL_FLOW, "", 10);
  l.End();
  long width = 400 + 2000 + 5 * 1000;
  AddGridAndEdit(l, width);
  l.BeginRow();
  l.Button(IDC_OPENING_CALC, "開口計算");
  l.Label("開口よりの隙間風 (CMH)");
  l.Text(IDC_OPENING_FLOW, "", 10);
  l.Stretch();
  l.Button(IDOK, "OK");
  l.Button(IDCANCEL, "キャンセル");
  l.End();
  l.End();
}

void CInfiltDlg::DoDataExchange(CDataExchange* pDX) {
  CGridEditDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_KIND, m_KindCombo);
  DDX_Text(pDX, IDC_ROOM, m_strRoom);
  DDX_Text(pDX, IDC_FLOOR, m_strFloor);
  DDX_Text(pDX, IDC_GENERAL_FLOW, m_strGeneralFlow);
  DDX_Text(pDX, IDC_OPENING_FLOW, m_strOpeningFlow);
  DDX_Text(pDX, IDC_VOLUME, m_strVolume);
}

BOOL CInfiltDlg::OnInitDialog() {
  m_strVolume = CCheckData().nci(1, m_dArea * m_dHeight);
  CGridEditDlg::OnInitDialog();
  CString temp;
  temp.Format("%04.1f", m_dRoomTemp);
  SetDlgItemText(IDC_ROOM_TEMP, temp);
  m_KindCombo.ResetContent();
  for (const char* kind : kKinds) m_KindCombo.AddString(kind);
  // A radio group always shows one of its buttons chosen: the controls follow the one shown.
  CheckRadioButton(IDC_COOLING, IDC_HEATING, m_nHeating ? IDC_HEATING : IDC_COOLING);
  EnableMode(m_nHeating != 0);
  m_toolTip.Create(this);
  m_toolTip.AddTool(GetDlgItem(IDC_COOLING), "冷房のときの隙間風計算");
  m_toolTip.AddTool(GetDlgItem(IDC_HEATING), "暖房のときの隙間風計算");
  m_toolTip.AddTool(&m_KindCombo, "隙間風の部位設定");
  m_toolTip.AddTool(GetDlgItem(IDC_OPENING_CALC), "開口よりの隙間風計算を実行");
  return FALSE;
}

void CInfiltDlg::SetGridHeader() {
  for (int c = 1; c < 7; ++c) {
    m_grid.SetColWidth(c, c == kNameCol ? 2000 : 1000);
    m_gc.SetTextCenter(m_grid, 0, c, kHeaders[c]);
  }
}

void CInfiltDlg::EnableMode(bool heating) {
  m_KindCombo.EnableWindow(heating);
  GetDlgItem(IDC_GENERAL_FLOW)->EnableWindow(heating);
  GetDlgItem(IDC_OPENING_CALC)->EnableWindow(!heating);
  GetDlgItem(IDC_OPENING_FLOW)->EnableWindow(!heating);
  GetDlgItem(IDC_ROOM_TEMP)->EnableWindow(!heating);
  m_nHeating = heating ? 1 : 0;
}

void CInfiltDlg::OnCooling() { EnableMode(false); }
void CInfiltDlg::OnHeating() { EnableMode(true); }

// The air changes chosen stay in the result whatever the mode is afterwards.
void CInfiltDlg::OnSelchangeKind() {
  const int sel = m_KindCombo.GetCurSel();
  if (sel < 0 || sel >= 3) return;
  m_dAirChange = kAirChanges[sel];
  m_strGeneralFlow = CCheckData().nci(0, m_dArea * m_dAirChange * m_dHeight);
  SetDlgItemText(IDC_GENERAL_FLOW, m_strGeneralFlow);
}

bool CInfiltDlg::CheckCellText(int col, const CString& text, CString& shown) {
  shown = text;
  if (col == kSecondsCol) return CCheckData().Inspect_nData(text) == 1 && cellrange::Holds(cellrange::kOpenSeconds, text);
  if (col != kNameCol) return CCheckData().Inspect_nData(text) == 1;
  CString db, rh;
  db.Format("%2.1f", m_Location.GetOaDb());
  rh.Format("%2.1f", m_Location.GetOaRh());
  m_gc.SetTextCenter(m_grid, m_nCurRow, kDbCol, db);
  m_gc.SetTextCenter(m_grid, m_nCurRow, kRhCol, rh);
  return true;
}

CString CInfiltDlg::RejectionMessage(int col, const CString& text) const {
  if (col == kSecondsCol) return cellrange::Message(cellrange::kOpenSeconds);
  return CGridEditDlg::RejectionMessage(col, text);
}

void CInfiltDlg::StoreGridRow(int row) {
  const int index = row - m_nFixedRows;
  CString t[7];
  for (int c = kNameCol; c <= kRhCol; ++c) {
    t[c] = m_grid.GetTextMatrix(row, c);
    if (!t[c].IsEmpty()) continue;
    // A refused entry emptied the cell whose first keys had completed the row: the row stored
    // on the way is no opening the user entered.
    if (index >= 0 && index == m_arrInfiltData.GetSize() - 1) m_arrInfiltData.RemoveAt(index);
    return;
  }
  if (index > m_arrInfiltData.GetSize()) return;
  CInfiltData d;
  d.m_strName = t[kNameCol];
  d.m_strWidth = t[kWidthCol];
  d.m_strHeight = t[kHeightCol];
  d.m_strDb = t[kDbCol];
  d.m_strRh = t[kRhCol];
  d.m_strSeconds = t[kSecondsCol];
  if (index == m_arrInfiltData.GetSize()) m_arrInfiltData.Add(d);
  else m_arrInfiltData[index] = d;
}

// The flow of an opening standing open all the time (m³/s) times the seconds it is open in an
// hour gives the air of that hour.
double CInfiltDlg::OpeningFlow(double roomTemp, double roomRh, const CInfiltData& opening) {
  const CCheckData cd;
  const CHyxmathFunction f;
  const double xRoom = f.Abs_p(f.Vp_dbrh(roomTemp, roomRh), kPressure);
  const double rhoRoom = f.Spedn(roomTemp, xRoom, kPressure);
  const double db = cd.atof_e(opening.m_strDb), rh = cd.atof_e(opening.m_strRh);
  const double rhoOut = f.Spedn(db, f.Abs_p(f.Vp_dbrh(db, rh), kPressure), kPressure);
  const double width = cd.atof_e(opening.m_strWidth), height = cd.atof_e(opening.m_strHeight);
  const double seconds = cd.atof_e(opening.m_strSeconds);
  // A negative height has no flow (and no real power 1.5).
  if (height <= 0) return 0.0;
  const double meanRho = (rhoRoom + rhoOut) * 0.5;
  if (meanRho <= 0) return 0.0;
  const double perSecond = std::sqrt(kGravity * std::fabs(rhoRoom - rhoOut) / meanRho) * (width * 0.8 / 3.0) *
                           std::pow(height, 1.5);
  return perSecond * seconds;
}

void CInfiltDlg::OnOpeningCalc() {
  m_dOpeningFlow = 0.0;
  for (int i = 0; i < m_arrInfiltData.GetSize(); ++i)
    m_dOpeningFlow += OpeningFlow(m_dRoomTemp, m_dRoomRh, m_arrInfiltData[i]);
  m_strOpeningFlow = CCheckData().nci(0, m_dOpeningFlow);
  SetDlgItemText(IDC_OPENING_FLOW, m_strOpeningFlow);
}

void CInfiltDlg::OnOK() {
  if (!LeaveEntry()) return;
  m_dInfiltration = m_dAirChange * m_dArea * m_dHeight + m_dOpeningFlow;
  EndDialog(IDOK);
}

const cellrange::Range* CInfiltDlg::ColumnRange(int col) const {
  switch (col) {
    case kWidthCol:
    case kHeightCol: return &cellrange::kOpeningSize;
    case kSecondsCol: return &cellrange::kOpenSeconds;
    case kDbCol: return &cellrange::kOpeningDb;
    case kRhCol: return &cellrange::kOpeningRh;
    default: return nullptr;
  }
}
