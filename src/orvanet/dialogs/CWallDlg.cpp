#include "CWallDlg.h"
#include "LoadUnits.h"

#include <cstdlib>

#include "CCheckData.h"
#include "COrientDlg.h"
#include "CTypeDlg.h"
#include "CellRanges.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"
#include "InputDlgStrings.h"

namespace {

GridEditSettings WallGrid() {
  GridEditSettings s;
  s.gridId = CWallDlg::IDC_WALL_GRID;
  s.editId = CWallDlg::IDC_WALL_EDIT;
  s.minRows = 16;
  s.visibleRows = 14;
  s.cols = 6;
  s.fixedRows = 1;
  s.fixedCols = 1;
  s.firstEditCol = CWallDlg::kOrientCol;
  s.lastEditCol = CWallDlg::kEtdCol;
  return s;
}

const long kWidths[6] = {400, 600, 800, 1380, 1380, 1380};
constexpr int kMaxFreeCodeChars = 4;

CString AreaText(const CString& text) {
  const CCheckData cd;
  CString shown;
  shown.Format("%12s", cd.nci(1, cd.atof_e(text)).GetString());
  return shown;
}

}  // namespace

CWallDlg::CWallDlg(CWnd* parent) : CGridEditDlg(IDD, parent, WallGrid()) {
  SetHelpPath("Orvanet.chm::/wall.htm");
  RegisterInputDlgStrings();
}

double CWallDlg::Factor() const { return loadcalc::UnitFactor(m_nUnit); }

void CWallDlg::BuildControls(CDialogLayout& l) {
  l.Caption("壁のデータ");
  l.BeginColumn();
  long width = 0;
  for (long w : kWidths) width += w;
  AddGridAndEdit(l, width);
  l.BeginRow();
  l.Label("U 値の単位");
  l.Text(IDC_UNIT_LABEL, "", 18);
  l.Stretch();
  l.Button(IDOK, "OK");
  l.Button(IDCANCEL, "キャンセル");
  l.End();
  l.End();
}

void CWallDlg::DoDataExchange(CDataExchange* pDX) {
  CGridEditDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_UNIT_LABEL, m_UnitLabel);
}

BOOL CWallDlg::OnInitDialog() {
  CGridEditDlg::OnInitDialog();
  m_UnitLabel.SetWindowText(InputDlgString(loadcalc::IsSiUnit(m_nUnit) ? IDS_DLG_WALL_UNIT_W : IDS_DLG_WALL_UNIT_KCAL));
  m_toolTip.Create(this);
  m_toolTip.AddTool(&m_grid, "壁などの詳細寸法をグリッドに指定してください。");
  return FALSE;
}

void CWallDlg::SetGridHeader() {
  const CString u = InputDlgString(loadcalc::IsSiUnit(m_nUnit) ? IDS_DLG_WALL_U_W : IDS_DLG_WALL_U_KCAL);
  const char* headers[6] = {"", "Or", "Type", "Area (㎡)", u, "ETD (degC)"};
  for (int c = 1; c < 6; ++c) {
    m_grid.SetColWidth(c, kWidths[c]);
    m_gc.SetTextCenter(m_grid, 0, c, headers[c]);
  }
}

void CWallDlg::FillRow(int i, int row) {
  const CWallData& w = m_arrWallData[i];
  m_gc.SetTextCenter(m_grid, row, kOrientCol, w.m_strOrient);
  m_gc.SetTextCenter(m_grid, row, kTypeCol, w.m_strType);
  m_gc.SetTextRight(m_grid, row, kAreaCol, AreaText(w.m_strArea));
  KeepCellValue(row, kAreaCol, m_grid.GetTextMatrix(row, kAreaCol), w.m_strArea);
  m_gc.SetTextRight(m_grid, row, kUCol, ShownU(w.m_strU));
  m_originU[row] = w.m_strU;
  m_gc.SetTextCenter(m_grid, row, kEtdCol, w.m_strEtd);
}

CString CWallDlg::ShownU(const CString& kcalU) const {
  CString u;
  u.Format("%2.3f", platform::LeadingDecimal(kcalU) * Factor());
  return u;
}

// A typed U in kcal units: at least four decimals, and as many as were typed (one more when it
// was typed in W), so that what was typed is what is kept.
CString CWallDlg::TypedU(const CString& typed) const {
  const int point = typed.Find('.');
  int decimals = point < 0 ? 0 : typed.GetLength() - point - 1;
  if (Factor() != 1.0) ++decimals;
  CString u;
  u.Format("%2.*f", decimals < 4 ? 4 : (decimals > 10 ? 10 : decimals), CCheckData().atof_e(typed) / Factor());
  return u;
}

short CWallDlg::ColumnAlignment(int col) const {
  return col == kAreaCol || col == kUCol ? flexAlignRightTop : flexAlignCenterCenter;
}

CString CWallDlg::PickOrient() {
  COrientDlg dlg;
  if (dlg.DoModal() == IDOK) return dlg.m_strOrient;
  return m_grid.GetTextMatrix(m_nCurRow, m_nCurCol);
}

