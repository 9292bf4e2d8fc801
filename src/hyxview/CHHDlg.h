#pragma once
// Humidifying from an inlet point [A] to the humidity of an outlet point [B]: by steam, by water
// spray or by hot water of a given temperature.
#include "ChartToolDlg.h"

class CHHDlg : public CPointPairDlg {
public:
  enum { IDD = 339 };
  enum : int {
    IDC_STEAM = 5112, IDC_WATER = 5113, IDC_CALC = 5114, IDC_POINT_B = 5125,
    IDC_POINT_A = 5126, IDC_WATER_TEMP = 5127, IDC_HOT_WATER = 5135
  };

  explicit CHHDlg(CHyxChart* chart);

  void OnCalculate();
  void OnSteam();
  void OnWater();
  void OnHotWater();

  double m_dHotWaterTemp = 0;
  int m_nMode = 0;  // 0 steam, 1 water
  CString m_strHotWaterTemp;
  int m_bHotWater = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnCalculate(); }
};
