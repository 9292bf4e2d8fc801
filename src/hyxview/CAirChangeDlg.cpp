#include "CAirChangeDlg.h"

#include <cstdlib>

#include "CCheckData.h"
#include "CGridControl.h"
#include "CHyxmathApp.h"
#include "ChartDlgTexts.h"
#include "ChartPictures.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "Exceptions.h"

namespace {
constexpr int kRows = 11;
constexpr double kMaxHeatPerVolume = 150.0;  // kcal/h per m3
CGridControl g_gridControl;  // keeps nothing between calls
}  // namespace

CAirChangeDlg::CAirChangeDlg(CHyxChart* chart) : CChartToolDlg(IDD, chart, "換気回数.htm"), m_strAirChange("10") {
  RegisterChartPictures();
  if (!m_btnTrial.LoadBitmaps(IDB_TRIAL_UP, IDB_TRIAL_DOWN, IDB_TRIAL_FOCUS)) AfxThrowResourceException();
  OnCommand(IDC_TRIAL, BN_CLICKED, &CAirChangeDlg::OnTrial);
  OnCommand(IDC_VOLUME, EN_SETFOCUS, [this] { OnSetfocusEdit(0); });
  OnCommand(IDC_HEAT, EN_SETFOCUS, [this] { OnSetfocusEdit(1); });
  OnCommand(IDC_AIR_CHANGE, EN_SETFOCUS, [this] { OnSetfocusEdit(2); });
  m_grid.OnClick = [this] { OnClickGrid(); };
}

void CAirChangeDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("");
  layout.BeginColumn();
  layout.BeginRow();
  layout.Label("コイル出口最低温度");
  layout.Text(IDC_COIL_OUT_MIN, "", 8);
  layout.Label("℃");
  layout.End();
  layout.Grid(IDC_GRID, 160, 260);
  layout.BeginForm(2);
  layout.Label("部屋容積 (m3)");
  layout.Edit(IDC_VOLUME, 10);
  layout.Text(IDC_HEAT_LABEL, "全熱量 (Kcal/h)");
  layout.Edit(IDC_HEAT, 10);
  layout.Label("換気回数 (N/H)");
  layout.Edit(IDC_AIR_CHANGE, 10);
  layout.End();
  layout.BeginRow();
  layout.BitmapButton(IDC_TRIAL, m_btnTrial, "試算");
  layout.Stretch();
  layout.Button(IDOK, "OK");
  layout.End();
  layout.End();
}

void CAirChangeDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_TRIAL, m_btnTrial);
  // In the order of the checks: heat, volume, air changes.
  DDX_ChartNumber(pDX, IDC_HEAT, m_strHeat, chartrange::kHeat);
  DDX_ChartNumber(pDX, IDC_VOLUME, m_strVolume, chartrange::kRoomVolume);
  DDX_ChartNumber(pDX, IDC_AIR_CHANGE, m_strAirChange, chartrange::kAirChanges);
}

double CAirChangeDlg::DisplayFactor() const { return HeatUnitFactor(*m_pChart); }

void CAirChangeDlg::InitTable() {
  g_gridControl.SetRowsCols(m_grid, kRows, 2);
  g_gridControl.InitGrid(m_grid, 1, 0, RGB(0xE6, 0xE6, 0xE6));
  m_grid.SetColWidth(0, 1050);
  m_grid.SetColWidth(1, 1050);
  g_gridControl.SetTextCenter(m_grid, 0, 0, hyxdlgtext::kAirChangeHead);
  g_gridControl.SetTextCenter(m_grid, 0, 1, hyxdlgtext::kSupplyTempHead);
}

BOOL CAirChangeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  InitTable();
  PlaceOnChart(*this, m_pChart);
  CString limit;
  limit.Format("%6.2f", m_dCoilOutMin);
  SetDlgItemText(IDC_COIL_OUT_MIN, limit);
  const CCheckData check;
  // Nothing preset shows nothing: a 0 would be a value the box's own range refuses.
  if (!m_strHeat.IsEmpty()) SetDlgItemText(IDC_HEAT, check.nci(0, check.atof_e(m_strHeat) * DisplayFactor()));
  if (!m_strVolume.IsEmpty()) SetDlgItemText(IDC_VOLUME, GroupedText(check.atof_e(m_strVolume)));
  m_dVolume = check.atof_e(m_strVolume);
  m_dHeat = check.atof_e(m_strHeat);
  m_dAirChange = check.atof_e(m_strAirChange);
  GotoDlgCtrl(GetDlgItem(IDC_VOLUME));
  ShowUnitText(IDC_HEAT_LABEL, hyxdlgtext::kTotalKcal, hyxdlgtext::kTotalW);
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  m_toolTip.Create(this);
  m_toolTip.AddTool(GetDlgItem(IDC_TRIAL), hyxdlgtext::kTipTrial);
  m_toolTip.AddTool(&m_grid, hyxdlgtext::kTipGrid);
  m_toolTip.Activate(TRUE);
  return FALSE;
}

