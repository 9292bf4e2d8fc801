#pragma once
// Heating of a chart point, either by a heat quantity with its air volume and SHF or by a
// temperature rise.
#include "ChartToolDlg.h"

class CHeatDlg : public CChartToolDlg {
public:
  enum { IDD = 335 };
  enum : int {
    IDC_MODE_TEMP = 5041, IDC_MODE_HEAT = 5042, IDC_HEAT = 5043, IDC_POINT = 5045,
    IDC_TEMP_DIFF = 5050, IDC_CALC = 5060, IDC_AIR_QTY = 5073, IDC_SHF = 5075
  };

  explicit CHeatDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnModeHeat();
  void OnModeTemp();

  double m_dAirQty = 0;
  double m_dHeat = 0;      // kcal/h
  double m_dTempDiff = 0;  // deg C
  double m_dShf = 0;
  int m_nPoint = 0;
  CString m_strTempDiff, m_strShf, m_strHeat, m_strAirQty, m_strPoint;
  int m_nMode = 0;  // 0 heat quantity, 1 temperature rise

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnCalculate(); }
  std::vector<int> FocusCycle() const override;

private:
  void ReadNumbers();
  bool Check();
  void EnableModeEdits();
};
