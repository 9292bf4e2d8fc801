// libFuzzer harness of the hourly observation page reader: any page gives a day of finite values
// whose observations are what outdoor air can have, and a count of missing hours within the day.
#include <cmath>
#include <string_view>

#include "FuzzScratch.h"
#include "ObservationPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const metgather::DayObservations day = metgather::ParseObservations(page);
  fuzz::Require(day.missingHours >= 0 && day.missingHours <= 24, "missing hours outside the day");
  for (double t : day.temperature) fuzz::Require(std::isfinite(t), "non-finite temperature");
  for (int h = 0; h < 24; ++h) {
    fuzz::Require(!day.hasTemperature[h] || (day.temperature[h] >= -99.9 && day.temperature[h] <= 99.9),
                  "an observed temperature outdoor air cannot have");
    fuzz::Require(!day.hasHumidity[h] || (day.humidity[h] >= 0 && day.humidity[h] <= 100),
                  "an observed humidity outdoor air cannot have");
  }
  double t = 0;
  int rh = 0;
  if (metgather::TemperatureOfCell(page, t) == metgather::CellValue::observed)
    fuzz::Require(std::isfinite(t), "non-finite cell");
  metgather::HumidityOfCell(page, rh);
  return 0;
}
