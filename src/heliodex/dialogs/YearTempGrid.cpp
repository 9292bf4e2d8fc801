// The editor's grid: month m shows hours 1 to 12 in column 1 and hours 13 to 24 in column 2,
// one row per hour of each half day; the edit box lies over the selected cell.
#include <wx/dialog.h>

#include "CYearTempDlg.h"

namespace {

constexpr COLORREF kCellColour = RGB(255, 255, 255);
constexpr long kHeaderColTwips = 600;
constexpr long kHourColTwips = 1050;
constexpr long kHoursPerColumn = 12;

long HourIndex(long col, long row) { return (col - 1) * kHoursPerColumn + row - 1; }

}  // namespace

void CYearTempDlg::SetFixedRowCol(long fixedRows, long fixedCols, unsigned long colour) {
  m_TempGrid.SetFixedRows(fixedRows);
  m_TempGrid.SetFixedCols(fixedCols);
  m_TempGrid.SetBackColorFixed(static_cast<COLORREF>(colour));
}

void CYearTempDlg::SetFixedGrid(long rows, long cols) {
  m_TempGrid.SetRows(rows);
  m_TempGrid.SetCols(cols);
  SetFixedRowCol(1, 1, kFixedColour);
}

void CYearTempDlg::SetGridHeaders() {
  m_TempGrid.SetColWidth(0, kHeaderColTwips);
  for (long c = 1; c < m_nCols; ++c) m_TempGrid.SetColWidth(c, kHourColTwips);
  m_TempGrid.SetTextMatrix(0, 0, "時");
  m_TempGrid.SetTextMatrix(0, 1, "1-12時");
  m_TempGrid.SetTextMatrix(0, 2, "13-24時");
  for (long r = 1; r < m_nRowBound; ++r) {
    CString n;
    n.Format("%ld", r);
    m_TempGrid.SetTextMatrix(r, 0, n);
  }
}

void CYearTempDlg::GetTempData(int month) {
  if (month < 1 || month > 12) return;
  for (long col = 1; col < m_nCols; ++col)
    for (long row = 1; row < m_nRowBound; ++row)
      m_dTemp[HourIndex(col, row)][month - 1] = m_dCells[HourIndex(col, row)];
}

void CYearTempDlg::SetTempData(int month) {
  if (month < 1 || month > 12) return;
  for (long col = 1; col < m_nCols; ++col)
    for (long row = 1; row < m_nRowBound; ++row) {
      const double v = m_dTemp[HourIndex(col, row)][month - 1];
      m_dCells[HourIndex(col, row)] = v;
      CString text;
      text.Format("%2.1f", v);
      m_TempGrid.SetTextMatrix(row, col, text);
    }
  ShowCellInEdit();
}

void CYearTempDlg::SetSelectedCel(long col, long row) {
  m_TempGrid.SetRow(row);
  m_TempGrid.SetCol(col);
  m_TempGrid.SetCellBackColor(kSelectedColour);
  m_nSelCol = col;
  m_nSelRow = row;
  ShowCellInEdit();
}

void CYearTempDlg::KillSelectedCel(long col, long row) {
  m_TempGrid.SetRow(row);
  m_TempGrid.SetCol(col);
  m_TempGrid.SetCellBackColor(kCellColour);
}

void CYearTempDlg::ShowCellInEdit() {
  m_bBegun = false;
  m_bShowingCell = true;
  m_editTemp.SetWindowText(m_TempGrid.GetTextMatrix(m_nSelRow, m_nSelCol));
  m_bShowingCell = false;
  m_editTemp.SetSel(0, -1);
  PlaceEdit();
}

void CYearTempDlg::PlaceEdit() {
  // Before the window is shown its controls have no place on the screen yet.
  if (wxDialog* w = GetWxDialog(); w && !w->IsShown()) {
    w->CallAfter([this] { PlaceEdit(); });
    return;
  }
  const int px = m_TempGrid.PixelsPerInchX();
  const int py = m_TempGrid.PixelsPerInchY();
  CRect grid;
  m_TempGrid.GetWindowRect(&grid);
  ScreenToClient(&grid);
  const int x = static_cast<int>(m_TempGrid.GetColPos(m_nSelCol) * px / 1440);
  const int y = static_cast<int>(m_TempGrid.GetRowPos(m_nSelRow) * py / 1440);
  const int w = static_cast<int>(m_TempGrid.GetColWidth(m_nSelCol) * px / 1440);
  const int h = static_cast<int>(m_TempGrid.GetRowHeight(m_nSelRow) * py / 1440);
  m_editTemp.MoveWindow(grid.left + x, grid.top + y, w - 1, h - 1);
}

// A move leaves the cell: a text it has not taken is judged first, and a refused one keeps the
// selection where it is.
void CYearTempDlg::MoveCurUp() {
  if (m_nSelRow <= 1 || m_nSelRow >= m_nRowBound || !TakeCellEdit()) return;
  KillSelectedCel(m_nSelCol, m_nSelRow);
  SetSelectedCel(m_nSelCol, m_nSelRow - 1);
}

void CYearTempDlg::MoveCurDown() {
  if (!TakeCellEdit()) return;
  KillSelectedCel(m_nSelCol, m_nSelRow);
  if (m_nSelRow < m_nRowBound - 1) SetSelectedCel(m_nSelCol, m_nSelRow + 1);
  else SetSelectedCel(m_nSelCol == 1 ? 2 : 1, 1);
}

void CYearTempDlg::MoveCurLeft() {
  if (m_nSelCol != 2 || !TakeCellEdit()) return;
  KillSelectedCel(m_nSelCol, m_nSelRow);
  SetSelectedCel(1, m_nSelRow);
}

void CYearTempDlg::MoveCurRight() {
  if (m_nSelCol != 1 || !TakeCellEdit()) return;
  KillSelectedCel(m_nSelCol, m_nSelRow);
  SetSelectedCel(2, m_nSelRow);
}
