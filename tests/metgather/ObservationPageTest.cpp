#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <cstring>
#include <memory>
#include <string>

#include "ObservationPage.h"

namespace {

using metgather::DayObservations;
using metgather::ParseObservations;

std::string Fixture(const char* name) {
  std::ifstream in(std::string(METGATHER_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Hours 1 to 11 of the full page, as its cells read.
struct HourCase {
  int hour;
  double temperature;
  int humidity;
};
const HourCase kFullPageHours[] = {
    {1, 18.2, 60},   // 
    {2, 7.5, 9},     // "7.5<" is cut to 3, "9</" to 2 characters
    {3, 19.0, 100},  //
    {4, 20.4, 54},   //
    {5, 12.3, 87},   //
    {6, 0.0, 0},     // marks of a missing observation
    {7, -12.5, 56},  // the whole number of a five-character value
    {8, 3.4, 0},     // quality mark after the value; an empty cell
    {9, -0.4, 45},   //
    {10, 25.0, 70},  //
    {11, 26.0, 71},
};

TEST(ObservationPage, FullPageGivesEveryHour) {
  DayObservations day = ParseObservations(Fixture("hourly_full.html"));
  EXPECT_EQ(day.missingHours, 0);
  for (const HourCase& c : kFullPageHours) {
    EXPECT_DOUBLE_EQ(day.temperature[c.hour - 1], c.temperature) << "hour " << c.hour;
    EXPECT_EQ(day.humidity[c.hour - 1], c.humidity) << "hour " << c.hour;
  }
  EXPECT_DOUBLE_EQ(day.temperature[23], 22.4);
  EXPECT_EQ(day.humidity[23], 74);
}

TEST(ObservationPage, PagesWithoutSomeRows) {
  struct Case {
    const char* file;
    int missing;
    int firstMissingHour;  // 0: none
    int lastFoundHour;
  };
  const Case cases[] = {
      {"hourly_missing_row.html", 1, 13, 24},
      {"hourly_short.html", 16, 9, 8},  // cut inside hour 9's temperature cell
      {"hourly_no_rows.html", 24, 1, 0},
      {"hourly_long.html", 12, 13, 12},  // hour 13's row begins at the end of what is examined
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    DayObservations day = ParseObservations(Fixture(c.file));
    EXPECT_EQ(day.missingHours, c.missing);
    EXPECT_EQ(day.temperature[c.firstMissingHour - 1], 0.0);
    EXPECT_EQ(day.humidity[c.firstMissingHour - 1], 0);
    if (c.lastFoundHour > 0) {
      EXPECT_NE(day.temperature[c.lastFoundHour - 1], 0.0);
    }
  }
}

TEST(ObservationPage, HourOneMarkerDoesNotMatchHoursTenAndEleven) {
  std::string page = Fixture("hourly_full.html");
  std::size_t one = page.find("white-space:nowrap\">1<");
  std::size_t two = page.find("<tr", one);
  ASSERT_NE(two, std::string::npos);
  page.erase(page.rfind("<tr", one), two - page.rfind("<tr", one));
  DayObservations day = ParseObservations(page);
  EXPECT_EQ(day.missingHours, 1);
  EXPECT_EQ(day.temperature[0], 0.0);
  EXPECT_EQ(day.humidity[0], 0);
  EXPECT_DOUBLE_EQ(day.temperature[9], 25.0);
  EXPECT_DOUBLE_EQ(day.temperature[10], 26.0);
}

// Every observation cell is read by the yearly file's rule: one decimal number within what
// outdoor air can be (-99.9 to 99.9 degC; a whole 0 to 100 %), a quality mark after it allowed.
// A mark of a missing observation is missing; any other number is unusable, never cut to a prefix.
TEST(ObservationPage, CellValues) {
  using metgather::CellValue;
  constexpr CellValue kObserved = CellValue::observed, kMissing = CellValue::missing, kUnusable = CellValue::unusable;
  struct Case {
    const char* value;
    CellValue temperatureState;
    double temperature;
    CellValue humidityState;
    int humidity;
  };
  const Case cases[] = {
      {"12.3</td>", kObserved, 12.3, kUnusable, 0},  // a humidity has no fraction
      {"7.5</td>", kObserved, 7.5, kUnusable, 0},
      {"100</td>", kUnusable, 0, kObserved, 100},
      {"9</td>", kObserved, 9.0, kObserved, 9},
      {"///</td>", kMissing, 0, kMissing, 0},
      {"×</td>", kMissing, 0, kMissing, 0},
      {"#</td>", kMissing, 0, kMissing, 0},
      {"</td>", kMissing, 0, kMissing, 0},
      {"-12.5</td>", kObserved, -12.5, kUnusable, 0},
      {"-25.7 )</td>", kObserved, -25.7, kUnusable, 0},
      {" 8.1<", kObserved, 8.1, kUnusable, 0},
      {"55]</td>", kObserved, 55, kObserved, 55},
      {"0055</td>", kObserved, 55, kObserved, 55},     // once read as 5 (its first three characters)
      {"  55</td>", kObserved, 55, kObserved, 55},     // likewise
      {"\n55\n</td>", kObserved, 55, kObserved, 55},  // blanks of the markup around the value
      {"150</td>", kUnusable, 0, kUnusable, 0},        // once written as 150
      {"5000</td>", kUnusable, 0, kUnusable, 0},       // once written as 500
      {"999</td>", kUnusable, 0, kUnusable, 0},        // once averaged and written
      {"-5</td>", kObserved, -5, kUnusable, 0},        // once observed in one place and missing in another
      {"99.9</td>", kObserved, 99.9, kUnusable, 0},
      {"-99.9</td>", kObserved, -99.9, kUnusable, 0},
      {"100.0</td>", kUnusable, 0, kUnusable, 0},
      {"-100</td>", kUnusable, 0, kUnusable, 0},
      {"nan</td>", kUnusable, 0, kUnusable, 0},
      {"inf1</td>", kUnusable, 0, kUnusable, 0},
      {"0x1A</td>", kUnusable, 0, kUnusable, 0},
      {"5\t5</td>", kUnusable, 0, kUnusable, 0},
      {"1,0</td>", kUnusable, 0, kUnusable, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    double t = 0;
    int rh = 0;
    EXPECT_EQ(metgather::TemperatureOfCell(c.value, t), c.temperatureState);
    EXPECT_DOUBLE_EQ(t, c.temperature);
    EXPECT_EQ(metgather::HumidityOfCell(c.value, rh), c.humidityState);
    EXPECT_EQ(rh, c.humidity);
  }
}

// A page whose hour-5 cells hold numbers outdoor air cannot have: the hour is read, its values
// are not observations, and the first such value is kept to be named.
TEST(ObservationPage, AnUnusableValueIsNoObservationAndIsKept) {
  const std::string full = Fixture("hourly_full.html");
  const std::size_t five = full.find("white-space:nowrap\">5<");
  struct Case {
    const char* from;
    const char* to;
    bool humidity;
  };
  const Case cases[] = {{">12.3<", ">999<", false}, {">87<", ">150<", true}, {">87<", ">-5<", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string page = full;
    const std::size_t at = page.find(c.from, five);
    ASSERT_NE(at, std::string::npos);
    page.replace(at, std::strlen(c.from), c.to);
    const DayObservations day = ParseObservations(page);
    EXPECT_EQ(day.missingHours, 0);
    EXPECT_EQ(day.unusableValues, 1);
    EXPECT_EQ(day.unusableHour, 5);
    EXPECT_EQ(day.unusableHumidity, c.humidity);
    EXPECT_EQ(day.unusableText, std::string(c.to + 1, std::strlen(c.to) - 2));
    EXPECT_EQ(c.humidity ? day.hasHumidity[4] : day.hasTemperature[4], false);
    EXPECT_EQ(c.humidity ? day.hasTemperature[4] : day.hasHumidity[4], true);
  }
}

// A page whose cells are not where and what the layout says is not read as if they were: every
// hour of another layout is refused, and so is one hour whose cell breaks the layout.
TEST(ObservationPage, CellsOfAnotherLayoutAreRefused) {
  for (const char* file : {"hourly_styled_cells.html", "hourly_other_columns.html"}) {
    SCOPED_TRACE(file);
    DayObservations day = ParseObservations(Fixture(file));
    EXPECT_EQ(day.missingHours, 24);
    for (int h = 0; h < 24; ++h) {
      EXPECT_EQ(day.temperature[h], 0.0);
      EXPECT_EQ(day.humidity[h], 0);
    }
  }
  const std::string full = Fixture("hourly_full.html");
  const std::size_t five = full.find("white-space:nowrap\">5<");
  struct Case {
    const char* what;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"attribute after the class", "<td class=\"data_0_0\">12.3", "<td class=\"data_0_0\" title=\"t\">12.3"},
      {"text for a temperature", ">12.3<", ">\xE6\x99\xB4<"},
      {"text after the number", ">87<", ">87 hPa<"},
      {"a number that is no number", ">12.3<", ">1.2.3<"},
      {"a sign alone", ">87<", ">+<"},
      {"the row ends before its seventh cell", "<td class=\"data_0_0\">87</td>", "</tr><tr><td class=\"data_0_0\">87</td>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string page = full;
    const std::size_t at = page.find(c.from, five);
    ASSERT_NE(at, std::string::npos);
    page.replace(at, std::strlen(c.from), c.to);
    DayObservations day = ParseObservations(page);
    EXPECT_EQ(day.missingHours, 1);
    EXPECT_EQ(day.temperature[4], 0.0);
    EXPECT_DOUBLE_EQ(day.temperature[3], 20.4);
    EXPECT_DOUBLE_EQ(day.temperature[5], 0.0);  // hour 6 holds marks: read, not refused
  }
}

// Every cut of the page, held in a buffer of exactly its size so that a read past its end is
// caught by the address sanitizer.
TEST(ObservationPage, EveryCutOfAPageStaysInsideItsBuffer) {
  const std::string page = Fixture("hourly_full.html");
  int previousMissing = 0;
  for (std::size_t n = 0; n <= page.size(); n += (n < 400 || n + 400 > page.size()) ? 1 : 11) {
    std::unique_ptr<char[]> exact(new char[n > 0 ? n : 1]);
    page.copy(exact.get(), n);
    DayObservations day = ParseObservations(std::string_view(exact.get(), n));
    ASSERT_GE(day.missingHours, 0);
    ASSERT_LE(day.missingHours, 24);
    if (n > 0) {
      ASSERT_LE(day.missingHours, previousMissing) << "cut at " << n;
    }
    previousMissing = day.missingHours;
  }
  EXPECT_EQ(previousMissing, 0);
}

TEST(ObservationPage, MarkersAndCellsAtTheVeryEnd) {
  const std::string_view cases[] = {
      "white-space:nowrap\">1<",
      "white-space:nowrap\">1<td>class=\"data_0_0\"",
      "white-space:nowrap\">1<td class=\"data_0_0\">1</td><td class=\"data_0_0\">2</td>"
      "<td class=\"data_0_0\">3</td><td class=\"data_0_0\">4",
      std::string_view("\0\0\0white-space:nowrap\">2<\0", 27),
  };
  for (std::string_view c : cases) {
    std::unique_ptr<char[]> exact(new char[c.size()]);
    c.copy(exact.get(), c.size());
    DayObservations day = ParseObservations(std::string_view(exact.get(), c.size()));
    EXPECT_EQ(day.missingHours, 24);
  }
}

}  // namespace
