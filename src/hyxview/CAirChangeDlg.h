#pragma once
// The air-change monitor of the reheat step: for a room volume and a total heat it tabulates the
// supply temperature of up to ten whole air-change rates below the entered one, down to the
// lowest coil outlet temperature, and lets the user pick a rate by clicking its row.
#include "BitmapButton.h"
#include "ChartToolDlg.h"
#include "FlexGrid.h"
#include "HyxRecord.h"

class CAirChangeDlg : public CChartToolDlg {
public:
  enum { IDD = 330 };
  enum : int {
    IDC_GRID = 5016, IDC_AIR_CHANGE = 5017, IDC_HEAT_LABEL = 5038, IDC_COIL_OUT_MIN = 5086,
    IDC_VOLUME = 5088, IDC_HEAT = 5089, IDC_TRIAL = 5095
  };

  // Throws CResourceException when the trial button's pictures cannot be loaded.
  explicit CAirChangeDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnTrial();
  void OnClickGrid();
  void OnSetfocusEdit(int index);
  // Takes the three texts, converts them and writes them back with thousands commas.
  bool ReadFields();

  CBitmapButton m_btnTrial;  // up, pressed and focused pictures
  double m_dCoilOutMin = 0;  // deg C
  double m_dVolume = 0;      // m3
  double m_dHeat = 0;        // kcal/h
  double m_dShf = 0, m_dCf = 0, m_dPressure = 0;
  double m_dAirChange = 0;  // per hour
  _HYXMATH m_RoomState{};
  CString m_strVolume, m_strHeat, m_strAirChange;
  double m_dMinAirChange = 0;

  CMSFlexGrid m_grid;
  CToolTipCtrl m_toolTip;

protected:
  // A small box over the chart, without a title bar.
  bool HasCaption() const override { return false; }
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void OnEnterKey() override { ReadFields(); }
  std::vector<int> FocusCycle() const override { return {IDC_VOLUME, IDC_HEAT, IDC_AIR_CHANGE}; }

private:
  bool CheckFields();
  void ClearTable();
  void InitTable();
  double DisplayFactor() const;
};
