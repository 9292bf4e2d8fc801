#pragma once
// The chart's pocket calculator: any two of heat, air volume, enthalpy difference and
// temperature difference give the other two (with the SHF for the temperature).
#include "ChartToolDlg.h"

class CGeneralDlg : public CChartToolDlg {
public:
  enum { IDD = 328 };
  enum : int {
    IDC_HI_DIFF = 3004, IDC_HI_RESULT = 3005, IDC_TEMP_DIFF = 3008, IDC_SHF = 3009,
    IDC_AIR_QTY = 3011, IDC_AIR_RESULT = 3012, IDC_RESET = 3013, IDC_HEAT = 3014,
    IDC_HEAT_RESULT = 3015, IDC_TEMP_RESULT = 3019, IDC_SHF_RESULT = 3020, IDC_CALC = 5020,
    IDC_HI_UNIT = 5139, IDC_HEAT_UNIT = 5144
  };

  explicit CGeneralDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnReset();
  // Leaving a quantity edit: a text that is not a number is sent back.
  void OnKillfocusQuantity(int id);
  // Typing into a quantity edit while two others are filled.
  void OnChangeQuantity(int id);

  CString m_strTempDiff, m_strEnthalpyDiff, m_strHeat, m_strAirQty, m_strShf;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { OnCalculate(); }
  std::vector<int> FocusCycle() const override {
    return {IDC_HEAT, IDC_AIR_QTY, IDC_HI_DIFF, IDC_TEMP_DIFF, IDC_SHF};
  }

private:
  struct Quantities { double Q, G, dh, dT; };
  // Computes the missing pair; false when the pair has no formula (message shown).
  bool Solve(Quantities& q, double shf) const;
  void ShowResults(bool results);
  void WriteResults(const Quantities& q, double shf);
  void QuantityRow(CDialogLayout& layout, const char* label, int input, int result,
                   int unitId, const char* unit);

  double m_uQ = 1.0, m_uH = 1.0;
  bool m_bClearing = false;
};
