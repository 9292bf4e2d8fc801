#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "CDate.h"
#include "COrient.h"
#include "CSpace.h"
#include "Places.h"

namespace {

const int kHorizontal = 8;
const int kNorth = 0, kEast = 2, kSouth = 4, kWest = 6;

// The sun's state at a clock hour, computed the way OrientSun does, for checking its parts.
struct SunAt {
  double lat, decl, omega, sinh, idn, ish;
};

SunAt Sun(CDate& date, CItems& place, double hour) {
  CSpace s;
  SunAt r{};
  r.lat = place.Ido_cal(place.GetIdod(), place.GetIdof());
  double lon = place.Keido_cal(place.GetKeidod(), place.GetKeidof());
  CSpaceData d = s.PreCal(r.lat, lon, place.GetTimeDiff(), &date);
  r.decl = d.m_dSeki;
  r.omega = s.Jikaku(hour, place.GetTimeDiff(), lon, d.m_dKinjisa);
  r.sinh = s.Sin_h(r.decl, r.omega, r.lat);
  double p = s.Ajst_altitude(place.GetAlt());
  r.idn = s.IdnSun(r.sinh, date.GetMonth(), hour, p, d.m_dSpcSun, place.GetZone());
  r.ish = s.IshSun(r.sinh, date.GetMonth(), hour, p, d.m_dSpcSun, place.GetZone());
  return r;
}

TEST(OrientUnit, OnlyUnitOneSelectsWatts) {
  struct {
    int unit;
    double factor;
  } cases[] = {{1, 1.162790698}, {0, 1.0}, {2, 1.0}, {-1, 1.0}};
  for (const auto& c : cases) EXPECT_EQ(COrient(c.unit).m_dFactor, c.factor) << c.unit;
  EXPECT_EQ(COrient().m_dFactor, 1.0);

  CDate date(15, 8, 2023);
  CItems place = Tokyo();
  for (int b = 0; b <= kHorizontal; ++b) {
    COrientData kcal = COrient(0).OrientSun(&date, &place, 10.5, b);
    COrientData watt = COrient(1).OrientSun(&date, &place, 10.5, b);
    EXPECT_DOUBLE_EQ(watt.m_dIvs, kcal.m_dIvs * 1.162790698) << b;
    EXPECT_DOUBLE_EQ(watt.m_dIvd, kcal.m_dIvd * 1.162790698) << b;
    EXPECT_EQ(watt.m_dCid, kcal.m_dCid) << b;
    EXPECT_EQ(watt.m_dCosi, kcal.m_dCosi) << b;
  }
}

TEST(OrientSun, BeforeSunriseOnlySunriseAndSunsetAreFilled) {
  CDate date(15, 1, 2023);
  CItems place = Tokyo();
  for (int b = 0; b <= kHorizontal; ++b) {
    COrientData r = COrient().OrientSun(&date, &place, 5.0, b);
    EXPECT_EQ(r.m_dIvs, 0.0);
    EXPECT_EQ(r.m_dIvd, 0.0);
    EXPECT_EQ(r.m_dCid, 0.0);
    EXPECT_EQ(r.m_dCosi, 0.0);
    EXPECT_EQ(r.m_dTanG, 0.0);
    EXPECT_EQ(r.m_dTanP, 0.0);
    EXPECT_NEAR(r.m_dSunRise, 6.6, 0.2);
    EXPECT_NEAR(r.m_dSunSet, 16.8, 0.2);
  }
}

TEST(OrientSun, HorizontalTakesTheFullDiffuseAndSinhAsIncidence) {
  CDate date(15, 7, 2023);
  CItems place = Tokyo();
  SunAt sun = Sun(date, place, 11.5);
  COrientData r = COrient().OrientSun(&date, &place, 11.5, kHorizontal);
  ASSERT_GT(sun.sinh, 0.9);
  EXPECT_DOUBLE_EQ(r.m_dCosi, sun.sinh);
  EXPECT_DOUBLE_EQ(r.m_dIvs, sun.ish);
  EXPECT_DOUBLE_EQ(r.m_dIvd, sun.idn * sun.sinh);
  double c = sun.sinh;
  EXPECT_NEAR(r.m_dCid, 3.4167 * c - 4.389 * c * c + 2.4948 * c * c * c - 0.5224 * c * c * c * c,
              1e-14);
}

TEST(OrientSun, WallFacingAwayKeepsHalfTheDiffuseOnly) {
  CDate date(15, 12, 2023);
  CItems place = Tokyo();
  COrientData north = COrient().OrientSun(&date, &place, 12, kNorth);
  COrientData flat = COrient().OrientSun(&date, &place, 12, kHorizontal);
  ASSERT_GT(flat.m_dIvs, 0.0);
  EXPECT_EQ(north.m_dCosi, 0.0);
  EXPECT_EQ(north.m_dIvd, 0.0);
  EXPECT_EQ(north.m_dCid, 0.0);
  EXPECT_EQ(north.m_dTanG, 0.0);
  // cos(pi/2) is not exactly 0, so a wall's share is a hair above one half.
  EXPECT_NEAR(north.m_dIvs, flat.m_dIvs * 0.5, 1e-12);
}

TEST(OrientSun, SouthWallAtSolarNoonHasTheAltitudeAsProfileAngle) {
  CDate date(15, 12, 2023);
  CItems place = Tokyo();
  CSpace s;
  double lon = place.Keido_cal(139, 46);
  CSpaceData d = s.PreCal(place.Ido_cal(35, 41), lon, 0, &date);
  double noon = 12 - s.Time_a(lon, 0) - d.m_dKinjisa;
  SunAt sun = Sun(date, place, noon);
  COrientData r = COrient().OrientSun(&date, &place, noon, kSouth);
  double altitude = std::asin(sun.sinh);
  EXPECT_NEAR(r.m_dCosi, std::cos(altitude), 1e-9);
  EXPECT_NEAR(r.m_dTanP, std::tan(altitude), 1e-9);
  EXPECT_NEAR(r.m_dTanG, 0.0, 1e-9);
  EXPECT_NEAR(r.m_dIvd, sun.idn * r.m_dCosi, 1e-9);
}

TEST(OrientSun, EastAndWestSwapAroundSolarNoon) {
  CDate date(15, 4, 2023);
  CItems place = Tokyo();
  COrientData eastMorning = COrient().OrientSun(&date, &place, 9, kEast);
  COrientData westMorning = COrient().OrientSun(&date, &place, 9, kWest);
  COrientData westAfternoon = COrient().OrientSun(&date, &place, 15, kWest);
  EXPECT_GT(eastMorning.m_dIvd, 300.0);
  EXPECT_EQ(westMorning.m_dIvd, 0.0);
  EXPECT_GT(westAfternoon.m_dIvd, 300.0);
}

TEST(OrientIncidence, GrazingSunCountsAsOneHundredth) {
  COrient o;
  double lat = 35 * 0.0174532925199433;
  // A west wall, declination 0: cos i = cos(pi/2) sin h + sin(hour angle).
  double omega = std::asin(0.004);
  EXPECT_DOUBLE_EQ(o.Cosi_cal(0.5, kWest, 0, omega, lat), 0.01);
  EXPECT_NEAR(o.Cosi_cal(0.5, kWest, 0, std::asin(0.02), lat), 0.02, 1e-12);
  EXPECT_EQ(o.Cosi_cal(0.5, kWest, 0, -omega, lat), 0.0);
  EXPECT_EQ(o.Cosi_cal(0.0, kHorizontal, 0, 0, lat), 0.0);
  EXPECT_DOUBLE_EQ(o.Cosi_cal(0.003, kHorizontal, 0, 0, lat), 0.01);
  EXPECT_DOUBLE_EQ(o.OrientSun_Cid(0.5, 0.01), o.CalCid(0.01));
  EXPECT_DOUBLE_EQ(o.OrientSun_Ivd(800, 0.01), 8.0);
}

TEST(OrientSun, SunriseAndSunsetDependOnTheDayOnly) {
  CDate date(3, 10, 2023);
  CItems place = Tokyo();
  COrientData first = COrient().OrientSun(&date, &place, 0.5, 0);
  for (double hour : {6.0, 12.0, 23.5}) {
    for (int b = 0; b <= kHorizontal; ++b) {
      COrientData r = COrient().OrientSun(&date, &place, hour, b);
      EXPECT_EQ(r.m_dSunRise, first.m_dSunRise);
      EXPECT_EQ(r.m_dSunSet, first.m_dSunSet);
    }
  }
}

TEST(OrientSun, HighAltitudeGivesMoreDirectSun) {
  CDate date(15, 5, 2023);
  CItems low = Tokyo();
  CItems high = MakePlace(35, 41, 139, 46, 0, 0, 2000);
  EXPECT_GT(COrient().OrientSun(&date, &high, 12, kHorizontal).m_dIvd,
            COrient().OrientSun(&date, &low, 12, kHorizontal).m_dIvd);
}

TEST(OrientSun, PolarDaysNeverGiveNaN) {
  CItems places[] = {MakePlace(80, 0, 15, 0, -8), MakePlace(-80, 0, 15, 0, -8),
                     MakePlace(89, 59, 135, 0), MakePlace(-89, 59, 135, 0)};
  for (CItems& place : places) {
    for (int month = 1; month <= 12; ++month) {
      CDate date(21, month, 2023);
      for (double hour = 0; hour <= 24; hour += 1.5) {
        for (int b = 0; b <= kHorizontal; ++b) {
          COrientData r = COrient(1).OrientSun(&date, &place, hour, b);
          for (double v : {r.m_dIvs, r.m_dIvd, r.m_dCid, r.m_dCosi, r.m_dTanG, r.m_dTanP,
                           r.m_dSunRise, r.m_dSunSet})
            ASSERT_TRUE(std::isfinite(v))
                << place.GetIdod() << " month " << month << " hour " << hour;
        }
      }
    }
  }
}

TEST(OrientSun, PolarNightHasNoIrradiation) {
  CItems place = MakePlace(80, 0, 15, 0, -8);
  CDate date(21, 12, 2023);
  for (double hour = 0; hour <= 24; hour += 0.5) {
    COrientData r = COrient().OrientSun(&date, &place, hour, kHorizontal);
    EXPECT_EQ(r.m_dIvs + r.m_dIvd, 0.0) << hour;
  }
}

}  // namespace

