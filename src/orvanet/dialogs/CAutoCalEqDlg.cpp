#include "CAutoCalEqDlg.h"

#include "DataExchange.h"
#include "DialogLayout.h"
#include "OrvanetPictures.h"
#include "Pictures.h"
#include "SharedRanges.h"

namespace {

constexpr int kFloorWidth = 40, kRoomWidth = 150;
constexpr int kListHeight = 180;
const char* const kSystems[3] = {"単純冷却サイクル", "コイルバイパス", "2次サイクル"};

}  // namespace

CAutoCalEqDlg::CAutoCalEqDlg(CWnd* parent) : CDialog(IDD, parent) {
  SetHelpPath("Orvanet.chm::/equip.htm");
  RegisterOrvanetPictures();
  m_RoomList.OnClick = [this](int item) { OnClickList(item); };
}

void CAutoCalEqDlg::BuildControls(CDialogLayout& l) {
  l.Caption("空調機の自動選定");
  l.BeginRow();
  l.ListControl(IDC_ROOM_LIST, kFloorWidth + kRoomWidth + 24, kListHeight,
                LVS_REPORT | LVS_SINGLESEL | LVS_SORTASCENDING);
  l.BeginColumn();
  l.BeginForm(2);
  l.Label("大気圧 (mb)");
  l.Edit(IDC_PRESSURE, 8);
  l.Label("コイルコンタクトファクタ ( 1～0.7 ）");
  l.Edit(IDC_CONTACT_FACTOR, 8);
  l.Label("最小換気回数 (N/H)");
  l.Edit(IDC_MIN_AIR_CHANGE, 8);
  l.Label("システム選定");
  l.Combo(IDC_SYSTEM, 16);
  l.Label("最低吹出温度　(℃）");
  l.Edit(IDC_MIN_SUPPLY_TEMP, 8);
  l.End();
  l.OkCancel();
  l.End();
  l.End();
}

void CAutoCalEqDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ROOM_LIST, m_RoomList);
  DDX_Text(pDX, IDC_PRESSURE, m_dPressure);
  DDV_MinMaxDouble(pDX, m_dPressure, quantity::kPressure.lo, quantity::kPressure.hi);
  DDX_Text(pDX, IDC_CONTACT_FACTOR, m_dContactFactor);
  DDV_MinMaxDouble(pDX, m_dContactFactor, quantity::kContactFactor.lo, quantity::kContactFactor.hi);
  DDX_Text(pDX, IDC_MIN_AIR_CHANGE, m_dMinAirChange);
  DDV_MinMaxDouble(pDX, m_dMinAirChange, quantity::kAirChanges.lo, quantity::kAirChanges.hi);
  DDX_CBIndex(pDX, IDC_SYSTEM, m_nSystem);
  DDX_Text(pDX, IDC_MIN_SUPPLY_TEMP, m_dMinSupplyTemp);
  DDV_MinMaxDouble(pDX, m_dMinSupplyTemp, quantity::kMinSupplyTemp.lo, quantity::kMinSupplyTemp.hi);
}

BOOL CAutoCalEqDlg::OnInitDialog() {
  m_nRoom = -1;
  auto& systems = DeclareControl<CComboBox>(IDC_SYSTEM);
  systems.ResetContent();
  for (const char* s : kSystems) systems.AddString(s);
  CDialog::OnInitDialog();
  FillList();
  return TRUE;
}

// Inserted from the last result to the first; the list's sort style orders them by floor.
void CAutoCalEqDlg::FillList() {
  m_RoomList.SetExtendedStyle(m_RoomList.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  if (m_ImageList.GetImageCount() == 0) {
    m_ImageList.Create(16, 16, ILC_COLOR8 | ILC_MASK, 1, 1);
    CBitmap icon;
    icon.LoadBitmap(IDI_LIST_ITEM);
    m_ImageList.Add(icon);
  }
  m_RoomList.SetImageList(&m_ImageList, LVSIL_SMALL);
  m_RoomList.DeleteAllItems();
  if (m_RoomList.GetColumnCount() == 0) {
    m_RoomList.InsertColumn(0, "FL", LVCFMT_LEFT, kFloorWidth);
    m_RoomList.InsertColumn(1, "Room Name", LVCFMT_LEFT, kRoomWidth);
  }
  for (int i = m_arrResult.GetSize() - 1; i >= 0; --i) {
    const CResultData& r = m_arrResult[i];
    if (r.m_nStatus != 1) continue;
    const int item = m_RoomList.InsertItem(0, r.m_strFloor, 0);
    m_RoomList.SetItemText(item, 1, r.m_strRoom);
    m_RoomList.SetItemData(item, static_cast<DWORD_PTR>(i));
  }
}

void CAutoCalEqDlg::OnClickList(int item) {
  if (item < 0 || item >= m_RoomList.GetItemCount()) return;
  m_nRoom = static_cast<int>(m_RoomList.GetItemData(item));
}
