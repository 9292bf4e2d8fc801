#include "CThermalTransDlg.h"

#include <cstdlib>

#include "CCheckData.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "LayerCalc.h"
#include "MaterialTable.h"
#include "OrvanetPictures.h"
#include "WallCompStrings.h"

namespace {

GridEditSettings LayerGrid() {
  GridEditSettings s;
  s.gridId = CThermalTransDlg::IDC_LAYER_GRID;
  s.editId = CThermalTransDlg::IDC_LAYER_EDIT;
  s.minRows = 10;
  s.visibleRows = 8;
  s.cols = 4;
  s.fixedRows = 1;
  s.fixedCols = 1;
  s.firstEditCol = 1;
  s.lastEditCol = 3;
  s.upA = 1;
  s.downB = 2;
  return s;
}

const char kNotApplicable[] = "N.A";
const char kTooManyLayers[] = "材料は 48 層まで入力できます。";

const int kComboIds[3] = {CThermalTransDlg::IDC_METAL, CThermalTransDlg::IDC_NON_METAL,
                          CThermalTransDlg::IDC_OTHER};

// Numbers of the table are never negative; Inspect_nData alone lets a sign through.
bool IsNumberText(const CString& text) {
  CString t = text;
  t.TrimLeft();
  return !t.IsEmpty() && t[0] != '-' && CCheckData().Inspect_nData(text) == 1;
}

}  // namespace

CThermalTransDlg::CThermalTransDlg(CWnd* parent) : CGridEditDlg(IDD, parent, LayerGrid()) {
  SetHelpPath("Orvanet.chm::/layercalc.htm");
  RegisterWallCompStrings();
  RegisterOrvanetPictures();
  OnCommand(IDC_LAYER_EDIT, EN_UPDATE, &CThermalTransDlg::OnUpdateEdit);
  OnCommand(IDC_PART, CBN_SELCHANGE, &CThermalTransDlg::OnSelchangePart);
  for (int list = 0; list < 3; ++list) OnCommand(kComboIds[list], CBN_SELCHANGE, [this, list] { OnSelchangeMaterial(list); });
  OnCommand(IDC_THICKNESS, EN_UPDATE, &CThermalTransDlg::OnUpdateThickness);
  OnCommand(IDC_INSERT, BN_CLICKED, &CThermalTransDlg::OnInsertRow);
  OnCommand(IDC_CALC, BN_CLICKED, &CThermalTransDlg::OnCalc);
}

void CThermalTransDlg::BuildControls(CDialogLayout& l) {
  l.Caption("熱貫流詳細計算");
  l.BeginColumn();
  l.Text(0, "最初に、 「壁・床・屋根・天井」 を選定し　表面熱抵抗を確定する必要があります。（デフォルトは　「壁」　です）");
  l.BeginRow();
  l.Label("部位");
  l.Combo(IDC_PART, 8);
  m_bmpPart.LoadBitmap(wallcomp::PartOf(0).bitmap);
  l.Picture(IDC_PART_PICTURE, m_bmpPart.GetPicture());
  l.End();
  l.Text(0, "材料は 「リスト - 金属・非金属・その他」 のコンボボタンで選び、厚みを入力し 「表に挿入 または リターン」 で確定してください。");
  l.BeginRow();
  const char* const captions[3] = {"金属", "非金属", "その他"};
  for (int list = 0; list < 3; ++list) {
    l.BeginGroup(captions[list]);
    l.Combo(kComboIds[list], list == 0 ? 12 : 24);
    l.End();
  }
  l.End();
  l.BeginRow();
  l.Label("厚み(mm)");
  l.Edit(IDC_THICKNESS, 8);
  l.Button(IDC_INSERT, "表に挿入");
  l.End();
  AddGridAndEdit(l, 400 + 4000 + 1500 + 1000);
  l.Text(0, "行の削除は、行番号をマウスでダブルクリックする。");
  l.Text(0, "熱貫流値は、　「厚み」　を入力した後　「計算」　ボタンを押すと表示されます。");
  l.BeginRow();
  l.Button(IDC_CALC, "計算");
  l.Label("熱貫流率");
  l.Text(IDC_U_VALUE, "", 10);
  l.Text(IDC_UNIT_LABEL, "", 16);
  l.End();
  l.Text(0, "熱貫流値を確認したら、 「組合せの概要」 を入力し　「ＯＫ」　で データが取り込まれます。");
  l.BeginRow();
  l.Label("組合せ材料の概要　：");
  l.Edit(IDC_COMPOSITION, 32);
  l.Label("（全角15文字又は半角30文字以内）");
  l.End();
  l.OkCancel();
  l.End();
}

