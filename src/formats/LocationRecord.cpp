#include "LocationRecord.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "BoundedRead.h"
#include "Cp932.h"
#include "DecimalNumber.h"
#include "TextLines.h"
#include "ToldOnce.h"

namespace heliodex {

namespace {

constexpr const char* kFieldNames[kRecordFields] = {"地点名", "緯度（度）", "緯度（分）", "経度（度）", "経度（分）",
                                                    "時差", "設計外気乾球温度", "設計外気湿球温度", "ゾーン"};
constexpr bool kWholeNumber[kRecordFields] = {false, true, true, true, true, false, false, false, true};
// Far longer than a record may grow with wide numbers.
constexpr size_t kLongestRecord = 256;

bool IsBlankText(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

bool HasControlBytes(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Single bytes that CP932 does not define, or a lead byte without its second byte.
bool IsCp932Text(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (cp932::IsLeadByte(c)) {
      if (i + 1 >= s.size() || !cp932::IsTrailByte(static_cast<unsigned char>(s[i + 1]))) return false;
      ++i;
    } else if (c == 0x80 || c == 0xA0 || c >= 0xFD) {
      return false;
    }
  }
  return true;
}

CString NumberFault(int field, const CString& text) {
  const std::string& s = text.str();
  const size_t begin = s.find_first_not_of(' ');
  const CString word = FirstWord(text);
  double value = 0;
  const bool number = begin != std::string::npos && platform::ReadDecimal(word, value) &&
                      IsBlankText(s.substr(begin + static_cast<size_t>(word.GetLength())));
  if (number && (!kWholeNumber[field] || (value == std::floor(value) && word.Find('.') < 0))) return CString();
  CString why;
  why.Format("%s「%s」が%sではありません", kFieldNames[field], word.GetString(), kWholeNumber[field] ? "整数" : "数");
  return why;
}

}  // namespace

CString RecordFault(const std::string& line) {
  CString why;
  if (line.size() > kLongestRecord) return CString("長すぎます");
  if (HasControlBytes(line)) return CString("制御文字（NUL など）を含んでいます");
  if (!IsCp932Text(line)) return CString("日本語の文字として読めないバイトを含んでいます");
  const std::vector<CString> fields = SplitFields(CString(line));
  // Fields after the ninth are not the record's and are passed over, as the record's reader does.
  if (fields.size() < kRecordFields + 1 || !IsBlankText(fields.back().str())) {
    why.Format("コンマで区切られた欄が %d 個ではありません", kRecordFields);
    return why;
  }
  if (FirstWord(fields[0]).IsEmpty()) return CString("地点名がありません");
  for (int f = 1; f < kRecordFields; ++f)
    if (CString fault = NumberFault(f, fields[static_cast<size_t>(f)]); !fault.IsEmpty()) return fault;
  return why;
}

std::vector<CString> SplitRecords(const std::string& bytes, std::vector<RefusedLine>* refused) {
  std::vector<CString> records;
  platform::LineReader lines(bytes, kLongestRecord);
  for (platform::TextLine line; lines.Next(line);) {
    if (line.text.empty() && !line.tooLong) continue;
    const CString why = line.tooLong ? CString("長すぎます") : RecordFault(line.text);
    if (why.IsEmpty()) {
      records.emplace_back(line.text);
    } else if (refused) {
      refused->push_back({line.number, why});
    }
  }
  return records;
}

CString DescribeRefused(const CString& file, const std::vector<RefusedLine>& refused) {
  // A file damaged throughout would make a message taller than the screen.
  constexpr size_t kNamed = 8;
  CString text;
  text.Format("「%s」の次の行は地点のデータとして読めないため、一覧に取り込みませんでした。", file.GetString());
  for (size_t i = 0; i < refused.size() && i < kNamed; ++i)
    text.AppendFormat("\n%d 行目: %s。", refused[i].line, refused[i].why.GetString());
  if (refused.size() > kNamed) text.AppendFormat("\nほか %d 行。", static_cast<int>(refused.size() - kNamed));
  return text;
}

CString DescribeTooLarge(const CString& file) {
  CString text;
  text.Format("「%s」は国データファイルとして大きすぎるため、読み込めません。", file.GetString());
  return text;
}

int ReadLocationFile(CFile& file, CStringArray& records) {
  std::string bytes;
  const bool whole = ReadLocationBytes(file, bytes);
  const CString path = file.GetFilePath();
  if (!whole) {
    platform::TellOncePerFile(path, DescribeTooLarge(path));
    return -1;
  }
  // Garbled places are no places.
  if (platform::IsOtherEncoding(bytes)) {
    platform::TellOncePerFile(path, platform::DescribeOtherEncoding(path, "地点のデータ"));
    return -1;
  }
  std::vector<RefusedLine> refused;
  for (const CString& record : SplitRecords(bytes, &refused)) records.Add(record);
  if (!refused.empty()) platform::TellOncePerFile(path, DescribeRefused(path, refused));
  return 1;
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
  return platform::ReadFileUpTo(file, kMaxLocationFileBytes, bytes);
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

double WordToDouble(const CString& word) { return platform::LeadingDecimal(word); }

}  // namespace heliodex
