#pragma once
// Mixing of two chart points [A] and [B] at the volume ratio [A] / [B].
#include "ChartToolDlg.h"

class CMixDlg : public CPointPairDlg {
public:
  enum { IDD = 333 };
  enum : int { IDC_CALC = 5006, IDC_POINT_A = 5062, IDC_POINT_B = 5065, IDC_RATIO = 5070 };

  explicit CMixDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnCalculate();

  double m_dRatio = 0;
  CString m_strRatio;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnCalculate(); }
  std::vector<int> FocusCycle() const override { return {IDC_POINT_A, IDC_POINT_B, IDC_RATIO}; }
};
