#pragma once
// A small table dialog on the grid editing mechanism: row number, room name (no leading blank),
// floor area and ceiling height (numbers). Shared by the headless and the window tests.
#include <cstdlib>
#include <vector>

#include "CGridEditDlg.h"

struct Room {
  CString name, area, height;
};

// Columns: 0 row number, 1 name (no leading blank), 2 area, 3 height (numbers).
class RoomTableDlg : public CGridEditDlg {
public:
  static GridEditSettings Table(bool keep) {
    GridEditSettings s;
    s.gridId = 1037;
    s.editId = 1000;
    s.minRows = 12;
    s.visibleRows = 10;
    s.cols = 4;
    s.fixedRows = 1;
    s.fixedCols = 1;
    s.firstEditCol = 1;
    s.lastEditCol = 3;
    s.keepTextOnReject = keep;
    return s;
  }
  explicit RoomTableDlg(int rooms = 0, bool keep = false) : CGridEditDlg(125, nullptr, Table(keep)) {
    for (int i = 0; i < rooms; ++i) {
      CString n;
      n.Format("R%d", i + 1);
      m_rooms.push_back(Room{n, "10", "2.5"});
    }
  }
  std::vector<Room> m_rooms;
  std::vector<int> m_counted;

protected:
  void BuildControls(CDialogLayout& l) override {
    l.Caption("部屋のデータ （簡易負荷計算）");
    l.Label("計算する部屋名などを入力して下さい。");
    AddGridAndEdit(l, 400 + 3 * 960);
    l.OkCancel();
  }
  void SetGridHeader() override {
    m_gc.SetTextCenter(m_grid, 0, 1, "部屋名");
    m_gc.SetTextCenter(m_grid, 0, 2, "床面積 (㎡)");
    m_gc.SetTextCenter(m_grid, 0, 3, "天井高 (m)");
  }
  int GetRecordCount() const override { return static_cast<int>(m_rooms.size()); }
  void FillRow(int i, int row) override {
    m_gc.SetTextCenter(m_grid, row, 1, m_rooms[i].name);
    m_gc.SetTextRight(m_grid, row, 2, m_rooms[i].area);
    m_gc.SetTextCenter(m_grid, row, 3, m_rooms[i].height);
  }
  bool CheckCellText(int col, const CString& text, CString& shown) override {
    shown = text;
    if (col == 1) return text[0] != ' ';
    char* end = nullptr;
    std::strtod(text, &end);
    return end && *end == '\0' && end != text.GetString();
  }
  short ColumnAlignment(int col) const override { return col == 2 ? flexAlignRightTop : flexAlignCenterCenter; }
  void StoreGridRow(int row) override {
    Room r{m_grid.GetTextMatrix(row, 1), m_grid.GetTextMatrix(row, 2), m_grid.GetTextMatrix(row, 3)};
    if (r.name.IsEmpty() || r.area.IsEmpty() || r.height.IsEmpty()) return;
    const size_t index = row - m_nFixedRows;
    if (index < m_rooms.size()) m_rooms[index] = r;
    else m_rooms.push_back(r);
  }
  void RemoveRecord(int index) override { m_rooms.erase(m_rooms.begin() + index); }
  void OnRowCounted(int row) override { m_counted.push_back(row); }
};

