#pragma once
// Infiltration air of one room: air changes by the kind of room (heating) plus the air that
// flows through a grid of openings driven by the density difference of outdoor and room air.
#include "CArray.h"
#include "CGridEditDlg.h"
#include "CInfiltData.h"
#include "CItems.h"

class CInfiltDlg : public CGridEditDlg {
public:
  enum {
    IDD = 158, IDC_INFILT_GRID = 1078, IDC_INFILT_EDIT = 1079, IDC_KIND = 1001, IDC_OPENING_CALC = 1087,
    IDC_VOLUME = 1086, IDC_OPENING_FLOW = 1085, IDC_GENERAL_FLOW = 1084, IDC_ROOM_TEMP = 1088,
    IDC_COOLING = 1082, IDC_HEATING = 1083, IDC_ROOM = 1042, IDC_FLOOR = 1040
  };
  enum { kNameCol = 1, kWidthCol = 2, kHeightCol = 3, kSecondsCol = 4, kDbCol = 5, kRhCol = 6 };

  explicit CInfiltDlg(CWnd* parent = nullptr);

  CArray<CInfiltData, CInfiltData> m_arrInfiltData;
  CItems m_Location;
  double m_dArea = 0.0;
  double m_dHeight = 0.0;
  double m_dRoomTemp = 0.0;
  double m_dRoomRh = 0.0;
  double m_dInfiltration = 0.0;  // m³/h, the result
  CComboBox m_KindCombo;
  CString m_strRoom;
  CString m_strFloor;
  int m_nHeating = 0;  // 0 cooling, 1 heating
  CString m_strGeneralFlow;
  CString m_strOpeningFlow;
  CString m_strVolume;
  double m_dAirChange = 0.0;   // per hour
  double m_dOpeningFlow = 0.0; // m³/h

  BOOL OnInitDialog() override;
  void OnCooling();
  void OnHeating();
  void OnSelchangeKind();
  void OnOpeningCalc();
  void StoreGridRow(int row) override;
  void SetGridHeader() override;
  void OnOK() override;

  // Air through one opening in m³/h.
  static double OpeningFlow(double roomTemp, double roomRh, const CInfiltData& opening);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  int GetRecordCount() const override { return m_arrInfiltData.GetSize(); }
  void FillRow(int, int) override {}
  bool CheckCellText(int col, const CString& text, CString& shown) override;
  CString RejectionMessage(int col, const CString& text) const override;
  const cellrange::Range* ColumnRange(int col) const override;
  void RemoveRecord(int index) override { m_arrInfiltData.RemoveAt(index); }

private:
  void EnableMode(bool heating);
};
