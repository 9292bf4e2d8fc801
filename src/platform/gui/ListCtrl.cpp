#include "ListCtrl.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>

#include <algorithm>

#include "WxText.h"

namespace {
wxListColumnFormat FormatOf(int f) {
  return f == LVCFMT_RIGHT ? wxLIST_FORMAT_RIGHT : f == LVCFMT_CENTER ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_LEFT;
}
wxListCtrl* ListOf(wxWindow* w) { return dynamic_cast<wxListCtrl*>(w); }
}  // namespace

CListCtrl::CListCtrl() = default;

CListCtrl::~CListCtrl() {
  if (auto* l = ListOf(m_wx)) l->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

CImageList* CListCtrl::SetImageList(CImageList* images, int which) {
  if (which != LVSIL_SMALL) return nullptr;
  CImageList* old = m_images;
  m_images = images;
  SyncImages();
  return old;
}

void CListCtrl::SyncImages() {
  auto* l = ListOf(m_wx);
  if (!l) return;
  std::unique_ptr<wxImageList> list = m_images ? gui::MakeWxImageList(*m_images) : nullptr;
  l->SetImageList(list.get(), wxIMAGE_LIST_SMALL);
  m_wxImages = std::move(list);
}

// The rows of a sorted list stand in order, so the place is found by halving: a list of some
// twenty thousand components fills at once.
int CListCtrl::SortedPlace(const CString& text) const {
  const auto at = std::partition_point(m_rows.begin(), m_rows.end(),
                                       [&](const Row& row) { return row.texts[0].Compare(text) < 0; });
  return static_cast<int>(at - m_rows.begin());
}

int CListCtrl::GetItemImage(int item) const {
  return item >= 0 && item < GetItemCount() ? m_rows[item].image : -1;
}

int CListCtrl::InsertColumn(int col, const char* heading, int format, int width) {
  if (col < 0 || col > GetColumnCount()) col = GetColumnCount();
  m_columns.insert(m_columns.begin() + col, Column{CString(heading), format, width});
  for (auto& r : m_rows) r.texts.insert(r.texts.begin() + std::min<size_t>(col, r.texts.size()), CString());
  SyncToWindow();
  return col;
}

CString CListCtrl::GetColumnHeading(int col) const {
  return col >= 0 && col < GetColumnCount() ? m_columns[col].heading : CString();
}

int CListCtrl::InsertItem(int index, const char* text, int image) {
  if (m_style & LVS_SORTASCENDING) index = SortedPlace(CString(text));
  if (index < 0 || index > GetItemCount()) index = GetItemCount();
  Row row;
  row.texts.assign(std::max(1, GetColumnCount()), CString());
  row.texts[0] = text;
  row.image = image;
  m_rows.insert(m_rows.begin() + index, row);
  if (m_selected >= index) ++m_selected;
  if (auto* l = ListOf(m_wx)) {
    // The row's other columns are empty: only its first text is shown and fitted (the toolkit
    // measures every text it is given, so a long list fills at half the cost).
    const wxString shown = gui::ToWx(text);
    l->InsertItem(index, shown, image);
    FitColumn(0, shown, image >= 0);
  }
  return index;
}

BOOL CListCtrl::SetItemText(int item, int sub, const char* text) {
  if (item < 0 || item >= GetItemCount() || sub < 0) return FALSE;
  auto& texts = m_rows[item].texts;
  if (sub >= static_cast<int>(texts.size())) texts.resize(sub + 1);
  texts[sub] = text;
  if (auto* l = ListOf(m_wx); l && sub < l->GetColumnCount()) l->SetItem(item, sub, gui::ToWx(text));
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int sub) const {
  if (item < 0 || item >= GetItemCount() || sub < 0 || sub >= static_cast<int>(m_rows[item].texts.size())) return CString();
  return m_rows[item].texts[sub];
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  m_rows[item].data = data;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  return item >= 0 && item < GetItemCount() ? m_rows[item].data : 0;
}

BOOL CListCtrl::DeleteItem(int item) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  m_rows.erase(m_rows.begin() + item);
  if (m_selected == item) m_selected = -1;
  else if (m_selected > item) --m_selected;
  if (auto* l = ListOf(m_wx)) l->DeleteItem(item);
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  m_rows.clear();
  m_selected = -1;
  if (auto* l = ListOf(m_wx)) l->DeleteAllItems();
  return TRUE;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  const DWORD old = m_exStyle;
  m_exStyle = style;
  SyncToWindow();
  return old;
}

