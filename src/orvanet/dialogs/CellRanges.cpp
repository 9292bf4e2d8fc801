#include "CellRanges.h"

#include <cmath>
#include <string>

#include "CCheckData.h"
#include "DecimalNumber.h"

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
// No building element passes more than a bare pane with wind on both sides, far below 50.
const Range kWallU = {"熱貫流率", 0.0, 50.0, ""};
// The shading factor is a share of the sun let through; the window's and the eaves' sizes those
// of a wall, and its type one of the ten shapes of the eaves' sketch.
const Range kShadingFactor = {"遮蔽係数", 0.0, 0.999, ""};
const Range kWindowSize = {"窓の寸法", 0.0, 100.0, "m"};
const Range kWindowType = {"庇の形状", 0.0, 9.0, "", true};
const Range kEavesSize = {"庇の寸法", 0.0, 100.0, "m"};
const Range kOpeningSize = {"開口の寸法", 0.0, 100.0, "m"};
const Range kOpeningDb = {"乾球温度", -50.0, 60.0, "℃"};
const Range kOpeningRh = {"相対湿度", 0.0, 100.0, "%"};
// A fixed temperature difference across a wall between rooms.
const Range kWallEtd = {"温度差", -50.0, 50.0, "℃"};
// The best conductor of the material lists, copper, stays below 500; a layer thicker than 10 m
// is a slip of the unit (the table counts millimetres).
const Range kLayerLambda = {"熱伝導率", 0.0, 500.0, ""};
const Range kLayerThickness = {"厚さ", 0.0, 10000.0, "mm"};
// A month and an hour of the day (hour 1 ends at 1:00).
const Range kMonth = {"月", 1.0, 12.0, "", true};
const Range kHour = {"時刻", 1.0, 24.0, "", true};

bool Holds(const Range& range, const CString& text) {
  // A minus sign is refused as it is typed where no value may be negative.
  CString t = text;
  t.TrimLeft();
  if (range.lo >= 0.0 && !t.IsEmpty() && t[0] == '-') return false;
  const double v = CCheckData().atof_e(text);
  return v >= range.lo && v <= range.hi;
}

namespace {

// A text that a digit or three more make a number: a sign, a point, an exponent begun, a
// thousands group begun.
bool MayBecomeNumber(const std::string& text) {
  double v = 0;
  for (const char* more : {"0", "00", "000"})
    if (platform::ReadTypedNumber(text + more, v)) return true;
  return false;
}

}  // namespace

Reading Read(const Range& range, const CString& text, CString& checked) {
  CString t = text;
  t.Trim();
  // A minus sign is refused as it is typed where no value may be negative.
  if (range.lo >= 0.0 && !t.IsEmpty() && t[0] == '-') return Reading::refused;
  double v = 0;
  std::string plain;
  if (!platform::ReadTypedNumber(std::string_view(text.GetString(), text.GetLength()), v, &plain))
    return MayBecomeNumber(std::string(text.GetString(), text.GetLength())) ? Reading::unfinished : Reading::refused;
  if (!roomfield::Holds(range, v)) return Reading::refused;
  if (range.whole) {
    if (v != std::floor(v)) return Reading::refused;
    checked.Format("%.0f", v);
  } else {
    checked = plain.c_str();
  }
  return Reading::taken;
}

bool Takes(const Range& range, const CString& text) {
  CString checked;
  return Read(range, text, checked) == Reading::taken;
}

CString KeptText(const char* format, const CString& checked) {
  const double v = platform::LeadingDecimal(checked);
  CString text;
  text.Format(format, v);
  if (platform::LeadingDecimal(text) == v) return text;
  return platform::ExactNumberText(v).c_str();
}

namespace {

// Whole numbers with their thousands commas, a fraction as it is.
CString Bound(double v) {
  CString text;
  if (v == static_cast<double>(static_cast<long long>(v))) return CCheckData().nci(0, v);
  text.Format("%g", v);
  return text;
}

}  // namespace

CString WidestText(const Range& range) {
  CString widest;
  for (double bound : {range.lo, range.hi}) {
    CString text;
    if (bound != static_cast<double>(static_cast<long long>(bound))) text.Format("%g", bound);
    else text.Format(range.whole ? "%.0f" : "%.1f", bound);
    if (text.GetLength() > widest.GetLength()) widest = text;
  }
  return widest;
}

CString Message(const Range& range) {
  CString text;
  text.Format("%sは %s から %s%s%s までの%sを入力してください。", range.what, Bound(range.lo).GetString(),
              Bound(range.hi).GetString(), *range.unit ? " " : "", range.unit, range.whole ? "整数" : "数値");
  return text;
}

}  // namespace cellrange
