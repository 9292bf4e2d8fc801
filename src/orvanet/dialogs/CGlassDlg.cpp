/*
 * The window rows of one room, edited in place on the CGridEditDlg mechanism, which drives the
 * edit box and calls back here for the header, the filling, the checks, the column ranges and the
 * storing. Each grid row is a CGlassData in m_arrGlassData, written back by StoreGridRow only once
 * all ten cells hold text. The factor and sizes are shown rounded, while their checked texts are
 * kept behind the cells and stored as they were. A shape clicked on the sketch goes into the Type
 * cell through the same check as typing, and the combo's grade is read on Enter and on OK.
 */
#include "CGlassDlg.h"

#include <cmath>

#include "CCheckData.h"
#include "COrientDlg.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "GlassSketch.h"

namespace {

// Column 0 holds the fixed row numbers; the edit box moves over columns 1 (orientation) to 10
// (W2).
GridEditSettings GlassGrid() {
  GridEditSettings s;
  s.gridId = CGlassDlg::IDC_GLASS_GRID;
  s.editId = CGlassDlg::IDC_GLASS_EDIT;
  s.minRows = 12;
  s.visibleRows = 10;
  s.cols = 11;
  s.fixedRows = 1;
  s.fixedCols = 1;
  s.firstEditCol = CGlassDlg::kOrientCol;
  s.lastEditCol = CGlassDlg::kW2Col;
  return s;
}

// Indexed by grid column; column 0, the row numbers, has no header.
const char* const kHeaders[11] = {"",       "Or",     "Gf(<1)", "WR (m)", "HR (m)", "Type",
                                  "D (m)", "H1 (m)", "H2 (m)", "W1 (m)", "W2 (m)"};
// The position in this list is the grade index kept in m_nGlassGrade and shown as the combo's
// selection.
const char* const kGrades[5] = {"単層ガラス", "等級★ガラス", "等級★★ガラス", "等級★★★ガラス",
                                "等級★★★★ガラス"};
// A factor above this is refused, so it stays below 1 as the header says.
constexpr double kMaxGf = 0.999;
// The highest shape code, and so the last row of kUnused.
constexpr int kMaxShape = 9;

// The distances D, H1, H2, W1, W2 that each shape does not use.
const bool kUnused[10][5] = {
    {true, true, true, true, true},   {false, false, true, false, false},
    {false, false, false, false, false}, {false, false, false, false, true},
    {false, false, false, true, false},  {false, false, true, true, true},
    {false, true, true, false, false},   {false, true, true, false, true},
    {false, true, true, true, false},    {false, false, false, false, false}};

// Reads text as a number and prints it with format: "0.876" with "%6.2f" gives "  0.88".
CString Formatted(const char* format, const CString& text) {
  CString shown;
  shown.Format(format, CCheckData().atof_e(text));
  return shown;
}

}  // namespace

CGlassDlg::CGlassDlg(CWnd* parent) : CGridEditDlg(IDD, parent, GlassGrid()) {
  SetHelpPath("Orvanet.chm::/window.htm");
}

void CGlassDlg::BuildControls(CDialogLayout& l) {
  l.Caption("窓などのデータ");
  l.BeginColumn();
  l.Text(IDC_SKETCH, "", 60);
  // 400 twips for the number column, 450 for column 1 and 750 for each of the other nine: 7600,
  // the same widths SetGridHeader sets.
  long width = 400;
  for (int c = 1; c < 11; ++c) width += c == 1 ? 450 : 750;
  AddGridAndEdit(l, width);
  l.BeginRow();
  l.Label("窓ガラス");
  l.Combo(IDC_GLASS_COMBO, 18);
  l.Stretch();
  l.Button(IDOK, "OK");
  l.Button(IDCANCEL, "キャンセル");
  l.End();
  l.End();
}

void CGlassDlg::DoDataExchange(CDataExchange* pDX) {
  CGridEditDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SKETCH, m_Sketch);
  DDX_Control(pDX, IDC_GLASS_COMBO, m_GlassCombo);
}

