// A year of sun for Tokyo, and the sun's position against a published approximation of the
// declination and the equation of time (Spencer's Fourier series).
#include <gtest/gtest.h>

#include <cmath>

#include "CDate.h"
#include "COrient.h"
#include "CSpace.h"
#include "Places.h"

namespace {

const double kPi = 3.141592653589793;
const double kDeg = kPi / 180;

int DaysIn(int month, int year) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && year % 4 == 0 ? 29 : days[month - 1];
}

class TokyoYear : public ::testing::TestWithParam<int> {};

TEST_P(TokyoYear, SunIsUpOnlyBetweenSunriseAndSunset) {
  const int year = GetParam();
  CItems place = Tokyo();
  CSpace space;
  double lat = place.Ido_cal(35, 41), lon = place.Keido_cal(139, 46);
  int days = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysIn(month, year); ++day, ++days) {
      CDate date(day, month, year);
      CSpaceData sun = space.PreCal(lat, lon, 0, &date);
      ASSERT_LT(sun.m_dSunRise, sun.m_dSunSet) << month << "/" << day;
      ASSERT_GT(sun.m_dSunRise, 4.3);
      ASSERT_LT(sun.m_dSunRise, 6.9);
      ASSERT_GT(sun.m_dSunSet, 16.3);
      ASSERT_LT(sun.m_dSunSet, 19.0);
      // The hour angle carries the equation of time; the day's sunrise and sunset do not.
      double up = sun.m_dSunRise - sun.m_dKinjisa, down = sun.m_dSunSet - sun.m_dKinjisa;
      for (double hour = 0; hour <= 24; hour += 0.25) {
        bool night = hour < up - 1e-6 || hour > down + 1e-6;
        bool day = hour > up + 0.1 && hour < down - 0.1;
        double total = 0;
        for (int b = 0; b <= 8; ++b) {
          COrientData r = COrient().OrientSun(&date, &place, hour, b);
          ASSERT_EQ(r.m_dSunRise, sun.m_dSunRise);
          if (night) {
            ASSERT_EQ(r.m_dIvs + r.m_dIvd + r.m_dCid + r.m_dCosi, 0.0)
                << month << "/" << day << " " << hour << " b " << b;
          }
          total += r.m_dIvs + r.m_dIvd;
        }
        if (day) {
          ASSERT_GT(total, 0.0) << month << "/" << day << " " << hour;
        }
      }
    }
  }
  EXPECT_EQ(days, year % 4 == 0 ? 366 : 365);
}

INSTANTIATE_TEST_SUITE_P(Years, TokyoYear, ::testing::Values(2023, 2024));

TEST(SunPosition, FollowsThePublishedSeriesOverAYear) {
  CSpace space;
  CDate calendar;
  double worstDecl = 0, worstEot = 0;
  for (int n = 1; n <= 365; ++n) {
    double g = 2 * kPi / 365 * (n - 1);
    double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                  0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                  0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    double eotMinutes = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                  0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
    worstDecl = std::max(worstDecl, std::fabs(space.SekiCal(2023, n) - decl) / kDeg);
    worstEot = std::max(worstEot, std::fabs(space.Kinjisa(2023, n) * 60 - eotMinutes));
  }
  EXPECT_LT(worstDecl, 0.4);  // degrees
  EXPECT_LT(worstEot, 1.3);   // minutes
  EXPECT_NEAR(space.SekiCal(2023, calendar.DaysCal(2023, 6, 21)) / kDeg, 23.44, 0.01);
  EXPECT_NEAR(space.SekiCal(2023, calendar.DaysCal(2023, 12, 21)) / kDeg, -23.44, 0.01);
}

// The day's factor is (1 + e cos v), not its square: perihelion over aphelion is (1 + e) / (1 - e).
TEST(SunPosition, ExtraterrestrialIrradianceIsHighestNearPerihelion) {
  CSpace space;
  EXPECT_NEAR(space.SpcSun(2023, 3) / space.SpcSun(2023, 185), 1.016719 / 0.983281, 2e-4);
}

}  // namespace
