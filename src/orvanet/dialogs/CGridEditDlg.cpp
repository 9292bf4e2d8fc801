#include "CGridEditDlg.h"

#include <algorithm>

#include <wx/event.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "DataExchange.h"
#include "ProjectTexts.h"
#include "WxText.h"

namespace {
struct GridEditTexts {
  GridEditTexts() {
    RegisterString(IDS_GRID_BAD_DATA, "不正なデータが入力されました　！");
    RegisterString(IDS_GRID_DELETE_ROW, " [ %d ] 行を削除します。 ! ");
  }
};
const GridEditTexts g_texts;
}  // namespace

CGridEditDlg::CGridEditDlg(UINT templateId, CWnd* parent, const GridEditSettings& s)
    : CDialog(templateId, parent),
      m_nMinRows(s.minRows),
      m_nVisibleRows(s.visibleRows),
      m_nRowCount(s.minRows),
      m_nTopRow(1),
      m_nCols(s.cols),
      m_nRowsShown(0),
      m_nFixedRows(s.fixedRows),
      m_nFixedCols(s.fixedCols),
      m_FixedColor(s.fixedColour),
      m_settings(s) {
  OnCommand(s.editId, EN_UPDATE, &CGridEditDlg::OnUpdateEdit);
  OnCommand(s.editId, EN_SETFOCUS, &CGridEditDlg::OnSetfocusEdit);
  m_grid.OnMouseDown = [this](short b, short sh, long x, long y) { OnMouseDownGrid(b, sh, x, y); };
  m_grid.OnDblClick = [this] { OnDblClickGrid(); };
  m_grid.OnScroll = [this] { OnScrollGrid(); };
}

void CGridEditDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, m_settings.gridId, m_grid);
  DDX_Control(pDX, m_settings.editId, m_edit);
}

void CGridEditDlg::AddGridAndEdit(CDialogLayout& layout, long widthTwips) {
  const long rowsTwips = (m_nFixedRows + m_nVisibleRows) * CMSFlexGrid::kDefaultRowHeight;
  const int width = static_cast<int>(widthTwips * 96 / 1440) + 24;
  const int height = static_cast<int>(rowsTwips * 96 / 1440) + 6;
  layout.Grid(m_settings.gridId, width, height);
  layout.OverlayEdit(m_settings.editId);
}

long CGridEditDlg::ColumnTwipsFor(const char* widest, long atLeast) const {
  auto* edit = dynamic_cast<wxTextCtrl*>(m_edit.GetWx());
  if (!edit) return atLeast;
  const int text = edit->GetTextExtent(gui::ToWx(widest)).x;
  // The edit box is one pixel narrower than its cell. Before the dialog is shown the theme
  // reports a frame some pixels slimmer than the one it draws, hence the allowance.
  const int pixels = std::max(edit->GetSizeFromTextSize(text).x + 8, text + 8) + 2;
  const int ppi = m_grid.PixelsPerInchX();
  return std::max(atLeast, static_cast<long>((pixels * 1440L + ppi - 1) / ppi));
}

CString CGridEditDlg::WidestColumnText(int col) const {
  // A floor or code of three letters ("B1F", "10F") in the widest Latin letter.
  if (const cellrange::Range* range = ColumnRange(col)) return cellrange::WidestText(*range);
  return "MMM";
}

void CGridEditDlg::FitGridToColumns() {
  wxWindow* grid = m_grid.GetWx();
  if (!grid) return;
  for (int col = m_settings.firstEditCol; col <= m_settings.lastEditCol; ++col)
    m_grid.SetColWidth(col, ColumnTwipsFor(WidestColumnText(col), m_grid.GetColWidth(col)));
  long twips = 0;
  for (long c = 0; c < m_grid.GetCols(); ++c) twips += m_grid.GetColWidth(c);
  const int wanted = static_cast<int>(twips * m_grid.PixelsPerInchX() / 1440) + 24;
  if (grid->GetSize().x >= wanted) return;
  grid->SetMinSize(wxSize(wanted, grid->GetSize().y));
  grid->SetSize(wxSize(wanted, grid->GetSize().y));
  if (wxWindow* top = wxGetTopLevelParent(grid)) {
    top->Layout();
    top->Fit();
  }
}

