#pragma once
// A list control in report view: columns, rows of texts with an image and item data, a
// selection, full-row select, grid lines, column drag and drop and the ascending sort style;
// clicks and double clicks notify the owner.
#include <functional>
#include <memory>
#include <vector>

#include "CWnd.h"
#include "ImageList.h"

class wxImageList;
class wxString;

enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
enum : DWORD { LVS_EX_GRIDLINES = 0x1, LVS_EX_HEADERDRAGDROP = 0x10, LVS_EX_FULLROWSELECT = 0x20 };
enum : UINT { LVNI_ALL = 0, LVNI_SELECTED = 2, LVIS_SELECTED = 2, LVIS_FOCUSED = 1 };
enum : DWORD { LVS_REPORT = 0x1, LVS_SINGLESEL = 0x4, LVS_SHOWSELALWAYS = 0x8, LVS_SORTASCENDING = 0x10 };
enum : int { LVSIL_NORMAL = 0, LVSIL_SMALL = 1 };

class CListCtrl : public CWnd {
public:
  CListCtrl();
  ~CListCtrl() override;

  // LVS_SORTASCENDING keeps the items ordered by their text: an item goes before the first
  // item whose text is not below its own, wherever it is inserted.
  void SetStyle(DWORD style) { m_style = style; }
  DWORD GetStyle() const { return m_style; }
  // The images of the items (report view shows the small ones); returns the former list. The
  // list stays the caller's.
  CImageList* SetImageList(CImageList* images, int which);
  CImageList* GetImageList(int which) const { return which == LVSIL_SMALL ? m_images : nullptr; }
  int InsertColumn(int col, const char* heading, int format = LVCFMT_LEFT, int width = -1);
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  CString GetColumnHeading(int col) const;
  // The index the item got (its sorted place under LVS_SORTASCENDING).
  int InsertItem(int index, const char* text, int image = -1);
  int GetItemImage(int item) const;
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
  struct Row { std::vector<CString> texts; DWORD_PTR data = 0; int image = -1; };
  void SyncRow(int item);
  void FitColumn(int col, const wxString& text, bool withImage);
  void SyncImages();
  int SortedPlace(const CString& text) const;
  std::vector<Column> m_columns;
  std::vector<Row> m_rows;
  DWORD m_exStyle = 0;
  DWORD m_style = 0;
  int m_selected = -1;
  CImageList* m_images = nullptr;
  std::unique_ptr<wxImageList> m_wxImages;
};
