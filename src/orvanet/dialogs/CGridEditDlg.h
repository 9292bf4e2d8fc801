#pragma once
// In-place editing of a dialog's text grid through one edit box laid over the current cell:
// the opening, the keys, the check and write-through on every change of the edit box, the rows
// stored only when complete, growing on Enter and row deletion by double click. A table dialog
// derives from it and supplies its columns, checks and record mapping.
#include <map>
#include <utility>

#include "CDialog.h"
#include "CGridControl.h"
#include "CellRanges.h"
#include "DialogLayout.h"
#include "FlexGrid.h"

// The per-dialog constants.
struct GridEditSettings {
  int gridId = 0;
  int editId = 0;
  int minRows = 12;      // grid rows at opening; never fewer
  int visibleRows = 10;  // data rows shown below the fixed row
  int cols = 8;
  int fixedRows = 1;
  int fixedCols = 1;
  int firstEditCol = 1;
  int lastEditCol = 1;
  int upA = 3;           // Up scrolls while current row - 1 < row count - minimum rows + upA
  int downB = 4;         // Down scrolls when current row + 1 > top row + minimum rows - downB
  bool deletes = true;   // double click on a row number deletes the record
  bool addsRows = true;  // the row below the records takes a new one (else the last record's is the last)
  bool keepTextOnReject = false;  // a refused entry puts back the cell's text from before it
  COLORREF fixedColour = 0xE6E6E6;
};

// String table texts of the mechanism.
enum : UINT { IDS_GRID_BAD_DATA = 533, IDS_GRID_DELETE_ROW = 534 };

class CGridEditDlg : public CDialog {
public:
  CGridEditDlg(UINT templateId, CWnd* parent, const GridEditSettings& settings);

  // Grid-editing state.
  int m_nMinRows;
  int m_nVisibleRows;
  int m_nRowCount;
  int m_nTopRow;
  int m_nCols;
  int m_nRowsShown;
  int m_nFixedRows;
  int m_nFixedCols;
  int m_nCurCol = 0;
  int m_nCurRow = 0;
  COLORREF m_FixedColor;

  CEdit m_edit;
  CMSFlexGrid m_grid;
  CToolTipCtrl m_toolTip;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // A number left unfinished in the edit box ("-", ".", "1,") is refused before the dialog ends.
  void OnOK() override;
  virtual void OnMouseDownGrid(short button, short shift, long x, long y);
  virtual void OnDblClickGrid();
  virtual void OnScrollGrid();
  void OnSetfocusEdit();
  void OnUpdateEdit();

  void PlaceEditBox(CMSFlexGrid& grid, int col, int row);
  virtual void FillGrid();
  virtual void StoreGridRow(int row) = 0;
  virtual void AdvanceToNewRow();
  void NumberRow(int row);
  virtual void SetGridHeader() = 0;

  int FirstEmptyRow() const { return m_nFixedRows + GetRecordCount(); }
  // The last row the current cell may take: the new row, or the last record's; never past the grid.
  int LastRow() const;
  // The range of the numbers of column col, checked before CheckCellText; a text outside it is
  // refused with a message naming it and the cell keeps its former text (null: the dialog's own
  // check alone).
  virtual const cellrange::Range* ColumnRange(int) const { return nullptr; }
  // A word a column of numbers also takes in place of one ("A" for an outer wall's ETD).
  virtual bool IsColumnWord(int, const CString&) const { return false; }
  const GridEditSettings& Settings() const { return m_settings; }
  // The value behind a cell: the checked text of the number typed or filled into it where the
  // cell shows it formatted (rounded, grouped), else the cell's own text.
  CString CellValue(int row, int col) const;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The grid (sized for the visible rows and widthTwips) and the edit box above it.
  void AddGridAndEdit(CDialogLayout& layout, long widthTwips);
  // The width, in twips, a column needs at least so that widest shows whole in its cell and in
  // the edit box laid over it, measured with the edit box's font and frame (atLeast without a
  // window).
  long ColumnTwipsFor(const char* widest, long atLeast) const;
  // Widens every column the edit box lies over to show whole the widest text it takes, then the
  // grid's window, and the dialog around it, to show all its columns.
  void FitGridToColumns();

