#pragma once
// The two chart points whose difference the chart shows.
#include "ChartToolDlg.h"

class CDeltaDlg : public CPointPairDlg {
public:
  enum { IDD = 334 };
  enum : int { IDC_CALC = 5004, IDC_POINT_B = 5074, IDC_POINT_A = 5075 };

  explicit CDeltaDlg(CHyxChart* chart);

  void OnCalculate();

protected:
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnCalculate(); }
};
