#pragma once
// The yearly outdoor data file ("<location>.kvd"): a header line and two blocks, the hourly
// outdoor temperatures and relative humidities of each month, in fixed-width CP932 text with
// CR LF. The writers put every field at its byte offset, so a value that does not fit its field is
// refused: it would move every later field of the file. The readers read the file by its lines.
//
// The format code opens no dialog: callers open the file (the writers' files for writing,
// created when missing and never truncated, so what a writer does not write keeps its bytes).
#include <string>
#include <string_view>
#include <vector>

#include "CFile.h"
#include "CString.h"
#include "TextLines.h"

namespace kvd {

constexpr int kHeaderChars = 72;
constexpr int kTitleBytes = 44;
constexpr long long kTemperatureBlock = 74;
constexpr long long kHumidityBlock = 1850;
constexpr long long kMonthBytes = 148;
constexpr long long kLineBytes = 74;
constexpr long long kFileBytes = 3626;
constexpr const char* kExtension = "kvd";

using TemperatureBlock = double[12][24];  // [month - 1][hour - 1], °C
using HumidityBlock = int[12][24];        // [month - 1][hour - 1], %

struct Header {
  CString title;  // cut or padded to 44 bytes when written
  int latitudeDegrees = 0;
  int latitudeMinutes = 0;
  int longitudeDegrees = 0;
  int longitudeMinutes = 0;
  int year = 0;  // local date of writing; 0 when unknown
  int month = 0;
  int day = 0;
};

// What a writer did. Nothing is written when a value does not fit its field.
struct WriteResult {
  enum Code { ok, valueTooWide, headerFieldTooWide, valueNotReadable } code = ok;
  // valueTooWide, valueNotReadable (its field would not read back: outside the range, no number):
  // the block (kTemperatureBlock or kHumidityBlock), month and hour of the value.
  long long block = 0;
  int month = 0;
  int hour = 0;
  explicit operator bool() const { return code == ok; }
  CString Describe() const;
};

// "<location>.kvd", the location's text made a file name (platform::ToFileNameText).
CString FileName(const CString& location);

// The downloader's title: the averaged span of years, the location and ":自動生成ファイル",
// cut or padded to 44 bytes without splitting a double-byte character.
CString DownloaderTitle(int firstYear, int lastYear, const CString& location);
// The temperature editor's title: the title it read, cut or padded to 44 bytes the same way.
CString EditorTitle(const CString& title);

// Opens path for a writer: created when missing, not truncated; the file changes only when it is
// closed (a replacing save). The cause of a failure goes to error when given.
BOOL OpenForWriting(CFile& file, const CString& path, CFileException* error = nullptr);

// The downloader's file: header line, temperature block, humidity block.
WriteResult WriteWholeFile(CFile& file, const Header& header, const TemperatureBlock& temperatures,
                           const HumidityBlock& humidities);
// The temperature editor's save: header line and temperature block; the humidities stay.
WriteResult WriteTemperatureFile(CFile& file, const Header& header, const TemperatureBlock& temperatures);
// The humidity dialog's save: the humidity block only; the header and temperatures stay.
WriteResult WriteHumidityFile(CFile& file, const HumidityBlock& humidities);

// What air outdoors can be and a value's field holds: the readers take only these, and the
// editors of the file hold what is typed to them.
struct ValueRange {
  double lo;
  double hi;
  bool whole;
};
inline constexpr ValueRange kTemperatureRange{-99.9, 99.9, false};  // degC
inline constexpr ValueRange kHumidityRange{0, 100, true};           // %

// A value as every reader takes it: the text without its blank padding (spaces only; a tab or a
// line end is a damaged byte) is one decimal number, read by platform::ReadTypedNumber, within the
// range (a humidity a whole number). The writers write only what reads back so, and the
// downloader takes an observation from a page by the same rule.
bool ReadTemperatureValue(std::string_view text, double& value);
bool ReadHumidityValue(std::string_view text, int& value);

// What a reader asks of a month's two lines. Every line there must hold twelve values, each
// followed by a comma, that read as numbers outdoor air can have (-99.9 to 99.9 degC; whole
// numbers 0 to 100 %); a line that does not is refused, named in RefusedValue. The checks differ
// only for a line that is missing or blank (a file cut short, a block not yet written).
enum class LineCheck {
  none,          // the temperature editor: not read, nothing said
  twelveValues,  // the load engine, the solar gain program: refused and named
  notEmpty,      // the humidity dialog: not read, nothing said (it tells there are no humidities)
};

// What the load calculation says of a month whose temperature lines it cannot take; the solar
// gain program says the same. The readers add which file and line.
constexpr const char* kDamagedTemperatures = "外気温度データが破損しているようです。";

// A line a reader did not take, and where it stood.
struct RefusedValue {
  enum Fault { value, fields, missing } fault = value;
  int line = 0;  // line of the file, the header line being line 1; 0 when nothing was refused
  int month = 0;
  int hour = 0;  // value: its hour; otherwise the line's first hour (1 or 13)
  bool humidity = false;
  CString text;  // value: the field as it stands, without its blanks
  // The file, the line, what is wrong and the hours of the month left as they were, in words.
  CString Describe(const CString& file) const;
};

// The lines of a yearly file (CR LF as written, LF or CR alone), at most its first 64 KiB. A file
// written by the humidity dialog alone has zero bytes where the header and the temperatures
// belong: they read as that many blank lines.
struct Lines {
  std::vector<platform::TextLine> lines;
};
Lines ReadLines(CFile& file);
Lines SplitLines(const std::string& bytes);

// The title: the header line's first comma-separated field (blank padding kept).
CString ReadTitle(const Lines& lines);
CString ReadTitle(CFile& file);

// Month m (1 to 12) of a block: its two lines (lines 2m and 2m + 1 of the file for temperatures,
// 24 + 2m and 25 + 2m for humidities), values 1 to 12 of each going to hours 1 to 12 and 13 to 24.
// FALSE when a line is refused or, under the check, missing; the hours from that line on keep
// their former contents, and refused (when given) tells the line.
BOOL ReadTemperatureMonth(const Lines& lines, int month, double (&hours)[24], LineCheck check,
                          RefusedValue* refused = nullptr);
BOOL ReadHumidityMonth(const Lines& lines, int month, int (&hours)[24], LineCheck check,
                       RefusedValue* refused = nullptr);
BOOL ReadTemperatureMonth(CFile& file, int month, double (&hours)[24], LineCheck check,
                          RefusedValue* refused = nullptr);
BOOL ReadHumidityMonth(CFile& file, int month, int (&hours)[24], LineCheck check,
                       RefusedValue* refused = nullptr);

}  // namespace kvd
