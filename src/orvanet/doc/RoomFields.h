#pragma once
// Every field of a room's record, in the order the project file writes it: its name, range and
// unit, and where it lives. The room list and batch grids take their limits from here, the
// project file writes and reads the record by this table, and the room list decides from it
// which rooms still hold their results; a field added to the room is added here once.
#include <variant>
#include <vector>

#include "CAirconData.h"
#include "CString.h"

namespace roomfield {

// Beyond this no length, area, quantity or load of a room is real; a product of a few of them
// stays far from where a double loses its digits.
constexpr double kLargest = 1.0e7;

// A limit of a number typed or read.
struct Range {
  const char* what;  // the quantity, as messages name it
  double lo;         // whole numbers, as messages show them
  double hi;
  const char* unit;
  bool whole = false;  // an integer
};

// Whether the value lies inside the range (a value that is no finite number never does).
bool Holds(const Range& range, double value);

enum class Kind { Text, NumberText, Int, Real };
using Ref = std::variant<CString*, int*, double*>;

struct Field {
  Range range;          // what is the name of the field too; ignored for free text
  Kind kind;
  bool stored;          // written to the project file
  bool calculated;      // read by the room's load calculation
  const char* fresh;    // the value of a room typed anew, as text
  Ref (*at)(CAirconData& room, int index);
  int index;            // the hour of a usage pattern
};

// The room's fields, stored ones in record order; the usage patterns hour by hour.
const std::vector<Field>& Fields();

// The fields the room list's grid edits.
const Field& FloorArea();
const Field& CeilingHeight();
const Field& RoomDb();
const Field& RoomRh();
// A share of the hour's lighting, persons or machines in use: each hour of the usage patterns.
const Range& UsagePercent();
// The elevation a room is calculated at: its operating dialog and the batch grid.
const Range& Elevation();

// The field that holds the value at member, an address inside room.
const Field& FieldHolding(const CAirconData& room, const void* member);

// The value of a number field; a number text read whole by the one reader of typed and stored
// numbers (platform::ReadTypedNumber), NaN where it is no number (hexadecimal, "1,0", "."); an
// empty text is 0, as the calculation reads it.
double NumberOf(const Field& field, const CAirconData& room);
// The value as a message shows it.
CString TextOf(const Field& field, const CAirconData& room);
// Sets the field from text (as the fresh value is given).
void SetFromText(const Field& field, CAirconData& room, const CString& text);
// Whether the two rooms hold the same value of the field.
bool Same(const Field& field, const CAirconData& a, const CAirconData& b);
// Whether the stored value may be read: a free text always, a number inside its range (whole
// where the range is).
bool Readable(const Field& field, const CAirconData& room);
// Reads a stored field once: false where Readable is. Read, a number text is left as the text
// every later reading of the room reads to the value checked (a thousands comma taken out).
bool ReadStored(const Field& field, CAirconData& room);

}  // namespace roomfield
