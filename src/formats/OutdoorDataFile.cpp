#include "OutdoorDataFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Cp932.h"
#include "DecimalNumber.h"
#include "FileNameText.h"
#include "LocationRecord.h"

namespace kvd {

namespace {

constexpr int kFieldBytes = 6;

CString PadTitle(const CString& title) {
  std::string cut = cp932::CutBytes(title.str(), kTitleBytes);
  cut.resize(kTitleBytes, ' ');
  return CString(cut);
}

CString TemperatureField(double v) {
  CString s;
  s.Format("%-5.1f,", v);
  return s;
}

CString HumidityField(int v) {
  CString s;
  s.Format("%-5d,", v);
  return s;
}

// The header line without its line end, or empty when a number does not fit its field.
CString HeaderLine(const Header& h) {
  struct Field { int value; int width; };
  const Field fields[] = {{h.latitudeDegrees, 3}, {h.latitudeMinutes, 3}, {h.longitudeDegrees, 3},
                          {h.longitudeMinutes, 3}, {h.year, 4}, {h.month, 2}, {h.day, 2}};
  CString line = PadTitle(h.title) + ",";
  for (const Field& f : fields) {
    CString s;
    s.Format("%-*d,", f.width, f.value);
    if (s.GetLength() != f.width + 1) return CString();
    line += s;
  }
  return line;
}

// Each field must fit its 6 bytes and read back, as the readers read it, without its comma.
template <class Block, class FieldOf>
WriteResult Check(const Block& block, long long offset, FieldOf field) {
  WriteResult r;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) {
      const CString text = field(block[m][h]);
      const std::string_view value(text.GetString(), static_cast<size_t>(std::max(text.GetLength() - 1, 0)));
      double t = 0;
      int rh = 0;
      const bool readable = offset == kHumidityBlock ? ReadHumidityValue(value, rh) : ReadTemperatureValue(value, t);
      if (text.GetLength() == kFieldBytes && readable) continue;
      r.code = text.GetLength() != kFieldBytes ? WriteResult::valueTooWide : WriteResult::valueNotReadable;
      r.block = offset;
      r.month = m + 1;
      r.hour = h + 1;
      return r;
    }
  return r;
}

template <class Block, class FieldOf>
void WriteBlock(CFile& file, const Block& block, long long offset, FieldOf field) {
  std::string out;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) {
      out += field(block[m][h]).str();
      if (h == 11 || h == 23) out += "\r\n";
    }
  file.Seek(offset, CFile::begin);
  file.Write(out.data(), static_cast<UINT>(out.size()));
}

void WriteHeaderLine(CFile& file, const CString& line) {
  CString withEnd = line + "\r\n";
  file.Seek(0, CFile::begin);
  file.Write(withEnd.GetString(), static_cast<UINT>(withEnd.GetLength()));
}

WriteResult HeaderTooWide() {
  WriteResult r;
  r.code = WriteResult::headerFieldTooWide;
  return r;
}

}  // namespace

namespace {

// The text without its blank padding, when nothing but spaces pads it.
bool Unpadded(std::string_view text, std::string_view& number) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  number = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  return number.find_first_of("\t\r\n\v\f") == std::string_view::npos;
}

bool InRange(double v, const ValueRange& range) { return v >= range.lo && v <= range.hi; }

// A whole number as the writers write it: digits, a sign at most.
bool IsWholeNumber(std::string_view s) {
  const size_t digits = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
  return s.size() > digits && s.find_first_not_of("0123456789", digits) == std::string_view::npos;
}

}  // namespace

bool ReadTemperatureValue(std::string_view text, double& value) {
  std::string_view number;
  double v = 0;
  if (!Unpadded(text, number) || !platform::ReadTypedNumber(number, v) || !InRange(v, kTemperatureRange)) return false;
  value = v;
  return true;
}

bool ReadHumidityValue(std::string_view text, int& value) {
  std::string_view number;
  double v = 0;
  if (!Unpadded(text, number) || !IsWholeNumber(number) || !platform::ReadTypedNumber(number, v) ||
      !InRange(v, kHumidityRange))
    return false;
  value = static_cast<int>(v);
  return true;
}

CString WriteResult::Describe() const {
  CString s;
  switch (code) {
    case ok:
      break;
    case valueTooWide:
      s.Format("%d月 %d時の%sがファイルの欄に収まりません。", month, hour,
               block == kHumidityBlock ? "外気湿度" : "外気温度");
      break;
    case headerFieldTooWide:
      s = "緯度・経度または日付がファイルの欄に収まりません。";
      break;
    case valueNotReadable:
      if (block == kHumidityBlock)
        s.Format("%d月 %d時の外気湿度が 0～100 %% の整数でないため、ファイルを作成できません。", month, hour);
      else
        s.Format("%d月 %d時の外気温度が -99.9～99.9 ℃ の範囲にないため、ファイルを作成できません。", month, hour);
      break;
  }
  return s;
}

