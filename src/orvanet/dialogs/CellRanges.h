#pragma once
// Limits of the room and wall sizes typed into the grid dialogs, and the message that names
// them when a typed number lies outside.
#include "CString.h"
#include "RoomFields.h"

namespace cellrange {

using Range = roomfield::Range;

// The room's own fields take their limits from the room's table (RoomFields.h).
extern const Range kFloorArea;
extern const Range kCeilingHeight;
extern const Range kRoomDb;
extern const Range kRoomRh;
extern const Range kElevation;
extern const Range kWallArea;
extern const Range kUsagePercent;
extern const Range kOpenSeconds;
extern const Range kWallU;
extern const Range kShadingFactor;
extern const Range kWindowSize;
extern const Range kWindowType;
extern const Range kEavesSize;
extern const Range kOpeningSize;
extern const Range kOpeningDb;
extern const Range kOpeningRh;
extern const Range kWallEtd;
extern const Range kLayerLambda;
extern const Range kLayerThickness;
extern const Range kMonth;
extern const Range kHour;

// Whether text is a number (CCheckData::Inspect_nData) inside the range.
bool Takes(const Range& range, const CString& text);
// Whether the number text (already known to be one) lies inside the range.
bool Holds(const Range& range, const CString& text);
// The widest number the range takes as typed: its wider bound, with one decimal where fractions
// are taken ("-500", "100.0", "0.999").
CString WidestText(const Range& range);
// "<what>は <lo> から <hi> <unit> までの数値を入力してください。" (整数 for whole numbers)
CString Message(const Range& range);

}  // namespace cellrange