int CListCtrl::GetNextItem(int start, UINT flags) const {
  for (int i = start + 1; i < GetItemCount(); ++i)
    if (!(flags & LVNI_SELECTED) || i == m_selected) return i;
  return -1;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  if (mask & LVIS_SELECTED) {
    if (state & LVIS_SELECTED) m_selected = item;
    else if (m_selected == item) m_selected = -1;
    if (auto* l = ListOf(m_wx))
      l->SetItemState(item, (state & LVIS_SELECTED) ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
  }
  return TRUE;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL) {
  if (auto* l = ListOf(m_wx); l && item >= 0 && item < GetItemCount()) l->EnsureVisible(item);
  return item >= 0 && item < GetItemCount();
}

void CListCtrl::ClickItem(int item) {
  if (item >= 0 && item < GetItemCount()) m_selected = item;
  if (OnClick) OnClick(item);
}

void CListCtrl::DblClickItem(int item) {
  if (item >= 0 && item < GetItemCount()) m_selected = item;
  if (OnDblClick) OnDblClick(item);
}

void CListCtrl::AdoptFrom(CWnd& other) {
  if (auto* l = dynamic_cast<CListCtrl*>(&other)) {
    m_columns = l->m_columns;
    m_rows = l->m_rows;
    m_exStyle = l->m_exStyle;
    m_style = l->m_style;
    m_selected = l->m_selected;
    if (!m_images) m_images = l->m_images;
  }
  CWnd::AdoptFrom(other);
}

void CListCtrl::SyncRow(int item) {
  auto* l = ListOf(m_wx);
  if (!l) return;
  const auto& texts = m_rows[item].texts;
  for (int c = 0; c < static_cast<int>(texts.size()) && c < l->GetColumnCount(); ++c) {
    const wxString text = gui::ToWx(texts[c]);
    l->SetItem(item, c, text, c == 0 ? m_rows[item].image : -1);
    FitColumn(c, text, c == 0 && m_rows[item].image >= 0);
  }
}

// A column narrower than a text it holds grows to it (with the item's picture before the first
// column's text), so that no text is cut to a part that reads as another value.
void CListCtrl::FitColumn(int col, const wxString& text, bool withImage) {
  auto* l = ListOf(m_wx);
  if (!l || text.empty()) return;
  int needed = l->GetTextExtent(text).x + 8;
  if (withImage && m_wxImages && m_wxImages->GetImageCount() > 0) needed += m_wxImages->GetSize().x + 6;
  if (l->GetColumnWidth(col) < needed) l->SetColumnWidth(col, needed);
}

void CListCtrl::SyncToWindow() {
  auto* l = ListOf(m_wx);
  if (!l) return;
  l->ClearAll();
  SyncImages();
  for (int c = 0; c < GetColumnCount(); ++c)
    l->InsertColumn(c, gui::ToWx(m_columns[c].heading), FormatOf(m_columns[c].format), m_columns[c].width);
  for (int i = 0; i < GetItemCount(); ++i) {
    l->InsertItem(i, gui::ToWx(m_rows[i].texts[0]), m_rows[i].image);
    SyncRow(i);
  }
  long style = l->GetWindowStyleFlag();
  style = (m_exStyle & LVS_EX_GRIDLINES) ? (style | wxLC_HRULES | wxLC_VRULES) : (style & ~(wxLC_HRULES | wxLC_VRULES));
  l->SetWindowStyleFlag(style);
  if (m_selected >= 0) l->SetItemState(m_selected, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  l->Enable(m_enabled);
  l->Show(m_visible);
}

void CListCtrl::BindWindowEvents() {
  auto* l = ListOf(m_wx);
  if (!l) return;
  l->Bind(wxEVT_LIST_ITEM_SELECTED, [l](wxListEvent& e) {
    e.Skip();
    if (auto* c = static_cast<CListCtrl*>(l->GetClientData())) c->ClickItem(static_cast<int>(e.GetIndex()));
  });
  l->Bind(wxEVT_LIST_ITEM_ACTIVATED, [l](wxListEvent& e) {
    if (auto* c = static_cast<CListCtrl*>(l->GetClientData())) c->DblClickItem(static_cast<int>(e.GetIndex()));
  });
}