bool CAirChangeDlg::ReadFields() {
  if (!UpdateData(TRUE)) return false;
  const CCheckData check;
  // Each box is written back as the value taken, so reading it again never drifts.
  const double typedHeat = check.atof_e(m_strHeat);
  m_dHeat = typedHeat / DisplayFactor();
  m_dVolume = check.atof_e(m_strVolume);
  m_dAirChange = check.atof_e(m_strAirChange);
  m_strHeat = GroupedText(typedHeat);
  m_strVolume = GroupedText(m_dVolume);
  m_strAirChange = GroupedText(m_dAirChange);
  SetDlgItemText(IDC_HEAT, m_strHeat);
  SetDlgItemText(IDC_VOLUME, m_strVolume);
  SetDlgItemText(IDC_AIR_CHANGE, m_strAirChange);
  return true;
}

bool CAirChangeDlg::CheckFields() {
  // The exchange took each given text within its range; what is left is whether it was given.
  if (!UpdateData(TRUE)) return false;
  if (!Given(m_strHeat, 8, IDC_HEAT) || !Given(m_strVolume, 11, IDC_VOLUME) ||
      !Given(m_strAirChange, 12, IDC_AIR_CHANGE))
    return false;
  return ReadFields();
}

void CAirChangeDlg::ClearTable() {
  for (int row = 1; row < kRows; ++row) {
    m_grid.SetTextMatrix(row, 0, "");
    m_grid.SetTextMatrix(row, 1, "");
  }
}

void CAirChangeDlg::OnTrial() {
  m_dMinAirChange = 0;
  if (!CheckFields()) return;
  ReadFields();
  ClearTable();
  const CHyxmathApp app;
  int row = 1;
  for (int n = static_cast<int>(m_dAirChange); n > m_dAirChange - 10 && n >= 1; --n, ++row) {
    if (m_dHeat / m_dVolume >= kMaxHeatPerVolume) {
      AfxMessageBox(hyxdlgtext::kBadHeat, MB_OK | MB_ICONQUESTION);
      return;
    }
    const _HYXMATH s = app.cal_SHF_AirQtyTh(m_RoomState, m_dShf, m_dCf, m_dHeat, m_dVolume * n,
                                            m_dPressure);
    CString text;
    text.Format("%02d", n);
    g_gridControl.SetTextCenter(m_grid, row, 0, text);
    if (s.Db == 999 || s.Db <= m_dCoilOutMin) {
      g_gridControl.SetTextCenter(m_grid, row, 1, hyxdlgtext::kTooLow);
      m_dMinAirChange = n + 1;
      return;
    }
    text.Format("%6.2f", s.Db);
    g_gridControl.SetTextCenter(m_grid, row, 1, text);
  }
}

void CAirChangeDlg::OnClickGrid() {
  const long row = m_grid.GetMouseRow();
  if (row < m_grid.GetFixedRows() || row >= m_grid.GetRows()) return;
  m_grid.SetRow(row);
  GetDlgItem(IDOK)->EnableWindow(TRUE);
  m_strAirChange = m_grid.GetTextMatrix(row, 0);
  m_dAirChange = CCheckData().atof_e(m_strAirChange);
  if (m_dMinAirChange > m_dAirChange) {
    m_strAirChange.Empty();
    m_dAirChange = 0;
  }
  SetDlgItemText(IDC_AIR_CHANGE, m_strAirChange);
}

void CAirChangeDlg::OnSetfocusEdit(int index) {
  m_nFocus = index;
  ClearTable();
}

void CAirChangeDlg::OnOK() {
  // What is handed back is what the edits show.
  if (!ReadFields()) return;
  if (m_dHeat > 0 && m_dVolume > 0 && m_dAirChange > 0) {
    EndDialog(IDOK);
    return;
  }
  AfxMessageBox(hyxdlgtext::kMissingData, MB_OK | MB_ICONQUESTION);
}
