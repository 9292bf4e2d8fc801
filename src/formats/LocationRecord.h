#pragma once
// Field handling of the location file's fixed-width records.
#include <string>
#include <vector>

#include "CFile.h"
#include "CString.h"

namespace heliodex {

// A record is 63 bytes followed by CR LF.
constexpr unsigned kRecordBytes = 63;
constexpr unsigned kLineEndBytes = 2;
constexpr int kRecordFields = 9;

// The longest location file read: some fifty thousand places.
constexpr long long kMaxLocationFileBytes = 4 * 1024 * 1024;

// The records of the location file's bytes, by their line ends (CR LF as written, or LF alone as
// an editor may leave them): each line that is not empty is a record, cut at a NUL byte; a last
// line without its line end is a record only when it is as long as one (a shorter one is the
// tail of a cut-off file).
std::vector<CString> SplitRecords(const std::string& bytes);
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
