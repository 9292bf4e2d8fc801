#pragma once
// A point on the line from chart point [A] to [B], at a dry-bulb or enthalpy distance from [A].
#include "ChartToolDlg.h"

class CSlopCalDlg : public CPointPairDlg {
public:
  enum { IDD = 331 };
  enum : int {
    IDC_CALC = 5024, IDC_MODE_DB = 5041, IDC_POINT_B = 5046, IDC_POINT_A = 5092,
    IDC_MODE_HI = 5093, IDC_HI_DIFF = 5094, IDC_DB_DIFF = 5134, IDC_HI_UNIT = 5139
  };

  explicit CSlopCalDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnModeDb() { SetMode(0); }
  void OnModeHi() { SetMode(1); }

  double m_dDbDiff = 0;  // deg C
  double m_dHiDiff = 0;  // kcal/kg
  int m_nMode = 0;       // 0 dry bulb, 1 enthalpy
  CString m_strDbDiff, m_strHiDiff;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  // Only the button calculates here.
  void OnEnterKey() override {}
  std::vector<int> FocusCycle() const override {
    return {IDC_POINT_A, IDC_POINT_B, m_nMode == 0 ? IDC_DB_DIFF : IDC_HI_DIFF};
  }

private:
  void SetMode(int mode);
  bool CheckDistance();
};