void CThermalTransDlg::DoDataExchange(CDataExchange* pDX) {
  CGridEditDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PART, m_comboPart);
  for (int list = 0; list < 3; ++list) DDX_Control(pDX, kComboIds[list], m_comboMaterial[list]);
  DDX_Control(pDX, IDC_THICKNESS, m_editThick);
  DDX_Control(pDX, IDC_UNIT_LABEL, m_staticUnit);
  DDX_Control(pDX, IDC_U_VALUE, m_staticU);
  DDX_Control(pDX, IDC_PART_PICTURE, m_staticPicture);
  DDX_Text(pDX, IDC_COMPOSITION, m_strComposition);
  DDV_MaxChars(pDX, m_strComposition, kCompositionChars);
  // The registry takes a calculation only with its name: without one the layers would be lost.
  DDV_Required(pDX, IDC_COMPOSITION, m_strComposition, "組合せ材料の概要");
}

double CThermalTransDlg::Factor() const { return loadcalc::UnitFactor(m_nUnit); }

BOOL CThermalTransDlg::OnInitDialog() {
  CGridEditDlg::OnInitDialog();
  m_strUnitLabel = WallCompString(loadcalc::IsSiUnit(m_nUnit) ? IDS_WC_UNIT_W : IDS_WC_UNIT_KCAL);
  m_staticUnit.SetWindowText(m_strUnitLabel);
  static_cast<CEdit*>(GetDlgItem(IDC_COMPOSITION))->SetLimitText(kCompositionChars);
  FillCombos();
  m_comboPart.SetCurSel(0);
  OnSelchangePart();
  m_editThick.SetReadOnly(FALSE);
  GetDlgItem(IDC_INSERT)->EnableWindow(FALSE);
  GetDlgItem(IDC_CALC)->EnableWindow(m_TransArray.GetSize() > 0);
  EnsureEmptyRow();
  AddToolTips();
  return FALSE;
}

void CThermalTransDlg::FillCombos() {
  m_comboPart.ResetContent();
  for (int i = 0; i < wallcomp::kPartCount; ++i) m_comboPart.AddString(wallcomp::PartOf(i).name);
  for (int list = 0; list < 3; ++list) {
    const wallcomp::MaterialList& materials = wallcomp::MaterialsOf(list);
    m_comboMaterial[list].ResetContent();
    for (int i = 0; i < materials.offered; ++i) m_comboMaterial[list].AddString(materials.items[i].name);
  }
}

void CThermalTransDlg::AddToolTips() {
  m_toolTip.Create(this);
  m_toolTip.AddTool(&m_comboPart, "壁・屋根の部位を選択し、表面熱伝達率を設定します。");
  m_toolTip.AddTool(&m_staticU, "熱還流率の計算結果を表示します。");
  m_toolTip.AddTool(GetDlgItem(IDC_COMPOSITION),
                    "部材の組合せ概要を全角18文字以内又は半角36文字以内で設定して下さい。");
  m_toolTip.AddTool(&m_comboMaterial[0], "金属材料を選定して下さい。");
  m_toolTip.AddTool(&m_comboMaterial[1], "非金属材料を選定して下さい。");
  m_toolTip.AddTool(&m_comboMaterial[2], "空隙・保温材・天井材を選定して下さい。");
  m_toolTip.AddTool(&m_editThick, "材料の厚み（ｍｍ｝を設定して下さい。");
  m_toolTip.Activate(TRUE);
}

void CThermalTransDlg::SetGridHeader() {
  m_gc.SetTextCenter(m_grid, 0, 1, "材料名");
  m_gc.SetTextCenter(m_grid, 0, 2, WallCompString(loadcalc::IsSiUnit(m_nUnit) ? IDS_WC_LAMBDA_W : IDS_WC_LAMBDA_KCAL));
  m_gc.SetTextCenter(m_grid, 0, 3, "厚み(mm)");
  m_grid.SetColWidth(1, 4000);
  m_grid.SetColWidth(2, 1500);
  m_grid.SetColWidth(3, 1000);
}

void CThermalTransDlg::FillRow(int record, int row) {
  const CThermalTransData& rec = m_TransArray[record];
  m_gc.SetTextCenter(m_grid, row, 1, rec.m_strName);
  m_gc.SetTextCenter(m_grid, row, 2, wallcomp::ShowValue(platform::LeadingDecimal(rec.m_strLambda) * Factor()));
  m_gc.SetTextCenter(m_grid, row, 3, rec.m_strThick);
}

