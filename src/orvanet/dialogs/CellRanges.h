#pragma once
// Limits of the room and wall sizes typed into the grid dialogs, and the message that names
// them when a typed number lies outside.
#include "CString.h"

namespace cellrange {

struct Range {
  const char* what;  // the quantity, as the message names it
  double lo;         // whole numbers, as the message shows them
  double hi;
  const char* unit;
};

extern const Range kFloorArea;
extern const Range kCeilingHeight;
extern const Range kWallArea;
extern const Range kUsagePercent;
extern const Range kOpenSeconds;

// Whether the number text (already known to be one) lies inside the range.
bool Holds(const Range& range, const CString& text);
// "<what>は <lo> から <hi> <unit> までの数値を入力してください。"
CString Message(const Range& range);

}  // namespace cellrange
