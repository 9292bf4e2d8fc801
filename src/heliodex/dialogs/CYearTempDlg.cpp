#include "CYearTempDlg.h"

#include <cmath>
#include <string>

#include "CDate.h"
#include "CItems.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"
#include "Folders.h"
#include "LibraryHelp.h"
#include "OutdoorDataFile.h"
#include "PlaceFields.h"
#include "PlaceList.h"
#include "Ports.h"

namespace {

const char kNotNumber[] = "Not Correct Data ! ";
const char kOneDecimal[] = "外気温度は小数点以下 1 桁までで入力してください。";
const char kDropEdits[] = "入力した温度データは保存されていません。保存せずに閉じますか？";
const char kHelpTopic[] = "年間外気温度ファイル.htm";

const heliodex::ToolTipText kTips[] = {
    {CYearTempDlg::IDC_COUNTRY_COMBO, "ドロップダウンリストより国名・都市を選定して下さい、緯度・経度は自動的に登録情報が挿入されます。"},
    {CYearTempDlg::IDC_MONTH_COMBO, "入力する「月」を選定して下さい。"},
    {CYearTempDlg::IDC_TEMP_GRID, "毎時の温度データを表に入力して下さい。"},
    {CYearTempDlg::IDC_CNFM_TEMPDATA, "各月のデータ入力が終わったら、この確認ボタンを押して下さい。"},
    {CYearTempDlg::IDC_NOTE, "データの出所などに付いてのメモを入力して下さい。"},
    {CYearTempDlg::IDC_CNFM_MEMO, "ウィンドウズの標準「メモパッド」を起動します。"},
};

const int kAngleEdits[] = {CYearTempDlg::IDC_IDOD, CYearTempDlg::IDC_IDOF, CYearTempDlg::IDC_KEIDOD,
                           CYearTempDlg::IDC_KEIDOF};

}  // namespace

CYearTempDlg::CYearTempDlg(CWnd* parent)
    : CDialog(IDD, parent),
      m_strMonth("January"),
      m_nIdod(0),
      m_nIdof(0),
      m_nKeidod(0),
      m_nKeidof(0),
      m_strNote("Note: "),
      m_dTemp{},
      m_nReadResult(0),
      m_nMonth(1),
      m_nRows(13),
      m_nCols(3),
      m_nSelCol(1),
      m_nSelRow(1),
      m_nRowBound(13)
{
  OnCommand(IDC_COUNTRY_COMBO, CBN_SELENDOK, &CYearTempDlg::OnSelendokCountryCombo);
  OnCommand(IDC_COUNTRY_COMBO, CBN_EDITUPDATE, &CYearTempDlg::OnEditupdateCountryCombo);
  OnCommand(IDC_COUNTRY_COMBO, CBN_EDITCHANGE, &CYearTempDlg::OnEditupdateCountryCombo);
  OnCommand(IDC_MONTH_COMBO, CBN_SELENDOK, &CYearTempDlg::OnSelendokMonthCombo);
  OnCommand(IDC_TEMP_EDIT, EN_UPDATE, &CYearTempDlg::OnUpdateTemp);
  OnCommand(IDC_CNFM_TEMPDATA, BN_CLICKED, &CYearTempDlg::OnCnfmTempdata);
  OnCommand(IDC_SAVE, BN_CLICKED, &CYearTempDlg::OnSave);
  OnCommand(IDC_CNFM_MEMO, BN_CLICKED, &CYearTempDlg::OnCnfmMemo);
  m_TempGrid.OnMouseDown = [this](short button, short shift, long x, long y) {
    OnMouseDownTempGrid(button, shift, x, y);
  };
}

CYearTempDlg::~CYearTempDlg() = default;

void CYearTempDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("MakingTempData File");
  layout.BeginColumn();
  layout.BeginRow();
  layout.Label("国名/都市");
  layout.Combo(IDC_COUNTRY_COMBO, 20, true);
  layout.End();
  layout.BeginForm(4);
  heliodex::AddPositionEdits(layout, kAngleEdits, 5, true);
  layout.End();
  layout.BeginRow();
  layout.Label("月");
  layout.Combo(IDC_MONTH_COMBO, 10);
  layout.Button(IDC_CNFM_TEMPDATA, "確認");
  layout.End();
  layout.Grid(IDC_TEMP_GRID, 190, 13 * 19 + 6);
  layout.OverlayEdit(IDC_TEMP_EDIT);
  layout.BeginRow();
  layout.Label("備考");
  layout.Edit(IDC_NOTE, 44);
  layout.End();
  layout.BeginRow();
  layout.Button(IDC_CNFM_MEMO, "メモパッド起動").EnableWindow(FALSE);
  layout.Stretch();
  layout.Button(IDC_SAVE, "セーブ").EnableWindow(FALSE);
  layout.Button(IDCANCEL, "キャンセル");
  layout.End();
  layout.End();
}

void CYearTempDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TEMP_EDIT, m_editTemp);
  DDX_Control(pDX, IDC_COUNTRY_COMBO, m_cmbCountry);
  DDX_Control(pDX, IDC_MONTH_COMBO, m_cmbMonth);
  DDX_Control(pDX, IDC_SAVE, m_btnSave);
  DDX_Control(pDX, IDC_TEMP_GRID, m_TempGrid);
  DDX_CBString(pDX, IDC_MONTH_COMBO, m_strMonth);
  DDV_MaxChars(pDX, m_strMonth, 10);
  DDX_CBString(pDX, IDC_COUNTRY_COMBO, m_strCountry);
  DDV_MaxChars(pDX, m_strCountry, 25);
  DDX_Text(pDX, IDC_IDOD, m_nIdod);
  DDV_MinMaxInt(pDX, m_nIdod, -180, 180);
  DDX_Text(pDX, IDC_IDOF, m_nIdof);
  DDV_MinMaxInt(pDX, m_nIdof, 0, 60);
  DDX_Text(pDX, IDC_KEIDOD, m_nKeidod);
  DDV_MinMaxInt(pDX, m_nKeidod, -180, 180);
  DDX_Text(pDX, IDC_KEIDOF, m_nKeidof);
  DDV_MinMaxInt(pDX, m_nKeidof, 0, 60);
  DDX_Text(pDX, IDC_NOTE, m_strNote);
  DDV_MaxChars(pDX, m_strNote, 44);
}

BOOL CYearTempDlg::OnInitDialog() {
  EnsureControls();
  // The month list is there before the first exchange selects in it; its names are the ones
  // the month is read back by.
  auto& months = static_cast<CComboBox&>(*GetDlgItem(IDC_MONTH_COMBO));
  months.ResetContent();
  const CDate names;
  for (unsigned m = 1; m <= 12; ++m) months.AddString(names.GetMonthName(m));
  CDialog::OnInitDialog();
  Initialized_Valiable();
  SetFixedGrid(m_nRows, m_nCols);
  SetGridHeaders();
  GetCountryNames();
  SetTempData(m_nMonth);
  SetSelectedCel(1, 1);
  AddToolTips();
  m_editTemp.SetFocus();
  return FALSE;
}

void CYearTempDlg::GetCountryNames() { heliodex::ListPlaces(m_cmbCountry, m_arrCountryData); }

void CYearTempDlg::AddToolTips() {
  heliodex::AddToolTips(m_ToolTip, *this, kTips);
}

void CYearTempDlg::Initialized_Valiable() {
  m_nMonth = 1;
  for (auto& hour : m_dTemp)
    for (double& v : hour) v = 0.0;
}

void CYearTempDlg::OnSelendokCountryCombo() {
  const int index = m_cmbCountry.GetCurSel();
  if (index < 0 || index >= m_arrCountryData.GetSize()) return;
  CItems place;
  place.GetCountryData(m_arrCountryData[index]);
  m_strPicked = place.m_strCountryName;
  m_nIdod = place.m_nIdod;
  m_nIdof = place.m_nIdof;
  m_nKeidod = place.m_nKeidod;
  m_nKeidof = place.m_nKeidof;
  Initialized_Valiable();
  m_bEdited = false;
  m_cmbMonth.SetCurSel(0);
  m_strMonth = "January";
  for (int m = 1; m <= 12; ++m)
    if ((m_nReadResult = TempDataFileRead(m_strPicked, m)) == 0) break;
  SetTempData(1);
  UpdateData(FALSE);
  // The file's name is the picked place's, or empty when it could not be read: the combo box
  // shows exactly that, never another place's name.
  if (m_strCountry.IsEmpty()) {
    m_cmbCountry.SetWindowText("");
    m_cmbCountry.SetCurSel(-1);
  } else {
    m_cmbCountry.SetCurSel(index);
  }
  GotoDlgCtrl(&m_editTemp);
  GetDlgItem(IDC_CNFM_MEMO)->EnableWindow(TRUE);
}

void CYearTempDlg::OnEditupdateCountryCombo() {
  for (int id : kAngleEdits) SetDlgItemText(id, "");
}

void CYearTempDlg::OnSelendokMonthCombo() {
  const int month = CDate().GetMonthNumber(m_cmbMonth.GetWindowText());
  if (month == 0) return;
  if (!TakeCellEdit()) {
    m_cmbMonth.SetCurSel(m_nMonth - 1);
    return;
  }
  GetTempData(m_nMonth);
  m_nMonth = month;
  SetTempData(m_nMonth);
  GotoDlgCtrl(&m_editTemp);
}

std::optional<NumberRange> CYearTempDlg::CellRange(long col) const {
  if (col < 1 || col >= m_nCols) return std::nullopt;
  return NumberRange{kvd::kTemperatureRange.lo, kvd::kTemperatureRange.hi};
}

namespace {

// The file holds a temperature with one decimal: a value with more would be saved as another.
bool HasOneDecimalAtMost(double v) { return std::round(v * 10) / 10 == v; }

}  // namespace