CString RefusedValue::Describe(const CString& file) const {
  // A refused line ends the month's reading: the hours from its first on are not taken.
  const int first = hour <= 12 ? 1 : 13;
  const char* what = humidity ? "外気湿度" : "外気温度";
  CString s;
  switch (fault) {
    case value:
      s.Format("「%s」の %d 行目の値「%s」（%d月 %d時の%s）が読めないため、", static_cast<const char*>(file), line,
               static_cast<const char*>(text), month, hour, what);
      break;
    case fields:
      s.Format("「%s」の %d 行目（%d月 %d～%d時の%s）はコンマで終わる 12 個の値の行ではないため、",
               static_cast<const char*>(file), line, month, first, first + 11, what);
      break;
    case missing:
      s.Format("「%s」に %d 行目（%d月 %d～%d時の%s）がないため、", static_cast<const char*>(file), line, month, first,
               first + 11, what);
      break;
  }
  s.AppendFormat("%d月 %d～24時の値を取り込みませんでした。", month, first);
  return s;
}

CString FileName(const CString& location) {
  CString s;
  s.Format("%s.%s", platform::ToFileNameText(location).GetString(), kExtension);
  return s;
}

CString DownloaderTitle(int firstYear, int lastYear, const CString& location) {
  CString s;
  s.Format("[%-4d～%-4d]%-12s%-20s", firstYear, lastYear, static_cast<const char*>(location), ":自動生成ファイル");
  return PadTitle(s);
}

CString EditorTitle(const CString& title) { return PadTitle(title); }

BOOL OpenForWriting(CFile& file, const CString& path, CFileException* error) {
  return file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeBinary, error);
}

WriteResult WriteWholeFile(CFile& file, const Header& header, const TemperatureBlock& temperatures,
                           const HumidityBlock& humidities) {
  CString line = HeaderLine(header);
  if (line.IsEmpty()) return HeaderTooWide();
  if (WriteResult r = Check(temperatures, kTemperatureBlock, TemperatureField); !r) return r;
  if (WriteResult r = Check(humidities, kHumidityBlock, HumidityField); !r) return r;
  WriteHeaderLine(file, line);
  WriteBlock(file, temperatures, kTemperatureBlock, TemperatureField);
  WriteBlock(file, humidities, kHumidityBlock, HumidityField);
  return WriteResult();
}

namespace {

// The lines a partial writer keeps must stand where it does not write: a file whose lines end
// elsewhere (LF or CR alone, a line of another length) is first laid out again, each of its first
// 49 lines at its offset, blank-padded to 72 bytes, so that writing one block leaves the other
// block's lines whole. A file already so laid out (or none) is not touched.
void KeepLinesInPlace(CFile& file) {
  CFile old;
  if (!old.Open(file.GetFilePath(), CFile::modeRead)) return;
  std::string bytes(static_cast<size_t>(kFileBytes) * 2, '\0');
  bytes.resize(old.Read(bytes.data(), static_cast<UINT>(bytes.size())));
  old.Close();
  if (bytes.empty()) return;
  const Lines lines = SplitLines(bytes);
  std::string laidOut;
  for (size_t i = 0; i < lines.lines.size() && i < 49; ++i) {
    std::string text = lines.lines[i].text.substr(0, static_cast<size_t>(kHeaderChars));
    text.resize(static_cast<size_t>(kHeaderChars), ' ');
    laidOut += text + "\r\n";
  }
  if (bytes.compare(0, laidOut.size(), laidOut) == 0) return;
  file.Seek(0, CFile::begin);
  file.Write(laidOut.data(), static_cast<UINT>(laidOut.size()));
}

}  // namespace

WriteResult WriteTemperatureFile(CFile& file, const Header& header, const TemperatureBlock& temperatures) {
  CString line = HeaderLine(header);
  if (line.IsEmpty()) return HeaderTooWide();
  if (WriteResult r = Check(temperatures, kTemperatureBlock, TemperatureField); !r) return r;
  KeepLinesInPlace(file);
  WriteHeaderLine(file, line);
  WriteBlock(file, temperatures, kTemperatureBlock, TemperatureField);
  return WriteResult();
}

WriteResult WriteHumidityFile(CFile& file, const HumidityBlock& humidities) {
  if (WriteResult r = Check(humidities, kHumidityBlock, HumidityField); !r) return r;
  KeepLinesInPlace(file);
  WriteBlock(file, humidities, kHumidityBlock, HumidityField);
  return WriteResult();
}

