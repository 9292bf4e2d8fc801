#pragma once
// Internal loads, infiltration and outdoor air of one room, with the usage patterns of the
// detailed calculation. Every heat shown is recomputed while the user types.
#include "CLoadInputDlg.h"
#include "CItems.h"
#include "COtherData.h"
#include "OtherDlgTables.h"

class COtherDlg : public CLoadInputDlg, public COtherDlgTables {
public:
  enum {
    IDD = 134,
    IDC_LIGHT_SIMPLE = 1006, IDC_LIGHT_DETAIL = 1011, IDC_LIGHT_PATTERN = 1020, IDC_ACTIVITY = 1075,
    IDC_PEOPLE_SIMPLE = 1024, IDC_PEOPLE_DETAIL = 1026, IDC_PEOPLE_PATTERN = 1047, IDC_MACHINE_SIMPLE = 1044,
    IDC_MACHINE_DETAIL = 1045, IDC_MACHINE_PATTERN = 1048, IDC_INFILT_CALC = 1080, IDC_OA_PER_PERSON = 1052,
    IDC_ROOM_TEMP = 1035, IDC_UNIT_HEAT1 = 1089, IDC_UNIT_HEAT4 = 1092, IDC_UNIT_PERSON1 = 1093,
    IDC_UNIT_PERSON2 = 1094
  };

  explicit COtherDlg(CWnd* parent = nullptr);

  // Set by the caller, with the unit, area, room and floor of the form.
  double m_dHeight = 0.0;
  double m_dRoomTemp = 0.0;
  double m_dRoomRh = 0.0;
  CItems m_Location;
  COtherData m_OtherData;  // read back after OK

  COtherData m_Work;  // the values being edited
  CComboBox m_ActivityCombo;
  CToolTipCtrl m_ToolTip;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  void StoreData() override;
  double MachineHeatKcal() const override;
  const CInternalLoadValues& RecordIn(const CAirconData& room) const override;
  const void* OwnValueIn(const CAirconData& room, int id) const override;
  void PersonsTyped() override;
  void PerPersonTyped() override;

private:
  void LoadPersonHeat();
  void ShowValues();
  void ShowOaTotal();
  void OnOaPerPerson();
  void OnOaTotalFocus();
  void OnActivity();
  void OnInfiltCalc();
  void SetMode(int& mode, int value, int patternButton);
  void EditPattern(int (&pattern)[24]);
  void AddToolTips();
  void BuildMode(CDialogLayout& l, int simpleId, const char* simple, int detailId, const char* detail, int patternId);
};