BOOL CGlassDlg::OnInitDialog() {
  // The sketch takes its size before the edit box is laid over the first cell: the grid moves
  // down when it does.
  if (CWnd* placeholder = GetDlgItem(IDC_SKETCH))
    glass_sketch::Attach(*this, *placeholder, [this](int x, int y) { OnClickSketch(x, y); });
  CGridEditDlg::OnInitDialog();
  m_GlassCombo.ResetContent();
  for (const char* grade : kGrades) m_GlassCombo.AddString(grade);
  // m_nGlassGrade is set by the caller before the dialog opens and indexes kGrades.
  m_GlassCombo.SetCurSel(m_nGlassGrade);
  m_toolTip.Create(this);
  m_toolTip.AddTool(&m_Sketch, "窓の庇形状をマウス左ボタンで選定して下さい。");
  m_toolTip.AddTool(&m_grid, "窓開口寸法や庇の形状をグリッドに指定してください。");
  m_toolTip.AddTool(&m_GlassCombo, "窓ガラスの熱貫流率を等級などで選定して下さい。");
  // FALSE: the base class has already given the focus to the edit box.
  return FALSE;
}

void CGlassDlg::SetGridHeader() {
  for (int c = 1; c < 11; ++c) {
    m_grid.SetColWidth(c, c == 1 ? 450 : 750);
    m_gc.SetTextCenter(m_grid, 0, c, kHeaders[c]);
  }
}

void CGlassDlg::FillRow(int i, int row) {
  const CGlassData& g = m_arrGlassData[i];
  // In column order 1 to 10; only the factor and the two sizes are formatted for display.
  const CString texts[10] = {g.m_strOrient, Formatted("%6.2f", g.m_strGf), Formatted("%6.1f", g.m_strWidth),
                             Formatted("%6.1f", g.m_strHeight), g.m_strType, g.m_strD, g.m_strH1, g.m_strH2,
                             g.m_strW1, g.m_strW2};
  for (int c = 0; c < 10; ++c) m_gc.SetTextCenter(m_grid, row, c + 1, texts[c]);
  const CString* kept[3] = {&g.m_strGf, &g.m_strWidth, &g.m_strHeight};
  // The rounded text shown is paired with the stored text, so CellValue hands StoreGridRow the
  // unrounded value; c - kGfCol maps columns 2..4 to 0..2.
  for (int c = kGfCol; c <= kHeightCol; ++c) KeepCellValue(row, c, m_grid.GetTextMatrix(row, c), *kept[c - kGfCol]);
}

// An accepted shape clears the distances and marks those it does not use.
bool CGlassDlg::CheckType(const CString& text) {
  const double value = CCheckData().atof_e(text);
  // The code is the truncated number, so "2.7" is shape 2; above 9 the Type cell is emptied and
  // the text refused.
  if (std::trunc(value) > kMaxShape) {
    m_gc.SetTextCenter(m_grid, m_nCurRow, kTypeCol, "");
    return false;
  }
  const int code = static_cast<int>(std::trunc(value));
  for (int k = 0; k < 5; ++k) {
    // Shape 3 marks only W2 with "-" and clears the other four; a negative code leaves all five
    // empty.
    const bool dash = code >= 0 && code <= kMaxShape && kUnused[code][k];
    m_gc.SetTextCenter(m_grid, m_nCurRow, kDCol + k, dash ? "-" : "");
  }
  return true;
}

bool CGlassDlg::CheckCellText(int col, const CString& typed, CString& shown) {
  const CCheckData cd;
  CString text = typed;
  text.MakeUpper();
  shown = text;
  if (col == kOrientCol) {
    // A single space, typed or put there by a right click, opens the orientation picker; any other
    // text must pass Inspection_Orient.
    if (text != " ") return cd.Inspection_Orient(text) == 1;
    COrientDlg dlg;
    // Cancelling the picker keeps the text the cell already had.
    shown = dlg.DoModal() == IDOK ? dlg.m_strOrient : m_grid.GetTextMatrix(m_nCurRow, m_nCurCol);
    m_edit.SetWindowText(shown);
    return true;
  }
  // All columns but orientation must first pass the number check.
  if (!cd.Inspect_nData(text)) return false;
  switch (col) {
    case kGfCol:
      if (cd.atof_e(text) > kMaxGf) return false;
      shown = Formatted("%6.2f", text);
      return true;
    case kWidthCol:
    case kHeightCol:
      shown = Formatted("%6.1f", text);
      return true;
    case kTypeCol:
      return CheckType(text);
    default:
      return true;
  }
}

