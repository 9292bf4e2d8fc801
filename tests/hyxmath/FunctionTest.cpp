#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "CHyxmathFunction.h"
#include "HyxTestUtil.h"

namespace {

const CHyxmathFunction f;

}  // namespace

TEST(Vpre, ReferenceValuesOverWaterAndIce) {
  struct Case { double t, hPa, tol; };
  const Case cases[] = {{20, 23.388, 5e-4}, {0.01, 6.1166, 5e-5}, {0, 6.1115, 5e-5},
                        {-20, 1.0326, 5e-5}, {45, 95.93, 5e-3}, {-100, 1.4e-5, 1e-6}};
  for (const Case& c : cases) EXPECT_NEAR(f.Vpre(c.t), c.hPa, c.tol) << "t = " << c.t;
}

TEST(Vpre, ZeroIsIceAndAboveIsWater) {
  const double ice = f.Vpre(0);
  const double water = f.Vpre(1e-9);
  EXPECT_NEAR(water - ice, 0.0006, 0.0002);
  // The same formula on both sides of a point is continuous.
  EXPECT_NEAR(f.Vpre(-1e-9), ice, 1e-9);
}

TEST(HumidityRatio, AbsPAndVpXiAreInverse) {
  const double x = f.Abs_p(15.846, kAtm);
  EXPECT_DOUBLE_EQ(x, 0.6219779385109357 * 15.846 / (kAtm - 15.846));
  EXPECT_NEAR(f.Vp_xi(x, kAtm), 15.846, 1e-12);
  EXPECT_EQ(f.Abs_p(1100, kAtm), 999.0);  // vapour above the total pressure
  EXPECT_EQ(f.Vp_xi(-0.1, kAtm), 999.0);
  EXPECT_EQ(f.Abs_p(0, kAtm), 0.0);
}

TEST(HumidityRatio, VapourAtTheTotalPressureIsOutsideTheDomain) {
  EXPECT_EQ(f.Abs_p(kAtm, kAtm), 999.0);
  EXPECT_EQ(f.Abs_p(0, 0), 999.0);
}

TEST(VapourPressure, LimitIsOneHundredHectopascal) {
  EXPECT_EQ(f.Vp_dbrh(46, 100), 999.0);
  EXPECT_NEAR(f.Vp_dbrh(45, 100), 95.9, 0.05);
  EXPECT_EQ(f.Vp_dbrh(50, 90), 999.0);
  EXPECT_EQ(f.Vp_dbrh(20, -1), 999.0);
  EXPECT_DOUBLE_EQ(f.Vp_dbrh(25, 50), 0.5 * f.Vpre(25));
}

TEST(RelativeHumidity, SaturationIsExactlyHundredAndAboveIsRefused) {
  for (double t : {-20.0, 0.0, 25.0, 40.0}) {
    EXPECT_EQ(f.Hum_db(t, f.Vpre(t)), 100.0) << t;
    EXPECT_EQ(f.Hum_db(t, f.Vpre(t) * 1.01), 999.0) << t;
  }
  EXPECT_EQ(f.Hum_db(20, -0.1), 999.0);
  EXPECT_NEAR(f.Hum_db(25, 15.846), 50.0, 1e-3);
}

TEST(DewPoint, FindsTheSaturationTemperature) {
  EXPECT_NEAR(f.Dew_t(f.Vpre(10)), 10.0, 1e-12);
  for (double t : {-40.0, -20.0, -0.5, 0.5, 13.864, 30.0, 45.0})
    EXPECT_NEAR(f.Dew_t(f.Vpre(t)), t, 1e-9) << t;
  EXPECT_EQ(f.Dew_t(0), 999.0);
  EXPECT_EQ(f.Dew_t(1e-5), 999.0);  // below the pressure at -100 deg C
}

TEST(DewPoint, AtAShareOfSaturation) {
  for (double rh : {20.0, 50.0, 110.0}) {
    const double pw = f.Vpre(25) * rh / 100;
    EXPECT_NEAR(f.Dew_prh(pw, rh), 25.0, 1e-9) << rh;
  }
}

