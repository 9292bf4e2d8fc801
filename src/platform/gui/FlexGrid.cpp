#include "FlexGrid.h"

#include <algorithm>

CMSFlexGrid::CMSFlexGrid() {
  SetRows(2);
  SetCols(2);
}

void CMSFlexGrid::Changed() {
  if (m_view) m_view->GridChanged();
}

void CMSFlexGrid::ClampCurrent() {
  const long rows = GetRows();
  if (m_row >= rows) m_row = rows > 0 ? rows - 1 : 0;
  if (m_col >= m_cols) m_col = m_cols > 0 ? m_cols - 1 : 0;
  if (m_topRow >= rows) m_topRow = std::max(m_fixedRows, rows - 1);
  if (m_topRow < m_fixedRows) m_topRow = m_fixedRows;
}

void CMSFlexGrid::SetRows(long rows) {
  if (rows < 0) return;
  m_cells.resize(rows, std::vector<Cell>(m_cols));
  m_rowHeights.resize(rows, kDefaultRowHeight);
  if (m_fixedRows > rows) m_fixedRows = rows;
  ClampCurrent();
  Changed();
}

void CMSFlexGrid::SetCols(long cols) {
  if (cols < 0) return;
  m_cols = cols;
  for (auto& row : m_cells) row.resize(cols);
  m_colWidths.resize(cols, kDefaultColWidth);
  if (m_fixedCols > cols) m_fixedCols = cols;
  ClampCurrent();
  Changed();
}

void CMSFlexGrid::SetFixedRows(long n) {
  if (n < 0 || n > GetRows()) return;
  m_fixedRows = n;
  ClampCurrent();
  Changed();
}

void CMSFlexGrid::SetFixedCols(long n) {
  if (n < 0 || n > m_cols) return;
  m_fixedCols = n;
  Changed();
}

void CMSFlexGrid::SetBackColorFixed(COLORREF c) {
  m_backColorFixed = c;
  Changed();
}

void CMSFlexGrid::SetRow(long row) {
  if (row >= 0 && row < GetRows()) m_row = row;
}

void CMSFlexGrid::SetCol(long col) {
  if (col >= 0 && col < m_cols) m_col = col;
}

CMSFlexGrid::Cell* CMSFlexGrid::Current() { return Valid(m_row, m_col) ? &m_cells[m_row][m_col] : nullptr; }

void CMSFlexGrid::SetCellAlignment(short a) {
  if (Cell* c = Current()) c->alignment = a;
  Changed();
}

void CMSFlexGrid::SetCellBackColor(COLORREF colour) {
  if (Cell* c = Current()) c->back = colour;
  Changed();
}

void CMSFlexGrid::SetCellTextStyle(long style) {
  if (Cell* c = Current()) c->textStyle = style;
  Changed();
}

void CMSFlexGrid::SetTopRow(long row) {
  const long rows = GetRows();
  if (row < m_fixedRows || row >= rows) return;
  m_topRow = row;
  if (m_view) m_view->TopRowChanged();
}

CString CMSFlexGrid::GetTextMatrix(long row, long col) const {
  return Valid(row, col) ? m_cells[row][col].text : CString();
}

void CMSFlexGrid::SetTextMatrix(long row, long col, const char* text) {
  if (!Valid(row, col)) return;
  m_cells[row][col].text = text;
  Changed();
}

long CMSFlexGrid::GetColWidth(long col) const {
  return col >= 0 && col < m_cols ? m_colWidths[col] : 0;
}

void CMSFlexGrid::SetColWidth(long col, long width) {
  if (col < 0 || col >= m_cols) return;
  m_colWidths[col] = width < 0 ? kDefaultColWidth : width;
  Changed();
}

long CMSFlexGrid::GetRowHeight(long row) const {
  return row >= 0 && row < GetRows() ? m_rowHeights[row] : 0;
}

void CMSFlexGrid::SetRowHeight(long row, long height) {
  if (row < 0 || row >= GetRows()) return;
  m_rowHeights[row] = height < 0 ? kDefaultRowHeight : height;
  Changed();
}

long CMSFlexGrid::GetRowPos(long row) const {
  if (row < 0 || row >= GetRows()) return 0;
  long pos = 0;
  for (long r = 0; r < m_fixedRows && r < row; ++r) pos += m_rowHeights[r];
  if (row < m_fixedRows) return pos;
  if (row >= m_topRow) {
    for (long r = m_topRow; r < row; ++r) pos += m_rowHeights[r];
  } else {
    for (long r = row; r < m_topRow; ++r) pos -= m_rowHeights[r];
  }
  return pos;
}

long CMSFlexGrid::GetColPos(long col) const {
  long pos = 0;
  for (long c = 0; c < col && c < m_cols; ++c) pos += m_colWidths[c];
  return pos;
}

void CMSFlexGrid::RemoveItem(long row) {
  if (row < 0 || row >= GetRows()) return;
  m_cells.erase(m_cells.begin() + row);
  m_rowHeights.erase(m_rowHeights.begin() + row);
  if (m_fixedRows > GetRows()) m_fixedRows = GetRows();
  ClampCurrent();
  Changed();
}

short CMSFlexGrid::CellAlignmentAt(long row, long col) const {
  return Valid(row, col) ? m_cells[row][col].alignment : static_cast<short>(flexAlignGeneral);
}

COLORREF CMSFlexGrid::CellBackColorAt(long row, long col) const {
  if (!Valid(row, col)) return RGB(255, 255, 255);
  const COLORREF own = m_cells[row][col].back;
  if (own != kNoColour) return own;
  return IsFixedCell(row, col) ? m_backColorFixed : RGB(255, 255, 255);
}

long CMSFlexGrid::CellTextStyleAt(long row, long col) const {
  return Valid(row, col) ? m_cells[row][col].textStyle : 0;
}

void CMSFlexGrid::MouseDownAt(long row, long col, short button, short shift) {
  m_mouseRow = row;
  m_mouseCol = col;
  if (OnMouseDown) OnMouseDown(button, shift, GetColPos(col), GetRowPos(row));
}

void CMSFlexGrid::DblClickAt(long row, long col) {
  m_mouseRow = row;
  m_mouseCol = col;
  if (OnDblClick) OnDblClick();
}

void CMSFlexGrid::ClickAt(long row, long col) {
  m_mouseRow = row;
  m_mouseCol = col;
  if (OnClick) OnClick();
}

void CMSFlexGrid::ScrollTo(long topRow) {
  const long old = m_topRow;
  SetTopRow(topRow);
  if (m_topRow != old && OnScroll) OnScroll();
}

void CMSFlexGrid::AdoptFrom(CWnd& other) {
  if (auto* g = dynamic_cast<CMSFlexGrid*>(&other)) {
    m_cells = g->m_cells;
    m_colWidths = g->m_colWidths;
    m_rowHeights = g->m_rowHeights;
    m_cols = g->m_cols;
    m_fixedRows = g->m_fixedRows;
    m_fixedCols = g->m_fixedCols;
    m_backColorFixed = g->m_backColorFixed;
    m_row = g->m_row;
    m_col = g->m_col;
    m_colSel = g->m_colSel;
    m_topRow = g->m_topRow;
    m_view = g->m_view;
    g->m_view = nullptr;
  }
  CWnd::AdoptFrom(other);
  Changed();
}

void CMSFlexGrid::SyncToWindow() {
  CWnd::SyncToWindow();
  Changed();
  if (m_view) m_view->TopRowChanged();
}
