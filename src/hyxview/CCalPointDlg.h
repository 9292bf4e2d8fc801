#pragma once
// The number of the chart point whose state the chart shows.
#include "ChartToolDlg.h"

class CCalPointDlg : public CChartToolDlg {
public:
  enum { IDD = 329 };
  enum : int { IDC_POINT = 5001, IDC_CALC = 5003 };

  explicit CCalPointDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnCalculate();

  CString m_strPoint;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnCalculate(); }
};
