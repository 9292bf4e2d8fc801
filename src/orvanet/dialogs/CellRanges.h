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

// What the one reading of a typed cell makes of its text.
enum class Reading {
  taken,       // a number inside the range (a whole one where the range is whole)
  unfinished,  // no number yet, but further keys may make one ("-", ".", "1,", "1e")
  refused,     // no number, or one outside the range, nor can further keys make it one
};
// Reads text typed into a cell whose numbers have this range, with the one rule for typed
// numbers (platform::ReadTypedNumber): thousands commas only in their places, no lone sign or
// point, no fraction where the range is whole, no minus where no value may be negative. Taken,
// checked holds the text every later reading of the cell reads to the value accepted: without
// blanks and commas, and for a whole range its integer digits.
Reading Read(const Range& range, const CString& text, CString& checked);
// Whether text is taken by Read.
bool Takes(const Range& range, const CString& text);
// Whether the number text (already known to be one) lies inside the range.
bool Holds(const Range& range, const CString& text);
// The text a record keeps of a checked number: format's text of its value where that reads back
// as the same value, else the value's exact text ("%6.2f" keeps 0.88 as "  0.88", 0.999 as
// "0.999", never "1.00").
CString KeptText(const char* format, const CString& checked);
// The widest number the range takes as typed: its wider bound, with one decimal where fractions
// are taken ("-500", "100.0", "0.999").
CString WidestText(const Range& range);
// "<what>は <lo> から <hi> <unit> までの数値を入力してください。" (整数 for whole numbers)
CString Message(const Range& range);

}  // namespace cellrange
