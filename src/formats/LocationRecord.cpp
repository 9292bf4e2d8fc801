#include "LocationRecord.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace heliodex {

// Neither a comma nor a blank can be the trail byte of a double-byte character, so a byte scan
// is safe on Japanese names.
std::vector<CString> SplitRecords(const std::string& bytes) {
  std::vector<CString> records;
  std::string::size_type start = 0;
  while (start < bytes.size()) {
    const std::string::size_type lf = bytes.find('\n', start);
    const bool ended = lf != std::string::npos;
    std::string::size_type stop = ended ? lf : bytes.size();
    const std::string::size_type next = ended ? lf + 1 : bytes.size();
    if (ended && stop > start && bytes[stop - 1] == '\r') --stop;
    std::string line = bytes.substr(start, stop - start);
    start = next;
    if (!ended && line.size() < kRecordBytes) break;
    if (line.empty()) continue;
    line.resize(std::strlen(line.c_str()));
    records.emplace_back(line);
  }
  return records;
}

bool IsFixedRecordFile(const std::string& bytes) {
  constexpr std::size_t stride = kRecordBytes + kLineEndBytes;
  if (bytes.size() % stride != 0) return false;
  for (std::size_t at = 0; at < bytes.size(); at += stride) {
    if (bytes.compare(at + kRecordBytes, kLineEndBytes, "\r\n") != 0) return false;
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    if (std::any_of(first, first + kRecordBytes, [](char c) { return c == '\r' || c == '\n'; })) return false;
  }
  return true;
}

bool ReadLocationBytes(CFile& file, std::string& bytes) {
  bytes.clear();
  char chunk[64 * 1024];
  for (;;) {
    const UINT got = file.Read(chunk, sizeof chunk);
    if (got == 0) return true;
    if (static_cast<long long>(bytes.size() + got) > kMaxLocationFileBytes) return false;
    bytes.append(chunk, got);
  }
}

std::vector<CString> SplitFields(const CString& record) {
  std::vector<CString> fields;
  const std::string& s = record.str();
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type comma = s.find(',', start);
    if (comma == std::string::npos) {
      fields.emplace_back(s.substr(start));
      return fields;
    }
    fields.emplace_back(s.substr(start, comma - start));
    start = comma + 1;
  }
}

CString FirstWord(const CString& field) {
  const std::string& s = field.str();
  std::string::size_type begin = s.find_first_not_of(' ');
  if (begin == std::string::npos) return CString();
  std::string::size_type end = s.find(' ', begin);
  return CString(s.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
}

int WordToInt(const CString& word) {
  long v = std::strtol(word, nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// Independent of the process's locale, so a decimal point is always '.'.
double WordToDouble(const CString& word) {
  const char* first = word.GetString();
  const char* last = first + word.GetLength();
  if (first != last && *first == '+') ++first;
  double v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v);
  (void)ptr;
  return ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

}  // namespace heliodex
