#include "ReportUnits.h"

#include <cmath>
#include <cstdarg>

namespace report {

double Clean(double value) {
  if (!std::isfinite(value) || value == 0) return value;
  const double scale = std::pow(10.0, 11 - std::floor(std::log10(std::fabs(value))));
  if (!std::isfinite(scale) || !std::isfinite(value * scale)) return value;
  return std::round(value * scale) / scale;
}

CString Fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  CString text;
  text.FormatV(format, args);
  va_end(args);
  return text;
}

}  // namespace report