short CGridEditDlg::ColumnAlignment(int) const { return flexAlignCenterCenter; }

CString CGridEditDlg::RejectionMessage(int col, const CString&) const {
  if (const cellrange::Range* range = ColumnRange(col)) return cellrange::Message(*range);
  CString text;
  text.LoadString(IDS_GRID_BAD_DATA);
  return text;
}

int CGridEditDlg::TopRowAfterDelete() const {
  const int top = m_nRowCount - m_nVisibleRows;
  return top < 2 ? 1 : top;
}

int CGridEditDlg::ClampTopRow(int top) const {
  // The grid never scrolls past its last page of rows.
  const int last = m_nRowCount - m_nVisibleRows;
  if (top > last) top = last;
  return top < 1 ? 1 : top;
}

BOOL CGridEditDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nRowCount = m_nMinRows;
  m_nTopRow = 1;
  m_gc.SetRowsCols(m_grid, m_nMinRows, m_nCols);
  m_gc.InitGrid(m_grid, m_nFixedRows, m_nFixedCols, m_FixedColor);
  SetGridHeader();
  m_grid.SetColSel(1);
  FillGrid();
  m_gc.FitRowNumbers(m_grid);  // rows a dialog's own filling added after the numbering
  FitGridToColumns();
  MakeCurrent(m_settings.firstEditCol, FirstEmptyRow());
  m_edit.SetFocus();
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  // The edit box lies over the current cell: a right click on it is one on that cell (not the
  // edit box's own menu).
  if (wxWindow* edit = m_edit.GetWx()) {
    edit->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent&) { m_grid.MouseDownAt(m_nCurRow, m_nCurCol, flexRightButton); });
    edit->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
      OnEditKey(e.GetKeyCode());
      e.Skip();
    });
  }
  // The grid is read-only: the keys it would take (after a click on its header, its row numbers
  // or its scroll bar, which moves no cell) go to the edit box, where the next key lands.
  if (wxWindow* grid = m_grid.GetWx()) {
    grid->Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& e) {
      e.Skip();
      if (wxWindow* edit = m_edit.GetWx()) edit->CallAfter([this] { KeysToEditBox(); });
    });
  }
  return FALSE;
}

void CGridEditDlg::KeysToEditBox() {
  wxWindow* edit = m_edit.GetWx();
  wxWindow* grid = m_grid.GetWx();
  wxWindow* focus = wxWindow::FindFocus();
  if (!edit || !grid || !edit->IsEnabled() || !focus || (focus != grid && !grid->IsDescendant(focus))) return;
  if (!edit->IsShown()) {
    // Out of sight with its cell until the next key brings the cell back (OnEditKey).
    const wxSize size = edit->GetSize();
    edit->Move(-4 * size.x, -4 * size.y);
    edit->Show();
    m_editAway = true;
  }
  edit->SetFocus();
}

void CGridEditDlg::FillGrid() {
  const int records = GetRecordCount();
  const int n = m_nFixedRows + records;
  if (n > m_nVisibleRows) {
    m_nRowCount = n + 1;
    m_gc.SetRowsCols(m_grid, m_nRowCount, m_nCols);
    m_gc.InitGrid(m_grid, m_nFixedRows, m_nFixedCols, m_FixedColor);
    m_nTopRow = m_nRowCount - m_nVisibleRows;
    m_grid.SetTopRow(m_nTopRow);
  }
  for (int i = 0; i < records; ++i) FillRow(i, m_nFixedRows + i);
  m_nRowsShown = records;
}

int CGridEditDlg::LastRow() const {
  const int last = m_settings.addsRows ? FirstEmptyRow() : FirstEmptyRow() - 1;
  return std::max(m_nFixedRows, std::min(last, static_cast<int>(m_grid.GetRows()) - 1));
}

