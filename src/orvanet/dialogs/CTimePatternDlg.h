#pragma once
// One 24-hour usage pattern in percent, typed into a one-row grid or taken from four presets.
#include "CGridEditDlg.h"

class CTimePatternDlg : public CGridEditDlg {
public:
  enum {
    IDD = 126, IDC_PATTERN_GRID = 1056, IDC_PATTERN_EDIT = 1059,
    IDC_PRESET_8A = 1103, IDC_PRESET_8B = 1104, IDC_PRESET_24A = 1106, IDC_PRESET_24B = 1107
  };

  explicit CTimePatternDlg(CWnd* parent = nullptr);

  int m_nPattern[24] = {};  // % of hours 1 to 24

  BOOL OnInitDialog() override;
  void FillGrid() override;
  void ReadGrid();
  void OnPreset8A();
  void OnPreset8B();
  void OnPreset24A();
  void OnPreset24B();
  void OnUpdateEdit();
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

protected:
  void BuildControls(CDialogLayout& layout) override;
  void SetGridHeader() override;
  void StoreGridRow(int) override {}
  int GetRecordCount() const override { return 0; }
  void FillRow(int, int) override {}
  bool CheckCellText(int col, const CString& text, CString& shown) override;
  CString RejectionMessage(int col, const CString& text) const override;
  const cellrange::Range* ColumnRange(int) const override;
  void RemoveRecord(int) override {}
  bool CanPlaceAt(int col) const override { return col >= 0; }
  bool IsOutsideShownRows(int, int) const override { return false; }

private:
  void SetPreset(const int (&pattern)[24]);
};
