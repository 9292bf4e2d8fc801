#include "CRHFileDlg.h"

#include <cstdlib>

#include "CCheckData.h"
#include "CDate.h"
#include "CExFileControl.h"
#include "CItems.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"
#include "FileErrorMessage.h"
#include "InputDlgStrings.h"
#include "OutdoorDataFile.h"

namespace {

constexpr int kHoursPerColumn = 12;
const cellrange::Range kHumidity = {"外気湿度", 0.0, 100.0, "%", true};
const char kHumidityRange[] = "外気湿度は 0～100 % の範囲の整数で入力してください。";
constexpr long kColumnTwips = 600;

GridEditSettings HumidityGrid() {
  GridEditSettings s;
  s.gridId = CRHFileDlg::IDC_RH_GRID;
  s.editId = CRHFileDlg::IDC_RH_EDIT;
  s.minRows = 13;
  s.visibleRows = 13;
  s.cols = 3;
  s.fixedRows = 1;
  s.fixedCols = 1;
  s.firstEditCol = 1;
  s.lastEditCol = 2;
  s.deletes = false;
  return s;
}

}  // namespace

CRHFileDlg::CRHFileDlg(CWnd* parent) : CGridEditDlg(IDD, parent, HumidityGrid()) {
  SetHelpPath("Orvanet.chm::/humidity.htm");
  RegisterInputDlgStrings();
  OnCommand(IDC_RH_EDIT, EN_UPDATE, &CRHFileDlg::OnUpdateEdit);
  // The window layer reports a choice in a drop-down list as a selection change.
  OnCommand(IDC_LOCATION, CBN_SELCHANGE, &CRHFileDlg::OnSelendokLocation);
  OnCommand(IDC_MONTH, CBN_SELCHANGE, &CRHFileDlg::OnSelchangeMonth);
  OnCommand(IDC_RH_SAVE, BN_CLICKED, &CRHFileDlg::OnRhDataSave);
}

void CRHFileDlg::BuildControls(CDialogLayout& l) {
  l.Caption("Making RHData File");
  l.BeginColumn();
  l.Label("国名を選び、各月の外気湿度データを入力してください。");
  l.BeginRow();
  l.Combo(IDC_LOCATION, 20);
  l.Combo(IDC_MONTH, 10);
  l.End();
  AddGridAndEdit(l, 4 * kColumnTwips);
  l.BeginRow();
  l.Button(IDC_RH_SAVE, "RH Data Save");
  l.Stretch();
  l.Button(IDCANCEL, "キャンセル");
  l.End();
  l.End();
}

void CRHFileDlg::DoDataExchange(CDataExchange* pDX) {
  CGridEditDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MONTH, m_MonthCombo);
  DDX_Control(pDX, IDC_LOCATION, m_LocationCombo);
}

BOOL CRHFileDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_gc.SetRowsCols(m_grid, 13, 3);
  m_gc.InitGrid(m_grid, 1, 1, m_FixedColor);
  // One spare row and column beyond the table, as the grid always had.
  m_nRowCount = 14;
  m_gc.SetRowsCols(m_grid, m_nRowCount, 4);
  SetGridHeader();
  FitGridToColumns();
  m_grid.SetColSel(1);
  MakeCurrent(1, 1);
  CItems places;
  m_LocationCombo.ResetContent();
  m_arrCountry.RemoveAll();
  if (places.CountryDataFileRead("countrydata")) {
    for (int i = 0; i < places.m_arrCountryData.GetSize(); ++i) {
      m_arrCountry.Add(places.m_arrCountryData[i]);
      places.GetCountryData(places.m_arrCountryData[i]);
      m_LocationCombo.AddString(places.GetCountryName());
    }
  }
  m_MonthCombo.ResetContent();
  const CDate names;
  for (unsigned m = 1; m <= 12; ++m) m_MonthCombo.AddString(names.GetMonthName(m));
  m_MonthCombo.SetCurSel(0);
  m_nMonth = 0;
  FillGrid(0);
  m_edit.SetFocus();
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  return FALSE;
}

void CRHFileDlg::SetGridHeader() {
  const char* headers[3] = {"Time", "AM", "PM"};
  for (int c = 0; c < 3; ++c) {
    m_grid.SetColWidth(c, kColumnTwips);
    m_gc.SetTextCenter(m_grid, 0, c, headers[c]);
  }
  for (int r = 1; r <= kHoursPerColumn; ++r) {
    CString time;
    time.Format("%02d:00", r);
    m_gc.SetTextCenter(m_grid, r, 0, time);
  }
}

void CRHFileDlg::FillGrid(int month) {
  for (int r = 1; r <= kHoursPerColumn; ++r) {
    for (int c = 1; c <= 2; ++c) {
      CString text;
      text.Format("%02d", m_nRh[r - 1 + (c - 1) * kHoursPerColumn][month]);
      m_gc.SetTextCenter(m_grid, r, c, text);
    }
  }
}

// Reads the humidity block of m_strCountry's yearly file; false when a month could not be read
// (the months before it keep what was read, the rest are 0). A value that is no humidity is
// told in refused with the file's path.
bool CRHFileDlg::ReadHumidities(kvd::RefusedValue& refused, CString& path) {
  for (auto& hour : m_nRh)
    for (int& value : hour) value = 0;
  CStdioFile file;
  if (!CExFileControl().OpenDataFileRead(m_strCountry, nullptr, kvd::kExtension, file)) return false;
  path = file.GetFilePath();
  const kvd::Lines lines = kvd::ReadLines(file);
  for (int month = 1; month <= 12; ++month) {
    int hours[24] = {};
    const BOOL read = kvd::ReadHumidityMonth(lines, month, hours, kvd::LineCheck::notEmpty, &refused);
    for (int h = 0; h < 24; ++h) m_nRh[h][month - 1] = hours[h];
    if (!read) return false;
  }
  return true;
}

