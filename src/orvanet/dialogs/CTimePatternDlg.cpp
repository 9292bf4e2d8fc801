#include "CTimePatternDlg.h"

#include <cstdlib>

#include "CCheckData.h"
#include "CellRanges.h"
#include "DialogLayout.h"

namespace {

constexpr int kHours = 24;
constexpr long kColumnTwips = 350;

GridEditSettings PatternGrid() {
  GridEditSettings s;
  s.gridId = CTimePatternDlg::IDC_PATTERN_GRID;
  s.editId = CTimePatternDlg::IDC_PATTERN_EDIT;
  s.minRows = 2;
  s.visibleRows = 1;
  s.cols = kHours;
  s.fixedRows = 1;
  s.fixedCols = 0;
  s.firstEditCol = 0;
  s.lastEditCol = kHours - 1;
  s.deletes = false;
  s.keepTextOnReject = true;
  return s;
}

// Hours 1 to 24.
const int kOffice8A[kHours] = {0, 0, 0, 0, 0, 0, 0, 0, 60, 100, 100, 100,
                               100, 100, 100, 100, 100, 100, 60, 0, 0, 0, 0, 0};
const int kOffice8B[kHours] = {0, 0, 0, 0, 0, 0, 0, 0, 60, 100, 100, 80,
                               100, 100, 100, 100, 100, 100, 60, 0, 0, 0, 0, 0};
const int kAllDay24A[kHours] = {60, 60, 60, 60, 60, 60, 60, 60, 60, 100, 100, 100,
                                100, 100, 100, 100, 100, 100, 80, 60, 60, 60, 60, 60};
const int kAllDay24B[kHours] = {60, 60, 60, 60, 60, 60, 60, 60, 60, 100, 100, 100,
                                80, 100, 100, 80, 80, 100, 80, 60, 60, 60, 60, 60};

}  // namespace

CTimePatternDlg::CTimePatternDlg(CWnd* parent) : CGridEditDlg(IDD, parent, PatternGrid()) {
  SetHelpPath("Orvanet.chm::/pattern.htm");
  OnCommand(IDC_PATTERN_EDIT, EN_UPDATE, &CTimePatternDlg::OnUpdateEdit);
  OnCommand(IDC_PRESET_8A, BN_CLICKED, &CTimePatternDlg::OnPreset8A);
  OnCommand(IDC_PRESET_8B, BN_CLICKED, &CTimePatternDlg::OnPreset8B);
  OnCommand(IDC_PRESET_24A, BN_CLICKED, &CTimePatternDlg::OnPreset24A);
  OnCommand(IDC_PRESET_24B, BN_CLICKED, &CTimePatternDlg::OnPreset24B);
}

void CTimePatternDlg::BuildControls(CDialogLayout& l) {
  l.Caption("使用時間帯 (%)");
  l.BeginColumn();
  AddGridAndEdit(l, kHours * kColumnTwips);
  l.BeginRow();
  l.Button(IDC_PRESET_8A, "８時間（A)");
  l.Button(IDC_PRESET_8B, "８時間（B)");
  l.Button(IDC_PRESET_24A, "２４時間（A)");
  l.Button(IDC_PRESET_24B, "２４時間（B)");
  l.Stretch();
  l.Button(IDOK, "OK");
  l.End();
  l.End();
}

BOOL CTimePatternDlg::OnInitDialog() {
  CGridEditDlg::OnInitDialog();
  FitGridToColumns();
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  return TRUE;
}

void CTimePatternDlg::SetGridHeader() {
  // Each hour as wide as a three-digit percentage needs, in its cell and in the edit box.
  const long width = ColumnTwipsFor("100", kColumnTwips);
  for (int c = 0; c < kHours; ++c) {
    m_grid.SetColWidth(c, width);
    CString hour;
    hour.Format("%02d", c + 1);
    m_grid.SetTextMatrix(0, c, hour);
  }
}

void CTimePatternDlg::FillGrid() {
  for (int c = 0; c < kHours; ++c) {
    CString text;
    text.Format("%2d", m_nPattern[c]);
    m_gc.SetTextCenter(m_grid, 1, c, text);
  }
  ShowInEditBox(m_grid.GetTextMatrix(1, m_nCurCol));
  BeginEntry();
}

void CTimePatternDlg::ReadGrid() {
  for (int c = 0; c < kHours; ++c) m_nPattern[c] = std::atoi(m_grid.GetTextMatrix(1, c));
}

void CTimePatternDlg::SetPreset(const int (&pattern)[24]) {
  for (int h = 0; h < kHours; ++h) m_nPattern[h] = pattern[h];
  FillGrid();
}

void CTimePatternDlg::OnPreset8A() { SetPreset(kOffice8A); }
void CTimePatternDlg::OnPreset8B() { SetPreset(kOffice8B); }
void CTimePatternDlg::OnPreset24A() { SetPreset(kAllDay24A); }
void CTimePatternDlg::OnPreset24B() { SetPreset(kAllDay24B); }

bool CTimePatternDlg::CheckCellText(int, const CString& text, CString& shown) {
  shown = text;
  return CCheckData().Inspect_nData(text) == 1 && cellrange::Holds(cellrange::kUsagePercent, text);
}

CString CTimePatternDlg::RejectionMessage(int, const CString&) const {
  return cellrange::Message(cellrange::kUsagePercent);
}

const cellrange::Range* CTimePatternDlg::ColumnRange(int) const { return &cellrange::kUsagePercent; }

// An emptied cell counts as 0; a refused entry leaves the cell as it was before it.
void CTimePatternDlg::OnUpdateEdit() {
  if (IsSettingText()) return;
  const CString typed = m_edit.GetWindowText();
  CString text, shown;
  if (!typed.IsEmpty()) {
    if (!GateTyped(m_nCurCol, typed, text)) return;
    if (!CheckCellText(m_nCurCol, text, shown)) {
      m_edit.SetFocus();
      AfxMessageBox(RejectionMessage(m_nCurCol, typed), MB_ICONEXCLAMATION);
      m_edit.SetSel(0, -1);
      RestoreEntry();
      return;
    }
  }
  m_gc.SetTextCenter(m_grid, 1, m_nCurCol, text);
}

BOOL CTimePatternDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return CDialog::PreTranslateMessage(msg);
  switch (msg->wParam) {
    case VK_RETURN:
      LeaveEntry();
      ReadGrid();
      return TRUE;
    case VK_ESCAPE:
      return TRUE;
    case VK_LEFT:
      if (m_nCurCol > 0) MakeCurrent(m_nCurCol - 1, 1);
      PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
      return TRUE;
    case VK_RIGHT:
      if (m_nCurCol < kHours - 1) MakeCurrent(m_nCurCol + 1, 1);
      PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
      return TRUE;
    default:
      return CDialog::PreTranslateMessage(msg);
  }
}

void CTimePatternDlg::OnOK() {
  if (!LeaveEntry()) return;
  ReadGrid();
  CDialog::OnOK();
}
