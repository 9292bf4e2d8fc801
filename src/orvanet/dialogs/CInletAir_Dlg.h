#pragma once
// The outdoor-air unit of the second-cycle system: the room's loads, and the supply state
// computed from the room state, the sensible heat factor and the target humidity fraction.
#include "CDialog.h"

class CInletAir_Dlg : public CDialog {
public:
  enum {
    IDD = 190, IDC_ROOM_NAME = 1166, IDC_ROOM_DB = 1154, IDC_ROOM_RH = 1155, IDC_SENSIBLE_KW = 1156,
    IDC_SENSIBLE_KCAL = 1163, IDC_LATENT_KW = 1157, IDC_LATENT_KCAL = 1164, IDC_PERSON_AIR = 1160,
    IDC_EXHAUST = 1161, IDC_SUPPLY_DB = 1176, IDC_SUPPLY_RH = 1165, IDC_CF = 1158, IDC_CALC = 1169
  };

  explicit CInletAir_Dlg(CWnd* parent = nullptr);

  CToolTipCtrl m_ToolTip;
  CString m_strRoomName;
  CString m_strRoomDb;
  CString m_strRoomRh;
  CString m_strSensibleKw;
  CString m_strSensibleKcal;
  CString m_strLatentKw;
  CString m_strLatentKcal;
  CString m_strPersonAir;
  CString m_strExhaust;
  CString m_strSupplyDb;
  CString m_strSupplyRh;
  double m_dPressure = 0.0;  // hPa
  double m_dRoomRh = 0.0;    // %
  double m_dSensible = 0.0;  // kcal/h
  double m_dLatent = 0.0;    // kcal/h
  double m_dRoomDb = 0.0;    // °C
  double m_dShf = 0.0;
  double m_dPersonAir = 0.0; // CMH
  double m_dExhaust = 0.0;   // CMH
  double m_dSupplyDb = 0.0;  // °C, the result
  double m_dSupplyRh = 0.0;  // %, the result
  double m_dCf = 0.7;        // target relative humidity fraction of the process

  BOOL OnInitDialog() override;
  void OnCalc();
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;

private:
  void ComputeSupply();
  void ClearResult();
  void Show(int id, CString& text, const char* format, int digits, double value);
};
