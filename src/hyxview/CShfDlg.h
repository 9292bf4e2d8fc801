#pragma once
// Cooling of a chart point along its sensible-heat-factor line: point, SHF, coil contact factor
// and, unless the coil outlet and the reheat are found automatically, the supply temperature.
#include "ChartToolDlg.h"

class CShfDlg : public CChartToolDlg {
public:
  enum { IDD = 332 };
  enum : int {
    IDC_CALC = 5030, IDC_AUTO = 5040, IDC_REHEAT = 5041, IDC_SHF = 5061, IDC_CF = 5062,
    IDC_SA_TEMP = 5069, IDC_POINT = 5129
  };

  explicit CShfDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnCheckAuto();
  void OnCheckReheat();

  double m_dShf = 0;
  double m_dCf = 0;
  int m_nPoint = 0;
  double m_dPointDb = 0;
  double m_dSaTemp = 0;
  CString m_strCf, m_strPoint, m_strShf, m_strSaTemp;
  int m_bAuto = 1;
  int m_bReheat = 1;
  CToolTipCtrl m_toolTip;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnCalculate(); }
  std::vector<int> FocusCycle() const override { return {IDC_POINT, IDC_SHF, IDC_CF}; }

private:
  bool Check();
};
