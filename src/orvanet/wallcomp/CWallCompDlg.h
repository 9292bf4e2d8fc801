#pragma once
// The component registry editor: the components of the project's component file in a grid; a new
// component from the layer calculation under a new code, deletion by a double click on a row
// number, and the whole list written back on OK. The document also uses it, unshown, to read the
// component file.
#include "CGridEditDlg.h"
#include "CThermalTransData.h"
#include "CThermalTransDlg.h"
#include "CWallCompData.h"

class CWallCompDlg : public CGridEditDlg {
public:
  enum { IDD = 132, IDC_COMP_GRID = 1067, IDC_COMP_EDIT = 1069, IDC_THERMAL_TRANS = 1111 };
  // The longest code the wall dialog takes for a type (bytes; the component file keeps five).
  static constexpr int kCodeBytes = 4;

  explicit CWallCompDlg(CWnd* parent = nullptr);

  CString m_strDataFolder;  // folder of the component file (empty: the current folder)
  int m_nUnit = 0;
  CWallCompArray m_WallCompArray;
  int m_nNewComp = 0;  // 1 while the first empty row holds a calculated composition
  double m_dNewU = 0;  // its U, kcal/(h m2 degC)
  int m_nDelete = 0;   // 1 after a component was deleted
  int m_nSkipped = 0;  // lines of the file that could not be read (left out of the list)
  bool m_bReadAsNone = false;  // the file was there but read as none (too large, another encoding)
  CWallComposition m_Composition;

  // 1 when the file was read and the list replaced, otherwise the opener's 0.
  int ReadComponentFile();
  // False when the file could not be written: the editor then stays open with the list as edited.
  bool WriteComponentFile();

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnMouseDownGrid(short button, short shift, long x, long y) override;
  void OnDblClickGrid() override;
  void OnScrollGrid() override;
  void OnUpdateEdit();
  void OnThermalTrans();
  void OnEnterKey();
  // Appends the component of the first empty row (code, name, U shown) with the composition's factors.
  void ReadGridRows(int row);

  void SetGridHeader() override;
  void StoreGridRow(int) override {}

protected:
  void BuildControls(CDialogLayout& layout) override;
  int GetRecordCount() const override { return m_WallCompArray.GetSize(); }
  void FillRow(int record, int row) override;
  bool CheckCellText(int col, const CString& text, CString& shown) override;
  CString RejectionMessage(int col, const CString& text) const override;
  short ColumnAlignment(int) const override { return flexAlignLeftTop; }
  void RemoveRecord(int index) override;

private:
  double Factor() const;
  bool IsNewCodeCell() const { return m_nCurCol == 1 && m_nCurRow == FirstEmptyRow(); }
  void EnableThermalTrans();
  bool CodeTaken(const CString& code) const;
  const char* Folder() const;
  bool ConfirmLeavingOut() const;
  void ClearPending();
};
