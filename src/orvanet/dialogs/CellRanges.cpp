#include "CellRanges.h"

#include "CCheckData.h"

namespace cellrange {

// The areas fit the grid's and the project file's widths; a room higher than 100 m is a typing
// slip, not a room.
const Range kFloorArea = {"床面積", 0.0, 100000.0, "㎡"};
const Range kCeilingHeight = {"天井高", 0.0, 100.0, "m"};
const Range kWallArea = {"壁の面積", 0.0, 100000.0, "㎡"};
// A share of the hour's lighting, persons or machines in use.
const Range kUsagePercent = {"使用率", 0.0, 100.0, "%"};
// An opening stands open at most the whole hour.
const Range kOpenSeconds = {"開いている時間", 0.0, 3600.0, "秒"};

bool Holds(const Range& range, const CString& text) {
  // A minus sign is refused as it is typed where no value may be negative.
  CString t = text;
  t.TrimLeft();
  if (range.lo >= 0.0 && !t.IsEmpty() && t[0] == '-') return false;
  const double v = CCheckData().atof_e(text);
  return v >= range.lo && v <= range.hi;
}

CString Message(const Range& range) {
  const CCheckData cd;
  CString text;
  text.Format("%sは %s から %s %s までの数値を入力してください。", range.what, cd.nci(0, range.lo).GetString(),
              cd.nci(0, range.hi).GetString(), range.unit);
  return text;
}

}  // namespace cellrange
