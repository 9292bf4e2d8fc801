/*
 * Edits the project's room list in a grid, one CRoomData record per row, with its status, floor,
 * name, area, height, room temperature and humidity. The base grid editor gets each row's texts
 * from FillRow and checks each typed cell through CheckCellText and RejectionMessage. It hands
 * rows to StoreGridRow, which updates or appends a record. Clicks in the Status column reset a
 * room to Yet or open CSimpleDlg for it, which marks the room Done on OK. The simple calculation
 * button closes the dialog through the normal OK path and then sets m_bSimpleCalc.
 */
#include "CRoomDataDlg.h"

#include <cstdlib>

#include "CCheckData.h"
#include "CellRanges.h"
#include "CSimpleDlg.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

namespace {

// Grid shape for the base editor: 8 columns, the row marker and Status fixed, and editing limited
// to the floor through humidity columns, so Status is never typed into.
GridEditSettings RoomGrid() {
  GridEditSettings s;
  s.gridId = CRoomDataDlg::IDC_ROOM_GRID;
  s.editId = CRoomDataDlg::IDC_ROOM_EDIT;
  s.minRows = 12;
  s.visibleRows = 10;
  s.cols = 8;
  s.fixedRows = 1;
  s.fixedCols = 2;
  s.firstEditCol = CRoomDataDlg::kFloorCol;
  s.lastEditCol = CRoomDataDlg::kRhCol;
  s.upA = 3;
  s.downB = 4;
  return s;
}

// Header text and default width of each grid column, indexed like the k...Col values;
// SetGridHeader starts at column 1, so column 0 keeps its width and gets no header.
const struct {
  const char* header;
  long width;
} kColumns[8] = {{"", 400},       {"Status", 1000},  {"Sty", 450},     {"Room Name", 2500},
                 {"FL (㎡)", 1000}, {"CH (m)", 1000}, {"Temp", 1000}, {"Rh (%)", 1000}};

// The heat of the room's occupants is a function of 1 / room temperature.
const char kZeroRoomTemp[] = "室温 0 ℃ では在室者の発熱が計算できません。0 ℃ 以外の温度を入力して下さい。";

// Parses text with atof_e, turns it into nci's text with the given decimals and pads it with
// format. For example, "%9s" right-aligns the area in 9 characters. Used both for the cells and
// for measuring column widths.
CString Formatted(const char* format, int digits, const CString& text) {
  const CCheckData cd;
  CString shown;
  shown.Format(format, cd.nci(digits, cd.atof_e(text)).GetString());
  return shown;
}

}  // namespace

CRoomDataDlg::CRoomDataDlg(CWnd* parent) : CGridEditDlg(IDD, parent, RoomGrid()) {
  SetHelpPath("Orvanet.chm::/roomlist.htm");
  OnCommand(IDC_SIMPLE_CALC, BN_CLICKED, &CRoomDataDlg::OnSimpleCalc);
}

// Width of the grid is the sum of the default column widths; every Begin call is closed by an End
// in reverse order, so an added group needs its own End.
void CRoomDataDlg::BuildControls(CDialogLayout& l) {
  l.Caption("部屋のデータ （簡易負荷計算）");
  l.BeginColumn();
  l.Label("計算する部屋名などを入力して下さい。");
  long width = 0;
  for (const auto& c : kColumns) width += c.width;
  AddGridAndEdit(l, width);
  l.BeginRow();
  l.BeginGroup("簡易負荷計算の順序");
  l.Label("1. 部屋の Status セルをマウスの右ボタンでクリックします。");
  l.Label("2. 開いたダイアログに値を入力します。");
  l.Label("3. そのダイアログの OK で Status が Done になります。");
  l.Label("4. 「簡易負荷計算」ボタンで結果が表示されます。");
  l.End();
  l.BeginColumn();
  l.Button(IDC_SIMPLE_CALC, "簡易負荷計算");
  l.Button(IDOK, "OK");
  l.Button(IDCANCEL, "キャンセル");
  l.End();
  l.End();
  l.End();
}

BOOL CRoomDataDlg::OnInitDialog() {
  // Returns FALSE so the framework leaves focus alone, since the edit box is placed over the
  // current cell here.
  CGridEditDlg::OnInitDialog();
  FitGridToColumns();
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  m_toolTip.Create(this);
  m_toolTip.AddTool(&m_grid, "部屋のデータをグリッドに入力してください。");
  m_toolTip.AddTool(GetDlgItem(IDC_SIMPLE_CALC),
                    "簡易負荷計算の時、Status が Done のコラムを確認してボタンを押してください。");
  return FALSE;
}

