#pragma once
// The batch calculation's grid: one row per room with its operating months and hours and its
// elevation, edited in place.
#include "CArray.h"
#include "CGridEditDlg.h"
#include "CListData.h"

class CAlloadDlg : public CGridEditDlg {
public:
    enum { IDD = 173, IDC_GRID = 1100, IDC_EDIT = 1101 };
    enum { kFloorCol = 1, kRoomCol = 2, kStartMonthCol = 3, kEndMonthCol = 4, kStartHourCol = 5,
           kEndHourCol = 6, kAltCol = 7 };

    explicit CAlloadDlg(CWnd* parent = nullptr);

    CArray<CListData, CListData> m_arrList;

    BOOL OnInitDialog() override;
    void OnMouseDownGrid(short button, short shift, long x, long y) override;
    void StoreGridRow(int row) override;
    void SetGridHeader() override;
    void FillGrid() override;
    void AdvanceToNewRow() override;
    void OnOK() override;

protected:
    void BuildControls(CDialogLayout& layout) override;
    int GetRecordCount() const override { return m_arrList.GetSize(); }
    void FillRow(int record, int row) override;
    bool CheckCellText(int col, const CString& text, CString& shown) override;
    CString RejectionMessage(int col, const CString& text) const override;
    const cellrange::Range* ColumnRange(int col) const override;
    void RemoveRecord(int) override {}
};