// Only a row that exists can be current: an edit box past the grid's last row would be laid over
// the header, and what is typed there would be stored nowhere.
void CGridEditDlg::MakeCurrent(int col, int row) {
  row = std::max(m_nFixedRows, std::min(row, static_cast<int>(m_grid.GetRows()) - 1));
  const CPoint p = m_gc.SelectCell(m_grid, m_nRowCount, row, col);
  m_nCurCol = p.x;
  m_nCurRow = p.y;
}

void CGridEditDlg::ScrollToRow(int row) {
  const int top = m_grid.GetTopRow();
  if (row >= top && row <= top + m_nVisibleRows - 1) return;
  int wanted = row < top ? row : row - m_nVisibleRows + 1;
  wanted = std::max(m_nFixedRows, std::min(wanted, static_cast<int>(m_grid.GetRows()) - m_nVisibleRows));
  m_nTopRow = wanted;
  m_grid.SetTopRow(wanted);
}

// The current cell is always in view when its edit box is placed: whatever moved it (opening,
// keys, Enter, a check that sends the user back) the user sees where the keys go.
void CGridEditDlg::PlaceEditBox(CMSFlexGrid& grid, int col, int row) {
  if (!CanPlaceAt(col)) return;
  if (&grid == &m_grid) ScrollToRow(row);
  // Laid again over the cell being typed into (a scroll): what is typed stays.
  if (m_unfinished && &grid == &m_grid && row == m_entryRow && col == m_entryCol) {
    MoveEditBoxOver(grid, col, row);
    return;
  }
  LeaveEntry();
  ShowInEditBox(grid.GetTextMatrix(row, col));
  m_entryText = grid.GetTextMatrix(row, col);
  m_entryRow = row;
  m_entryCol = col;
  NoteEntryValue();
  m_edit.SetSel(0, -1);
  MoveEditBoxOver(grid, col, row);
}

bool CGridEditDlg::MoveEditBoxOver(CMSFlexGrid& grid, int col, int row) {
  const int px = grid.PixelsPerInchX();
  const int py = grid.PixelsPerInchY();
  const int y0 = static_cast<int>(grid.GetRowPos(row) * py / 1440);
  const int h = static_cast<int>(grid.GetRowHeight(row) * py / 1440);
  const int x0 = static_cast<int>(grid.GetColPos(col) * px / 1440);
  const int w = static_cast<int>(grid.GetColWidth(col) * px / 1440);
  if (IsOutsideShownRows(y0, h)) {
    PutEditBoxAway();
    return false;
  }
  m_editAway = false;
  // The grid's place in the dialog's client area (window layer coordinates need no frame
  // correction).
  CRect gridRect;
  grid.GetWindowRect(&gridRect);
  ScreenToClient(&gridRect);
  m_edit.MoveWindow(x0 + gridRect.left, y0 + gridRect.top, w - 1, h - 1);
  m_edit.ShowWindow(SW_SHOW);
  return true;
}

void CGridEditDlg::PutEditBoxAway() {
  wxWindow* edit = m_edit.GetWx();
  // Hidden, the box would lose the keys to no window at all.
  m_editAway = edit && GetFocus() == &m_edit;
  if (!m_editAway) return (void)m_edit.ShowWindow(SW_HIDE);
  const wxSize size = edit->GetSize();
  edit->Move(-4 * size.x, -4 * size.y);
}

void CGridEditDlg::OnEditKey(int wxKeyCode) {
  if (!m_editAway) return;
  // Keys that type nothing into the box leave the view where the user scrolled it.
  switch (wxKeyCode) {
    case WXK_SHIFT: case WXK_CONTROL: case WXK_ALT: case WXK_WINDOWS_LEFT: case WXK_WINDOWS_RIGHT:
    case WXK_CAPITAL: case WXK_NUMLOCK: case WXK_SCROLL: case WXK_TAB: case WXK_ESCAPE:
      return;
    default:
      if (wxKeyCode >= WXK_F1 && wxKeyCode <= WXK_F24) return;
  }
  ScrollToRow(m_nCurRow);
  MoveEditBoxOver(m_grid, m_nCurCol, m_nCurRow);
}