void CRHFileDlg::ShowFirstHour() {
  CString text;
  text.Format("%02d", m_nRh[0][m_nMonth]);
  ShowInEditBox(text);
  m_edit.SetSel(0, -1);
  m_edit.SetFocus();
}

// The month chosen before stays shown and edited, so the grid, the combo and the values agree.
void CRHFileDlg::OnSelendokLocation() {
  LeaveEntry();  // judged in the month it was typed into, before the grid shows another
  const int sel = m_LocationCombo.GetCurSel();
  if (sel < 0 || sel >= m_arrCountry.GetSize()) return;
  CItems place;
  place.GetCountryData(m_arrCountry[sel]);
  m_strCountry = place.GetCountryName();
  kvd::RefusedValue refused;
  CString path;
  const bool read = ReadHumidities(refused, path);
  MakeCurrent(1, 1);
  FillGrid(m_nMonth);
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  ShowFirstHour();
  if (read) return;
  if (refused.line == 0) {
    AfxMessageBox(IDS_DLG_NO_HUMIDITY, MB_ICONEXCLAMATION);
    return;
  }
  CString text = refused.Describe(path);
  if (refused.month < 12) text.AppendFormat("\n%d月以降の外気湿度も読み込んでいません。", refused.month + 1);
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void CRHFileDlg::OnSelchangeMonth() {
  LeaveEntry();  // judged in the month it was typed into, before the grid shows another
  MakeCurrent(1, 1);
  const int sel = m_MonthCombo.GetCurSel();
  if (sel < 0 || sel >= 12) return;
  m_nMonth = sel;
  FillGrid(m_nMonth);
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  ShowFirstHour();
}

void CRHFileDlg::OnUpdateEdit() {
  const CString typed = m_edit.GetWindowText();
  if (IsSettingText() || typed.IsEmpty()) return;
  // A humidity outside 0 to 100 % would be saved, and the calculation would then find the month
  // unreadable; one with a fraction would be saved cut to its whole part.
  CString text;
  if (!GateTyped(m_nCurCol, typed, text)) {
    if (!IsUnfinished()) ShowInEditBox(CString());
    return;
  }
  const int r = m_nCurRow, c = m_nCurCol;
  if (r < 1 || r > kHoursPerColumn || (c != 1 && c != 2)) return;
  m_gc.SetTextCenter(m_grid, r, c, text);
  StoreGridRow(r);
}

void CRHFileDlg::StoreGridRow(int r) {
  if (r < 1 || r > kHoursPerColumn) return;
  for (int c = 1; c <= 2; ++c)
    m_nRh[(c == 1 ? r : r + kHoursPerColumn) - 1][m_nMonth] = std::atoi(m_grid.GetTextMatrix(r, c));
}

// A text that is no number at all is told so; a number outside the range or with a fraction,
// with the range.
CString CRHFileDlg::RejectionMessage(int, const CString& text) const {
  double v = 0;
  if (platform::ReadTypedNumber(std::string_view(text.GetString(), text.GetLength()), v) ||
      CCheckData().Inspect_nData(text))
    return kHumidityRange;
  CString bad;
  bad.LoadString(IDS_GRID_BAD_DATA);
  return bad;
}

void CRHFileDlg::OnMouseDownGrid(short button, short shift, long, long) {
  if (button != flexLeftButton || (shift & flexShiftMask)) return;
  const int col = m_grid.GetMouseCol(), row = m_grid.GetMouseRow();
  if (col < 1 || col > 3 || row < 1) return;
  MoveTo(col, row);
}

void CRHFileDlg::MoveTo(int col, int row) {
  MakeCurrent(col, row);
  m_edit.SetFocus();
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
}

// Down from the last hour of a column goes on to the first hour of the other.
BOOL CRHFileDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return CDialog::PreTranslateMessage(msg);
  const int c = m_nCurCol, r = m_nCurRow;
  switch (msg->wParam) {
    case VK_RETURN:
      return TRUE;
    case VK_LEFT:
      if (c == 2) MoveTo(1, r);
      return TRUE;
    case VK_RIGHT:
      if (c == 1) MoveTo(2, r);
      return TRUE;
    case VK_UP:
      if (r >= 2 && r <= 13) MoveTo(c, r - 1);
      return TRUE;
    case VK_DOWN:
      if (r >= 1 && r <= 11) MoveTo(c, r + 1);
      else if (r == kHoursPerColumn && c == 1) MoveTo(2, 1);
      else if (r == kHoursPerColumn && c == 2) MoveTo(1, 1);
      return TRUE;
    default:
      return CDialog::PreTranslateMessage(msg);
  }
}

void CRHFileDlg::OnRhDataSave() {
  CStdioFile file;
  if (!CExFileControl().OpenDataFileSave(m_strCountry, nullptr, kvd::kExtension, file)) return;
  kvd::HumidityBlock block;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) block[m][h] = m_nRh[h][m];
  kvd::WriteResult result;
  if (!platform::WriteAndClose(file, [&] {
        result = kvd::WriteHumidityFile(file, block);
        if (!result) file.Abort();  // nothing was written: the file stays as it was
      }))
    return;
  if (!result) AfxMessageBox(result.Describe(), MB_ICONEXCLAMATION);
}

const cellrange::Range* CRHFileDlg::ColumnRange(int) const { return &kHumidity; }
