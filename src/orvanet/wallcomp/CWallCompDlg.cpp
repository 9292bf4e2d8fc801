#include "CWallCompDlg.h"

#include <cstdlib>

#include "ComponentFile.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "LayerCalc.h"
#include "WallCompStrings.h"

namespace {

GridEditSettings ComponentGrid() {
  GridEditSettings s;
  s.gridId = CWallCompDlg::IDC_COMP_GRID;
  s.editId = CWallCompDlg::IDC_COMP_EDIT;
  s.minRows = 14;
  s.visibleRows = 12;
  s.cols = 4;
  s.fixedRows = 1;
  s.fixedCols = 1;
  s.firstEditCol = 1;
  s.lastEditCol = 1;
  s.upA = 3;
  s.downB = 3;
  s.keepTextOnReject = true;
  return s;
}

CString ShownU(double u) { return wallcomp::ShowU(u); }

}  // namespace

CWallCompDlg::CWallCompDlg(CWnd* parent) : CGridEditDlg(IDD, parent, ComponentGrid()) {
  SetHelpPath("Orvanet.chm::/wallcomp.htm");
  RegisterWallCompStrings();
  OnCommand(IDC_COMP_EDIT, EN_UPDATE, &CWallCompDlg::OnUpdateEdit);
  OnCommand(IDC_THERMAL_TRANS, BN_CLICKED, &CWallCompDlg::OnThermalTrans);
}

void CWallCompDlg::BuildControls(CDialogLayout& l) {
  l.Caption("壁等の材質登録");
  l.BeginRow();
  l.BeginColumn();
  l.Text(0, "新規材質登録は、右下の「熱貫流計算」ボタンで行って下さい。");
  AddGridAndEdit(l, 400 + 800 + 3500 + 1400);
  l.Text(0, "データの削除は、行番号をマウスで左ダブルクリックで行います。");
  l.End();
  l.BeginColumn();
  l.Button(IDOK, "OK");
  l.Button(IDCANCEL, "キャンセル");
  l.Stretch();
  l.Button(IDC_THERMAL_TRANS, "熱貫流詳細計算");
  l.End();
  l.End();
}

double CWallCompDlg::Factor() const { return loadcalc::UnitFactor(m_nUnit); }

const char* CWallCompDlg::Folder() const { return m_strDataFolder.IsEmpty() ? nullptr : m_strDataFolder.GetString(); }

int CWallCompDlg::ReadComponentFile() {
  m_nSkipped = 0;
  const int read = wallcomp::ReadComponentFile(Folder(), m_WallCompArray, &m_nSkipped);
  m_bReadAsNone = read < 0;
  return read;
}

// Lines the reader could not take are not in the list, so writing it loses them: the user says so first.
bool CWallCompDlg::ConfirmLeavingOut() const {
  if (m_nSkipped <= 0 && !m_bReadAsNone) return true;
  CString text;
  if (m_bReadAsNone)
    text = "コンポネントデータのファイルは読み込めなかったため、保存するとその内容はこの一覧で置き換えられます。保存しますか？";
  else
    text.Format("コンポネントデータの %d 行は読めなかったため、保存するとその行は失われます。保存しますか？", m_nSkipped);
  return AfxMessageBox(text, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

// A save the user did not choose closes the editor as before; a failed one keeps it open, so that
// the change can be saved again or elsewhere.
bool CWallCompDlg::WriteComponentFile() {
  return wallcomp::SaveComponentFile(Folder(), m_WallCompArray) != wallcomp::SaveOutcome::kFailed;
}

BOOL CWallCompDlg::OnInitDialog() {
  ReadComponentFile();
  CGridEditDlg::OnInitDialog();
  EnableThermalTrans();
  Invalidate();
  return FALSE;
}

void CWallCompDlg::SetGridHeader() {
  m_gc.SetTextLeft(m_grid, 0, 1, "コード");
  m_gc.SetTextCenter(m_grid, 0, 2, "組合せ材料");
  m_gc.SetTextCenter(m_grid, 0, 3, WallCompString(loadcalc::IsSiUnit(m_nUnit) ? IDS_WC_U_W : IDS_WC_U_KCAL));
  m_grid.SetColWidth(1, 800);
  m_grid.SetColWidth(2, 3500);
  m_grid.SetColWidth(3, 1400);
}

void CWallCompDlg::FillRow(int record, int row) {
  const CWallCompData& comp = m_WallCompArray[record];
  m_gc.SetTextLeft(m_grid, row, 1, comp.m_strCode);
  m_gc.SetTextLeft(m_grid, row, 2, comp.m_strName);
  m_gc.SetTextLeft(m_grid, row, 3, ShownU(platform::LeadingDecimal(comp.m_strU) * Factor()));
}

void CWallCompDlg::EnableThermalTrans() {
  // The calculation fills the first empty row, so it is offered while that row's code is current.
  if (CWnd* button = GetDlgItem(IDC_THERMAL_TRANS)) button->EnableWindow(IsNewCodeCell());
}

void CWallCompDlg::OnMouseDownGrid(short button, short shift, long, long) {
  if (button != flexLeftButton || (shift & flexShiftMask)) return;
  const int row = m_grid.GetMouseRow();
  const int col = m_grid.GetMouseCol();
  const int first = FirstEmptyRow();
  if (row < m_nTopRow || row > first) return;
  if (col == 0 || (col == 1 && row == first)) {
    MakeCurrent(col, row);
    m_edit.SetFocus();
    PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  } else {
    AfxMessageBox(IDS_WC_NEW_CODE_ONLY, MB_ICONEXCLAMATION);
    MakeCurrent(1, first);
    m_edit.SetFocus();
    PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  }
  EnableThermalTrans();
}

bool CWallCompDlg::CheckCellText(int, const CString& text, CString& shown) {
  // The wall dialog takes a code of up to four characters (the component file has room for
  // five); the file separates its fields with commas and keeps only the first word of a code.
  if (text.GetLength() > kCodeBytes) return false;
  if (text.FindOneOf(", \t") >= 0) return false;
  shown = text;
  return true;
}

CString CWallCompDlg::RejectionMessage(int, const CString&) const {
  CString text;
  text.Format("コードは半角 %d 文字以内で、空白とカンマを含めずに入力してください。", kCodeBytes);
  return text;
}

void CWallCompDlg::OnUpdateEdit() {
  // Only the new code cell takes typing; the other cells are display.
  if (!IsNewCodeCell()) return;
  CGridEditDlg::OnUpdateEdit();
}

void CWallCompDlg::OnEnterKey() {
  if (m_grid.GetTextMatrix(m_nCurRow, 1).IsEmpty()) m_edit.SetWindowText("");
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
}

BOOL CWallCompDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_RBUTTONDOWN) return TRUE;
  if (msg->message != WM_KEYDOWN) return FALSE;
  switch (msg->wParam) {
    case VK_RETURN:
      OnEnterKey();
      return TRUE;
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
      // Only the new code cell is typed into; the keys keep it.
      return TRUE;
    default:
      return FALSE;
  }
}