void CRoomDataDlg::SetGridHeader() {
  // The area and height columns are as wide as the widest number of the rooms shows (a project
  // written elsewhere may hold any size).
  CString widestArea, widestHeight;
  for (int i = 0; i < m_arrRoomData.GetSize(); ++i) {
    const CString area = Formatted("%9s", 1, m_arrRoomData[i].m_strArea);
    const CString height = Formatted("%6s", 1, m_arrRoomData[i].m_strHeight);
    if (area.GetLength() > widestArea.GetLength()) widestArea = area;
    if (height.GetLength() > widestHeight.GetLength()) widestHeight = height;
  }
  // Only the area and height widths depend on the room texts; every other column takes its width
  // from kColumns.
  for (int c = 1; c < 8; ++c) {
    long width = kColumns[c].width;
    if (c == kAreaCol) width = ColumnTwipsFor(widestArea, width);
    if (c == kHeightCol) width = ColumnTwipsFor(widestHeight, width);
    m_grid.SetColWidth(c, width);
    m_gc.SetTextCenter(m_grid, 0, c, kColumns[c].header);
  }
}

// Area and height are shown with one decimal, while KeepCellValue pairs each shown text with the
// record's own text, so the value stored back is not the cut one.
void CRoomDataDlg::FillRow(int i, int row) {
  const CRoomData& r = m_arrRoomData[i];
  m_gc.SetTextCenter(m_grid, row, kStatusCol, r.m_strStatus);
  m_gc.SetTextCenter(m_grid, row, kFloorCol, r.m_strFloor);
  m_gc.SetTextCenter(m_grid, row, kRoomCol, r.m_strRoom);
  m_gc.SetTextRight(m_grid, row, kAreaCol, Formatted("%9s", 1, r.m_strArea));
  m_gc.SetTextCenter(m_grid, row, kHeightCol, Formatted("%6s", 1, r.m_strHeight));
  KeepCellValue(row, kAreaCol, m_grid.GetTextMatrix(row, kAreaCol), r.m_strArea);
  KeepCellValue(row, kHeightCol, m_grid.GetTextMatrix(row, kHeightCol), r.m_strHeight);
  m_gc.SetTextCenter(m_grid, row, kDbCol, r.m_strRoomDb);
  m_gc.SetTextCenter(m_grid, row, kRhCol, r.m_strRoomRh);
}

namespace {

// The room's number columns and the limits the room's table gives them.
const cellrange::Range* RangeOf(int col) {
  switch (col) {
    case CRoomDataDlg::kAreaCol: return &cellrange::kFloorArea;
    case CRoomDataDlg::kHeightCol: return &cellrange::kCeilingHeight;
    case CRoomDataDlg::kDbCol: return &cellrange::kRoomDb;
    case CRoomDataDlg::kRhCol: return &cellrange::kRoomRh;
    default: return nullptr;
  }
}

// A number typed as 0 ("0", "0.0", "-0"); a lone sign is no number yet.
bool IsZero(const CString& text) { return CCheckData().atof_e(text) == 0.0 && text.FindOneOf("0123456789") >= 0; }

}  // namespace

// Returns whether text is accepted for col and sets shown to what the cell displays. Floor and
// name only refuse a leading space. Number columns must pass Inspect_nData, temperature must not
// be 0, and the four ranged columns must hold the value. For example, "0.0" in the temperature
// column fails on IsZero.
bool CRoomDataDlg::CheckCellText(int col, const CString& text, CString& shown) {
  shown = text;
  if (col == kFloorCol || col == kRoomCol) return text[0] != ' ';
  const CCheckData cd;
  if (!cd.Inspect_nData(text)) return false;
  if (col == kDbCol && IsZero(text)) return false;
  if (RangeOf(col) && !cellrange::Holds(*RangeOf(col), text)) return false;
  if (col == kAreaCol) shown = Formatted("%9s", 1, text);
  else if (col == kHeightCol) shown = Formatted("%6s", 1, text);
  return true;
}

// Repeats CheckCellText's tests in the same order, so the message names the first test the text
// failed. Texts that pass every test get the base class message.
CString CRoomDataDlg::RejectionMessage(int col, const CString& text) const {
  const CCheckData cd;
  if (!cd.Inspect_nData(text)) return CGridEditDlg::RejectionMessage(col, text);
  if (col == kDbCol && IsZero(text)) return kZeroRoomTemp;
  if (RangeOf(col) && !cellrange::Holds(*RangeOf(col), text)) return cellrange::Message(*RangeOf(col));
  return CGridEditDlg::RejectionMessage(col, text);
}

// Same four columns and limits as RangeOf, given to the base editor.
const cellrange::Range* CRoomDataDlg::ColumnRange(int col) const {
  switch (col) {
    case kAreaCol: return &cellrange::kFloorArea;
    case kHeightCol: return &cellrange::kCeilingHeight;
    case kDbCol: return &cellrange::kRoomDb;
    case kRhCol: return &cellrange::kRoomRh;
    default: return nullptr;
  }
}

