#pragma once
// One room's values of the simple, floor-area based load calculation, with the heat or air of the
// whole room shown beside each input and recomputed on every keystroke.
#include "CLoadInputDlg.h"
#include "CSimpleData.h"

class CSimpleDlg : public CLoadInputDlg {
public:
  enum {
    IDD = 135,
    IDC_SKIN_LOAD = 1017, IDC_OA_PER_AREA = 1052, IDC_SKIN_HEAT = 1057, IDC_UNIT_MACHINE = 1089, IDC_UNIT_SENSIBLE = 1090, IDC_UNIT_LIGHT = 1091, IDC_UNIT_LATENT = 1092,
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
  void OnSetfocusOaPerArea();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void StoreData() override;

private:
  double Factor() const;
  void ShowMachineHeat();
  void ShowLightHeat(double watt, double factor);
};
