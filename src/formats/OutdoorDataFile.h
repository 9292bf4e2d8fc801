#pragma once
// The yearly outdoor data file ("<location>.kvd"): a header line and two blocks, the hourly
// outdoor temperatures and relative humidities of each month, in fixed-width CP932 text with
// CR LF. Every field is found by its byte offset, so a value that does not fit its field is
// refused: it would move every later field of the file.
//
// The format code opens no dialog: callers open the file (the writers' files for writing,
// created when missing and never truncated, so what a writer does not write keeps its bytes).
#include <string>

#include "CFile.h"
#include "CString.h"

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
  enum Code { ok, valueTooWide, headerFieldTooWide } code = ok;
  // valueTooWide: the block (kTemperatureBlock or kHumidityBlock), month and hour of the value.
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

// How a reader checks each of a month's two lines; a line that fails ends the read with FALSE
// before its values are stored.
enum class LineCheck {
  none,          // the temperature editor, the solar gain program
  twelveValues,  // the load engine (temperatures and humidities)
  notEmpty,      // the humidity dialog
};

// What the load calculation says of a month whose temperature lines it cannot take; the solar
// gain program says the same.
constexpr const char* kDamagedTemperatures = "外気温度データが破損しているようです。";

// A value a reader did not take, and where it stood.
struct RefusedValue {
  int line = 0;  // line of the file, the header line being line 1
  int month = 0;
  int hour = 0;
  bool humidity = false;
  CString text;  // the field as it stands, without its blanks
  // The file, the line, the value and the hours of the month left as they were, in words.
  CString Describe(const CString& file) const;
};

// The title: the header line's first comma-separated field (blank padding kept).
CString ReadTitle(CFile& file);

// Month m (1 to 12) of a block: two lines of `chars` characters (72, or 71 as the solar gain
// program reads them); values 1 to 12 of each line go to hours 1 to 12 and 13 to 24. Text that
// is no number gives 0; hours of a line with fewer values keep their former contents. A value
// that is no finite number ("nan", "inf", "1e999"), or outside what outdoor air can be (-99.9 to
// 99.9 degC, 0 to 100 %), gives FALSE, its line's hours unchanged, and is told in refused when
// that is given.
BOOL ReadTemperatureMonth(CFile& file, int month, double (&hours)[24], LineCheck check, int chars = 72,
                          RefusedValue* refused = nullptr);
BOOL ReadHumidityMonth(CFile& file, int month, int (&hours)[24], LineCheck check, int chars = 72,
                       RefusedValue* refused = nullptr);

// The comma-separated pieces of the line of at most `chars` bytes at offset (empty pieces are
// skipped, the line stops at a line end or a zero byte); the first 12 go to fields, and the
// count of all is returned.
int ReadLine(CFile& file, long long offset, int chars, CString (&fields)[12]);

// The bytes of the file that the readers look at (its first kFileBytes), read at once, so that a
// reader of every month needs no seek per line; the readers below take it in place of the file.
std::string ReadImage(CFile& file);
int ReadLine(const std::string& image, long long offset, int chars, CString (&fields)[12]);
BOOL ReadTemperatureMonth(const std::string& image, int month, double (&hours)[24], LineCheck check,
                          int chars = 72);
BOOL ReadHumidityMonth(const std::string& image, int month, int (&hours)[24], LineCheck check, int chars = 72);

}  // namespace kvd