void CGlassDlg::StoreGridRow(int row) {
  CString t[10];
  for (int c = 1; c <= 10; ++c) {
    t[c - 1] = CellValue(row, c);
    // An incomplete row is not stored; the record appears once its last cell is filled.
    if (t[c - 1].IsEmpty()) return;
  }
  // The grid shows the factor and the sizes rounded; the row keeps them as they were checked.
  t[kGfCol - 1] = cellrange::KeptText("%6.2f", t[kGfCol - 1]);
  t[kWidthCol - 1] = cellrange::KeptText("%6.1f", t[kWidthCol - 1]);
  t[kHeightCol - 1] = cellrange::KeptText("%6.1f", t[kHeightCol - 1]);
  const int index = row - m_nFixedRows;
  // A row past the first empty one is dropped; the first empty row appends a record.
  if (index > m_arrGlassData.GetSize()) return;
  CGlassData g;
  g.m_strOrient = t[0];
  g.m_strGf = t[1];
  g.m_strWidth = t[2];
  g.m_strHeight = t[3];
  g.m_strType = t[4];
  g.m_strD = t[5];
  g.m_strH1 = t[6];
  g.m_strH2 = t[7];
  g.m_strW1 = t[8];
  g.m_strW2 = t[9];
  if (index == m_arrGlassData.GetSize()) m_arrGlassData.Add(g);
  else m_arrGlassData[index] = g;
}

// A shape picked while another cell of the row is current goes to that row's Type all the same.
void CGlassDlg::OnClickSketch(int x, int y) {
  const int code = glass_sketch::CodeAt(x, y);
  // A negative code: the click fell on no shape.
  if (code < 0) return;
  if (m_nCurCol != kTypeCol) {
    MakeCurrent(kTypeCol, m_nCurRow);
    m_edit.SetFocus();
    PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  }
  CString text;
  text.Format("%d", code);
  // The text goes through the edit box's update path, so CheckType checks it, writes the dashes
  // and stores the row.
  m_edit.SetWindowText(text);
}

void CGlassDlg::OnMouseDownGrid(short button, short shift, long x, long y) {
  const int col = m_grid.GetMouseCol();
  const int row = m_grid.GetMouseRow();
  // Only a right click on the orientation column is handled here; anything else goes to the base
  // class.
  if (button != flexRightButton || col != kOrientCol) return CGridEditDlg::OnMouseDownGrid(button, shift, x, y);
  if (row < m_nTopRow || row < m_nFixedRows || row > FirstEmptyRow()) return;
  MakeCurrent(col, row);
  m_edit.SetFocus();
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  // The space makes CheckCellText open the orientation picker.
  m_edit.SetWindowText(" ");
}

void CGlassDlg::TakeGrade() {
  if (m_GlassCombo.GetCurSel() >= 0) m_nGlassGrade = m_GlassCombo.GetCurSel();
}

BOOL CGlassDlg::PreTranslateMessage(MSG* msg) {
  // The grade is read before the base class advances the row on Enter.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) TakeGrade();
  return CGridEditDlg::PreTranslateMessage(msg);
}

void CGlassDlg::OnOK() {
  // An unfinished number in the edit box is refused and the dialog stays open.
  if (!LeaveEntry()) return;
  // Counts a row completed just before OK, as Enter would.
  AdvanceToNewRow();
  TakeGrade();
  CDialog::OnOK();
}

const cellrange::Range* CGlassDlg::ColumnRange(int col) const {
  switch (col) {
    case kGfCol: return &cellrange::kShadingFactor;
    case kWidthCol:
    case kHeightCol: return &cellrange::kWindowSize;
    case kTypeCol: return &cellrange::kWindowType;
    default: return col > kTypeCol && col <= kW2Col ? &cellrange::kEavesSize : nullptr;
  }
}
