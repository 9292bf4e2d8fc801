#include "CTypeDlg.h"

#include <wx/dialog.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"
#include "LayerCalc.h"
#include "WallCompStrings.h"

namespace {

constexpr int kCodeWidth = 45, kNameWidth = 220, kUWidth = 85;
constexpr int kListHeight = 240;

}  // namespace

CTypeDlg::CTypeDlg(CWnd* parent) : CDialog(IDD, parent) {
  SetHelpPath("Orvanet.chm::/wallcode.htm");
  RegisterWallCompStrings();
  m_List.OnClick = [this](int item) { OnClickList(item); };
  m_List.OnDblClick = [this](int item) { OnDblclkList(item); };
}

void CTypeDlg::BuildControls(CDialogLayout& l) {
  l.Caption("壁などの材質とコード番号");
  l.BeginColumn();
  l.ListControl(IDC_TYPE_LIST, kCodeWidth + kNameWidth + kUWidth + 24, kListHeight,
                LVS_REPORT | LVS_SINGLESEL | LVS_SORTASCENDING);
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
  m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT);
  m_List.DeleteAllItems();
  if (m_List.GetColumnCount() == 0) {
    m_List.InsertColumn(0, "コード", LVCFMT_LEFT, kCodeWidth);
    m_List.InsertColumn(1, "組合せ材料", LVCFMT_LEFT, kNameWidth);
    m_List.InsertColumn(2, loadcalc::IsSiUnit(m_nUnit) ? "U(W/㎡K)" : "U(kcal/h㎡℃)", LVCFMT_LEFT, kUWidth);
  }
  const double f = loadcalc::UnitFactor(m_nUnit);
  // The sort style orders them by code, components of one code in list order; inserted in that
  // order already (each of one code after the later ones), every row goes in at or near the end.
  std::vector<int> order(static_cast<size_t>(m_WallCompArray.GetSize()));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const int byCode = m_WallCompArray[a].m_strCode.Compare(m_WallCompArray[b].m_strCode);
    return byCode != 0 ? byCode < 0 : a > b;
  });
  for (int i : order) {
    const CWallCompData& comp = m_WallCompArray[i];
    const int item = m_List.InsertItem(0, comp.m_strCode);
    m_List.SetItemData(item, static_cast<DWORD_PTR>(i));
    m_List.SetItemText(item, 1, comp.m_strName);
    CString u;
    u.Format("%2.3f", platform::LeadingDecimal(comp.m_strU) * f);
    m_List.SetItemText(item, 2, u);
  }
}

void CTypeDlg::MoveToCursor() {
  if (wxDialog* w = GetWxDialog()) w->Move(wxGetMousePosition());
}

void CTypeDlg::OnClickList(int item) {
  if (item < 0 || item >= m_List.GetItemCount()) return;
  m_nSelect = static_cast<int>(m_List.GetItemData(item));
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
