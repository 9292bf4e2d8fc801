#include "CCheckData.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "DecimalNumber.h"

namespace {

const char* const kOrientCodes[9] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "H"};

// How much of a text atof_e reads: a longer text is no number, never the number of its start.
constexpr int kReadLength = 254;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSignOrPoint(char c) { return c == '+' || c == '-' || c == '.'; }

// Every comma needs three characters after it, and every later comma stands a multiple of four
// characters after the first one.
bool CommasPlaced(const CString& s) {
  const int n = s.GetLength();
  int first = 0;
  for (int pos = 1; pos <= n; ++pos) {
    if (s[pos - 1] != ',') continue;
    if (n < pos + 3) return false;
    if (first == 0) first = pos;
    else if ((pos - first) % 4 != 0) return false;
  }
  return true;
}

// The rules on what remains once the commas are gone.
bool PlainNumber(const CString& s) {
  const int m = s.GetLength();
  if (m == 0) return false;
  const char c0 = s[0];
  if (!IsDigit(c0) && !IsSignOrPoint(c0)) return false;
  if (m >= 2 && IsSignOrPoint(c0) && !IsDigit(s[1])) return false;
  if (m >= 3 && s[1] == '.' && !IsDigit(s[2])) return false;
  int points = 0;
  for (int i = 1; i < m; ++i) {
    if (s[i] == '.') ++points;
    else if (!IsDigit(s[i])) return false;
  }
  return points <= 1;
}

}  // namespace

CCheckData::~CCheckData() = default;

int CCheckData::Inspect_nData(CString text) const {
  if (text.GetLength() > kReadLength) return 0;
  text.TrimLeft();
  if (text.IsEmpty() || !CommasPlaced(text)) return 0;
  text.Remove(',');
  return PlainNumber(text) ? 1 : 0;
}

double CCheckData::atof_e(CString text) const {
  CString s = text.Left(kReadLength);
  s.Remove(',');
  return platform::LeadingDecimal(s);
}

CString CCheckData::nci(int digits, double value) const {
  CString result = add_cam(value);
  if (digits > 0) result += "." + separate_lower(digits, value);
  return result;
}

CString CCheckData::add_cam(double value) const {
  const CString whole = separate_upper(value);
  const int len = whole.GetLength();
  CString result = value < 0 ? "-" : "";
  int group = len % 3 == 0 ? 3 : len % 3;
  for (int pos = 0; pos < len; pos += group, group = 3) {
    if (pos > 0) result += ",";
    result += whole.Mid(pos, group);
  }
  return result;
}

CString CCheckData::separate_upper(double value) const {
  CString s;
  s.Format("%.0f", std::fabs(std::trunc(value)));
  return s.Left(50);
}

CString CCheckData::separate_lower(int digits, double value) const {
  double whole = 0;
  double f = std::fabs(std::modf(value, &whole));
  if (!std::isfinite(f)) f = 0;
  // Twelve significant digits, rounded, and the decimal position p of the first of them.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.11e", f);
  CString mantissa = CString(buf[0]) + CString(buf + 2, 11);
  int p = f == 0 ? 0 : std::atoi(buf + 14) + 1;
  CString fraction;
  if (p > 0) {
    // Rounded up to a whole one: the fraction's own digits are nines, and cutting keeps them.
    fraction = CString('9', 12);
  } else {
    fraction = CString('0', -p) + mantissa;
  }
  return fraction.Left(digits < 29 ? digits : 29);
}

int CCheckData::Inspection_Orient(CString text) const {
  for (const char* code : kOrientCodes) {
    if (text == code) return 1;
  }
  return 0;
}

int CCheckData::OrientSorting(const char* text) const {
  if (!text) return -1;
  const CString s(text);
  for (int i = 0; i < 9; ++i) {
    if (s.CompareNoCase(kOrientCodes[i]) == 0) return i;
  }
  return -1;
}
