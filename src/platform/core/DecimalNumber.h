#pragma once
// The one reader of decimal numbers: typed into a box or a grid cell, read from a project or a
// data file. It takes what the platform's own conversion took: blanks around, a sign, digits
// with at most one point, an exponent; the value finite. It refuses what the C library would also
// read (nan, inf, hexadecimal, an exponent that overflows) and anything left after the number,
// whatever locale the window layer has set.

#include <string_view>

class CString;

namespace platform {

// Whether text, all of its bytes, is exactly one finite decimal number; its value then in out.
// A zero byte is a byte like any other: a field that holds one is no number.
bool ReadDecimal(std::string_view text, double& out);
// The same for a string as far as its terminating zero, and for all of a CString's bytes.
bool ReadDecimal(const char* text, double& out);
bool ReadDecimal(const CString& text, double& out);

// The number at the start of text, as atof reads it, but decimal only: 0 where text starts with
// no number. For the fixed-width fields of data files, where a number is followed by the next
// field: false where text starts with what the C library reads as a number and this reader does
// not (nan, inf, hexadecimal, an exponent that overflows).
bool ReadLeadingDecimal(const char* text, double& out);

// The same for fields already checked: 0 also where the number is not finite.
double LeadingDecimal(const char* text);

}  // namespace platform
