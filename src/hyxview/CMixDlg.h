#pragma once
// Mixing of two chart points [A] and [B] at the volume ratio [A] / [B].
#include "ChartToolDlg.h"

class CMixDlg : public CChartToolDlg {
public:
  enum { IDD = 333 };
  enum : int { IDC_CALC = 5006, IDC_POINT_A = 5062, IDC_POINT_B = 5065, IDC_RATIO = 5070 };

  explicit CMixDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnCalculate();

  int m_nPointA = 0, m_nPointB = 0;
  double m_dRatio = 0;
  CString m_strPointA, m_strPointB, m_strRatio;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnCalculate(); }
  std::vector<int> FocusCycle() const override { return {IDC_POINT_A, IDC_POINT_B, IDC_RATIO}; }
};
