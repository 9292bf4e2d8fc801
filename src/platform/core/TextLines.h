#pragma once
// The one way the programs read the lines of a text file: a line ends at CR LF, LF or CR alone
// (files saved by other editors and systems), and a line longer than a bound is not read into
// memory whole but handed back cut and marked, so that its reader names it as a damaged line.
#include <cstdio>
#include <string>
#include <string_view>

#include "CString.h"

namespace platform {

// No data file of the programs has lines this long.
constexpr size_t kMaxLineBytes = 1 << 20;

struct TextLine {
  int number = 0;         // from 1
  std::string text;       // without its line end; the first maxLine bytes of a longer line
  bool tooLong = false;   // longer than maxLine: the rest of it was passed over
  bool ended = false;     // ended by a line end (false for a last line without one)
};

// The mark some editors put at the start of a UTF-8 text: no part of the file's first line.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The lines of bytes in memory (a UTF-8 mark at their start passed over).
class LineReader {
public:
  explicit LineReader(std::string_view bytes, size_t maxLine = kMaxLineBytes);
  // The next line; false after the last.
  bool Next(TextLine& line);

private:
  std::string_view m_bytes;
  size_t m_at = 0;
  int m_number = 0;
  size_t m_maxLine;
};

// Whether the bytes of a data file are text in another encoding than the Japanese code page the
// data files are written in: UTF-16 by its mark, or UTF-8 (mark or not) with characters beyond
// ASCII. Japanese text in the code page is as good as never UTF-8 throughout, while UTF-8 text
// mostly reads as valid code-page bytes of other characters, so it would be taken as garbled text.
bool IsOtherEncoding(std::string_view bytes);

// The message naming a file of another encoding, which is read as none; what says what the file
// should have held ("地点のデータ").
CString DescribeOtherEncoding(const CString& path, const char* what);

// The next line of a stream by the same rule (its number is left 0); false at the end.
bool ReadStreamLine(std::FILE* stream, TextLine& line, size_t maxLine = kMaxLineBytes);

}  // namespace platform
