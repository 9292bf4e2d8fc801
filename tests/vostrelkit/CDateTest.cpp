#include <gtest/gtest.h>

#include "CDate.h"
#include "ScriptedPorts.h"

namespace {

TEST(CDate, DefaultsToFirstJanuary2000) {
  CDate d;
  EXPECT_EQ(1, d.GetDay());
  EXPECT_EQ(1, d.GetMonth());
  EXPECT_EQ(2000, d.GetYear());
}

TEST(CDate, TakesDayMonthYearInThatOrderAndCopies) {
  CDate d(15, 6, 2023);
  CDate copy(d);
  CDate assigned;
  assigned = d;
  for (const CDate* x : {&d, &copy, &assigned}) {
    EXPECT_EQ(15, x->GetDay());
    EXPECT_EQ(6, x->GetMonth());
    EXPECT_EQ(2023, x->GetYear());
  }
  d.SetDay(3);
  d.SetMonth(12);
  d.SetYear(1999);
  EXPECT_EQ(3, d.GetDay());
  EXPECT_EQ(12, d.GetMonth());
  EXPECT_EQ(1999, d.GetYear());
  EXPECT_EQ(15, copy.GetDay());
}

struct DayCase {
  int year, month, day, result;
};

class DaysCal : public ::testing::TestWithParam<DayCase> {};

TEST_P(DaysCal, CountsTheDayOfTheYear) {
  const DayCase& c = GetParam();
  CDate other(9, 9, 1900);  // its own fields play no part
  EXPECT_EQ(c.result, other.DaysCal(c.year, c.month, c.day)) << c.year << "-" << c.month << "-" << c.day;
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, DaysCal, ::testing::Values(
    DayCase{2024, 1, 1, 1}, DayCase{2023, 2, 28, 59}, DayCase{2023, 3, 1, 60}, DayCase{2024, 3, 1, 61},
    DayCase{2100, 3, 1, 61}, DayCase{2023, 12, 31, 365}, DayCase{2024, 12, 31, 366}, DayCase{2023, 6, 15, 166}));

// The first day of each month in a common year follows the month lengths.
TEST(DaysCal, FirstDaysOfEveryMonth) {
  const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  CDate d;
  int expected = 1;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(expected, d.DaysCal(2023, m, 1)) << "month " << m;
    EXPECT_EQ(expected + (m > 2), d.DaysCal(2024, m, 1)) << "leap, month " << m;
    expected += lengths[m - 1];
  }
}

TEST(CDate, MonthNamesWithTheSystemsSpellingOfNovember) {
  const char* names[13] = {" ", "January", "February", "March", "April", "May", "June", "July",
                           "August", "September", "October", "Novenber", "December"};
  CDate d;
  for (unsigned n = 1; n <= 12; ++n) EXPECT_EQ(names[n], Printable(d.GetMonthNo_to_Char(n))) << n;
  for (unsigned n : {0u, 13u, 100u}) EXPECT_EQ(" ", Printable(d.GetMonthNo_to_Char(n))) << n;
}

struct NameCase {
  const char* name;
  int number;
};

class GetMonthNumber : public ::testing::TestWithParam<NameCase> {};

TEST_P(GetMonthNumber, ReadsExactNames) {
  CDate d;
  EXPECT_EQ(GetParam().number, d.GetMonthNumber(GetParam().name)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, GetMonthNumber, ::testing::Values(
    NameCase{"January", 1}, NameCase{"June", 6}, NameCase{"November", 11}, NameCase{"December", 12},
    NameCase{"Novenber", 0}, NameCase{"january", 0}, NameCase{"Zero", 0}, NameCase{"", 0},
    NameCase{" May", 0}));

}  // namespace
