#pragma once
// The window rows of one room in a grid, the eaves and fin shapes picked from a sketch, and the
// room's glass grade.
#include "CArray.h"
#include "CGlassData.h"
#include "CGridEditDlg.h"
#include "GlassDlgTables.h"

class CGlassDlg : public CGridEditDlg, public CGlassDlgTables {
public:
  enum { IDD = 124, IDC_GLASS_GRID = 1003, IDC_GLASS_EDIT = 1007, IDC_SKETCH = 1102, IDC_GLASS_COMBO = 1136 };
  enum { kOrientCol = 1, kGfCol = 2, kWidthCol = 3, kHeightCol = 4, kTypeCol = 5, kDCol = 6, kW2Col = 10 };

  explicit CGlassDlg(CWnd* parent = nullptr);

  CStatic m_Sketch;
  CComboBox m_GlassCombo;
  CArray<CGlassData, CGlassData> m_arrGlassData;
  int m_nGlassGrade = 0;

  BOOL OnInitDialog() override;
  // (x, y): pixels from the sketch's top-left corner.
  void OnClickSketch(int x, int y);
  void OnMouseDownGrid(short button, short shift, long x, long y) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void StoreGridRow(int row) override;
  void SetGridHeader() override;
  void OnOK() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  int GetRecordCount() const override { return m_arrGlassData.GetSize(); }
  void FillRow(int record, int row) override;
  const cellrange::Range* ColumnRange(int col) const override;
  bool CheckCellText(int col, const CString& text, CString& shown) override;
  void RemoveRecord(int index) override { m_arrGlassData.RemoveAt(index); }
  int TopRowAfterDelete() const override { return m_nTopRow; }

private:
  bool CheckType(const CString& text);
  void TakeGrade();
};
