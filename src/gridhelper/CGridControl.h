#pragma once
// Drives the dialogs' text grids: selects a cell, writes a cell with an alignment, lays out the
// frame (fixed rows and columns, the row-number column) and sets the size. Keeps nothing between
// calls; the grid is always passed in.
#include "CString.h"
#include "FlexGrid.h"
#include "WinTypes.h"

class CGridControl {
public:
  CGridControl() = default;
  virtual ~CGridControl() = default;

  // Selects (column, row) unless column < 0 or row > lastRow; returns (column, row) as x and y,
  // or (0, 0) when nothing was selected.
  CPoint SelectCell(CMSFlexGrid& grid, int lastRow, int row, int column);
  void SetTextCenter(CMSFlexGrid& grid, int row, int column, CString text);
  void SetTextLeft(CMSFlexGrid& grid, int row, int column, CString text);
  void SetTextRight(CMSFlexGrid& grid, int row, int column, CString text);
  // Fixed rows and columns, column 0 400 twips wide or as FitRowNumbers widens it, the fixed
  // colour, and column 0 numbered: "No." in the last fixed row, then "01", "02", ...
  void InitGrid(CMSFlexGrid& grid, int fixedRows, int fixedCols, COLORREF fixedColour);
  void SetRowsCols(CMSFlexGrid& grid, int rows, int cols);
  // Widens column 0 (never narrows it) so that the highest row number ("1000" with a thousand
  // rows) and the header above the numbers show whole, measured with the grid window's font when
  // it has a window.
  void FitRowNumbers(CMSFlexGrid& grid);

private:
  void SetText(CMSFlexGrid& grid, int row, int column, const CString& text, short alignment);
};