TEST(DewPoint, ZeroHumidityEndsWithTheSentinel) {
  EXPECT_EQ(f.Dew_prh(15.8, 0), 999.0);
  EXPECT_EQ(f.Dew_prh(0, 0), 999.0);
  EXPECT_EQ(f.Dew_prh(15.8, -5), 999.0);
  EXPECT_EQ(f.Dew_prh(NAN, 50), 999.0);
  EXPECT_EQ(f.Dew_t(NAN), 999.0);
}

TEST(WetBulb, WorkedValuesOverWaterAndIce) {
  EXPECT_NEAR(f.Wb_dbxi(25, 0.0098816, kAtm), 17.889, 5e-4);
  EXPECT_NEAR(f.Wb_dbxi(0, 0.002, kAtm), -2.782, 5e-4);
}

TEST(WetBulb, OutsideItsDomain) {
  EXPECT_EQ(f.Wb_dbxi(90.5, 0.01, kAtm), 999.0);
  EXPECT_EQ(f.Wb_dbxi(95, 0.3, kAtm), 999.0);
  // Drier than saturation 50 K below the dry bulb.
  EXPECT_EQ(f.Wb_dbxi(60, 0.5 * f.Abs_p(f.Vpre(10), kAtm), kAtm), 999.0);
  EXPECT_EQ(f.Wb_dbxi(20, NAN, kAtm), 999.0);
}

TEST(WetBulb, RelationsAreInverseOfEachOther) {
  struct Case { double db, wb; };
  for (const Case& c : {Case{25, 17.9}, Case{35, 21}, Case{5, 1}}) {
    const double x = f.Ab_dww(c.db, c.wb, kAtm);
    EXPECT_NEAR(f.Db_xiwbw(x, c.wb, kAtm), c.db, 1e-10);
    EXPECT_NEAR(f.Wb_dbxi(c.db, x, kAtm), c.wb, 1e-4);
  }
  for (const Case& c : {Case{0, -3}, Case{-5, -6}}) {
    const double x = f.Ab_dwi(c.db, c.wb, kAtm);
    EXPECT_NEAR(f.Db_xiwbi(x, c.wb, kAtm), c.db, 1e-10);
    EXPECT_NEAR(f.Wb_dbxi(c.db, x, kAtm), c.wb, 1e-4);
  }
  // At saturation the wet bulb is the dry bulb, over water and over ice.
  EXPECT_NEAR(f.Ab_dww(20, 20, kAtm), f.Abs_p(f.Vpre(20), kAtm), 1e-15);
  EXPECT_NEAR(f.Ab_dwi(-10, -10, kAtm), f.Abs_p(f.Vpre(-10), kAtm), 1e-15);
}

TEST(WetBulb, RelationsUseTheirConstants) {
  const double xs = f.Abs_p(f.Vpre(18), kAtm);
  EXPECT_DOUBLE_EQ(f.Ab_dww(25, 18, kAtm),
                   ((2501.1 - 2.3805000000000005 * 18) * xs - 1.006 * 7) /
                       (2501.1 + 1.805 * 25 - 4.1855 * 18));
  const double xi = f.Abs_p(f.Vpre(-4), kAtm);
  EXPECT_DOUBLE_EQ(f.Ab_dwi(0, -4, kAtm),
                   ((2834.78796 + 0.24499999999999988 * 4) * xi - 1.006 * 4) /
                       (2834.78796 - 2.05 * -4));
}

TEST(Enthalpy, UnitsAndInverses) {
  CHyxmathFunction kj;
  kj.SetUnitChange(2);
  EXPECT_NEAR(kj.Entalpy(25, 0.01), 50.61225, 1e-12);
  EXPECT_NEAR(f.Entalpy(25, 0.01), 12.0907, 5e-5);
  CHyxmathFunction wh;
  wh.SetUnitChange(1);
  EXPECT_NEAR(wh.Entalpy(25, 0.01), 50.61225 * 0.2388886 * 1.162790698, 1e-12);

  const double h = f.Entalpy(25, 0.0098816);
  EXPECT_NEAR(f.Ab_hidb(h, 25), 0.0098816, 1e-15);
  EXPECT_NEAR(f.Db_hixi(h, 0.0098816), 25.0, 1e-12);
}

