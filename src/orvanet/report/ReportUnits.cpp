#include "ReportUnits.h"

#include <cstdarg>

namespace report {

CString Fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  CString text;
  text.FormatV(format, args);
  va_end(args);
  return text;
}

}  // namespace report