// Placing the edit box is not typing: the cell's own text is neither checked nor stored again
// (a stored row would otherwise be rewritten by a mere click).
void CGridEditDlg::ShowInEditBox(const CString& text) {
  const bool outer = m_settingText;
  m_settingText = true;
  m_edit.SetWindowText(text);
  m_settingText = outer;
}

void CGridEditDlg::BeginEntry() {
  m_entryText = m_grid.GetTextMatrix(m_nCurRow, m_nCurCol);
  m_entryRow = m_nCurRow;
  m_entryCol = m_nCurCol;
  NoteEntryValue();
  m_unfinished = false;
}

void CGridEditDlg::RestoreEntry() {
  m_unfinished = false;
  PutBackEntry();
  ShowInEditBox(m_entryText);
  m_edit.SetSel(0, -1);  // the next keys replace it
}

void CGridEditDlg::WriteCell(const CString& text) { WriteCellAt(m_nCurRow, m_nCurCol, text); }

void CGridEditDlg::WriteCellAt(int row, int col, const CString& text) {
  const short alignment = ColumnAlignment(col);
  if (alignment == flexAlignRightTop) m_gc.SetTextRight(m_grid, row, col, text);
  else if (alignment == flexAlignLeftTop) m_gc.SetTextLeft(m_grid, row, col, text);
  else m_gc.SetTextCenter(m_grid, row, col, text);
}

void CGridEditDlg::OnSetfocusEdit() { m_edit.ShowWindow(SW_SHOW); }

bool CGridEditDlg::GateTyped(int col, const CString& typed, CString& checked) {
  checked = typed;
  const cellrange::Range* range = ColumnRange(col);
  m_unfinished = false;
  if (!range || IsColumnWord(col, typed)) return true;
  switch (cellrange::Read(*range, typed, checked)) {
    case cellrange::Reading::taken: return true;
    case cellrange::Reading::unfinished: m_unfinished = true; return false;
    case cellrange::Reading::refused: break;
  }
  m_edit.SetSel(0, -1);
  AfxMessageBox(RejectionMessage(col, typed), MB_ICONEXCLAMATION);
  RestoreEntry();
  return false;
}

void CGridEditDlg::OnUpdateEdit() {
  const CString typed = m_edit.GetWindowText();
  if (typed.IsEmpty() || m_settingText) return;
  // No cell holds a longer text than the project file takes back.
  if (typed.GetLength() > projecttext::kMaxBytes) {
    m_edit.SetSel(0, -1);
    AfxMessageBox(projecttext::TooLongMessage("セル"), MB_ICONEXCLAMATION);
    RestoreEntry();
    return;
  }
  CString text, shown;
  if (!GateTyped(m_nCurCol, typed, text)) return;
  if (!CheckCellText(m_nCurCol, text, shown)) {
    m_edit.SetSel(0, -1);
    AfxMessageBox(RejectionMessage(m_nCurCol, typed), MB_ICONEXCLAMATION);
    // The former text goes back unchecked: a stored text that fails the check would otherwise
    // be refused again and again.
    if (m_settings.keepTextOnReject) RestoreEntry();
    else ShowInEditBox(CString());
    return;
  }
  shown.MakeUpper();
  WriteCell(shown);
  if (ColumnRange(m_nCurCol) && !IsColumnWord(m_nCurCol, typed))
    KeepCellValue(m_nCurRow, m_nCurCol, m_grid.GetTextMatrix(m_nCurRow, m_nCurCol), text);
  else m_cellValues.erase({m_nCurRow, m_nCurCol});
  StoreGridRow(m_nCurRow);
}

void CGridEditDlg::KeepCellValue(int row, int col, const CString& shown, const CString& value) {
  m_cellValues[{row, col}] = {shown, value};
}

CString CGridEditDlg::CellValue(int row, int col) const {
  const CString cell = m_grid.GetTextMatrix(row, col);
  const auto kept = m_cellValues.find({row, col});
  // A cell written since by other means (a shape's "-") holds its own text.
  if (kept == m_cellValues.end() || kept->second.first != cell) return cell;
  return kept->second.second;
}

