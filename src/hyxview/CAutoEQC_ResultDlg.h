#pragma once
// The outcome of one automatic air-handling-unit selection run from the chart's own design
// conditions: capacities and their parts, air volumes, air changes and supply temperature.
#include "ChartToolDlg.h"

class CAutoEQC_ResultDlg : public CDialog {
public:
  enum { IDD = 345 };
  enum : int { IDC_FIRST_VALUE = 5183, IDC_LAST_VALUE = 5200 };

  explicit CAutoEQC_ResultDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  // The dialog's page of the chart's help book.
  static constexpr const char kHelpPage[] = "afx_hidp_default.htm";

  CStatic m_value[IDC_LAST_VALUE - IDC_FIRST_VALUE + 1];
  double m_dEqTotal = 0;      // kcal/h
  double m_dEqSensible = 0;   // kcal/h
  double m_dOaLoad = 0;       // kcal/h
  double m_dFanLoad = 0;      // kcal/h
  double m_dLoadReheat = 0;   // kcal/h
  double m_dSysReheat = 0;    // kcal/h
  double m_dSaQty = 0;        // m3/h
  double m_dBypassQtyMax = 0, m_dBypassQtyMin = 0;
  double m_dCoilQtyMax = 0, m_dCoilQtyMin = 0;
  double m_dOaQty = 0;
  double m_dAirChange = 0;  // per hour
  double m_dSaDb = 0;       // deg C

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;

private:
  void ValueRow(CDialogLayout& layout, const char* label, int first, const char* unit1,
                int second, const char* unit2);
  void Show(int id, double value, int digits);

  CHyxChart* m_pChart;
};
