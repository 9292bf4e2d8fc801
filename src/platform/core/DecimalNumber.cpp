#include "DecimalNumber.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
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

}  // namespace platform
