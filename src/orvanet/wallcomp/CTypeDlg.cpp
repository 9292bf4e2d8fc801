#include "CTypeDlg.h"

#include <wx/dialog.h>
#include <wx/utils.h>

#include <cstdlib>

#include "CGridControl.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "LayerCalc.h"
#include "WallCompStrings.h"

namespace {

// Column widths in pixels, as the list has them; the grid takes twips.
constexpr int kCodeWidth = 45, kNameWidth = 220, kUWidth = 85;
constexpr long kTwipsPerPixel = 15;
constexpr int kShownRows = 12;
constexpr COLORREF kChosenColour = 0xF0D8B0;

}  // namespace

CTypeDlg::CTypeDlg(CWnd* parent) : CDialog(IDD, parent) {
  RegisterWallCompStrings();
  m_List.OnClick = [this] { OnClickList(ItemAtRow(m_List.GetMouseRow())); };
  m_List.OnDblClick = [this] { OnDblclkList(ItemAtRow(m_List.GetMouseRow())); };
}

void CTypeDlg::BuildControls(CDialogLayout& l) {
  l.Caption("壁などの材質とコード番号");
  l.BeginColumn();
  l.Grid(IDC_TYPE_LIST, kCodeWidth + kNameWidth + kUWidth + 24,
         (kShownRows + 1) * static_cast<int>(CMSFlexGrid::kDefaultRowHeight / kTwipsPerPixel) + 6);
  l.BeginRow();
  l.Stretch();
  l.Button(IDOK, "OK");
  l.End();
  l.End();
}

void CTypeDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TYPE_LIST, m_List);
}

BOOL CTypeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  FillList();
  MoveToCursor();
  return TRUE;
}

void CTypeDlg::FillList() {
  m_Items.clear();
  m_ItemData.clear();
  const double f = m_nUnit == 1 ? wallcomp::kWattPerKcal : 1.0;
  for (int i = m_WallCompArray.GetSize() - 1; i >= 0; --i) {
    CString u;
    u.Format("%2.3f", std::atof(m_WallCompArray[i].m_strU) * f);
    InsertSorted(i, u);
  }
  ShowItems();
}

// The list keeps its rows sorted ascending by code; a row inserted at the top goes before the
// rows of an equal code.
void CTypeDlg::InsertSorted(int index, const CString& u) {
  const CWallCompData& comp = m_WallCompArray[index];
  size_t at = 0;
  while (at < m_Items.size() && m_Items[at].code.Compare(comp.m_strCode) < 0) ++at;
  m_Items.insert(m_Items.begin() + static_cast<long>(at), Item{comp.m_strCode, comp.m_strName, u});
  m_ItemData.insert(m_ItemData.begin() + static_cast<long>(at), index);
}

CString CTypeDlg::GetItemText(int item, int subItem) const {
  const Item& it = m_Items[static_cast<size_t>(item)];
  return subItem == 0 ? it.code : subItem == 1 ? it.name : it.u;
}

void CTypeDlg::ShowItems() {
  CGridControl gc;
  gc.SetRowsCols(m_List, GetItemCount() + 1, 3);
  m_List.SetFixedCols(0);
  m_List.SetFixedRows(1);
  m_List.SetBackColorFixed(0xE6E6E6);
  const int widths[3] = {kCodeWidth, kNameWidth, kUWidth};
  for (int c = 0; c < 3; ++c) m_List.SetColWidth(c, widths[c] * kTwipsPerPixel);
  gc.SetTextLeft(m_List, 0, 0, "コード");
  gc.SetTextLeft(m_List, 0, 1, "組合せ材料");
  gc.SetTextLeft(m_List, 0, 2, m_nUnit == 1 ? "U(W/㎡K)" : "U(kcal/h㎡℃)");
  for (int item = 0; item < GetItemCount(); ++item)
    for (int c = 0; c < 3; ++c) gc.SetTextLeft(m_List, item + 1, c, GetItemText(item, c));
}

int CTypeDlg::ItemAtRow(long row) const {
  const long item = row - 1;
  return item >= 0 && item < GetItemCount() ? static_cast<int>(item) : -1;
}

void CTypeDlg::MoveToCursor() {
  if (wxDialog* w = GetWxDialog()) w->Move(wxGetMousePosition());
}

void CTypeDlg::OnClickList(int item) {
  if (item < 0 || item >= GetItemCount()) return;
  m_nSelect = GetItemData(item);
  // Full-row selection: the chosen row stands out.
  for (int row = 1; row <= GetItemCount(); ++row) {
    m_List.SetRow(row);
    for (int c = 0; c < 3; ++c) {
      m_List.SetCol(c);
      m_List.SetCellBackColor(row == item + 1 ? kChosenColour : 0xFFFFFF);
    }
  }
}

void CTypeDlg::OnDblclkList(int item) {
  OnClickList(item);
  OnOK();
}

void CTypeDlg::OnOK() {
  if (m_nSelect < 0 || m_nSelect >= m_WallCompArray.GetSize()) {
    AfxMessageBox(IDS_WC_CHOOSE_TYPE, MB_ICONEXCLAMATION);
    return;
  }
  m_strCode = m_WallCompArray[m_nSelect].m_strCode;
  EndDialog(IDOK);
}
