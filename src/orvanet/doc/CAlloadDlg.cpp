#include "CAlloadDlg.h"

#include <algorithm>
#include <cstdlib>

#include "CCheckData.h"
#include "CellRanges.h"
#include "Ports.h"
#include "WallCompStrings.h"

namespace {

const int kGridRows = 17;
const int kShownRooms = 15;

GridEditSettings BatchGrid() {
    GridEditSettings s;
    s.gridId = CAlloadDlg::IDC_GRID;
    s.editId = CAlloadDlg::IDC_EDIT;
    s.minRows = kGridRows;
    s.visibleRows = kShownRooms;
    s.cols = 8;
    s.fixedRows = 1;
    s.fixedCols = 3;
    s.firstEditCol = CAlloadDlg::kStartMonthCol;
    s.lastEditCol = CAlloadDlg::kAltCol;
    s.deletes = false;
    s.addsRows = false;
    s.keepTextOnReject = true;
    s.fixedColour = 0xE6E6E6;
    return s;
}

const struct {
    const char* header;
    long width;
} kColumns[8] = {{"", 400},       {"Stry", 500},    {"Room Name", 2000}, {"開始月", 750},
                 {"終了月", 750}, {"開始(h)", 750}, {"終了(h)", 750},    {"海抜", 750}};

const char kHoursOutOfOrder[] = "[ %d ] 行目の開始(h) が終了(h) と同じか後になっています。終了(h) は開始(h) より後にして下さい。";

// An end hour typed so far that is not after the start may still become one with a further
// digit ("1" on the way to "18"); one that cannot is refused at once.
bool MayEndAfter(int typed, int start) {
    if (typed > start) return true;
    return typed > 0 && typed * 10 <= 24 && std::min(typed * 10 + 9, 24) > start;
}

CString Number(int value) {
    CString s;
    s.Format("%2.0d", value);
    return s;
}

}  // namespace

CAlloadDlg::CAlloadDlg(CWnd* parent) : CGridEditDlg(IDD, parent, BatchGrid()) {
  SetHelpPath("Orvanet.chm::/batch.htm");
}

void CAlloadDlg::BuildControls(CDialogLayout& l) {
    l.Caption("一括負荷計算");
    l.BeginColumn();
    l.Label("部屋ごとの運転期間と海抜を入力して、OK を押してください。");
    long width = 0;
    for (const auto& c : kColumns) width += c.width;
    AddGridAndEdit(l, width);
    l.OkCancel();
    l.End();
}

void CAlloadDlg::SetGridHeader() {
    for (int c = 0; c < 8; ++c) {
        m_grid.SetColWidth(c, kColumns[c].width);
        m_gc.SetTextCenter(m_grid, 0, c, kColumns[c].header);
    }
}

void CAlloadDlg::FillGrid() {
    const int rooms = GetRecordCount();
    if (rooms > kShownRooms) {
        m_nRowCount = rooms + m_nFixedRows;
        m_gc.SetRowsCols(m_grid, m_nRowCount, m_nCols);
        m_gc.InitGrid(m_grid, m_nFixedRows, m_nFixedCols, m_FixedColor);
        SetGridHeader();
    }
    for (int i = 0; i < rooms; ++i) FillRow(i, m_nFixedRows + i);
    m_nRowsShown = rooms;
}

BOOL CAlloadDlg::OnInitDialog() {
    RegisterWallCompStrings();
    CGridEditDlg::OnInitDialog();
    // The current cell starts in the last room's row.
    const int last = m_nFixedRows + (GetRecordCount() > 0 ? GetRecordCount() - 1 : 0);
    MakeCurrent(kStartMonthCol, last);
    PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
    return FALSE;
}

void CAlloadDlg::FillRow(int record, int row) {
    const CListData& d = m_arrList[record];
    NumberRow(row);
    m_gc.SetTextCenter(m_grid, row, kFloorCol, d.m_strFloor);
    m_gc.SetTextLeft(m_grid, row, kRoomCol, d.m_strRoom);
    const int values[5] = {d.m_nStartMonth, d.m_nEndMonth, d.m_nStartHour, d.m_nEndHour, d.m_nAlt};
    for (int c = 0; c < 5; ++c) m_gc.SetTextCenter(m_grid, row, kStartMonthCol + c, Number(values[c]));
}

