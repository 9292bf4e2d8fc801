#pragma once
// The two chart points whose difference the chart shows.
#include "ChartToolDlg.h"

class CDeltaDlg : public CChartToolDlg {
public:
  enum { IDD = 334 };
  enum : int { IDC_CALC = 5004, IDC_POINT_B = 5074, IDC_POINT_A = 5075 };

  explicit CDeltaDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnCalculate();

  int m_nPointA = 0, m_nPointB = 0;
  CString m_strPointA, m_strPointB;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnCalculate(); }
  std::vector<int> FocusCycle() const override { return {IDC_POINT_A, IDC_POINT_B}; }
};
