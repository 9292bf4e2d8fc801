#pragma once
// The text grid of the dialogs, with the properties, method and events the dialogs use. The
// object holds the whole grid (texts, alignments, colours, sizes in twips, current cell, top
// row) and works without a window; a wxGrid view (FlexGridView) shows it when one is attached.
// Rows and columns count from 0 with the fixed ones.
#include <functional>
#include <vector>

#include "CWnd.h"

// CellAlignment values.
enum : short { flexAlignLeftTop = 0, flexAlignCenterCenter = 4, flexAlignRightTop = 6, flexAlignGeneral = 9 };
// MouseDown button and shift values.
enum : short { flexLeftButton = 1, flexRightButton = 2, flexMiddleButton = 4, flexShiftMask = 1 };

// What the model tells its view.
class IFlexGridView {
public:
  virtual ~IFlexGridView() = default;
  virtual void GridChanged() = 0;  // sizes, texts or colours
  virtual void TopRowChanged() = 0;
  virtual int PixelsPerInchX() const = 0;
  virtual int PixelsPerInchY() const = 0;
};

class CMSFlexGrid : public CWnd {
public:
  static constexpr long kDefaultRowHeight = 285;  // twips
  static constexpr long kDefaultColWidth = 960;   // twips

  CMSFlexGrid();

  long GetRows() const { return static_cast<long>(m_cells.size()); }
  void SetRows(long rows);
  long GetCols() const { return m_cols; }
  void SetCols(long cols);
  long GetFixedRows() const { return m_fixedRows; }
  void SetFixedRows(long n);
  long GetFixedCols() const { return m_fixedCols; }
  void SetFixedCols(long n);
  COLORREF GetBackColorFixed() const { return m_backColorFixed; }
  void SetBackColorFixed(COLORREF c);

  long GetRow() const { return m_row; }
  void SetRow(long row);
  long GetCol() const { return m_col; }
  void SetCol(long col);
  long GetColSel() const { return m_colSel; }
  void SetColSel(long col) { m_colSel = col; }
  // These apply to the current cell.
  void SetCellAlignment(short a);
  short GetCellAlignment() const { return CellAlignmentAt(m_row, m_col); }
  void SetCellBackColor(COLORREF c);
  void SetCellTextStyle(long style);

  long GetTopRow() const { return m_topRow; }
  void SetTopRow(long row);
  long GetMouseRow() const { return m_mouseRow; }
  long GetMouseCol() const { return m_mouseCol; }

  CString GetTextMatrix(long row, long col) const;
  void SetTextMatrix(long row, long col, const char* text);

  long GetColWidth(long col) const;
  void SetColWidth(long col, long width);
  long GetRowHeight(long row) const;
  void SetRowHeight(long row, long height);
  // A cell's place from the grid's top-left corner, in twips, with the rows scrolled by TopRow.
  long GetRowPos(long row) const;
  long GetColPos(long col) const;

  void RemoveItem(long row);

  // Per-cell state (for the view and tests).
  short CellAlignmentAt(long row, long col) const;
  COLORREF CellBackColorAt(long row, long col) const;  // the fixed colour for fixed cells
  long CellTextStyleAt(long row, long col) const;
  bool IsFixedCell(long row, long col) const { return row < m_fixedRows || col < m_fixedCols; }

  // Events, as the dialogs handle them.
  std::function<void(short button, short shift, long x, long y)> OnMouseDown;
  std::function<void()> OnDblClick;
  std::function<void()> OnScroll;
  std::function<void()> OnClick;

  // What the user does (the view calls these; tests call them for the user).
  void MouseDownAt(long row, long col, short button = flexLeftButton, short shift = 0);
  void DblClickAt(long row, long col);
  void ClickAt(long row, long col);
  void ScrollTo(long topRow);

  // Screen resolution used for the twips of the view (96 without a view).
  int PixelsPerInchX() const { return m_view ? m_view->PixelsPerInchX() : 96; }
  int PixelsPerInchY() const { return m_view ? m_view->PixelsPerInchY() : 96; }
  void SetView(IFlexGridView* view) { m_view = view; }

  void AdoptFrom(CWnd& other) override;

protected:
  void SyncToWindow() override;

private:
  struct Cell {
    CString text;
    short alignment = flexAlignGeneral;
    COLORREF back = kNoColour;
    long textStyle = 0;
  };
  static constexpr COLORREF kNoColour = 0xFFFFFFFF;
  bool Valid(long row, long col) const { return row >= 0 && row < GetRows() && col >= 0 && col < m_cols; }
  Cell* Current();
  void Changed();
  void ClampCurrent();

  std::vector<std::vector<Cell>> m_cells;
  std::vector<long> m_colWidths;
  std::vector<long> m_rowHeights;
  long m_cols = 2;
  long m_fixedRows = 1, m_fixedCols = 1;
  COLORREF m_backColorFixed = 0xC0C0C0;
  long m_row = 1, m_col = 1, m_colSel = 1;
  long m_topRow = 1;
  long m_mouseRow = 0, m_mouseCol = 0;
  IFlexGridView* m_view = nullptr;
};
