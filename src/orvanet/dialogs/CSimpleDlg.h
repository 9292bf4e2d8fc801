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

  CSimpleData m_SimpleData;  // set by the caller with the unit, area, room and floor; read after OK
  CSimpleData m_Work;        // the values being edited
  CStatic m_UnitStatic[7];   // 1095 down to 1089

  BOOL OnInitDialog() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void StoreData() override;
  double MachineHeatKcal() const override;
  const CInternalLoadValues& RecordIn(const CAirconData& room) const override;
  const void* OwnValueIn(const CAirconData& room, int id) const override;
  void MachineTotalEntered() override;

private:
  void TakeDefaults();
  void ShowValues();
  void ShowSkinHeat();
  void OnSkinLoad();
  void OnOaPerArea();
};
