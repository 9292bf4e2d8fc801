#pragma once
// The one reader of decimal numbers: typed into a box or a grid cell, read from a project or a
// data file. It takes what the platform's own conversion took: blanks around, a sign, digits
// with at most one point, an exponent; the value finite. It refuses what the C library would also
// read (nan, inf, hexadecimal, an exponent that overflows) and anything left after the number,
// whatever locale the window layer has set.

#include <cstddef>
#include <string>
#include <string_view>

class CString;

namespace platform {

// Whether text, all of its bytes, is exactly one finite decimal number; its value then in out.
// A zero byte is a byte like any other: a field that holds one is no number.
bool ReadDecimal(std::string_view text, double& out);
// The same for a string as far as its terminating zero, and for all of a CString's bytes.
bool ReadDecimal(const char* text, double& out);
bool ReadDecimal(const CString& text, double& out);

// The longest number a box, a grid cell or a file field holds: a longer text is refused, never
// cut to a prefix that reads as another number.
constexpr std::size_t kMaxNumberText = 64;

// A number as a user types it: ReadDecimal's number, whose whole part may be grouped by thousands
// commas in their places only ("1,013.25", "-12,345"; not "1,0", "0,5", "1,2345", ",5" or "1,"),
// at most kMaxNumberText bytes. On success out holds the value and, given plain, the same text
// without its blanks and commas: what every later reading of the field reads, to the same value.
bool ReadTypedNumber(std::string_view text, double& out, std::string* plain = nullptr);

// The shortest decimal text that reads back as exactly v (v finite): what a field keeps of a
// value that reached it as a number.
std::string ExactNumberText(double v);

// The number at the start of text, as atof reads it, but decimal only: 0 where text starts with
// no number. For the fixed-width fields of data files, where a number is followed by the next
// field: false where text starts with what the C library reads as a number and this reader does
// not (nan, inf, hexadecimal, an exponent that overflows).
bool ReadLeadingDecimal(const char* text, double& out);

// The same for fields already checked: 0 also where the number is not finite.
double LeadingDecimal(const char* text);

// Whether text, not yet a number, can still become one as the user types on: empty, a sign, a
// point, an exponent or a thousands group begun ("-", ".", "1e", "1e-", "1,0"). Such a text is
// judged when its field is left, not at each key.
bool IsTypedNumberBegun(std::string_view text);

}  // namespace platform