void CThermalTransDlg::OnSelchangePart() {
  const int index = m_comboPart.GetCurSel();
  if (index < 0 || index >= wallcomp::kPartCount) return;
  const wallcomp::BuildingPart& part = wallcomp::PartOf(index);
  m_dFirst = part.first;
  m_dSecond = part.second;
  m_bmpPart.LoadBitmap(part.bitmap);
  m_staticPicture.SetBitmap(m_bmpPart.GetPicture());
  // A U shown belongs to the surface coefficients it was calculated with: the part's own goes.
  if (m_dU != 0.0) CalcU();
}

void CThermalTransDlg::OnSelchangeMaterial(int list) {
  const int index = m_comboMaterial[list].GetCurSel();
  if (index < 0 || index >= wallcomp::MaterialsOf(list).offered) return;
  const wallcomp::Material& m = wallcomp::MaterialsOf(list).items[index];
  m_strMaterial = m.name;
  m_dLambda = m.lambda;
  m_strLambda.Format("%3.3f", m.lambda);
  for (int other = 0; other < 3; ++other)
    if (other != list) m_comboMaterial[other].SetCurSel(-1);
  m_editThick.SetWindowText("");
  if (wallcomp::IsAirSpace(m_strMaterial)) {
    m_editThick.SetReadOnly(TRUE);
    GetDlgItem(IDC_INSERT)->EnableWindow(TRUE);
    m_nInsert = 0;
  } else {
    m_editThick.SetReadOnly(FALSE);
    GetDlgItem(IDC_INSERT)->EnableWindow(FALSE);
  }
}

void CThermalTransDlg::OnUpdateThickness() {
  const CString text = m_editThick.GetWindowText();
  if (text.IsEmpty()) {
    // Nothing to insert until a thickness is typed (an air space needs none).
    m_strThick.Empty();
    if (!wallcomp::IsAirSpace(m_strMaterial)) GetDlgItem(IDC_INSERT)->EnableWindow(FALSE);
    return;
  }
  if (text != kNotApplicable && !IsNumberText(text)) {
    AfxMessageBox(IDS_WC_BAD_DATA, MB_ICONEXCLAMATION);
    m_editThick.SetWindowText(m_strThick);
    return;
  }
  if (text != kNotApplicable && !cellrange::Holds(cellrange::kLayerThickness, text)) {
    AfxMessageBox(cellrange::Message(cellrange::kLayerThickness), MB_ICONEXCLAMATION);
    m_editThick.SetWindowText(m_strThick);
    return;
  }
  m_strThick = text;
  GetDlgItem(IDC_INSERT)->EnableWindow(TRUE);
  m_nInsert = 0;
}

bool CThermalTransDlg::TableFull() { return m_TransArray.GetSize() >= wallcomp::kMaxTableLayers; }

void CThermalTransDlg::OnInsertRow() {
  if (m_strMaterial.IsEmpty() || m_dLambda == 0.0) return;
  const bool air = wallcomp::IsAirSpace(m_strMaterial);
  if (!air && m_strThick.IsEmpty()) return;
  if (TableFull()) {
    AfxMessageBox(kTooManyLayers, MB_ICONEXCLAMATION);
    return;
  }
  EnsureEmptyRow();
  const int row = m_nFixedRows + m_TransArray.GetSize();
  m_gc.SetTextCenter(m_grid, row, 1, m_strMaterial);
  m_gc.SetTextCenter(m_grid, row, 2, wallcomp::ShowValue(m_dLambda * Factor()));
  m_gc.SetTextCenter(m_grid, row, 3, air ? CString(kNotApplicable) : m_strThick);
  StoreGridRow(row);
  ClearMaterialChoice();
  m_editThick.SetWindowText("");
  GetDlgItem(IDC_INSERT)->EnableWindow(FALSE);
  GetDlgItem(IDC_CALC)->EnableWindow(TRUE);
  m_nInsert = 1;
  GoToFirstEmptyRow();
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
}

void CThermalTransDlg::ClearMaterialChoice() {
  for (CComboBox& combo : m_comboMaterial) combo.SetCurSel(-1);
}

void CThermalTransDlg::ClearU() {
  m_dU = 0.0;
  m_staticU.SetWindowText("");
}

void CThermalTransDlg::EnsureEmptyRow() {
  const int first = FirstEmptyRow();
  if (first < m_nRowCount) return;
  m_nRowCount = first + 1;
  m_grid.SetRows(m_nRowCount);
  NumberRow(first);
  if (first > m_nTopRow + m_nVisibleRows - 1) {
    m_nTopRow = ClampTopRow(first - m_nVisibleRows + 1);
    m_grid.SetTopRow(m_nTopRow);
  }
}