CString CWallDlg::PickType() {
  CTypeDlg dlg;
  dlg.m_nUnit = m_nUnit;
  dlg.m_WallCompArray = m_arrWallComp;
  if (dlg.DoModal() == IDOK) return dlg.m_strCode;
  return m_grid.GetTextMatrix(m_nCurRow, m_nCurCol);
}

int CWallDlg::FindComponent(const CString& code) const {
  for (int i = 0; i < m_arrWallComp.GetSize(); ++i)
    if (m_arrWallComp[i].m_strCode == code) return i;
  return -1;
}

// A registered code brings its U and, for outer and inner walls, how the difference is found.
bool CWallDlg::CheckType(CString& code) {
  const int found = FindComponent(code);
  if (found >= 0) {
    m_gc.SetTextRight(m_grid, m_nCurRow, kUCol, ShownU(m_arrWallComp[found].m_strU));
    m_originU[m_nCurRow] = m_arrWallComp[found].m_strU;
    if (code[0] == 'O') m_gc.SetTextCenter(m_grid, m_nCurRow, kEtdCol, "A");
    else if (code[0] == 'I') m_gc.SetTextCenter(m_grid, m_nCurRow, kEtdCol, "R");
    return true;
  }
  m_gc.SetTextRight(m_grid, m_nCurRow, kUCol, "");
  m_originU.erase(m_nCurRow);
  MakeCurrent(kTypeCol, m_nCurRow);
  return code.GetLength() <= kMaxFreeCodeChars;
}

CString CWallDlg::RejectionMessage(int col, const CString& text) const {
  if (col == kAreaCol && CCheckData().Inspect_nData(text)) return cellrange::Message(cellrange::kWallArea);
  return CGridEditDlg::RejectionMessage(col, text);
}

bool CWallDlg::CheckCellText(int col, const CString& typed, CString& shown) {
  const CCheckData cd;
  CString text = typed;
  text.MakeUpper();
  shown = text;
  switch (col) {
    case kOrientCol:
      if (text == " ") {
        shown = PickOrient();
        m_edit.SetWindowText(shown);
        return true;
      }
      return cd.Inspection_Orient(text) == 1;
    case kTypeCol:
      if (text == " ") {
        shown = PickType();
        m_edit.SetWindowText(shown);
        return true;
      }
      return CheckType(shown);
    case kAreaCol:
      if (!cd.Inspect_nData(text) || !cellrange::Holds(cellrange::kWallArea, text)) return false;
      shown = AreaText(text);
      return true;
    case kUCol:
      return cd.Inspect_nData(text) == 1;
    case kEtdCol:
      return text == "A" || text == "R" || cd.Inspect_nData(text);
    default:
      return false;
  }
}

void CWallDlg::StoreGridRow(int row) {
  CString texts[5];
  for (int c = kOrientCol; c <= kEtdCol; ++c) {
    texts[c - 1] = m_grid.GetTextMatrix(row, c);
    if (texts[c - 1].IsEmpty()) return;
  }
  const int index = row - m_nFixedRows;
  if (index > m_arrWallData.GetSize()) return;
  CWallData w;
  w.m_strOrient = texts[0];
  w.m_strType = texts[1];
  // The cell shows the area cut to a tenth; the row keeps it as it was checked.
  w.m_strArea = cellrange::KeptText("%10.1f", CellValue(row, kAreaCol));
  const auto origin = m_originU.find(row);
  if (origin != m_originU.end() && ShownU(origin->second) == texts[3])
    w.m_strU = origin->second;
  else
    w.m_strU = TypedU(texts[3]);
  w.m_strEtd = texts[4];
  if (index == m_arrWallData.GetSize()) {
    m_arrWallData.Add(w);
    return;
  }
  // The row's note is not shown in the grid; editing the row keeps it.
  w.m_strNote = m_arrWallData[index].m_strNote;
  m_arrWallData[index] = w;
}

void CWallDlg::RemoveRecord(int index) {
  m_arrWallData.RemoveAt(index);
  std::map<int, CString> moved;
  const int row = m_nFixedRows + index;
  for (const auto& [r, u] : m_originU)
    if (r != row) moved[r > row ? r - 1 : r] = u;
  m_originU.swap(moved);
}

void CWallDlg::OnMouseDownGrid(short button, short shift, long x, long y) {
  const int col = m_grid.GetMouseCol();
  const int row = m_grid.GetMouseRow();
  const bool picker = col == kOrientCol || col == kTypeCol;
  if (button != flexRightButton || !picker) return CGridEditDlg::OnMouseDownGrid(button, shift, x, y);
  if (row < m_nTopRow || row < m_nFixedRows || row > FirstEmptyRow()) return;
  MakeCurrent(col, row);
  m_edit.SetFocus();
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  m_edit.SetWindowText(" ");
}

void CWallDlg::OnOK() {
  if (!LeaveEntry()) return;
  AdvanceToNewRow();
  CDialog::OnOK();
}

const cellrange::Range* CWallDlg::ColumnRange(int col) const {
  if (col == kAreaCol) return &cellrange::kWallArea;
  if (col == kUCol) return &cellrange::kWallU;
  return col == kEtdCol ? &cellrange::kWallEtd : nullptr;
}

bool CWallDlg::IsColumnWord(int col, const CString& text) const {
  CString t = text;
  t.MakeUpper();
  return col == kEtdCol && (t == "A" || t == "R");
}
