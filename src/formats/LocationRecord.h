#pragma once
// Field handling of the location file's fixed-width records.
#include <string>
#include <vector>

#include "CArray.h"
#include "CFile.h"
#include "CString.h"

namespace heliodex {

// A record is 63 bytes followed by CR LF.
constexpr unsigned kRecordBytes = 63;
constexpr unsigned kLineEndBytes = 2;
constexpr int kRecordFields = 9;

// The longest location file read: some fifty thousand places.
constexpr long long kMaxLocationFileBytes = 4 * 1024 * 1024;

// A line of the location file that is not a place, and why.
struct RefusedLine {
  int line = 0;  // from 1
  CString why;
};

// The records of the location file's bytes, by their lines (CR LF as written, LF or CR alone as
// another editor may leave them). A line that is not empty and is no record (fields missing, the
// last not followed by a comma, a field that is no number, no name, control bytes, bytes that are no CP932 text, a line
// longer than any record) is left out and told in refused when that is given.
std::vector<CString> SplitRecords(const std::string& bytes, std::vector<RefusedLine>* refused = nullptr);
// Why a line is no record; empty when it is one.
CString RecordFault(const std::string& line);
// The message that names the lines of file not taken (the first few of them).
CString DescribeRefused(const CString& file, const std::vector<RefusedLine>& refused);
// The message about a file larger than any location file.
CString DescribeTooLarge(const CString& file);
// The records of an open location file, each fault told once per file (platform::TellOncePerFile):
// 1 when read, -1 when it was refused as larger than any location file or as text in another
// encoding (platform::IsOtherEncoding; records stays empty).
int ReadLocationFile(CFile& file, CStringArray& records);

// Whether bytes are whole records of 63 bytes, each followed by CR LF, so that record i stands
// at byte 65 * i and may be written there.
bool IsFixedRecordFile(const std::string& bytes);
// The file's bytes from its current position to its end; false when it holds more than a
// location file can (the bytes are then incomplete).
bool ReadLocationBytes(CFile& file, std::string& bytes);

// The texts between commas, empty ones kept in place.
std::vector<CString> SplitFields(const CString& record);
// The first blank-delimited word of a field ("" when there is none).
CString FirstWord(const CString& field);
// Text-to-number conversions of a word; what does not convert to a finite number is 0.
int WordToInt(const CString& word);
double WordToDouble(const CString& word);

}  // namespace heliodex