// Each key: a temperature the file can hold goes into the cell as read, its value kept as checked;
// a text that can still become a number (empty, a sign, a point, an exponent begun) waits in the
// edit until the cell is left; anything else is refused at once and the edit shows the cell's text
// again, so a refused text never reaches the file.
void CYearTempDlg::OnUpdateTemp() {
  if (m_bShowingCell) return;
  const CString text = m_editTemp.GetWindowText();
  double v = 0;
  std::string plain;
  const NumberRange range = *CellRange(m_nSelCol);
  if (platform::ReadTypedNumber(text.str(), v, &plain)) {
    if (v >= range.lo && v <= range.hi && HasOneDecimalAtMost(v)) {
      if (CString(plain) != m_TempGrid.GetTextMatrix(m_nSelRow, m_nSelCol)) m_bEdited = true;
      m_TempGrid.SetTextMatrix(m_nSelRow, m_nSelCol, plain.c_str());
      m_dCells[(m_nSelCol - 1) * 12 + m_nSelRow - 1] = v;
      m_bBegun = false;
      return;
    }
    if (v >= range.lo && v <= range.hi) {
      AfxMessageBox(kOneDecimal, MB_OK | MB_ICONEXCLAMATION);
    } else {
      CString lo, hi;
      lo.Format("%.1f", range.lo);
      hi.Format("%.1f", range.hi);
      AfxFormatStringMessage(AFX_IDP_PARSE_REAL_RANGE, lo, hi);
    }
  } else if (platform::IsTypedNumberBegun(text.str())) {
    m_bBegun = true;
    return;
  } else {
    AfxMessageBox(kNotNumber, MB_OK | MB_ICONEXCLAMATION);
  }
  const CString kept = m_TempGrid.GetTextMatrix(m_nSelRow, m_nSelCol);
  m_bShowingCell = true;
  m_editTemp.SetWindowText(kept);
  m_bShowingCell = false;
  m_bBegun = false;
  m_editTemp.SetSel(kept.GetLength(), kept.GetLength());
}

BOOL CYearTempDlg::TakeCellEdit() {
  if (!m_bBegun) return TRUE;
  if (IsBlankText(m_editTemp.GetWindowText())) {
    CString cell;
    cell.Format("%d月 %ld時の外気温度", m_nMonth, (m_nSelCol - 1) * 12 + m_nSelRow);
    AfxFormatStringMessage(AFX_IDP_PARSE_REQUIRED, cell);
  } else {
    AfxMessageBox(kNotNumber, MB_OK | MB_ICONEXCLAMATION);
  }
  ShowCellInEdit();
  GotoDlgCtrl(&m_editTemp);
  return FALSE;
}

int CYearTempDlg::ShownMonth() {
  const int month = CDate().GetMonthNumber(m_cmbMonth.GetWindowText());
  return month ? month : m_nMonth;
}

void CYearTempDlg::OnCnfmTempdata() {
  if (!TakeCellEdit()) return;
  GetTempData(ShownMonth());
  m_btnSave.EnableWindow(TRUE);
}

void CYearTempDlg::OnSave() {
  // The name is the one the last read gave; the check runs before anything is written, so a
  // refused input never leaves a written file behind an open dialog.
  const CString name = m_strCountry;
  if (!TakeCellEdit() || !UpdateData(TRUE)) return;
  if (!TempDataFileSave(name)) return;
  EndDialog(IDOK);
}

void CYearTempDlg::OnCnfmMemo() {
  ports::TextEditor().Open(platform::JoinPath(platform::GetCurrentFolder(), kvd::FileName(m_strCountry)));
}

// Typed temperatures live only in the dialog until they are saved: closing asks first.
void CYearTempDlg::OnCancel() {
  if (m_bEdited && AfxMessageBox(kDropEdits, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
  CDialog::OnCancel();
}

void CYearTempDlg::OnMouseDownTempGrid(short button, short, long, long) {
  // Only the cells of the two hour columns can be selected.
  const long row = m_TempGrid.GetMouseRow();
  const long col = m_TempGrid.GetMouseCol();
  if (button != flexLeftButton || row < 1 || row >= m_nRowBound || col < 1 || col >= m_nCols) return;
  if ((row != m_nSelRow || col != m_nSelCol) && !TakeCellEdit()) return;
  KillSelectedCel(m_nSelCol, m_nSelRow);
  SetSelectedCel(col, row);
  GotoDlgCtrl(&m_editTemp);
}

BOOL CYearTempDlg::PreTranslateMessage(MSG* msg) {
  heliodex::RelayToolTip(m_ToolTip, msg);
  if (msg->message != WM_KEYDOWN) return CDialog::PreTranslateMessage(msg);
  switch (msg->wParam) {
    case VK_RETURN:
    case VK_ESCAPE:
      return TRUE;
    case VK_UP:
      MoveCurUp();
      return TRUE;
    case VK_DOWN:
      MoveCurDown();
      return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
      if (msg->ctrlId != IDC_TEMP_EDIT) break;
      if (msg->wParam == VK_LEFT) MoveCurLeft();
      else MoveCurRight();
      return TRUE;
    default:
      break;
  }
  return CDialog::PreTranslateMessage(msg);
}

BOOL CYearTempDlg::OnHelpInfo(HELPINFO* info) { return heliodex::ShowLibraryHelp(kHelpTopic, info).shown; }
