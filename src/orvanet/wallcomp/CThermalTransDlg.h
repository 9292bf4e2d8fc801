#pragma once
// The layer calculation dialog: the part of the building fixes the two surface coefficients,
// layers are inserted from the built-in material lists with a thickness in mm, Calc shows U, and
// OK hands U (kcal), the composition text and the layer list with its normalised response
// factors to the caller.
#include "CGridEditDlg.h"
#include "CThermalTransData.h"
#include "Pictures.h"

class CThermalTransDlg : public CGridEditDlg {
public:
  enum {
    IDD = 181,
    IDC_PART = 1001,
    IDC_LAYER_GRID = 1100,
    IDC_METAL = 1114,
    IDC_THICKNESS = 1115,
    IDC_NON_METAL = 1118,
    IDC_OTHER = 1120,
    IDC_COMPOSITION = 1122,
    IDC_INSERT = 1124,
    IDC_CALC = 1127,
    IDC_U_VALUE = 1128,
    IDC_PART_PICTURE = 1129,
    IDC_UNIT_LABEL = 1131,
    IDC_LAYER_EDIT = 1133,
  };
  static constexpr int kCompositionChars = 30;

  explicit CThermalTransDlg(CWnd* parent = nullptr);

  CString m_strComposition;
  int m_nUnit = 0;
  double m_dU = 0.0;  // kcal; 0 while not calculated
  CThermalTransArray m_TransArray;
  int m_nInsert = 1;  // 0: Enter inserts the chosen material
  double m_dLambda = 0.0;  // of the chosen material, kcal
  double m_dFirst = 0.0;
  double m_dSecond = 0.0;
  CString m_strLambda;
  CString m_strThick;
  CEdit m_editThick;
  CString m_strMaterial;
  CString m_strUnitLabel;
  CStatic m_staticUnit;
  CStatic m_staticU;
  CStatic m_staticPicture;
  CBitmap m_bmpPart;  // the picture of the chosen part
  CComboBox m_comboPart;
  CComboBox m_comboMaterial[3];  // metals, non-metals, others
  CWallComposition m_Composition;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnDblClickGrid() override;
  const cellrange::Range* ColumnRange(int col) const override;
  bool IsColumnWord(int col, const CString& text) const override;

  void OnSelchangePart();
  void OnSelchangeMaterial(int list);
  void OnUpdateThickness();
  void OnInsertRow();
  void OnCalc();
  void OnUpdateEdit();

  CWallComposition BuildComposition() const;
  void StoreGridRow(int row) override;
  void SetGridHeader() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;
  int GetRecordCount() const override { return m_TransArray.GetSize(); }
  void FillRow(int record, int row) override;
  bool CheckCellText(int col, const CString& text, CString& shown) override;
  void RemoveRecord(int index) override { m_TransArray.RemoveAt(index); }

private:
  double Factor() const;
  // U of the table and the part's coefficients, shown; false (U cleared) on a bad table.
  bool CalcU();
  void ClearU();
  void ClearMaterialChoice();
  void FillCombos();
  void AddToolTips();
  void EnsureEmptyRow();
  bool TableFull();
  void ShowBadData();
};