void CWallCompDlg::OnScrollGrid() {
  if (m_nCurCol == 0) {
    m_nTopRow = m_grid.GetTopRow();
    return;
  }
  CGridEditDlg::OnScrollGrid();
}

void CWallCompDlg::RemoveRecord(int index) {
  m_WallCompArray.RemoveAt(index);
  m_nDelete = 1;
}

void CWallCompDlg::OnDblClickGrid() {
  CGridEditDlg::OnDblClickGrid();
  EnableThermalTrans();
}

void CWallCompDlg::OnThermalTrans() {
  CThermalTransDlg dlg(this);
  dlg.m_nUnit = loadcalc::IsSiUnit(m_nUnit) ? 1 : 0;
  CString text;
  double U = 0.0;
  if (dlg.DoModal() == IDOK) {
    text = dlg.m_strComposition;
    U = dlg.m_dU;
  }
  if (!text.IsEmpty()) {
    // Factors, name and U of the pending row come from the same calculation.
    m_Composition = dlg.m_Composition;
    MakeCurrent(1, FirstEmptyRow());
    m_gc.SetTextLeft(m_grid, m_nCurRow, 2, text);
    m_gc.SetTextLeft(m_grid, m_nCurRow, 3, ShownU(U * Factor()));
    m_dNewU = U;
    m_nNewComp = 1;
    PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  } else if (U == 0.0) {
    m_nNewComp = 0;
  }
  EnableThermalTrans();
  m_edit.SetFocus();
}

bool CWallCompDlg::CodeTaken(const CString& code) const {
  for (int i = 0; i < m_WallCompArray.GetSize(); ++i)
    if (m_WallCompArray[i].m_strCode == code) return true;
  return false;
}

void CWallCompDlg::ReadGridRows(int row) {
  CWallCompData comp;
  comp.m_strCode = m_grid.GetTextMatrix(row, 1);
  comp.m_strName = m_grid.GetTextMatrix(row, 2);
  // The calculated U itself, not its three shown decimals read back.
  comp.m_strU.Format("%2.4f", m_dNewU);
  comp.m_strU.TrimLeft();
  for (int j = 0; j < 24; ++j) comp.m_dFactor[j] = m_Composition.m_dFactor[j];
  m_WallCompArray.Add(comp);
}

void CWallCompDlg::OnOK() {
  if (m_nCurRow != FirstEmptyRow()) {
    AfxMessageBox(IDS_WC_NO_NEW_COMPONENT, MB_ICONEXCLAMATION);
  } else if (m_nNewComp == 1) {
    const CString code = m_grid.GetTextMatrix(m_nCurRow, 1);
    CString upper = code;
    upper.MakeUpper();
    if (!code.IsEmpty() && !CodeTaken(upper)) {
      if (!ConfirmLeavingOut()) return ClearPending();
      ReadGridRows(m_nCurRow);
      if (!WriteComponentFile()) {
        // Not registered after all: the row, its layers and its code stay for another OK.
        m_WallCompArray.RemoveAt(m_WallCompArray.GetSize() - 1);
        m_edit.SetFocus();
        return;
      }
      EndDialog(IDOK);
    } else {
      m_edit.SetSel(0, -1);
      AfxMessageBox(IDS_WC_CODE_TAKEN, MB_ICONEXCLAMATION);
      m_edit.SetFocus();
      MakeCurrent(1, m_nCurRow);
      PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
    }
  } else if (m_nDelete == 1) {
    if (!ConfirmLeavingOut()) return ClearPending();
    if (WriteComponentFile()) EndDialog(IDOK);
  } else {
    AfxMessageBox(IDS_WC_NO_NEW_COMPONENT, MB_ICONEXCLAMATION);
  }
  // A refused OK keeps what is pending: the layers calculated for the new component stay while
  // the user mends its code, and a deletion stays to be written.
}

void CWallCompDlg::ClearPending() {
  m_nNewComp = 0;
  m_nDelete = 0;
}
