#pragma once
// The project's room list: floor, name, area, height and design room state per grid row, the
// status of each room's simple calculation values, and the request for the simple calculation.
#include "CArray.h"
#include "CGridEditDlg.h"
#include "CRoomData.h"

class CRoomDataDlg : public CGridEditDlg {
public:
  enum { IDD = 125, IDC_ROOM_GRID = 1037, IDC_ROOM_EDIT = 1000, IDC_SIMPLE_CALC = 1029 };
  enum { kStatusCol = 1, kFloorCol = 2, kRoomCol = 3, kAreaCol = 4, kHeightCol = 5, kDbCol = 6, kRhCol = 7 };

  explicit CRoomDataDlg(CWnd* parent = nullptr);

  int m_nUnit = 0;        // 0 kcal, 1 SI; passed on to the simple calculation dialog
  int m_bSimpleCalc = 0;  // 1: closed with the simple calculation button
  CArray<CRoomData, CRoomData> m_arrRoomData;

  BOOL OnInitDialog() override;
  void OnSimpleCalc();
  void OnMouseDownGrid(short button, short shift, long x, long y) override;
  void StoreGridRow(int row) override;
  void SetGridHeader() override;
  void RunSimpleDlg(int row);

protected:
  void BuildControls(CDialogLayout& layout) override;
  int GetRecordCount() const override { return m_arrRoomData.GetSize(); }
  void FillRow(int record, int row) override;
  bool CheckCellText(int col, const CString& text, CString& shown) override;
  CString RejectionMessage(int col, const CString& text) const override;
  const cellrange::Range* ColumnRange(int col) const override;
  short ColumnAlignment(int col) const override;
  void RemoveRecord(int index) override { m_arrRoomData.RemoveAt(index); }
  void OnRowCounted(int row) override;

private:
  void ShowStatus(int row, const char* status);
};