namespace {

// A yearly file is 3,626 bytes; lines beyond the 49th are not looked at.
constexpr UINT kReadBytes = 64 * 1024;
constexpr size_t kLongestLine = 1024;


bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

CString Trimmed(const std::string& s) {
  CString t(s);
  t.Trim(' ');
  return t;
}

bool ToTemperature(const CString& s, double& value) { return ReadTemperatureValue(s.str(), value); }

bool ToHumidity(const CString& s, int& value) { return ReadHumidityValue(s.str(), value); }

// The twelve fields before the line's twelve commas; false unless there are exactly twelve and
// nothing but blanks after the last.
bool SplitFields(const std::string& line, std::string (&fields)[12]) {
  size_t start = 0;
  int count = 0;
  for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    if (count == 12) return false;
    fields[count++] = line.substr(start, comma - start);
  }
  return count == 12 && IsBlank(line.substr(start));
}

template <class T, class Convert>
BOOL ReadMonth(const Lines& file, int firstLine, bool humidity, int month, T (&hours)[24], LineCheck check,
               Convert convert, RefusedValue* refused) {
  if (month < 1 || month > 12) return FALSE;
  for (int half = 0; half < 2; ++half) {
    RefusedValue r;
    r.line = firstLine + (month - 1) * 2 + half;
    r.month = month;
    r.hour = half * 12 + 1;
    r.humidity = humidity;
    const size_t index = static_cast<size_t>(r.line - 1);
    const bool present = index < file.lines.size() && (file.lines[index].tooLong || !IsBlank(file.lines[index].text));
    std::string fields[12];
    T values[12];
    if (!present) {
      r.fault = RefusedValue::missing;
    } else if (file.lines[index].tooLong || !SplitFields(file.lines[index].text, fields)) {
      r.fault = RefusedValue::fields;
    } else {
      int j = 0;
      while (j < 12 && convert(Trimmed(fields[j]), values[j])) ++j;
      if (j == 12) {
        for (int k = 0; k < 12; ++k) hours[half * 12 + k] = values[k];
        continue;
      }
      r.fault = RefusedValue::value;
      r.hour = half * 12 + j + 1;
      r.text = Trimmed(fields[j]);
    }
    if (refused && (r.fault != RefusedValue::missing || check == LineCheck::twelveValues)) *refused = r;
    return FALSE;
  }
  return TRUE;
}

constexpr int kFirstTemperatureLine = 2;
constexpr int kFirstHumidityLine = 26;

}  // namespace

Lines SplitLines(const std::string& bytes) {
  std::string text = bytes;
  // The humidity dialog alone writes its block at its offset and leaves zero bytes before it.
  const size_t before = static_cast<size_t>(kHumidityBlock);
  if (text.size() >= before && text.find_first_not_of('\0') >= before) {
    std::string blankLine(static_cast<size_t>(kLineBytes) - 2, ' ');
    blankLine += "\r\n";
    text.replace(0, before, std::string());
    for (long long at = 0; at < kHumidityBlock; at += kLineBytes) text.insert(0, blankLine);
  }
  Lines lines;
  platform::LineReader reader(text, kLongestLine);
  for (platform::TextLine line; reader.Next(line);) lines.lines.push_back(line);
  return lines;
}

Lines ReadLines(CFile& file) {
  std::string bytes(kReadBytes, '\0');
  file.Seek(0, CFile::begin);
  bytes.resize(file.Read(bytes.data(), kReadBytes));
  return SplitLines(bytes);
}

CString ReadTitle(const Lines& lines) {
  if (lines.lines.empty()) return CString();
  const std::string& header = lines.lines.front().text;
  return CString(header.substr(0, std::min(header.find(','), static_cast<size_t>(kHeaderChars))));
}

CString ReadTitle(CFile& file) { return ReadTitle(ReadLines(file)); }

BOOL ReadTemperatureMonth(const Lines& lines, int month, double (&hours)[24], LineCheck check,
                          RefusedValue* refused) {
  return ReadMonth(lines, kFirstTemperatureLine, false, month, hours, check, ToTemperature, refused);
}

BOOL ReadHumidityMonth(const Lines& lines, int month, int (&hours)[24], LineCheck check, RefusedValue* refused) {
  return ReadMonth(lines, kFirstHumidityLine, true, month, hours, check, ToHumidity, refused);
}

BOOL ReadTemperatureMonth(CFile& file, int month, double (&hours)[24], LineCheck check, RefusedValue* refused) {
  return ReadTemperatureMonth(ReadLines(file), month, hours, check, refused);
}

BOOL ReadHumidityMonth(CFile& file, int month, int (&hours)[24], LineCheck check, RefusedValue* refused) {
  return ReadHumidityMonth(ReadLines(file), month, hours, check, refused);
}

}  // namespace kvd
