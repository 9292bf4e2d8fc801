#pragma once
// After a cooling that needs reheat: whether the supply temperature after reheat is given or
// found with the air-change monitor.
#include "ChartToolDlg.h"

class CReHeaterDlg : public CChartToolDlg {
public:
  enum { IDD = 337 };
  enum : int {
    IDC_OK = 5007, IDC_CAPTION = 5019, IDC_MODE_SA = 5084, IDC_MODE_AIR_CHANGE = 5085,
    IDC_COIL_OUT_MIN = 5086, IDC_SA_TEMP = 5087
  };

  explicit CReHeaterDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnButtonOk();
  void OnModeSa();
  void OnModeAirChange();

  double m_dCoilOutMin = 0;  // deg C, preset by the chart
  double m_dSaTemp = 0;
  CString m_strSaTemp, m_strCoilOutMin;
  int m_nMode = 0;  // 0 given supply temperature, 1 air-change monitor

protected:
  // A small box over the chart, without a title bar.
  bool HasCaption() const override { return false; }
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnButtonOk(); }
};