  // --- what each dialog supplies ---
  virtual int GetRecordCount() const = 0;
  // Writes record's texts into grid row.
  virtual void FillRow(int record, int row) = 0;
  // Checks text typed into col; on acceptance sets shown to what the cell shows.
  virtual bool CheckCellText(int col, const CString& text, CString& shown) = 0;
  // What the user is told when text typed into col is refused (the column's range, where it has
  // one).
  virtual CString RejectionMessage(int col, const CString& text) const;
  // The alignment an accepted text is written with (centre unless the dialog says otherwise).
  virtual short ColumnAlignment(int col) const;
  virtual void RemoveRecord(int index) = 0;
  // A newly completed record counted at Enter (the room list marks its status).
  virtual void OnRowCounted(int) {}
  // Whether the edit box may lie over column col at all, and whether a cell at y0 with height h
  // is outside the shown rows.
  virtual bool CanPlaceAt(int col) const { return col > 0; }
  virtual bool IsOutsideShownRows(int y0, int h) const { return y0 > m_nVisibleRows * h || y0 < h; }
  // After a deletion: the top row to write to the grid.
  virtual int TopRowAfterDelete() const;

  void MakeCurrent(int col, int row);
  // Notes value as what lies behind the cell while it shows shown (a record's number filled in).
  void KeepCellValue(int row, int col, const CString& shown, const CString& value);
  // The one gate of the typed text of a cell of column col: true with checked the text to take
  // (for a number column, its number as ReadTypedNumber read it and the column's range took it).
  // False when there is nothing to take: a number not finished yet is held until the cell is
  // left; a refused one has been told with the column's message and the entry put back.
  bool GateTyped(int col, const CString& typed, CString& checked);
  // Leaving the entry's cell: a number left unfinished there is refused with the column's
  // message and the cell gets back what it held. False when it was so refused.
  bool LeaveEntry();
  bool IsUnfinished() const { return m_unfinished; }
  // Puts text into the edit box without the check and write-through of typing.
  void ShowInEditBox(const CString& text);
  // The current cell's text becomes what a refused entry goes back to.
  void BeginEntry();
  // A refused entry: the cell, its stored row and the edit box hold again what the cell held
  // before the entry began (its first keys may have been taken: "1" on the way to "13").
  void RestoreEntry();
  bool IsSettingText() const { return m_settingText; }
  void GoToFirstEmptyRow();
  // The widest text column col takes: its range's widest number, or a short free text.
  CString WidestColumnText(int col) const;
  int ClampTopRow(int top) const;
  CGridControl m_gc;

private:
  void OnArrow(UINT vk);
  // PageUp and PageDown move a page of rows, Home and End to the first and last column, with Ctrl
  // to the first and last row.
  void OnPagingKey(UINT vk, bool control);
  // Scrolls the grid, if need be, so that row shows (with its edit box).
  void ScrollToRow(int row);
  // Lays the edit box over the cell when the cell shows; false (the box out of sight) when it
  // does not.
  bool MoveEditBoxOver(CMSFlexGrid& grid, int col, int row);
  // The box out of sight with its cell. A box that has the keys keeps them there, so that the next
  // key brings the cell back (OnEditKey) rather than going nowhere or into a box nobody sees.
  void PutEditBoxAway();
  // A key in the edit box while its cell is scrolled out of view: the cell comes back into view
  // with the box before the key lands, as in a spreadsheet.
  void OnEditKey(int wxKeyCode);
  // The keys the grid took go to the edit box (shown out of sight when its cell does not show).
  void KeysToEditBox();
  // Writes text into the current cell with its column's alignment.
  void WriteCell(const CString& text);
  GridEditSettings m_settings;
  bool m_settingText = false;
  CString m_entryText;  // the current cell's text when the edit box was laid over it
  int m_entryRow = -1, m_entryCol = -1;  // that cell
  std::pair<CString, CString> m_entryValue;  // its kept value then (an empty pair: none)
  void NoteEntryValue();
  // The entry's cell gets back the text and the value it held before the entry began.
  void PutBackEntry();
  bool m_unfinished = false;  // the edit box holds a number not finished yet, not in its cell
  // (row, col) -> (the text the cell shows, the checked number behind it)
  std::map<std::pair<int, int>, std::pair<CString, CString>> m_cellValues;
  // After a row was removed: the values of the rows below move up with them.
  void DropRowValues(int row);
  void WriteCellAt(int row, int col, const CString& text);
  bool m_editAway = false;  // the box keeps the keys out of sight, its cell scrolled away
};
