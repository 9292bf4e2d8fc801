#pragma once
// Reads one day's hourly observations out of the agency's hourly page (HTML as sent). The page
// comes from outside: every search and cut is bounded by the text it was given.
#include <string>
#include <string_view>

namespace metgather {

// Only the beginning of a page is examined.
constexpr std::size_t kPageWindowBytes = 25000;

// What an observation cell of the dry bulb or the humidity holds. An observation is a value the
// yearly file's readers take (kvd::ReadTemperatureValue, kvd::ReadHumidityValue), perhaps with a
// quality mark after it; a missing one is the agency's mark for it; anything else is unusable.
enum class CellValue { observed, missing, unusable };

struct DayObservations {
  double temperature[24] = {};  // [hour - 1], degC
  int humidity[24] = {};        // [hour - 1], %
  // Whether the hour's cell held an observation; otherwise its value is 0.
  bool hasTemperature[24] = {};
  bool hasHumidity[24] = {};
  // Hours whose row or one of whose cells was not found, or whose cells are not those of the
  // layout (another layout, a text that is neither a number nor a mark); their values are 0.
  int missingHours = 0;
  // Dry bulbs and humidities that are numbers but no observation (outside what outdoor air can
  // be, a humidity with a fraction), and the first of them.
  int unusableValues = 0;
  int unusableHour = 0;  // 0: none
  bool unusableHumidity = false;
  std::string unusableText;
};

// Hour h's row is the text `white-space:nowrap">h<`; after it, within the row, each observation
// cell starts with `class="data_0_0">`; the 4th cell is the dry bulb and the 7th the relative
// humidity.
DayObservations ParseObservations(std::string_view page);

// A cell's value (the text after the cell's ">"; it ends at the closing tag); the number goes to
// the value only when it is observed.
CellValue TemperatureOfCell(std::string_view value, double& temperature);
CellValue HumidityOfCell(std::string_view value, int& humidity);

}  // namespace metgather
