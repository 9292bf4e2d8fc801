#include "DecimalNumber.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal number at p (0: none): sign, digits and one point, an exponent
// only when digits follow its letter.
std::size_t DecimalLength(const char* p) {
  std::size_t i = 0;
  if (p[i] == '+' || p[i] == '-') ++i;
  std::size_t digits = 0;
  while (IsDigit(p[i])) ++i, ++digits;
  if (p[i] == '.') {
    ++i;
    while (IsDigit(p[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (p[i] == 'e' || p[i] == 'E') {
    std::size_t j = i + 1;
    if (p[j] == '+' || p[j] == '-') ++j;
    if (IsDigit(p[j])) {
      while (IsDigit(p[j])) ++j;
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

bool ReadDecimal(const char* text, double& out) {
  if (!text) return false;
  while (IsBlank(*text)) ++text;
  const std::size_t n = DecimalLength(text);
  if (n == 0) return false;
  for (const char* rest = text + n; *rest; ++rest)
    if (!IsBlank(*rest)) return false;
  const double v = Convert(text);
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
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

}  // namespace platform
