#pragma once
// The yearly temperature editor: the 24 hourly outdoor temperatures of each month of a place's
// yearly outdoor data file, typed into a grid, written back as the file's header line and
// temperature block (the humidities stay as they are).
#include "CArray.h"
#include "CDialog.h"
#include "DataExchange.h"
#include "FlexGrid.h"

class CYearTempDlg : public CDialog, public CNumberGrid {
public:
  enum { IDD = 231 };
  enum {
    IDC_SAVE = 2001, IDC_TEMP_GRID = 2002, IDC_COUNTRY_COMBO = 2003, IDC_IDOD = 2004,
    IDC_IDOF = 2006, IDC_KEIDOD = 2008, IDC_KEIDOF = 2009, IDC_MONTH_COMBO = 2015,
    IDC_TEMP_EDIT = 2016, IDC_CNFM_TEMPDATA = 2017, IDC_NOTE = 2018, IDC_CNFM_MEMO = 2022
  };
  static constexpr COLORREF kFixedColour = 0xDCDCDC;
  static constexpr COLORREF kSelectedColour = 0xFFFF00;

  explicit CYearTempDlg(CWnd* parent = nullptr);
  ~CYearTempDlg() override;

  CEdit m_editTemp;
  CComboBox m_cmbCountry;
  CComboBox m_cmbMonth;
  CButton m_btnSave;
  CString m_strMonth;
  CString m_strCountry;  // the yearly file's name
  int m_nIdod;
  int m_nIdof;
  int m_nKeidod;
  int m_nKeidof;
  CString m_strNote;  // the file's title
  CMSFlexGrid m_TempGrid;
  CToolTipCtrl m_ToolTip;
  double m_dTemp[24][12];  // [hour - 1][month - 1], degC
  int m_nReadResult;
  CString m_strPicked;
  int m_nMonth;  // the month the grid shows
  long m_nRows;
  long m_nCols;
  long m_nSelCol;
  long m_nSelRow;
  long m_nRowBound;
  CStringArray m_arrCountryData;

  BOOL OnInitDialog() override;
  void OnCancel() override;
  int NumberGridId() const override { return IDC_TEMP_GRID; }
  int CellEditId() const override { return IDC_TEMP_EDIT; }
  // The hour columns: the temperatures the yearly file's reader takes.
  std::optional<NumberRange> CellRange(long col) const override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  void OnSelendokCountryCombo();
  void OnEditupdateCountryCombo();
  void OnSelendokMonthCombo();
  void OnUpdateTemp();
  void OnCnfmTempdata();
  void OnSave();
  void OnCnfmMemo();
  void OnMouseDownTempGrid(short button, short shift, long x, long y);

  // Reads month (1 to 12) of the yearly file name.kvd of the current folder into m_dTemp, and
  // the file's title into m_strNote: 1 when read, 0 when the file was not opened.
  int TempDataFileRead(const char* name, int month);

  void GetCountryNames();
  void GetTempData(int month);
  void SetTempData(int month);
  void Initialized_Valiable();
  void SetSelectedCel(long col, long row);
  void KillSelectedCel(long col, long row);
  void MoveCurUp();
  void MoveCurDown();
  void MoveCurLeft();
  void MoveCurRight();
  void SetFixedGrid(long rows, long cols);
  void SetFixedRowCol(long fixedRows, long fixedCols, unsigned long colour);
  // Judges the text left in the cell edit (empty, or a number still being typed) as its cell is
  // left: FALSE, with a message and the cell's value back in the edit, when it is no temperature.
  BOOL TakeCellEdit();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;

private:
  // Writes the header line and the temperature block through the save dialog; FALSE when
  // nothing was written.
  BOOL TempDataFileSave(CString name);
  void AddToolTips();
  void SetGridHeaders();
  void ShowCellInEdit();
  void PlaceEdit();
  int ShownMonth();

  bool m_bShowingCell = false;  // the edit is being filled from the cell, not typed into
  bool m_bBegun = false;        // the edit holds a text its cell has not taken (empty or begun)
  double m_dCells[24] = {};     // the shown month's temperatures as checked, [hour - 1]
  bool m_bEdited = false;       // a cell was changed by typing since the file was read
};
