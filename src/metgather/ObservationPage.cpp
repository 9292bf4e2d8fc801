#include "ObservationPage.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace metgather {

namespace {

constexpr std::string_view kCell = "class=\"data_0_0\"";
constexpr std::size_t kValueOffset = 17;  // the cell text and its ">"
constexpr std::size_t kSearchSkip = 22;   // past the hour marker or the previous cell's start
constexpr int kTemperatureCell = 4;
constexpr int kHumidityCell = 7;

// The marks of an observation that is missing or was not made ("×" in either code page).
constexpr std::string_view kMissingMarks[] = {"", "--", "///", "#", "\xC3\x97", "\x81\x7E"};

std::size_t FindFrom(std::string_view text, std::string_view what, std::size_t from) {
  return from >= text.size() ? std::string_view::npos : text.find(what, from);
}

// At most n characters of the value, dropping characters while the cut still holds a '<'.
std::string_view CutValue(std::string_view value, std::size_t n, std::size_t shortest) {
  std::string_view cut = value.substr(0, n);
  while (cut.size() > shortest && cut.find('<') != std::string_view::npos) cut.remove_suffix(1);
  return cut;
}

std::string_view SkipBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// Decimal text independent of the process's locale; false without a finite number. rest receives
// what follows the number.
bool ParseNumber(std::string_view s, double& v, std::string_view& rest) {
  s = SkipBlanks(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  if (ec != std::errc() || !std::isfinite(v)) return false;
  rest = s.substr(static_cast<std::size_t>(ptr - s.data()));
  return true;
}

// No number gives 0.
double LeadingNumber(std::string_view s) {
  double v = 0;
  std::string_view rest;
  return ParseNumber(s, v, rest) ? v : 0.0;
}

int LeadingInteger(std::string_view s) {
  s = SkipBlanks(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  (void)ptr;
  return ec == std::errc() ? v : 0;
}

// The text of a cell up to its closing tag.
std::string_view CellText(std::string_view value) { return value.substr(0, value.find('<')); }

bool IsMissingMark(std::string_view text) {
  text = SkipBlanks(text);
  for (std::string_view mark : kMissingMarks)
    if (text == mark) return true;
  return false;
}

// What an observation cell holds: a number, perhaps with a blank and a quality mark after it, or
// a mark of a missing observation.
bool IsObservation(std::string_view text) {
  if (IsMissingMark(text)) return true;
  text = SkipBlanks(text);
  double v = 0;
  std::string_view rest;
  if (!ParseNumber(text, v, rest)) return false;
  rest = SkipBlanks(rest);
  return rest.empty() || rest == ")" || rest == "]";
}

// Finds hour h's row and its cells; false when the row or one of its seven cells is missing, or a
// cell is not where and what the layout says (another layout's page is not read as this one).
bool ParseHour(std::string_view page, int hour, double& temperature, int& humidity, bool& hasTemperature,
               bool& hasHumidity) {
  char marker[40];
  std::snprintf(marker, sizeof marker, "white-space:nowrap\">%d<", hour);
  std::size_t at = page.find(marker);
  if (at == std::string_view::npos) return false;
  const std::size_t rowEnd = page.find("</tr", at);
  for (int cell = 1; cell <= kHumidityCell; ++cell) {
    at = FindFrom(page, kCell, at + kSearchSkip);
    if (at == std::string_view::npos || at > rowEnd) return false;
    const std::size_t valueAt = at + kValueOffset;
    if (valueAt > page.size() || page[valueAt - 1] != '>') return false;
    std::string_view value = page.substr(valueAt);
    if (!IsObservation(CellText(value))) return false;
    const bool observed = !IsMissingMark(CellText(value));
    if (cell == kTemperatureCell) {
      temperature = TemperatureOfCell(value);
      hasTemperature = observed;
    }
    if (cell == kHumidityCell) {
      humidity = HumidityOfCell(value);
      hasHumidity = observed;
    }
  }
  return true;
}

}  // namespace

// The whole number of the cell: a cut to a fixed width would lose the decimal of "-12.5".
double TemperatureOfCell(std::string_view value) { return LeadingNumber(CellText(value)); }

int HumidityOfCell(std::string_view value) { return LeadingInteger(CutValue(value, 3, 2)); }

DayObservations ParseObservations(std::string_view page) {
  page = page.substr(0, kPageWindowBytes);
  DayObservations day;
  for (int h = 1; h <= 24; ++h) {
    double t = 0;
    int rh = 0;
    bool hasT = false, hasRh = false;
    if (!ParseHour(page, h, t, rh, hasT, hasRh)) {
      ++day.missingHours;
      t = 0;
      rh = 0;
      hasT = hasRh = false;
    }
    day.temperature[h - 1] = t;
    day.humidity[h - 1] = rh;
    day.hasTemperature[h - 1] = hasT;
    day.hasHumidity[h - 1] = hasRh;
  }
  return day;
}

}  // namespace metgather