// OrientSun, which takes the day once and the sun once an hour for all orientations, gives the
// bits of its steps taken one by one: the sun, the incidence helpers and the surface helpers.
TEST(OrientSun, IsItsStepsBitForBit) {
  CItems places[] = {Tokyo(), MakePlace(43, 3, 141, 20, 0, 1, 500), MakePlace(26, 12, 127, 41, 0, 2, 10),
                     MakePlace(-33, 52, 151, 12, -1, 0, 0), MakePlace(68, 0, 20, 0, -8, 3, 3000)};
  for (CItems& place : places) {
    for (int month : {1, 4, 7, 10, 12}) {
      CDate date(15, month, 2026);
      for (double hour = 0.5; hour <= 24.5; hour += 0.5) {
        const SunAt s = Sun(date, place, hour);
        for (int b = -1; b <= 9; ++b) {
          for (int unit : {0, 1}) {
            const COrient o(unit);
            const COrientData r = o.OrientSun(&date, &place, hour, b);
            const double cosi = o.Cosi_cal(s.sinh, b, s.decl, s.omega, s.lat);
            const double expected[] = {o.m_dFactor * o.OrientSun_Ivs(b, s.ish),
                                       o.m_dFactor * o.OrientSun_Ivd(s.idn, cosi),
                                       o.OrientSun_Cid(s.sinh, cosi),
                                       cosi,
                                       o.TanG_cal(cosi, b, s.decl, s.omega, s.lat),
                                       o.TanP_cal(s.sinh, cosi, b, s.decl, s.omega, s.lat)};
            const double got[] = {r.m_dIvs, r.m_dIvd, r.m_dCid, r.m_dCosi, r.m_dTanG, r.m_dTanP};
            for (int k = 0; k < 6; ++k)
              ASSERT_EQ(std::memcmp(&got[k], &expected[k], sizeof(double)), 0)
                  << "field " << k << " month " << month << " hour " << hour << " b " << b;
          }
        }
      }
    }
  }
}
