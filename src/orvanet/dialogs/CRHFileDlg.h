#pragma once
// The humidity block of a location's yearly outdoor data file: 24 hourly outdoor relative
// humidities of each month, edited month by month in a grid and written back in place.
#include "CArray.h"
#include "CGridEditDlg.h"
#include "OutdoorDataFile.h"

class CRHFileDlg : public CGridEditDlg {
public:
  enum {
    IDD = 529, IDC_RH_GRID = 1147, IDC_LOCATION = 1148, IDC_MONTH = 1149, IDC_RH_SAVE = 1150,
    IDC_RH_EDIT = 1152
  };

  explicit CRHFileDlg(CWnd* parent = nullptr);

  int m_nRh[24][12] = {};  // %, [hour - 1][month - 1]
  int m_nMonth = 0;         // 0 to 11, the month shown and edited
  CString m_strCountry;     // the location whose file is read and written
  CComboBox m_MonthCombo;
  CComboBox m_LocationCombo;
  CStringArray m_arrCountry;  // raw records of the location file

  BOOL OnInitDialog() override;
  void OnSelendokLocation();
  void OnSelchangeMonth();
  void OnRhDataSave();
  void FillGrid(int month);
  void OnMouseDownGrid(short button, short shift, long x, long y) override;
  void OnUpdateEdit();
  BOOL PreTranslateMessage(MSG* msg) override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void SetGridHeader() override;
  // The row's two hours into the month's values.
  void StoreGridRow(int row) override;
  CString RejectionMessage(int col, const CString& text) const override;
  int GetRecordCount() const override { return 0; }
  void FillRow(int, int) override {}
  const cellrange::Range* ColumnRange(int) const override;
  bool CheckCellText(int, const CString&, CString&) override { return false; }
  void RemoveRecord(int) override {}
  bool IsOutsideShownRows(int y0, int h) const override { return y0 > m_nCurRow * h || y0 < h; }

private:
  bool ReadHumidities(kvd::RefusedValue& refused, CString& path);

  void ShowFirstHour();
  void MoveTo(int col, int row);
};
