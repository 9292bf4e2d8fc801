#include "DecimalNumber.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <cstdio>
#include <optional>
#include <string>

#include "CString.h"

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool IsBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal number at the start of text (0: none): sign, digits and one point,
// an exponent only when digits follow its letter.
std::size_t DecimalLength(std::string_view text) {
  auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  std::size_t i = 0;
  if (at(i) == '+' || at(i) == '-') ++i;
  std::size_t digits = 0;
  while (IsDigit(at(i))) ++i, ++digits;
  if (at(i) == '.') {
    ++i;
    while (IsDigit(at(i))) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (at(i) == 'e' || at(i) == 'E') {
    std::size_t j = i + 1;
    if (at(j) == '+' || at(j) == '-') ++j;
    if (IsDigit(at(j))) {
      while (IsDigit(at(j))) ++j;
      i = j;
    }
  }
  return i;
}

// The conversion itself, in the C locale whatever the window layer set; end: where it stopped.
double Convert(const char* p, const char** end = nullptr) {
  static locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  char* stop = nullptr;
  const double v = c ? strtod_l(p, &stop, c) : std::strtod(p, &stop);
  if (end) *end = stop;
  return v;
}

}  // namespace

bool ReadDecimal(std::string_view text, double& out) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return false;
  const std::string_view number = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
  if (DecimalLength(number) != number.size()) return false;
  const double v = Convert(std::string(number).c_str());
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ReadDecimal(const char* text, double& out) { return text && ReadDecimal(std::string_view(text), out); }

bool ReadDecimal(const CString& text, double& out) { return ReadDecimal(std::string_view(text.str()), out); }

namespace {

// text without the commas of its whole part, or nullopt where a comma stands out of a thousands
// place: 1 to 3 digits, then groups of exactly 3.
std::optional<std::string> WithoutGroupCommas(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::string(text);
  std::size_t start = 0;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) start = 1;
  std::size_t end = start;
  while (end < text.size() && (IsDigit(text[end]) || text[end] == ',')) ++end;
  if (text.find(',', end) != std::string_view::npos) return std::nullopt;
  const std::string_view whole = text.substr(start, end - start);
  const std::size_t lead = whole.find(',');
  if (lead == 0 || lead > 3) return std::nullopt;
  for (std::size_t i = lead; i < whole.size(); i += 4) {
    if (whole[i] != ',' || i + 4 > whole.size()) return std::nullopt;
    for (std::size_t d = i + 1; d < i + 4; ++d)
      if (!IsDigit(whole[d])) return std::nullopt;
  }
  std::string out(text.substr(0, start));
  for (char c : whole)
    if (c != ',') out += c;
  out += text.substr(end);
  return out;
}

}  // namespace

bool ReadTypedNumber(std::string_view text, double& out, std::string* plain) {
  if (text.size() > kMaxNumberText) return false;
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return false;
  const auto bare = WithoutGroupCommas(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
  if (!bare || !ReadDecimal(std::string_view(*bare), out)) return false;
  if (plain) *plain = *bare;
  return true;
}

std::string ExactNumberText(double v) {
  char buf[40];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    double back = 0;
    if (ReadDecimal(std::string_view(buf), back) && back == v) break;
  }
  return buf;
}

bool ReadLeadingDecimal(const char* text, double& out) {
  out = 0.0;
  if (!text) return true;
  while (IsBlank(*text)) ++text;
  const std::size_t n = DecimalLength(text);
  const char* end = nullptr;
  const double v = Convert(text, &end);
  // The C library read more than the decimal number: a hexadecimal number, nan or inf.
  if (end > text + n || !std::isfinite(v)) return false;
  out = n == 0 ? 0.0 : v;
  return true;
}

double LeadingDecimal(const char* text) {
  double v = 0.0;
  return ReadLeadingDecimal(text, v) ? v : 0.0;
}

bool IsTypedNumberBegun(std::string_view text) {
  double v = 0;
  if (text.find_first_not_of(kBlanks) == std::string_view::npos) return text.size() < kMaxNumberText;
  // Each begun form becomes a number with at most three more digits.
  for (std::string_view digits : {"0", "00", "000"})
    if (ReadTypedNumber(std::string(text) + std::string(digits), v)) return true;
  return false;
}

}  // namespace platform
