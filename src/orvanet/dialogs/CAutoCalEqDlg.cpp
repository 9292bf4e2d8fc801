#include "CAutoCalEqDlg.h"

#include "CGridControl.h"
#include "DataExchange.h"
#include "DialogLayout.h"

namespace {

constexpr long kTwipsPerPixel = 15;
constexpr int kFloorWidth = 40, kRoomWidth = 150;
constexpr int kShownRows = 8;
const char* const kSystems[3] = {"単純冷却サイクル", "コイルバイパス", "2次サイクル"};

}  // namespace

CAutoCalEqDlg::CAutoCalEqDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_RoomList.OnClick = [this] {
    const long item = m_RoomList.GetMouseRow() - 1;
    OnClickList(item >= 0 && item < GetItemCount() ? static_cast<int>(item) : -1);
  };
}

void CAutoCalEqDlg::BuildControls(CDialogLayout& l) {
  l.Caption("空調機の自動選定");
  l.BeginRow();
  l.Grid(IDC_ROOM_LIST, kFloorWidth + kRoomWidth + 24,
         (kShownRows + 1) * static_cast<int>(CMSFlexGrid::kDefaultRowHeight / kTwipsPerPixel) + 6);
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
  DDV_MinMaxDouble(pDX, m_dPressure, 900, 1300);
  DDX_Text(pDX, IDC_CONTACT_FACTOR, m_dContactFactor);
  DDV_MinMaxDouble(pDX, m_dContactFactor, 0.7, 1.0);
  DDX_Text(pDX, IDC_MIN_AIR_CHANGE, m_dMinAirChange);
  DDV_MinMaxDouble(pDX, m_dMinAirChange, 1, 500);
  DDX_CBIndex(pDX, IDC_SYSTEM, m_nSystem);
  DDX_Text(pDX, IDC_MIN_SUPPLY_TEMP, m_dMinSupplyTemp);
  DDV_MinMaxDouble(pDX, m_dMinSupplyTemp, 5, 30);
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

// The list keeps its items sorted by floor; an item inserted goes before the items of an equal
// floor, so rooms inserted from the last keep their order within a floor.
void CAutoCalEqDlg::FillList() {
  m_Items.clear();
  m_ItemData.clear();
  for (int i = m_arrResult.GetSize() - 1; i >= 0; --i) {
    const CResultData& r = m_arrResult[i];
    if (r.m_nStatus != 1) continue;
    size_t at = 0;
    while (at < m_Items.size() && m_Items[at].floor.Compare(r.m_strFloor) < 0) ++at;
    m_Items.insert(m_Items.begin() + static_cast<long>(at), Item{r.m_strFloor, r.m_strRoom});
    m_ItemData.insert(m_ItemData.begin() + static_cast<long>(at), i);
  }
  CGridControl gc;
  gc.SetRowsCols(m_RoomList, GetItemCount() + 1, 2);
  m_RoomList.SetFixedCols(0);
  m_RoomList.SetFixedRows(1);
  m_RoomList.SetBackColorFixed(0xE6E6E6);
  m_RoomList.SetColWidth(0, kFloorWidth * kTwipsPerPixel);
  m_RoomList.SetColWidth(1, kRoomWidth * kTwipsPerPixel);
  gc.SetTextLeft(m_RoomList, 0, 0, "FL");
  gc.SetTextLeft(m_RoomList, 0, 1, "Room Name");
  for (int item = 0; item < GetItemCount(); ++item)
    for (int c = 0; c < 2; ++c) gc.SetTextLeft(m_RoomList, item + 1, c, GetItemText(item, c));
}

CString CAutoCalEqDlg::GetItemText(int item, int subItem) const {
  const Item& it = m_Items[static_cast<size_t>(item)];
  return subItem == 0 ? it.floor : it.room;
}

void CAutoCalEqDlg::OnClickList(int item) {
  if (item < 0 || item >= GetItemCount()) return;
  m_nRoom = GetItemData(item);
  // Full-row selection: the chosen row stands out.
  for (int row = 1; row <= GetItemCount(); ++row) {
    m_RoomList.SetRow(row);
    for (int c = 0; c < 2; ++c) {
      m_RoomList.SetCol(c);
      m_RoomList.SetCellBackColor(row == item + 1 ? 0xF0D8B0 : 0xFFFFFF);
    }
  }
}
