#pragma once
// The wall rows of one room in a grid: orientation, registered component, area, U in the display
// unit and how the temperature difference is found. Rows always hold U in kcal units.
#include <map>

#include "CArray.h"
#include "CGridEditDlg.h"
#include "CWallCompData.h"
#include "CWallData.h"

class CWallDlg : public CGridEditDlg {
public:
  enum { IDD = 123, IDC_WALL_GRID = 1009, IDC_WALL_EDIT = 1013, IDC_UNIT_LABEL = 1087 };
  enum { kOrientCol = 1, kTypeCol = 2, kAreaCol = 3, kUCol = 4, kEtdCol = 5 };

  explicit CWallDlg(CWnd* parent = nullptr);

  int m_nUnit = 0;  // 0 kcal, 1 SI
  CWallCompArray m_arrWallComp;
  CArray<CWallData, CWallData> m_arrWallData;
  CStatic m_UnitLabel;

  BOOL OnInitDialog() override;
  void OnMouseDownGrid(short button, short shift, long x, long y) override;
  void StoreGridRow(int row) override;
  void SetGridHeader() override;
  void OnOK() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  int GetRecordCount() const override { return m_arrWallData.GetSize(); }
  void FillRow(int record, int row) override;
  bool CheckCellText(int col, const CString& text, CString& shown) override;
  CString RejectionMessage(int col, const CString& text) const override;
  const cellrange::Range* ColumnRange(int col) const override;
  bool IsColumnWord(int col, const CString& text) const override;
  short ColumnAlignment(int col) const override;
  void RemoveRecord(int index) override;

private:
  double Factor() const;
  bool CheckType(CString& code);
  int FindComponent(const CString& code) const;
  // What a picker gave, or the cell's former text when it was cancelled.
  CString PickOrient();
  CString PickType();
  // The U (kcal text) a row came with, from its record or its registered component, by grid row:
  // while the cell still shows it, the row keeps it unchanged rather than the shown rounding.
  std::map<int, CString> m_originU;
  CString ShownU(const CString& kcalU) const;
  CString TypedU(const CString& typed) const;
};