void CThermalTransDlg::StoreGridRow(int row) {
  CString text[4];
  for (int col = 1; col <= 3; ++col) {
    text[col] = m_grid.GetTextMatrix(row, col);
    if (text[col].IsEmpty()) return;
  }
  const int index = row - m_nFixedRows;
  const int count = m_TransArray.GetSize();
  if (index < 0 || index > count || (index == count && TableFull())) return;
  CThermalTransData rec;
  rec.m_strName = text[1];
  wallcomp::LookUpMaterial(rec.m_strName, rec.m_dLambda, rec.m_dCapa);
  const CCheckData check;
  const double lambda = check.atof_e(text[2]) / Factor();
  rec.m_strLambda.Format("%3.3f", lambda);
  rec.m_dLambda = lambda;
  CString thick = text[3];
  thick.Remove(',');
  thick.Trim();
  rec.m_strThick = thick;
  rec.m_dThick = platform::LeadingDecimal(thick);
  if (index == count) m_TransArray.Add(rec);
  else m_TransArray.SetAt(index, rec);
  m_nRowsShown = m_TransArray.GetSize();
  // U belongs to the table it was calculated from.
  ClearU();
  EnsureEmptyRow();
}

bool CThermalTransDlg::CheckCellText(int col, const CString& text, CString& shown) {
  const CCheckData check;
  if (col == 1) {
    shown = text;
    return true;
  }
  if (col == 3 && text == kNotApplicable) {
    shown = text;
    return true;
  }
  if (!IsNumberText(text)) return false;
  shown.Format(col == 2 ? "%8s" : "%2s", check.nci(col == 2 ? 3 : 0, check.atof_e(text)).GetString());
  return true;
}

void CThermalTransDlg::OnUpdateEdit() {
  if (!m_edit.GetWindowText().IsEmpty() && m_nCurRow == FirstEmptyRow() && TableFull()) {
    m_edit.SetSel(0, -1);
    AfxMessageBox(kTooManyLayers, MB_ICONEXCLAMATION);
    m_edit.SetWindowText("");
    return;
  }
  CGridEditDlg::OnUpdateEdit();
}

void CThermalTransDlg::OnDblClickGrid() {
  const int index = m_grid.GetMouseRow() - m_nFixedRows;
  const bool asked = m_grid.GetMouseCol() == 0 && index >= 0 && index < m_nRowsShown;
  CGridEditDlg::OnDblClickGrid();
  if (asked) ClearU();
}

bool CThermalTransDlg::CalcU() {
  double U = 0.0;
  if (!wallcomp::CalcU(m_TransArray, m_dFirst, m_dSecond, U)) {
    ClearU();
    AfxMessageBox(IDS_WC_BAD_DATA, MB_ICONEXCLAMATION);
    return false;
  }
  m_dU = U;
  m_staticU.SetWindowText(wallcomp::ShowU(U * Factor()));
  return true;
}

void CThermalTransDlg::OnCalc() {
  if (!CalcU()) return;
  GotoDlgCtrl(GetDlgItem(IDC_COMPOSITION));
  m_nInsert = 1;
}

BOOL CThermalTransDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_RBUTTONDOWN) return TRUE;
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    if (m_nInsert == 0) OnInsertRow();
    return TRUE;
  }
  return CGridEditDlg::PreTranslateMessage(msg);
}

CWallComposition CThermalTransDlg::BuildComposition() const {
  return wallcomp::BuildComposition(m_TransArray, m_dFirst, m_dSecond);
}

void CThermalTransDlg::OnOK() {
  if (!LeaveEntry()) return;
  if (m_dU == 0.0) {
    AfxMessageBox(IDS_WC_U_NOT_CALCULATED, MB_ICONEXCLAMATION);
    return;
  }
  if (!UpdateData(TRUE)) return;
  // The component file separates its fields with commas.
  if (m_strComposition.Find(',') >= 0) {
    AfxMessageBox(IDS_WC_BAD_DATA, MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(IDC_COMPOSITION));
    return;
  }
  m_Composition = BuildComposition();
  EndDialog(IDOK);
}

const cellrange::Range* CThermalTransDlg::ColumnRange(int col) const {
  if (col == 2) return &cellrange::kLayerLambda;
  return col == 3 ? &cellrange::kLayerThickness : nullptr;
}

bool CThermalTransDlg::IsColumnWord(int col, const CString& text) const { return col == 3 && text == kNotApplicable; }
