// libFuzzer harness of the yearly outdoor data file reader. Every month of both blocks is read
// under each check and compared with a plain reading of the file's lines (CR LF, LF or CR): a
// month is taken exactly when both its lines are twelve numbers, each followed by a comma, within
// what outdoor air can be (humidities whole numbers 0-100), and then with the plain values; a
// month not taken is named by its line, or (a missing line) left unnamed where the check allows.
// Then each block is saved alone over a copy of the input, as the temperature editor and the
// humidity dialog save: the other block's months read as before (taken or not, the same values),
// the saved block reads back as written, and no line the save did not write has lost a byte.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "CFile.h"
#include "FuzzScratch.h"
#include "OutdoorDataFile.h"
#include "PlainLines.h"

namespace {

std::string Trim(const std::string& s) {
  const size_t begin = s.find_first_not_of(' ');
  return begin == std::string::npos ? "" : s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// A decimal number as people write one: sign, digits, point, exponent.
bool PlainNumber(const std::string& s, bool whole, double& value) {
  size_t i = s.size() > 0 && (s[0] == '+' || s[0] == '-') ? 1 : 0;
  const size_t digitsFrom = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  size_t digits = i - digitsFrom;
  if (!whole && i < s.size() && s[i] == '.') {
    const size_t after = ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    digits += i - after;
  }
  if (digits == 0) return false;
  if (!whole && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const size_t from = j;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    if (j == from) return false;
    i = j;
  }
  if (i != s.size()) return false;
  errno = 0;
  value = std::strtod(s.c_str(), nullptr);
  return errno != ERANGE && std::isfinite(value);
}

// The twelve values of a line, or false.
bool PlainMonthLine(const std::string& line, bool humidity, double* values) {
  if (line.size() > 1024) return false;  // longer than any line of the file can be
  size_t start = 0;
  int count = 0;
  for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    if (count == 12) return false;
    double v = 0;
    if (!PlainNumber(Trim(line.substr(start, comma - start)), humidity, v)) return false;
    if (humidity ? (v < 0 || v > 100) : (v < -99.9 || v > 99.9)) return false;
    values[count++] = v;
  }
  return count == 12 && fuzz::IsBlank(line.substr(start));
}

void CompareMonth(const kvd::Lines& lines, const std::vector<fuzz::PlainLine>& plain, bool humidity, int month,
                  kvd::LineCheck check) {
  double expected[24] = {};
  bool whole = true, missing = false;
  for (int half = 0; half < 2 && whole; ++half) {
    const size_t index = static_cast<size_t>((humidity ? 25 : 1) + (month - 1) * 2 + half);
    const bool present = index < plain.size() && !fuzz::IsBlank(plain[index].text);
    missing = !present;
    whole = present && PlainMonthLine(plain[index].text, humidity, expected + half * 12);
  }
  kvd::RefusedValue refused;
  bool read = false;
  double got[24] = {};
  if (humidity) {
    int hours[24] = {};
    read = kvd::ReadHumidityMonth(lines, month, hours, check, &refused);
    for (int h = 0; h < 24; ++h) got[h] = hours[h];
  } else {
    read = kvd::ReadTemperatureMonth(lines, month, got, check, &refused);
  }
  fuzz::Require(read == whole, "a month taken other than its plain lines say");
  if (read) {
    for (int h = 0; h < 24; ++h) fuzz::Require(got[h] == expected[h], "a value other than its plain reading");
    return;
  }
  const bool named = refused.line != 0;
  fuzz::Require(named == (!missing || check == kvd::LineCheck::twelveValues), "a refused month not named");
  fuzz::Require(!named || refused.month == month, "a refusal naming another month");
}

// Every month of one block as the readers take it: whether taken, and the values.
struct BlockReading {
  bool taken[12] = {};
  double values[12][24] = {};
};

BlockReading ReadBlock(const std::string& path, bool humidity) {
  BlockReading r;
  CFile file;
  fuzz::Require(file.Open(path.c_str(), CFile::modeRead), "a saved file that cannot be opened");
  const kvd::Lines lines = kvd::ReadLines(file);
  for (int month = 1; month <= 12; ++month) {
    if (humidity) {
      int hours[24] = {};
      r.taken[month - 1] = kvd::ReadHumidityMonth(lines, month, hours, kvd::LineCheck::twelveValues);
      for (int h = 0; h < 24; ++h) r.values[month - 1][h] = hours[h];
    } else {
      r.taken[month - 1] = kvd::ReadTemperatureMonth(lines, month, r.values[month - 1], kvd::LineCheck::twelveValues);
    }
  }
  return r;
}

bool SameReading(const BlockReading& a, const BlockReading& b) {
  for (int m = 0; m < 12; ++m) {
    if (a.taken[m] != b.taken[m]) return false;
    for (int h = 0; a.taken[m] && h < 24; ++h)
      if (a.values[m][h] != b.values[m][h]) return false;
  }
  return true;
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  if (FILE* in = std::fopen(path.c_str(), "rb")) {
    char chunk[4096];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.append(chunk, got);
    std::fclose(in);
  }
  return bytes;
}

// Saves one block over a copy of the input and checks what the other block keeps.
void SaveOneBlock(const uint8_t* data, size_t size, bool humidity) {
  const std::string path = fuzz::WriteScratch("saved.kvd", data, size);
  if (path.empty()) return;
  const BlockReading other = ReadBlock(path, !humidity);
  const std::vector<fuzz::PlainLine> before = fuzz::PlainLines(FileBytes(path));
  kvd::TemperatureBlock t;
  kvd::HumidityBlock rh;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) {
      t[m][h] = -20.0 + m * 3.5 + h * 0.1;
      rh[m][h] = (m * 24 + h) % 101;
    }
  kvd::Header header;
  header.title = "fuzz";
  {
    CFile file;
    fuzz::Require(kvd::OpenForWriting(file, path.c_str()), "a copy that cannot be saved");
    const kvd::WriteResult written = humidity ? kvd::WriteHumidityFile(file, rh) : kvd::WriteTemperatureFile(file, header, t);
    fuzz::Require(static_cast<bool>(written), "a save of fitting values refused");
    file.Close();
  }
  fuzz::Require(SameReading(ReadBlock(path, !humidity), other), "a save of one block changed the other");
  const BlockReading saved = ReadBlock(path, humidity);
  for (int m = 0; m < 12; ++m) {
    fuzz::Require(saved.taken[m], "a saved month that does not read back");
    for (int h = 0; h < 24; ++h)
      fuzz::Require(std::fabs(saved.values[m][h] - (humidity ? rh[m][h] : t[m][h])) < 0.051, "a saved value read back as another");
  }
  // The lines the save did not write keep their text.
  const std::vector<fuzz::PlainLine> after = fuzz::PlainLines(FileBytes(path));
  const size_t from = humidity ? 0 : 25, to = humidity ? 25 : before.size();
  const bool zeroHead = size >= 1850 && std::string(reinterpret_cast<const char*>(data), 1850).find_first_not_of('\0') == std::string::npos;
  for (size_t i = from; i < std::min(to, before.size()) && !zeroHead; ++i)
    fuzz::Require(i < after.size() && after[i].text == before[i].text, "a line the save did not write was changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteScratch("fuzz.kvd", data, size);
  if (path.empty()) return 0;
  CFile file;
  if (!file.Open(path.c_str(), CFile::modeRead)) return 0;
  const kvd::Lines lines = kvd::ReadLines(file);
  std::string bytes(reinterpret_cast<const char*>(data), std::min<size_t>(size, 64 * 1024));
  // A file the humidity dialog alone wrote: zero bytes up to its block stand for 25 blank lines.
  if (bytes.size() >= 1850 && bytes.find_first_not_of('\0') >= 1850) {
    std::string blank(72, ' ');
    blank += "\r\n";
    std::string head;
    for (int i = 0; i < 25; ++i) head += blank;
    bytes.replace(0, 1850, head);
  }
  const std::vector<fuzz::PlainLine> plain = fuzz::PlainLines(bytes);
  const std::string header = plain.empty() ? "" : plain[0].text;
  fuzz::Require(kvd::ReadTitle(lines).str() == header.substr(0, header.find(',')).substr(0, 72), "another title");
  for (kvd::LineCheck check : {kvd::LineCheck::none, kvd::LineCheck::twelveValues, kvd::LineCheck::notEmpty})
    for (int month = 1; month <= 12; ++month) {
      CompareMonth(lines, plain, false, month, check);
      CompareMonth(lines, plain, true, month, check);
    }
  SaveOneBlock(data, size, false);
  SaveOneBlock(data, size, true);
  return 0;
}
