#include "CellRanges.h"

#include "CCheckData.h"

namespace cellrange {

const Range kFloorArea = roomfield::FloorArea().range;
const Range kCeilingHeight = roomfield::CeilingHeight().range;
const Range kRoomDb = roomfield::RoomDb().range;
const Range kRoomRh = roomfield::RoomRh().range;
const Range kElevation = roomfield::Elevation();
const Range kWallArea = {"壁の面積", 0.0, 100000.0, "㎡"};
const Range kUsagePercent = roomfield::UsagePercent();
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
  text.Format("%sは %s から %s %s までの%sを入力してください。", range.what, cd.nci(0, range.lo).GetString(),
              cd.nci(0, range.hi).GetString(), range.unit, range.whole ? "整数" : "数値");
  return text;
}

}  // namespace cellrange