TEST(Enthalpy, UnknownUnitKeepsThePreviousOne) {
  CHyxmathFunction g;
  g.SetUnitChange(2);
  g.SetUnitChange(3);
  EXPECT_NEAR(g.Entalpy(25, 0.01), 50.61225, 1e-12);
  g.SetUnitChange(0);
  EXPECT_NEAR(g.Entalpy(25, 0.01), 50.61225 * 0.2388886, 1e-12);
}

TEST(Enthalpy, SteamScalesOnlyTheLatentPart) {
  CHyxmathFunction kj;
  kj.SetUnitChange(2);
  EXPECT_DOUBLE_EQ(f.Steam_Entalpy(0), 2501.1 * 0.2388886);
  const double sensible = std::pow(10.0, -3e-6 * 400 + 7.2e-5 * 20 - 0.3574) * 20;
  EXPECT_DOUBLE_EQ(f.Steam_Entalpy(20), 2501.1 * 0.2388886 + sensible);
  EXPECT_DOUBLE_EQ(kj.Steam_Entalpy(20), 2501.1 + sensible);
}

TEST(UnitFactor, ConversionFromKcal) {
  struct Case { int unit; double factor; };
  for (const Case& c : {Case{0, 1.0}, Case{1, 1.162790698}, Case{2, 4.18605157382981},
                        Case{3, 0.0}, Case{-1, 0.0}})
    EXPECT_EQ(f.CALWKJ(c.unit), c.factor) << c.unit;
  CHyxmathFunction kj;
  kj.SetUnitChange(2);
  EXPECT_EQ(kj.CALWKJ(1), 1.162790698);  // not the object's own unit
}

TEST(Volume, SpecificVolumeDensityAndInverses) {
  EXPECT_DOUBLE_EQ(f.DryAir_Svol(20, kAtm), 287.05732879904707 * 293.15 / 101325);
  EXPECT_DOUBLE_EQ(f.Svol(25, 0.01, kAtm),
                   (287.05732879904707 + 461.52332908508777 * 0.01) * 298.15 / 101325);
  EXPECT_DOUBLE_EQ(f.Spedn(25, 0.01, kAtm), 1 / f.Svol(25, 0.01, kAtm));
  EXPECT_DOUBLE_EQ(f.DryAir_Spedn(20, kAtm), 1 / f.DryAir_Svol(20, kAtm));
  EXPECT_NEAR(f.Spedn(25, 0.0098816, kAtm), 1.16538, 5e-6);

  const double v = f.Svol(25, 0.01, kAtm);
  EXPECT_NEAR(f.Db_vxi(v, 0.01, kAtm), 25.0, 1e-10);
  EXPECT_NEAR(f.Ab_vdb(v, 25, kAtm), 0.01, 1e-14);
}

// A dew point does not depend on what was asked before it, on this thread or another: the
// answers of a list asked forwards, backwards and each twice in a row are the same bits.
TEST(DewPoint, AnswersDoNotDependOnEarlierQuestions) {
  const std::vector<double> pressures = {23.37, 0.0, 1e-5, 6.1121, 23.37, 101.0, 0.0125, 42.0, -0.0, 6.1121, NAN, 12.5};
  auto ask = [&](bool backwards, bool twice) {
    std::vector<std::uint64_t> bits(pressures.size() * 2);
    std::thread([&] {
      const CHyxmathFunction g;
      for (size_t k = 0; k < pressures.size(); ++k) {
        const size_t i = backwards ? pressures.size() - 1 - k : k;
        for (int n = 0; n < (twice ? 2 : 1); ++n) {
          const double dew = g.Dew_t(pressures[i]), share = g.Dew_prh(pressures[i], 60);
          std::memcpy(&bits[2 * i], &dew, 8);
          std::memcpy(&bits[2 * i + 1], &share, 8);
        }
      }
    }).join();
    return bits;
  };
  const std::vector<std::uint64_t> forwards = ask(false, false);
  EXPECT_EQ(ask(true, false), forwards);
  EXPECT_EQ(ask(false, true), forwards);
  EXPECT_EQ(ask(true, true), forwards);
  EXPECT_NEAR(f.Vpre(f.Dew_t(23.37)), 23.37, 1e-6);
  EXPECT_NEAR(f.Vpre(f.Dew_t(42.0)), 42.0, 1e-6);
}
