#include "CGridControl.h"

#include <wx/dcclient.h>
#include <wx/grid.h>

#include <algorithm>

#include "WxText.h"

CPoint CGridControl::SelectCell(CMSFlexGrid& grid, int lastRow, int row, int column) {
  if (column < 0 || row > lastRow) return CPoint(0, 0);
  grid.SetCol(column);
  grid.SetRow(row);
  return CPoint(column, row);
}

void CGridControl::SetText(CMSFlexGrid& grid, int row, int column, const CString& text, short alignment) {
  grid.SetRow(row);
  grid.SetCol(column);
  grid.SetCellAlignment(alignment);
  grid.SetTextMatrix(row, column, text);
}

void CGridControl::SetTextCenter(CMSFlexGrid& grid, int row, int column, CString text) {
  SetText(grid, row, column, text, flexAlignCenterCenter);
}

void CGridControl::SetTextLeft(CMSFlexGrid& grid, int row, int column, CString text) {
  SetText(grid, row, column, text, flexAlignLeftTop);
}

void CGridControl::SetTextRight(CMSFlexGrid& grid, int row, int column, CString text) {
  SetText(grid, row, column, text, flexAlignRightTop);
}

void CGridControl::InitGrid(CMSFlexGrid& grid, int fixedRows, int fixedCols, COLORREF fixedColour) {
  const int rows = grid.GetRows();
  grid.SetFixedCols(fixedCols);
  grid.SetFixedRows(fixedRows);
  grid.SetColWidth(0, 400);
  grid.SetBackColorFixed(fixedColour);
  int number = 1;
  for (int i = fixedRows - 1; i <= rows - fixedRows; ++i) {
    if (i == fixedRows - 1) {
      SetTextCenter(grid, i, 0, "No.");
      continue;
    }
    CString text;
    text.Format("%02d", number++);
    SetTextCenter(grid, i, 0, text);
  }
  // Numbered anew (after a deletion too), the column still shows every number whole.
  FitRowNumbers(grid);
}

void CGridControl::SetRowsCols(CMSFlexGrid& grid, int rows, int cols) {
  grid.SetRows(rows);
  grid.SetCols(cols);
}

void CGridControl::FitRowNumbers(CMSFlexGrid& grid) {
  CString widest;
  widest.Format("%02ld", std::max(1L, grid.GetRows() - grid.GetFixedRows()));
  widest.Replace('1', '0');  // no digit is wider than 0 in the dialogs' fonts
  long twips = 0;
  if (auto* view = dynamic_cast<wxGrid*>(grid.GetWx())) {
    wxClientDC dc(view);
    dc.SetFont(view->GetDefaultCellFont());
    int pixels = dc.GetTextExtent(gui::ToWx(widest)).x;
    // The header above the numbers ("No.") shows whole too.
    for (int row = 0; row < grid.GetFixedRows(); ++row)
      pixels = std::max(pixels, dc.GetTextExtent(gui::ToWx(grid.GetTextMatrix(row, 0))).x);
    pixels += 10;  // the cell's text keeps a few pixels from each side and the grid line
    twips = (pixels * 1440L + grid.PixelsPerInchX() - 1) / grid.PixelsPerInchX();
  } else {
    twips = 160 + 120L * widest.GetLength();  // two digits in the 400 twips of the frame
  }
  if (grid.GetColWidth(0) < twips) grid.SetColWidth(0, twips);
}
