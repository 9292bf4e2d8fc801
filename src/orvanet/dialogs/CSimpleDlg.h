#pragma once
// One room's values of the simple, floor-area based load calculation, with the heat or air of the
// whole room shown beside each input and recomputed on every keystroke.
#include "CDialog.h"
#include "CSimpleData.h"

class CSimpleDlg : public CDialog {
public:
  enum {
    IDD = 135,
    IDC_SKIN_LOAD = 1017, IDC_LIGHT_WATT = 1015, IDC_PERSONS = 1032, IDC_PERSON_SENSIBLE = 1027,
    IDC_PERSON_LATENT = 1030, IDC_DIVERSITY = 1055, IDC_MACHINE_WATT = 1038, IDC_MACHINE_KW = 1046,
    IDC_INFILTRATION = 1051, IDC_EXHAUST = 1049, IDC_OA_PER_AREA = 1052, IDC_OA_TOTAL = 1053,
    IDC_AREA = 1043, IDC_SKIN_HEAT = 1057, IDC_LIGHT_HEAT = 1054, IDC_SENSIBLE_HEAT = 1034,
    IDC_LATENT_HEAT = 1036, IDC_MACHINE_HEAT = 1050, IDC_ROOM = 1042, IDC_FLOOR = 1040,
    IDC_UNIT_MACHINE = 1089, IDC_UNIT_SENSIBLE = 1090, IDC_UNIT_LIGHT = 1091, IDC_UNIT_LATENT = 1092,
    IDC_UNIT_SKIN_HEAT = 1093, IDC_SKIN_HINT = 1094, IDC_SKIN_UNIT = 1095
  };

  explicit CSimpleDlg(CWnd* parent = nullptr);

  int m_nUnit = 0;       // 0 kcal, 1 SI
  double m_dArea = 0.0;  // m²
  CSimpleData m_SimpleData;
  CStatic m_UnitStatic[7];  // 1095 down to 1089
  CString m_strSkinLoad = "60.0";
  CString m_strLightWatt = "20.0";
  CString m_strPersons = "0";
  CString m_strPersonSensible = "0.0";
  CString m_strPersonLatent = "0.0";
  CString m_strDiversity = "0.0";
  CString m_strMachineWatt = "0.0";
  CString m_strMachineKw = "0.0";
  CString m_strInfiltration = "0.0";
  CString m_strExhaust = "0.0";
  CString m_strOaPerArea = "0.0";
  CString m_strOaTotal = "0.0";
  CString m_strRoom;
  CString m_strFloor;
  CSimpleData m_Work;  // the values being edited

  BOOL OnInitDialog() override;
  void Refresh(double factor);
  void OnUpdateSkinLoad();
  void OnUpdateLightWatt();
  void OnUpdatePersons();
  void OnUpdatePersonSensible();
  void OnUpdatePersonLatent();
  void OnUpdateDiversity();
  void OnUpdateMachineKw();
  void OnUpdateMachineWatt();
  void OnUpdateInfiltration();
  void OnUpdateExhaust();
  void OnUpdateOaPerArea();
  void OnUpdateOaTotal();
  void OnSetfocusMachineKw();
  void OnSetfocusMachineWatt();
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;

private:
  double Factor() const;
  void ShowTexts();
  void ShowMachineHeat();
  void SetStatic(int id, const char* format, int digits, double value);
  void Input(int id, void (CSimpleDlg::*handler)());
  bool m_bShowing = false;  // the texts are being put into the controls, not typed
};
