#pragma once
// The design conditions of the chart's own automatic air-handling-unit selection. OK writes them
// into the chart's design record (loads in kcal/h), marks the record as entered here and puts the
// chart into automatic mode with its automatic-calculation button enabled.
#include "ChartToolDlg.h"
#include "UnitConversions.h"

class CAutoEQCDlg : public CDialog {
public:
  enum { IDD = 343 };
  enum : int {
    IDC_MAX_TOTAL = 5148, IDC_MAX_SENSIBLE = 5151, IDC_MAX_SHF = 5152, IDC_FLOOR_AREA = 5153,
    IDC_CEILING_HEIGHT = 5154, IDC_NAME = 5155, IDC_MIN_TOTAL = 5156, IDC_MIN_SENSIBLE = 5159,
    IDC_MIN_SHF = 5160, IDC_OA_QTY = 5161, IDC_OA_DB = 5162, IDC_OA_WB = 5163,
    IDC_OA_WB_RADIO = 5164, IDC_OA_RH = 5165, IDC_OA_RH_RADIO = 5166, IDC_ROOM_DB = 5167,
    IDC_ROOM_WB = 5168, IDC_ROOM_WB_RADIO = 5169, IDC_ROOM_RH = 5170, IDC_ROOM_RH_RADIO = 5171,
    IDC_PRESSURE = 5172, IDC_CONTACT_FACTOR = 5173, IDC_TYPE = 5174, IDC_AIR_CHANGE = 5175,
    IDC_MIN_SA_TEMP = 5176, IDC_MAX_TOTAL_UNIT = 5178, IDC_MIN_TOTAL_UNIT = 5179,
    IDC_MAX_SENSIBLE_UNIT = 5180, IDC_MIN_SENSIBLE_UNIT = 5181
  };

  explicit CAutoEQCDlg(CHyxChart* chart);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  // The dialog's page of the chart's help book.
  static constexpr const char kHelpPage[] = "空調機容量計算.htm";

  // Radio buttons: which of wet bulb and humidity is typed.
  void OnOaWb() { SetWbTyped(IDC_OA_WB, IDC_OA_RH, true); }
  void OnOaRh() { SetWbTyped(IDC_OA_WB, IDC_OA_RH, false); }
  void OnRoomWb() { SetWbTyped(IDC_ROOM_WB, IDC_ROOM_RH, true); }
  void OnRoomRh() { SetWbTyped(IDC_ROOM_WB, IDC_ROOM_RH, false); }
  // Recalculation while typing (edit changed).
  void OnChangeOaDb();
  void OnChangeOaRh();
  void OnChangeOaWb();
  void OnChangeRoomDb();
  void OnChangeRoomRh();
  void OnChangeRoomWb();
  // Loads.
  void OnKillfocusMaxTotal();
  void OnChangeMaxSensible();
  void OnChangeMinTotal();
  void OnChangeMinSensible();
  void OnSelchangeType();

  CString m_strOaDb, m_strOaWb, m_strOaRh;
  CString m_strRoomDb, m_strRoomWb, m_strRoomRh;
  CString m_strName;
  int m_nType = 0;
  double m_dFloorArea = 0;
  double m_dCeilingHeight = 0;
  double m_dPressure = units::kStandardPressure;
  double m_dContactFactor = 0.95;
  double m_dOaQty = 0;
  double m_dAirChange = 1.0;
  double m_dMinSaTemp = 10.0;
  double m_dOaDb = 0, m_dOaWb = 0, m_dOaRh = 0;
  double m_dRoomDb = 0, m_dRoomWb = 0, m_dRoomRh = 0;
  double m_dMaxTotal = 0, m_dMaxSensible = 0, m_dMaxShf = 0;
  double m_dMinTotal = 0, m_dMinSensible = 0, m_dMinShf = 0;
  int m_nUnit = 0;

  CComboBox m_comboType;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;

private:
  void BuildRoomPart(CDialogLayout& layout);
  void BuildLoadPart(CDialogLayout& layout);
  void TakeRecord();
  void WriteRecord();
  bool CheckLoads();
  // Shows the members without setting off the typing handlers.
  void ShowFields();
  // Takes the fields; false while the dialog itself writes them.
  bool TakeFields();
  // Takes the fields and the number typed into edit id (its text member: text); false (message
  // shown, the box back at what it held before the typing began) when it is not a number, or
  // while the dialog itself writes the fields.
  bool TakeTypedNumber(int id, const CString& text, double& value);
  static bool IsNumberStart(const CString& typed);
  // Selects the text of edit id and shows the message.
  void SelectAndWarn(int id, const char* text);
  // The other of wet bulb and humidity at the dry bulb, with its two-decimal text.
  void DeriveWb(double db, double rh, double& wb, CString& wbText) const;
  void DeriveRh(double db, double wb, double& rh, CString& rhText) const;
  // The minimum loads are typed only for the types that use them.
  void ShowTypeLoads();
  void SetWbTyped(int wbId, int rhId, bool wb);
  void SetEditReadOnly(int id, bool readOnly);
  // The sensible load of a load pair against its total.
  void SensibleChanged(double total, double sensible, double& shf, int sensibleId);
  void TotalChanged(double total, double& sensible, double shf, int sensibleId);

  CHyxChart* m_pChart;
  bool m_bShowing = false;
};
