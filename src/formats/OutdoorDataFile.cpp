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

namespace kvd {

namespace {

constexpr int kFieldBytes = 6;

long long MonthOffset(long long block, int month) { return block + (month - 1) * kMonthBytes; }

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

template <class Block, class FieldOf>
WriteResult Check(const Block& block, long long offset, FieldOf field) {
  WriteResult r;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h)
      if (field(block[m][h]).GetLength() != kFieldBytes) {
        r.code = WriteResult::valueTooWide;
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

// Source: the open file or its image in memory (ReadLine has both).
// Line of the file (from 1) of a month's first or second line.
int FileLine(long long block, int month, int line) {
  return 1 + static_cast<int>(block / kLineBytes) + (month - 1) * 2 + line;
}

template <class Source, class T, class Convert>
BOOL ReadMonth(Source& file, long long block, int month, T (&hours)[24], LineCheck check, int chars,
               Convert convert, RefusedValue* refused = nullptr) {
  if (month < 1 || month > 12) return FALSE;
  for (int line = 0; line < 2; ++line) {
    CString fields[12];
    int count = ReadLine(file, MonthOffset(block, month) + line * kLineBytes, chars, fields);
    if (check == LineCheck::twelveValues && count != 12) return FALSE;
    if (check == LineCheck::notEmpty && count == 0) return FALSE;
    // A value that is not a finite number of its type ("nan", "inf", "1e999"), or one no air
    // outdoors can have (1e308 or -300 degC, 99999 or -50 %), refuses the line before any of its
    // values is stored, whatever the check.
    T values[12];
    for (int j = 0; j < count && j < 12; ++j) {
      if (convert(fields[j], values[j])) continue;
      if (refused) {
        refused->line = FileLine(block, month, line);
        refused->month = month;
        refused->hour = line * 12 + j + 1;
        refused->humidity = block == kHumidityBlock;
        refused->text = fields[j];
        refused->text.Trim();
      }
      return FALSE;
    }
    for (int j = 0; j < count && j < 12; ++j) hours[line * 12 + j] = values[j];
  }
  return TRUE;
}

}  // namespace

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
  }
  return s;
}

CString RefusedValue::Describe(const CString& file) const {
  // A refused line ends the month's reading: the hours from its first on are not taken.
  const int first = hour <= 12 ? 1 : 13;
  CString s;
  s.Format("「%s」の %d 行目の値「%s」（%d月 %d時の%s）が読めないため、%d月 %d～24時の値を取り込みませんでした。",
           static_cast<const char*>(file), line, static_cast<const char*>(text), month, hour,
           humidity ? "外気湿度" : "外気温度", month, first);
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

WriteResult WriteTemperatureFile(CFile& file, const Header& header, const TemperatureBlock& temperatures) {
  CString line = HeaderLine(header);
  if (line.IsEmpty()) return HeaderTooWide();
  if (WriteResult r = Check(temperatures, kTemperatureBlock, TemperatureField); !r) return r;
  WriteHeaderLine(file, line);
  WriteBlock(file, temperatures, kTemperatureBlock, TemperatureField);
  return WriteResult();
}

WriteResult WriteHumidityFile(CFile& file, const HumidityBlock& humidities) {
  if (WriteResult r = Check(humidities, kHumidityBlock, HumidityField); !r) return r;
  WriteBlock(file, humidities, kHumidityBlock, HumidityField);
  return WriteResult();
}

namespace {

int SplitLine(char* line, CString (&fields)[12]) {
  line[std::strcspn(line, "\r\n")] = '\0';
  int count = 0;
  char* saved = nullptr;
  for (char* piece = strtok_r(line, ",", &saved); piece; piece = strtok_r(nullptr, ",", &saved)) {
    if (count < 12) fields[count] = piece;
    ++count;
  }
  return count;
}

int LineChars(int chars) { return chars < 0 || chars > kHeaderChars ? kHeaderChars : chars; }

// What air outdoors can be and the field's five characters hold.
constexpr double kLowestTemperature = -99.9, kHighestTemperature = 99.9;
constexpr int kLowestHumidity = 0, kHighestHumidity = 100;

bool ToTemperature(const CString& s, double& value) {
  // Text that is no number gives 0; a number that overflows none.
  return platform::ReadLeadingDecimal(s, value) && value >= kLowestTemperature && value <= kHighestTemperature;
}

bool ToHumidity(const CString& s, int& value) {
  errno = 0;
  const long v = std::strtol(s, nullptr, 10);  // text that is no number gives 0
  value = static_cast<int>(v);
  return errno != ERANGE && v >= kLowestHumidity && v <= kHighestHumidity;
}

}  // namespace

int ReadLine(CFile& file, long long offset, int chars, CString (&fields)[12]) {
  char line[kHeaderChars + 1] = {};
  file.Seek(offset, CFile::begin);
  UINT got = file.Read(line, static_cast<UINT>(LineChars(chars)));
  line[got] = '\0';
  return SplitLine(line, fields);
}

int ReadLine(const std::string& image, long long offset, int chars, CString (&fields)[12]) {
  char line[kHeaderChars + 1] = {};
  const long long size = static_cast<long long>(image.size());
  const size_t got = offset < size ? static_cast<size_t>(std::min<long long>(LineChars(chars), size - offset)) : 0;
  if (got > 0) std::memcpy(line, image.data() + offset, got);
  line[got] = '\0';
  return SplitLine(line, fields);
}

std::string ReadImage(CFile& file) {
  std::string image(static_cast<size_t>(kFileBytes), '\0');
  file.Seek(0, CFile::begin);
  image.resize(file.Read(image.data(), static_cast<UINT>(image.size())));
  return image;
}

CString ReadTitle(CFile& file) {
  char line[kHeaderChars + 1] = {};
  file.Seek(0, CFile::begin);
  UINT got = file.Read(line, kHeaderChars);
  line[got] = '\0';
  line[std::strcspn(line, ",\r\n")] = '\0';
  return CString(line);
}

BOOL ReadTemperatureMonth(CFile& file, int month, double (&hours)[24], LineCheck check, int chars,
                          RefusedValue* refused) {
  return ReadMonth(file, kTemperatureBlock, month, hours, check, chars, ToTemperature, refused);
}

BOOL ReadHumidityMonth(CFile& file, int month, int (&hours)[24], LineCheck check, int chars,
                       RefusedValue* refused) {
  return ReadMonth(file, kHumidityBlock, month, hours, check, chars, ToHumidity, refused);
}

BOOL ReadTemperatureMonth(const std::string& image, int month, double (&hours)[24], LineCheck check,
                          int chars) {
  return ReadMonth(image, kTemperatureBlock, month, hours, check, chars, ToTemperature);
}

BOOL ReadHumidityMonth(const std::string& image, int month, int (&hours)[24], LineCheck check, int chars) {
  return ReadMonth(image, kHumidityBlock, month, hours, check, chars, ToHumidity);
}

}  // namespace kvd
