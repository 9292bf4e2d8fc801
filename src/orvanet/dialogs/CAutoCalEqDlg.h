#pragma once
// Options of the air-handling-unit selection: the calculated room to select for, atmospheric
// pressure, coil contact factor, minimum air changes, system type and minimum supply temperature.
#include "CArray.h"
#include "CDialog.h"
#include "CResultData.h"
#include "ListCtrl.h"
#include "UnitConversions.h"

class CAutoCalEqDlg : public CDialog {
public:
  enum {
    IDD = 127, IDC_ROOM_LIST = 1018, IDC_PRESSURE = 1004, IDC_CONTACT_FACTOR = 1012,
    IDC_MIN_AIR_CHANGE = 1008, IDC_SYSTEM = 1001, IDC_MIN_SUPPLY_TEMP = 1016
  };

  explicit CAutoCalEqDlg(CWnd* parent = nullptr);

  int m_nRoom = -1;  // index into m_arrResult of the room picked; -1 when none
  CArray<CResultData, const CResultData&> m_arrResult;
  CListCtrl m_RoomList;  // sorted by floor, one item per calculated room
  double m_dPressure = units::kStandardPressure;  // mb
  double m_dContactFactor = 0.95;
  double m_dMinAirChange = 6.0;     // per hour
  int m_nSystem = 0;                // 0 simple cooling, 1 coil bypass, 2 second cycle
  double m_dMinSupplyTemp = 9.0;    // °C
  CImageList m_ImageList;

  BOOL OnInitDialog() override;
  // item: the list item clicked, -1 beside the items.
  void OnClickList(int item);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;

private:
  void FillList();
};
