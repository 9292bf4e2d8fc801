#pragma once
// A table's grid as the HTML view lays it out: a cell takes the first free column of its row, and
// a cell reaching down holds its columns in the rows below. The view keeps a square for every row
// and column, so rows times columns is what a table costs; the page writer counts them.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace metgather {

struct TableGrid {
  long rows = 0;
  long column = 0;               // where the next cell of the row may start
  long rowsReached = 0;          // the last row a cell reaches down to
  std::vector<long> heldRows;    // per column: rows still held by a cell above, this one included

  long long Cells() const {
    return static_cast<long long>(std::max(rows, rowsReached)) * static_cast<long long>(heldRows.size());
  }
  // The squares the grid would have with a cell of these spans added, computed without growing it.
  long long CellsWith(long colspan, long rowspan) const {
    const long long columns = static_cast<long long>(std::max<std::size_t>(heldRows.size(), 1)) + colspan;
    const long long rowsThen = std::max({rows, rowsReached, 1L}) + rowspan;
    return columns * rowsThen;
  }
  void NextRow() {
    if (rows > 0)
      for (long& held : heldRows) held = std::max(held - 1, 0L);
    ++rows;
    column = 0;
  }
  void Place(long colspan, long rowspan) {
    if (rows == 0) NextRow();
    auto size = static_cast<long>(heldRows.size());
    while (column < size && heldRows[static_cast<std::size_t>(column)] > 0) ++column;
    if (column + colspan > size) heldRows.resize(static_cast<std::size_t>(column + colspan), 0);
    for (long c = column; c < column + colspan; ++c) heldRows[static_cast<std::size_t>(c)] = rowspan;
    column += colspan;
    rowsReached = std::max(rowsReached, rows - 1 + rowspan);
  }
};

}  // namespace metgather