// Only the area column is right-aligned, matching FillRow's SetTextRight for it.
short CRoomDataDlg::ColumnAlignment(int col) const {
  return col == kAreaCol ? flexAlignRightTop : flexAlignCenterCenter;
}

// A row is stored only when all six editable cells are filled; a partial row changes nothing.
// Cells 2 to 7 go to texts 0 to 5.
void CRoomDataDlg::StoreGridRow(int row) {
  CString texts[6];
  for (int c = kFloorCol; c <= kRhCol; ++c) {
    texts[c - kFloorCol] = CellValue(row, c);
    if (texts[c - kFloorCol].IsEmpty()) return;
  }
  // A row past the end of the list fills the local record, which is then appended, so records are
  // only ever added at the end.
  const int index = row - m_nFixedRows;
  CRoomData fresh;
  CRoomData& room = index < m_arrRoomData.GetSize() ? m_arrRoomData[index] : fresh;
  room.m_strFloor = texts[0];
  room.m_strRoom = texts[1];
  // The grid shows the sizes cut to a tenth; the room keeps them as they were checked.
  room.m_strArea = cellrange::KeptText("%8.1f", texts[2]);
  room.m_strHeight = cellrange::KeptText("%5.1f", texts[3]);
  room.m_strRoomDb = texts[4];
  room.m_strRoomRh = texts[5];
  if (&room == &fresh) m_arrRoomData.Add(fresh);
}

void CRoomDataDlg::ShowStatus(int row, const char* status) { m_gc.SetTextCenter(m_grid, row, kStatusCol, status); }

// Each row the base editor reports here shows Yet in its Status cell.
void CRoomDataDlg::OnRowCounted(int row) { ShowStatus(row, "Yet"); }

// Clicks outside Status go to the base editor, and shift-modified clicks on Status are ignored.
// With one fixed row and 3 rooms, rows 1 to 3 are rooms, and row 3 is record 2.
void CRoomDataDlg::OnMouseDownGrid(short button, short shift, long x, long y) {
  if (m_grid.GetMouseCol() != kStatusCol) return CGridEditDlg::OnMouseDownGrid(button, shift, x, y);
  if (shift & flexShiftMask) return;
  const int row = m_grid.GetMouseRow();
  const int rooms = m_arrRoomData.GetSize();
  // A left click on an existing room only resets its status to Yet; its simple values stay.
  if (button == flexLeftButton && row >= m_nTopRow && row <= rooms) {
    m_arrRoomData[row - m_nFixedRows].m_strStatus = "Yet";
    ShowStatus(row, "Yet");
    return;
  }
  // A right click on a room or on the first empty row, or a left click on that empty row, moves
  // editing to the first empty row; only an existing room then opens its dialog.
  const bool right = button == flexRightButton && row >= m_nTopRow && row <= FirstEmptyRow();
  const bool leftOnNew = button == flexLeftButton && row == FirstEmptyRow();
  if (!right && !leftOnNew) return;
  GoToFirstEmptyRow();
  m_edit.SetFocus();
  PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
  if (row <= rooms) RunSimpleDlg(row);
}

// Opens CSimpleDlg with the room's floor, name, leading number of its area and stored values. Only
// OK copies the values back, marks the room Done and moves to a new row.
void CRoomDataDlg::RunSimpleDlg(int row) {
  const int i = row - m_nFixedRows;
  if (m_arrRoomData.GetSize() < 1 || i < 0 || i >= m_arrRoomData.GetSize()) return;
  CRoomData& room = m_arrRoomData[i];
  CSimpleDlg dlg;
  dlg.m_strFloor = room.m_strFloor;
  dlg.m_strRoom = room.m_strRoom;
  dlg.m_dArea = platform::LeadingDecimal(room.m_strArea);
  dlg.m_SimpleData = room.m_SimpleData;
  dlg.m_nUnit = m_nUnit;
  if (dlg.DoModal() != IDOK) return;
  room.m_SimpleData = dlg.m_SimpleData;
  room.m_strStatus = "Done";
  ShowStatus(row, "Done");
  AdvanceToNewRow();
}

// The open cell is committed first, and if LeaveEntry refuses, the dialog stays open.
// m_bSimpleCalc is set only when IsEnded reports that OnOK closed the dialog, so the caller can
// tell this close from a plain OK.
void CRoomDataDlg::OnSimpleCalc() {
  if (!LeaveEntry()) return;
  CDialog::OnOK();
  if (IsEnded()) m_bSimpleCalc = 1;
}
