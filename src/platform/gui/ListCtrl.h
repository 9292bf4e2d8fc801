#pragma once
// A list control in report view: columns, rows of texts with item data, a selection, full-row
// select, grid lines and column drag and drop; clicks and double clicks notify the owner.
#include <functional>
#include <vector>

#include "CWnd.h"

enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
enum : DWORD { LVS_EX_GRIDLINES = 0x1, LVS_EX_HEADERDRAGDROP = 0x10, LVS_EX_FULLROWSELECT = 0x20 };
enum : UINT { LVNI_ALL = 0, LVNI_SELECTED = 2, LVIS_SELECTED = 2, LVIS_FOCUSED = 1 };

class CListCtrl : public CWnd {
public:
  int InsertColumn(int col, const char* heading, int format = LVCFMT_LEFT, int width = -1);
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  CString GetColumnHeading(int col) const;
  int InsertItem(int index, const char* text);
  BOOL SetItemText(int item, int subItem, const char* text);
  CString GetItemText(int item, int subItem) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const { return static_cast<int>(m_rows.size()); }
  DWORD SetExtendedStyle(DWORD style);
  DWORD GetExtendedStyle() const { return m_exStyle; }
  // The next item after start (-1: from the first) with the flags (LVNI_SELECTED), or -1.
  int GetNextItem(int start, UINT flags) const;
  BOOL SetItemState(int item, UINT state, UINT mask);
  int GetSelectedItem() const { return m_selected; }
  BOOL EnsureVisible(int item, BOOL partialOk);

  // Notifications (NM_CLICK, NM_DBLCLK) with the item under the pointer (-1 for none).
  std::function<void(int item)> OnClick;
  std::function<void(int item)> OnDblClick;
  // What the user does.
  void ClickItem(int item);
  void DblClickItem(int item);

  void AdoptFrom(CWnd& other) override;

protected:
  void SyncToWindow() override;
  void BindWindowEvents() override;

private:
  struct Column { CString heading; int format; int width; };
  struct Row { std::vector<CString> texts; DWORD_PTR data = 0; };
  void SyncRow(int item);
  std::vector<Column> m_columns;
  std::vector<Row> m_rows;
  DWORD m_exStyle = 0;
  int m_selected = -1;
};