bool CAlloadDlg::CheckCellText(int col, const CString& text, CString& shown) {
    const CCheckData cd;
    if (cd.Inspect_nData(text) != 1) return false;
    const int value = std::atoi(text);
    switch (col) {
        case kStartMonthCol:
        case kEndMonthCol:
            if (value < 1 || value > 12) return false;
            break;
        case kStartHourCol:
            if (value < 1 || value > 24 || value >= std::atoi(m_grid.GetTextMatrix(m_nCurRow, kEndHourCol))) return false;
            break;
        case kEndHourCol:
            if (value < 1 || value > 24) return false;
            if (!MayEndAfter(value, std::atoi(m_grid.GetTextMatrix(m_nCurRow, kStartHourCol)))) return false;
            break;
        case kAltCol:
            if (!cellrange::Holds(cellrange::kElevation, text)) return false;
            break;
        default:
            return false;
    }
    shown = Number(value);
    return true;
}

const cellrange::Range* CAlloadDlg::ColumnRange(int col) const {
    switch (col) {
        case kStartMonthCol:
        case kEndMonthCol: return &cellrange::kMonth;
        case kStartHourCol:
        case kEndHourCol: return &cellrange::kHour;
        case kAltCol: return &cellrange::kElevation;
        default: return nullptr;
    }
}

// Names what the column takes, from the row's other hour where the hours must stay in order.
CString CAlloadDlg::RejectionMessage(int col, const CString& text) const {
    CString message;
    const int start = std::atoi(m_grid.GetTextMatrix(m_nCurRow, kStartHourCol));
    const int end = std::atoi(m_grid.GetTextMatrix(m_nCurRow, kEndHourCol));
    switch (col) {
        case kStartMonthCol: message = "開始月は 1 から 12 までの整数を入力してください。"; break;
        case kEndMonthCol: message = "終了月は 1 から 12 までの整数を入力してください。"; break;
        case kStartHourCol:
            message.Format("開始(h) は 1 から 24 までの、終了(h)（%d）より前の整数を入力してください。", end);
            break;
        case kEndHourCol:
            message.Format("終了(h) は 1 から 24 までの、開始(h)（%d）より後の整数を入力してください。", start);
            break;
        case kAltCol:
            if (CCheckData().Inspect_nData(text) == 1) return cellrange::Message(cellrange::kElevation);
            return CGridEditDlg::RejectionMessage(col, text);
        default: return CGridEditDlg::RejectionMessage(col, text);
    }
    return message;
}

// A room whose hours are not in order would be calculated into empty tables.
void CAlloadDlg::OnOK() {
    for (int i = 0; i < m_arrList.GetSize(); ++i) {
        if (m_arrList[i].m_nStartHour < m_arrList[i].m_nEndHour) continue;
        CString text;
        text.Format(kHoursOutOfOrder, i + 1);
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        MakeCurrent(kEndHourCol, m_nFixedRows + i);
        m_edit.SetFocus();
        PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
        return;
    }
    CGridEditDlg::OnOK();
}

void CAlloadDlg::StoreGridRow(int row) {
    const int record = row - m_nFixedRows;
    if (record < 0 || record >= GetRecordCount()) return;
    int values[5];
    for (int c = 0; c < 5; ++c) {
        const CString cell = m_grid.GetTextMatrix(row, kStartMonthCol + c);
        if (cell.IsEmpty()) {
            AfxMessageBox(IDS_WC_NO_NEW_COMPONENT, MB_ICONEXCLAMATION);
            return;
        }
        values[c] = std::atoi(cell);
    }
    CListData& d = m_arrList[record];
    d.m_nStartMonth = values[0];
    d.m_nEndMonth = values[1];
    d.m_nStartHour = values[2];
    d.m_nEndHour = values[3];
    d.m_nAlt = values[4];
}

void CAlloadDlg::OnMouseDownGrid(short button, short shift, long x, long y) {
    // Only the rooms' rows are edited; there is no row to add.
    const int row = m_grid.GetMouseRow();
    if (row >= m_nFixedRows + GetRecordCount()) return;
    CGridEditDlg::OnMouseDownGrid(button, shift, x, y);
}

void CAlloadDlg::AdvanceToNewRow() {
    const int last = m_nFixedRows + GetRecordCount() - 1;
    if (m_nCurRow < last) MakeCurrent(m_nCurCol, m_nCurRow + 1);
    PlaceEditBox(m_grid, m_nCurCol, m_nCurRow);
}
