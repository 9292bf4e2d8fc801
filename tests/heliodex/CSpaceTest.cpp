#include <gtest/gtest.h>

#include <cmath>

#include "CDate.h"
#include "CSpace.h"

namespace {

const double kDeg = 0.0174532925199433;

TEST(SpaceAnomaly, FollowsTheFourYearCycleWithoutTruncation) {
  CSpace s;
  // 1968 day 1: x = 0, so the bracket is 3.71 - 0.75.
  EXPECT_DOUBLE_EQ(s.VmCal(1968, 1), (1 - 3.71 + 0.75) * 1440 / 1461);
  // 1970: (x + 3) * 0.25 = 1.25; its fraction stays in M.
  EXPECT_DOUBLE_EQ(s.VmCal(1970, 1), (1 - (3.71 + 0.5192 - 1.25)) * 1440 / 1461);
  EXPECT_NEAR(s.VmCal(1970, 1) - s.VmCal(1969, 1), (-0.2596 + 0.25) * 1440 / 1461, 1e-12);
}

TEST(SpaceAnomaly, TrueAnomalyIsMeanAnomalyAtPerihelionAndAphelion) {
  CSpace s;
  EXPECT_DOUBLE_EQ(s.VCal(0), 0);
  EXPECT_NEAR(s.VCal(180), 180, 1e-9);
  EXPECT_GT(s.VCal(90), 90 + 1.9);  // the equation of centre is near 2 deg at 90
}

TEST(SpacePressure, IsOneAtSeaLevelAndFallsWithHeight) {
  CSpace s;
  EXPECT_EQ(s.Ajst_altitude(0), 1.0);
  EXPECT_NEAR(s.Ajst_altitude(1000), std::pow(1 - 1000 / 44308.0, 5.257), 1e-15);
  EXPECT_NEAR(s.Ajst_altitude(1000), 0.8869, 1e-4);
  EXPECT_GT(s.Ajst_altitude(-400), 1.0);
  // Above the formula's reach there is no air: 0, never a NaN.
  EXPECT_EQ(s.Ajst_altitude(44308), 0.0);
  EXPECT_EQ(s.Ajst_altitude(50000), 0.0);
}

struct TableCase {
  unsigned zone;
  int month;
  double a;
  double p0;
};

class SpaceTransmittance : public ::testing::TestWithParam<TableCase> {};

TEST_P(SpaceTransmittance, IsP0AtNoonAndCurvesWithTheHour) {
  const TableCase& c = GetParam();
  CSpace s;
  EXPECT_DOUBLE_EQ(s.TaikiToka(c.month, 12, c.zone), c.p0);
  EXPECT_DOUBLE_EQ(s.TaikiToka(c.month, 15, c.zone), c.a * 9 + c.p0);
  EXPECT_DOUBLE_EQ(s.TaikiToka(c.month, 9, c.zone), c.a * 9 + c.p0);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, SpaceTransmittance,
    ::testing::Values(TableCase{0, 1, 0.0055, 0.76}, TableCase{3, 1, 0.0055, 0.76},
                      TableCase{7, 1, 0.0055, 0.76}, TableCase{0, 7, 0.004, 0.67},
                      TableCase{0xFFFFFFFFu, 12, 0.0055, 0.77}, TableCase{10, 6, 0.004, 0.68},
                      TableCase{1, 1, 0.0045, 0.7}, TableCase{1, 6, 0.004, 0.6},
                      TableCase{1, 8, 0.0045, 0.625}, TableCase{2, 1, 0.004, 0.6},
                      TableCase{2, 5, 0.005, 0.785}, TableCase{2, 11, 0.0045, 0.625}));

TEST(SpaceIrradiance, OtherZonesTakeTheFirstTableSet) {
  CSpace s;
  for (int month = 1; month <= 12; ++month) {
    for (unsigned zone : {3u, 7u, 10u}) {
      EXPECT_EQ(s.IdnSun(0.6, month, 10.5, 1, 1180, zone), s.IdnSun(0.6, month, 10.5, 1, 1180, 0));
      EXPECT_EQ(s.IshSun(0.6, month, 10.5, 1, 1180, zone), s.IshSun(0.6, month, 10.5, 1, 1180, 0));
    }
  }
  EXPECT_NE(s.IdnSun(0.6, 1, 12, 1, 1180, 1), s.IdnSun(0.6, 1, 12, 1, 1180, 0));
  EXPECT_NE(s.IdnSun(0.6, 1, 12, 1, 1180, 2), s.IdnSun(0.6, 1, 12, 1, 1180, 1));
}

TEST(SpaceIrradiance, MatchesWorkedValues) {
  CSpace s;
  // sin h 0.5, January noon of zone 0 (P = 0.76), sea level, J0 = 1164: air mass 1.91067.
  EXPECT_NEAR(s.Density(0.5, 1.0), 1.9106698066306889, 1e-12);
  EXPECT_NEAR(s.IdnSun(0.5, 1, 12, 1.0, 1164, 0), 689.0125139854732, 1e-9);
  // The middle factor is the constant 0.9 - 0.3 P, multiplied by sin h after 0.66 - 0.32 sin h.
  EXPECT_NEAR(s.IshSun(0.5, 1, 12, 1.0, 1164, 0), 39.89894882522025, 1e-9);
  EXPECT_NEAR(s.SpcSun(2023, 1), 1208.625519991203, 1e-9);
}

TEST(SpaceIrradiance, IsZeroWithTheSunDown) {
  CSpace s;
  for (double sinh : {0.0, -1e-12, -0.5}) {
    EXPECT_EQ(s.IdnSun(sinh, 6, 12, 1, 1160, 0), 0.0) << sinh;
    EXPECT_EQ(s.IshSun(sinh, 6, 12, 1, 1160, 0), 0.0) << sinh;
  }
}

TEST(SpaceIrradiance, MonthOutsideTheYearGivesNoSun) {
  CSpace s;
  for (int month : {0, 13, -1, 1000}) {
    EXPECT_EQ(s.TaikiToka(month, 12, 0), 0.0) << month;
    EXPECT_EQ(s.IdnSun(0.8, month, 12, 1, 1160, 0), 0.0) << month;
    EXPECT_EQ(s.IshSun(0.8, month, 12, 1, 1160, 0), 0.0) << month;
  }
}

TEST(SpaceIrradiance, StaysFiniteAtTheZenith) {
  CSpace s;
  double sinh = std::nextafter(1.0, 2.0);  // rounding can put sin h a hair above 1
  EXPECT_TRUE(std::isfinite(s.IdnSun(sinh, 6, 12, 1, 1160, 0)));
  EXPECT_TRUE(std::isfinite(s.IshSun(sinh, 6, 12, 1, 1160, 0)));
}

TEST(SpaceHourAngle, IsZeroAtSolarNoon) {
  CSpace s;
  double lon = 139.7666 * kDeg;
  double eot = s.Kinjisa(2023, 166);
  double noon = 12 - s.Time_a(lon, 0) - eot;
  EXPECT_NEAR(s.Jikaku(noon, 0, lon, eot), 0, 1e-12);
  EXPECT_NEAR(s.Jikaku(noon + 1, 0, lon, eot), 3.141592653589793 / 12, 1e-12);
  // A time difference of one hour moves the meridian by 15 deg.
  EXPECT_NEAR(s.Time_a(150 * kDeg, 1), 0, 1e-12);
}

TEST(SpaceDay, SunriseAndSunsetAreSymmetricAboutLocalNoon) {
  CSpace s;
  CDate date(21, 6, 2023);
  double lat = 35.6833 * kDeg, lon = 139.7666 * kDeg;
  CSpaceData d = s.PreCal(lat, lon, 0, &date);
  double ta = s.Time_a(lon, 0);
  EXPECT_NEAR((d.m_dSunRise + d.m_dSunSet) / 2, 12 - ta, 1e-12);
  EXPECT_NEAR(d.m_dSunRise, 4.47, 0.02);
  EXPECT_NEAR(d.m_dSunSet, 18.89, 0.02);
  EXPECT_EQ(d.m_dSeki, s.SekiCal(2023, 172));
  EXPECT_EQ(d.m_dKinjisa, s.Kinjisa(2023, 172));
  EXPECT_EQ(d.m_dSpcSun, s.SpcSun(2023, 172));
  EXPECT_EQ(d.m_dSunRise, s.SunRise(lat, lon, d.m_dSeki, 0));
  EXPECT_EQ(d.m_dSunSet, s.SunSet(lat, lon, d.m_dSeki, 0));
}

struct PolarCase {
  double latitudeDeg;
  int month;
  double halfDay;  // hours: 12 where the sun never sets, 0 where it never rises
};

class SpacePolarDay : public ::testing::TestWithParam<PolarCase> {};

TEST_P(SpacePolarDay, SunriseAndSunsetStayNumbers) {
  const PolarCase& c = GetParam();
  CSpace s;
  CDate date(21, c.month, 2023);
  double lon = 15 * kDeg;  // 120 deg west of the standard meridian: Ta = -8
  CSpaceData d = s.PreCal(c.latitudeDeg * kDeg, lon, 0, &date);
  EXPECT_DOUBLE_EQ(d.m_dSunRise, 12 - c.halfDay + 8);
  EXPECT_DOUBLE_EQ(d.m_dSunSet, 12 + c.halfDay + 8);
}

INSTANTIATE_TEST_SUITE_P(HighLatitudes, SpacePolarDay,
                         ::testing::Values(PolarCase{80, 6, 12}, PolarCase{80, 12, 0},
                                           PolarCase{-80, 12, 12}, PolarCase{-80, 6, 0},
                                           PolarCase{90, 6, 12}, PolarCase{-90, 6, 0}));

TEST(SpaceDay, DaysCountsFromTheDatesOwnFields) {
  CSpace s;
  CDate date(1, 3, 2024);
  CSpaceData d = s.PreCal(35 * kDeg, 135 * kDeg, 0, &date);
  EXPECT_EQ(d.m_dSeki, s.SekiCal(2024, 61));
}

}  // namespace