void CGridEditDlg::DropRowValues(int row) {
  std::map<std::pair<int, int>, std::pair<CString, CString>> moved;
  for (const auto& [cell, value] : m_cellValues) {
    if (cell.first == row) continue;
    moved[{cell.first > row ? cell.first - 1 : cell.first, cell.second}] = value;
  }
  m_cellValues.swap(moved);
}

bool CGridEditDlg::LeaveEntry() {
  if (!m_unfinished) return true;
  m_unfinished = false;
  const CString typed = m_edit.GetWindowText();
  m_edit.SetSel(0, -1);
  AfxMessageBox(RejectionMessage(m_entryCol, typed), MB_ICONEXCLAMATION);
  PutBackEntry();
  ShowInEditBox(m_entryText);
  m_edit.SetSel(0, -1);
  return false;
}

void CGridEditDlg::NoteEntryValue() {
  const auto kept = m_cellValues.find({m_entryRow, m_entryCol});
  m_entryValue = kept == m_cellValues.end() ? std::pair<CString, CString>() : kept->second;
}

void CGridEditDlg::PutBackEntry() {
  if (m_entryRow < 0) return;
  if (m_entryValue.first.IsEmpty()) m_cellValues.erase({m_entryRow, m_entryCol});
  else m_cellValues[{m_entryRow, m_entryCol}] = m_entryValue;
  if (m_grid.GetTextMatrix(m_entryRow, m_entryCol) != m_entryText) {
    WriteCellAt(m_entryRow, m_entryCol, m_entryText);
    StoreGridRow(m_entryRow);
  }
}

void CGridEditDlg::OnOK() {
  if (!LeaveEntry()) {
    m_edit.SetFocus();
    return;
  }
  CDialog::OnOK();
}

void CGridEditDlg::OnMouseDownGrid(short button, short shift, long, long) {
  if (button != flexLeftButton || (shift & flexShiftMask)) return;
  const int row = m_grid.GetMouseRow();
  const int col = m_grid.GetMouseCol();
  if (col < m_settings.firstEditCol || col > m_settings.lastEditCol) return;
  if (row < m_nTopRow || row > FirstEmptyRow()) return;
  MakeCurrent(col, row);
  m_edit.SetFocus();
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
}

void CGridEditDlg::OnScrollGrid() {
  m_nTopRow = m_grid.GetTopRow();
  if (m_nCurCol >= 1 && m_nCurRow >= m_nTopRow && m_nCurRow <= m_nTopRow + m_nVisibleRows - 1) {
    PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
    m_edit.SetFocus();
    m_edit.ShowWindow(SW_SHOW);
  } else {
    PutEditBoxAway();
  }
}

void CGridEditDlg::NumberRow(int row) {
  CString number;
  number.Format("%02d", row - m_nFixedRows + 1);
  m_gc.SetTextCenter(m_grid, row, 0, number);
}

void CGridEditDlg::GoToFirstEmptyRow() { MakeCurrent(m_settings.firstEditCol, FirstEmptyRow()); }

void CGridEditDlg::AdvanceToNewRow() {
  if (GetRecordCount() > m_nRowsShown) {
    ++m_nRowsShown;
    OnRowCounted(m_nFixedRows + m_nRowsShown - 1);
  }
  if (m_nRowCount < m_nMinRows) m_nRowCount = m_nMinRows;
  const int firstEmpty = FirstEmptyRow();
  if (m_nRowCount - m_nFixedRows <= firstEmpty) {
    m_nRowCount = firstEmpty + 1;
    m_grid.SetRows(m_nRowCount);
    if (m_nRowCount - 1 >= firstEmpty) NumberRow(m_nRowCount - 1);
    m_nTopRow = ClampTopRow(m_nTopRow + 1);
    m_grid.SetTopRow(m_nTopRow);
  }
  GoToFirstEmptyRow();
  if (m_grid.GetTextMatrix(m_nCurRow, m_nCurCol).IsEmpty()) m_edit.SetWindowText("");
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
}

