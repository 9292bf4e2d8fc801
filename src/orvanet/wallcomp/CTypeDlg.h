#pragma once
// The component picker: the registered components of the caller's list, ordered by code, with
// their composition and U in the caller's unit; a click picks a row, a double click or OK returns
// its code. The rows are shown in the text grid of the dialogs, one row per component, with the
// component's index kept per row as the item data.
#include <vector>

#include "CDialog.h"
#include "CWallCompData.h"
#include "FlexGrid.h"

class CTypeDlg : public CDialog {
public:
  enum { IDD = 131, IDC_TYPE_LIST = 1061 };

  explicit CTypeDlg(CWnd* parent = nullptr);

  int m_nUnit = 0;
  CWallCompArray m_WallCompArray;
  CString m_strCode;
  CMSFlexGrid m_List;
  int m_nSelect = -1;  // index into m_WallCompArray of the row last clicked

  BOOL OnInitDialog() override;
  void OnOK() override;
  // item: the list row under the pointer, -1 outside the rows.
  void OnClickList(int item);
  void OnDblclkList(int item);
  void FillList();

  int GetItemCount() const { return static_cast<int>(m_ItemData.size()); }
  // The component index kept with list row item.
  int GetItemData(int item) const { return m_ItemData[static_cast<size_t>(item)]; }
  CString GetItemText(int item, int subItem) const;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;

private:
  int ItemAtRow(long row) const;
  void InsertSorted(int index, const CString& u);
  void ShowItems();
  void MoveToCursor();

  struct Item {
    CString code, name, u;
  };
  std::vector<Item> m_Items;
  std::vector<int> m_ItemData;
};
