#include "ObservationPage.h"

#include <cstdio>
#include <string>

#include "DecimalNumber.h"
#include "OutdoorDataFile.h"

namespace metgather {

namespace {

constexpr std::string_view kCell = "class=\"data_0_0\"";
constexpr std::size_t kValueOffset = 17;  // the cell text and its ">"
constexpr std::size_t kSearchSkip = 22;   // past the hour marker or the previous cell's start
constexpr int kTemperatureCell = 4;
constexpr int kHumidityCell = 7;
constexpr std::string_view kHtmlBlanks = " \t\r\n";

// The marks of an observation that is missing or was not made ("×" in either code page).
constexpr std::string_view kMissingMarks[] = {"", "--", "///", "#", "\xC3\x97", "\x81\x7E"};

std::size_t FindFrom(std::string_view text, std::string_view what, std::size_t from) {
  return from >= text.size() ? std::string_view::npos : text.find(what, from);
}

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kHtmlBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kHtmlBlanks) + 1 - first);
}

// The text of a cell up to its closing tag, without the blanks around it.
std::string_view CellText(std::string_view value) { return Trim(value.substr(0, value.find('<'))); }

// The number of a cell without the quality mark after it (")" quasi-normal, "]" insufficient).
std::string_view WithoutQualityMark(std::string_view text) {
  if (!text.empty() && (text.back() == ')' || text.back() == ']')) text = Trim(text.substr(0, text.size() - 1));
  return text;
}

bool IsMissingMark(std::string_view text) {
  for (std::string_view mark : kMissingMarks)
    if (text == mark) return true;
  return false;
}

// What a cell of the layout holds: a number, perhaps with a quality mark after it, or a mark of a
// missing observation.
bool IsCellOfLayout(std::string_view text) {
  double v = 0;
  return IsMissingMark(text) || platform::ReadTypedNumber(WithoutQualityMark(text), v);
}

template <class T, class Read>
CellValue ValueOfCell(std::string_view value, T& out, Read read) {
  const std::string_view text = CellText(value);
  if (IsMissingMark(text)) return CellValue::missing;
  T v{};
  if (!read(WithoutQualityMark(text), v)) return CellValue::unusable;
  out = v;
  return CellValue::observed;
}

// An unusable value is counted; the first is kept for the message.
void NoteUnusable(DayObservations& day, int hour, bool humidity, std::string_view value) {
  if (day.unusableValues++ > 0) return;
  day.unusableHour = hour;
  day.unusableHumidity = humidity;
  day.unusableText = std::string(CellText(value).substr(0, 20));
}

// Finds hour h's row and its cells; false when the row or one of its seven cells is missing, or a
// cell is not where and what the layout says (another layout's page is not read as this one).
bool ParseHour(std::string_view page, int hour, DayObservations& day) {
  char marker[40];
  std::snprintf(marker, sizeof marker, "white-space:nowrap\">%d<", hour);
  std::size_t at = page.find(marker);
  if (at == std::string_view::npos) return false;
  const std::size_t rowEnd = page.find("</tr", at);
  std::string_view temperature, humidity;
  for (int cell = 1; cell <= kHumidityCell; ++cell) {
    at = FindFrom(page, kCell, at + kSearchSkip);
    if (at == std::string_view::npos || at > rowEnd) return false;
    const std::size_t valueAt = at + kValueOffset;
    if (valueAt > page.size() || page[valueAt - 1] != '>') return false;
    const std::string_view value = page.substr(valueAt);
    if (!IsCellOfLayout(CellText(value))) return false;
    if (cell == kTemperatureCell) temperature = value;
    if (cell == kHumidityCell) humidity = value;
  }
  const int i = hour - 1;
  const CellValue t = TemperatureOfCell(temperature, day.temperature[i]);
  const CellValue rh = HumidityOfCell(humidity, day.humidity[i]);
  day.hasTemperature[i] = t == CellValue::observed;
  day.hasHumidity[i] = rh == CellValue::observed;
  if (t == CellValue::unusable) NoteUnusable(day, hour, false, temperature);
  if (rh == CellValue::unusable) NoteUnusable(day, hour, true, humidity);
  return true;
}

}  // namespace

CellValue TemperatureOfCell(std::string_view value, double& temperature) {
  return ValueOfCell(value, temperature, [](std::string_view s, double& v) { return kvd::ReadTemperatureValue(s, v); });
}

CellValue HumidityOfCell(std::string_view value, int& humidity) {
  return ValueOfCell(value, humidity, [](std::string_view s, int& v) { return kvd::ReadHumidityValue(s, v); });
}

DayObservations ParseObservations(std::string_view page) {
  page = page.substr(0, kPageWindowBytes);
  DayObservations day;
  for (int h = 1; h <= 24; ++h) {
    DayObservations hour;
    if (!ParseHour(page, h, hour)) {
      ++day.missingHours;
      continue;
    }
    const int i = h - 1;
    day.temperature[i] = hour.temperature[i];
    day.humidity[i] = hour.humidity[i];
    day.hasTemperature[i] = hour.hasTemperature[i];
    day.hasHumidity[i] = hour.hasHumidity[i];
    if (hour.unusableValues > 0 && day.unusableValues == 0) {
      day.unusableHour = hour.unusableHour;
      day.unusableHumidity = hour.unusableHumidity;
      day.unusableText = hour.unusableText;
    }
    day.unusableValues += hour.unusableValues;
  }
  return day;
}

}  // namespace metgather