void CGridEditDlg::OnArrow(UINT vk) {
  const int first = m_settings.firstEditCol, last = m_settings.lastEditCol;
  if (vk == VK_LEFT && m_nCurCol > first) MakeCurrent(m_nCurCol - 1, m_nCurRow);
  else if (vk == VK_RIGHT && m_nCurCol < last) MakeCurrent(m_nCurCol + 1, m_nCurRow);
  else if (vk == VK_UP && m_nCurRow > m_nFixedRows && m_nCurRow <= LastRow()) {
    if (m_nCurRow - 1 < m_nRowCount - m_nMinRows + m_settings.upA) {
      m_nTopRow = m_grid.GetTopRow();
      if (m_nTopRow != 1) --m_nTopRow;
      m_grid.SetTopRow(m_nTopRow);
    }
    MakeCurrent(m_nCurCol, m_nCurRow - 1);
  } else if (vk == VK_DOWN && m_nCurRow >= m_nFixedRows && m_nCurRow < LastRow()) {
    if (m_nCurRow + 1 > m_nTopRow + m_nMinRows - m_settings.downB) {
      m_nTopRow = ClampTopRow(m_nTopRow + 1);
      m_grid.SetTopRow(m_nTopRow);
    }
    MakeCurrent(m_nCurCol, m_nCurRow + 1);
  } else {
    return;
  }
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
}

void CGridEditDlg::OnPagingKey(UINT vk, bool control) {
  const int page = std::max(1, m_nVisibleRows - 1);
  int col = m_nCurCol, row = m_nCurRow;
  if (vk == VK_PRIOR || vk == VK_NEXT) {
    const int step = vk == VK_PRIOR ? -page : page;
    row += step;
    // The view pages with the cell, as far as the grid goes.
    const int top = std::max(m_nFixedRows, std::min(static_cast<int>(m_grid.GetTopRow()) + step,
                                                    static_cast<int>(m_grid.GetRows()) - m_nVisibleRows));
    m_nTopRow = top;
    m_grid.SetTopRow(top);
  } else {
    col = vk == VK_HOME ? m_settings.firstEditCol : m_settings.lastEditCol;
    if (control) row = vk == VK_HOME ? m_nFixedRows : LastRow();
  }
  MakeCurrent(col, std::max(m_nFixedRows, std::min(row, LastRow())));
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
}

BOOL CGridEditDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return FALSE;
  switch (msg->wParam) {
    case VK_RETURN:
      AdvanceToNewRow();
      return TRUE;
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
      OnArrow(static_cast<UINT>(msg->wParam));
      return TRUE;
    case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
      OnPagingKey(static_cast<UINT>(msg->wParam), msg->control);
      return TRUE;
    default:
      return FALSE;
  }
}

void CGridEditDlg::OnDblClickGrid() {
  if (!m_settings.deletes) return;
  const int row = m_grid.GetMouseRow();
  const int index = row - m_nFixedRows;
  if (m_grid.GetMouseCol() != 0 || index < 0 || index >= m_nRowsShown) return;
  CString question, format;
  format.LoadString(IDS_GRID_DELETE_ROW);
  question.Format(format, index + 1);
  m_edit.ShowWindow(SW_HIDE);
  if (AfxMessageBox(question, MB_YESNO) == IDYES) {
    const int oldRecords = GetRecordCount();
    RemoveRecord(index);
    --m_nRowsShown;
    m_grid.RemoveItem(row);
    DropRowValues(row);
    if (oldRecords >= FirstEmptyRow() && oldRecords < m_grid.GetRows()) NumberRow(oldRecords);
    --m_nRowCount;
    m_nTopRow = TopRowAfterDelete();
    m_grid.SetTopRow(m_nTopRow);
    if (oldRecords < m_nMinRows) {
      m_nRowCount = m_nMinRows;
      m_grid.SetRows(m_nMinRows);
    }
    m_gc.InitGrid(m_grid, m_nFixedRows, m_nFixedCols, m_FixedColor);
    GoToFirstEmptyRow();
    m_edit.SetWindowText("");
    m_edit.SetFocus();
    m_edit.ShowWindow(SW_SHOW);
  } else {
    GoToFirstEmptyRow();
    m_edit.SetFocus();
  }
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
}
