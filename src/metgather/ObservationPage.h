#pragma once
// Reads one day's hourly observations out of the agency's hourly page (HTML as sent). The page
// comes from outside: every search and cut is bounded by the text it was given.
#include <string_view>

namespace metgather {

// Only the beginning of a page is examined.
constexpr std::size_t kPageWindowBytes = 25000;

struct DayObservations {
  double temperature[24] = {};  // [hour - 1], degC
  int humidity[24] = {};        // [hour - 1], %
  // Whether the hour's cell held an observation; a mark of a missing one leaves false (value 0).
  bool hasTemperature[24] = {};
  bool hasHumidity[24] = {};
  // Hours whose row or one of whose cells was not found, or whose cells are not those of the
  // layout (another layout, a value that is neither a number nor a mark); their values are 0.
  int missingHours = 0;
};

// Hour h's row is the text `white-space:nowrap">h<`; after it, within the row, each observation
// cell starts with `class="data_0_0">`; the 4th cell is the dry bulb and the 7th the relative
// humidity. A mark for a missing observation gives 0 and is told by the has... flags.
DayObservations ParseObservations(std::string_view page);

// The cell conversions: the whole number before the closing tag (temperature), or the first 3
// characters of the value shortened while they still reach into the tag (humidity).
double TemperatureOfCell(std::string_view value);
int HumidityOfCell(std::string_view value);

}  // namespace metgather
