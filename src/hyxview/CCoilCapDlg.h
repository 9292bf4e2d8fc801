#pragma once
// Coil capacity between two chart points, from the air volume or from the total heat, with its
// sensible and latent parts. Shown in the dialog itself; the chart reads nothing back.
#include "ChartToolDlg.h"

class CCoilCapDlg : public CPointPairDlg {
public:
  enum { IDD = 336 };
  enum : int {
    IDC_CALC = 5002, IDC_HEAT_LABEL = 5038, IDC_AIR_QTY = 5054, IDC_HEAT = 5056,
    IDC_SENSIBLE = 5066, IDC_LATENT = 5071, IDC_POINT_A = 5118, IDC_POINT_B = 5119,
    IDC_SENSIBLE_LABEL = 5140, IDC_LATENT_LABEL = 5141
  };

  explicit CCoilCapDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnSetfocusAirQty();
  void OnSetfocusHeat();

  double m_dAirQty = 0;  // m3/h
  double m_dHeat = 0;    // kcal/h after reading, display unit after the calculation
  int m_nMode = 1;  // 1 the air volume is given, 0 the heat
  CString m_strAirQty, m_strHeat;
  CString m_strSensible, m_strLatent;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnCalculate(); }
  std::vector<int> FocusCycle() const override {
    return {IDC_POINT_A, IDC_POINT_B, IDC_AIR_QTY, IDC_HEAT};
  }

private:
  void ReadQuantity();
  bool CheckQuantity();
  void Calculate();
};
