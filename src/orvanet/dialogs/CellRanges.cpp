#include "CellRanges.h"

#include "CCheckData.h"

namespace cellrange {

// The areas fit the grid's and the project file's widths; a room higher than 100 m is a typing
// slip, not a room.
const Range kFloorArea = {"床面積", 0.0, 99999.9, "㎡"};
const Range kCeilingHeight = {"天井高", 0.0, 100.0, "m"};
const Range kWallArea = {"面積", 0.0, 99999.9, "㎡"};

bool Holds(const Range& range, const CString& text) {
  const double v = CCheckData().atof_e(text);
  return v >= range.lo && v <= range.hi;
}

CString Message(const Range& range) {
  const CCheckData cd;
  CString text;
  text.Format("%sは %s から %s %s までの数値を入力してください。", range.what, cd.nci(0, range.lo).GetString(),
              cd.nci(range.hi == static_cast<long>(range.hi) ? 0 : 1, range.hi).GetString(), range.unit);
  return text;
}

}  // namespace cellrange
