#include <gtest/gtest.h>

#include <cmath>

#include "HyxTestUtil.h"

namespace {

class Processes : public HyxTest {
protected:
  // Sensible share of the change from a to b, the sensible part taken at a's humidity ratio.
  double FactorOf(const _HYXMATH& a, const _HYXMATH& b) const {
    return (a.Hi - app.Entalpy(b.Db, a.Xi)) / (a.Hi - b.Hi);
  }
  // The same with the latent part taken at a's dry bulb.
  double LatentFactorOf(const _HYXMATH& a, const _HYXMATH& b) const {
    return 1 - (a.Hi - app.Entalpy(a.Db, b.Xi)) / (a.Hi - b.Hi);
  }
  _HYXMATH room = app.cal_DBRH(26, 50, kAtm);
};

}  // namespace

TEST_F(Processes, SensibleHeatFactorLineReachesTheTargetHumidity) {
  const _HYXMATH r = app.cal_SHF(room, 0.8, 0.9, 10, kAtm, 10);
  ExpectNoFailure(r);
  // Each step follows the line from the point before it, so the end is near the line from A.
  EXPECT_NEAR(FactorOf(room, r), 0.8, 1e-3);
  EXPECT_EQ(r.Rh, 90.0);
  EXPECT_NEAR(app.Hum_db(r.Db, r.Px), 90.0, 1e-6);
  EXPECT_NEAR(r.Hi, app.Entalpy(r.Db, r.Xi), 1e-12);
  EXPECT_EQ(r.Mt, r.Db);
}

TEST_F(Processes, FactorOneCoolsAtConstantHumidityRatio) {
  const _HYXMATH r = app.cal_SHF(room, 1, 0.9, 10, kAtm, 10);
  EXPECT_EQ(r.Xi, room.Xi);
  EXPECT_NEAR(app.Hum_db(r.Db, r.Px), 90.0, 1e-6);
  EXPECT_EQ(r.Mt, r.Db);
  EXPECT_EQ(app.cal_SHF(room, 1, 0.9, 30, kAtm, 10).Mt, 30.0);
}

TEST_F(Processes, BelowTheLimitTemperatureGivesTheLimitState) {
  const double tlim = 15;  // the 0.8 line meets 90 % near 14 deg C
  const _HYXMATH limit = app.cal_Limit_Satemp(room.Xi, room.Hi, 0.8, tlim, kAtm);
  ExpectNoFailure(limit);
  const _HYXMATH r = app.cal_SHF(room, 0.8, 0.9, 99, kAtm, tlim);
  for (double v : {r.Db, r.Wb, r.Rh, r.Dp, r.Xi, r.Px, r.Dn}) EXPECT_EQ(v, 999.0);
  EXPECT_EQ(r.Hi, limit.Hi);
  EXPECT_EQ(r.Mt, limit.Db);
  EXPECT_EQ(r.Mt, tlim);

  const _HYXMATH other = app.cal_SHF(room, 0.8, 0.9, 12, kAtm, tlim);
  EXPECT_EQ(other.Db, 999.0);
  EXPECT_EQ(other.Mt, 12.0);
  EXPECT_LT(other.Hi, room.Hi);
}

TEST_F(Processes, LimitTemperatureZeroMeansTen) {
  const _HYXMATH dry = app.cal_DBRH(26, 20, kAtm);  // reaches 95 % only below 10 deg C
  ExpectIdentical(app.cal_SHF(dry, 0.7, 0.95, 99, kAtm, 0),
                  app.cal_SHF(dry, 0.7, 0.95, 99, kAtm, 10));
  EXPECT_EQ(app.cal_SHF(dry, 0.7, 0.95, 99, kAtm, 0).Mt, 10.0);
}

TEST_F(Processes, ZeroHumidityTargetFailsWithoutMessage) {
  const _HYXMATH r = app.cal_SHF(room, 0.8, 0, 10, kAtm, 10);
  EXPECT_EQ(r.Db, 999.0);
  EXPECT_EQ(r.Xi, 999.0);
  EXPECT_EQ(r.Hi, room.Hi);
  EXPECT_EQ(r.Mt, 10.0);
  EXPECT_EQ(app.cal_SHF(room, 1, 0, 10, kAtm, 10).Db, 999.0);
}

TEST_F(Processes, ZeroHumidityTargetOfTheOtherProcessesIsRefused) {
  box.Expect(OutOfRange(" cal_RHX "), IDOK, kErrorBox);
  box.Expect(OutOfRange(" cal_HX "), IDOK, kErrorBox);
  ExpectFailureRecord(app.cal_SHF_AirQtyTh(room, 1, 0, 1000, 500, kAtm));
  box.Expect(OutOfRange(" cal_RHX "), IDOK, kErrorBox);
  ExpectFailureRecord(app.cal_SHF_FixedOffTemp(room, 0.008, 1, 0, kAtm));
}

TEST_F(Processes, SupplyStateForAHeatLoad) {
  const double dh = 1000 / (500 * 1.20479);
  const _HYXMATH r = app.cal_SHF_AirQtyTh(room, 0.8, 0.9, 1000, 500, kAtm);
  EXPECT_NEAR(r.Hi, room.Hi - dh, 1e-12);
  EXPECT_NEAR(r.Xi, app.cal_DBH(room.Db, room.Hi - 0.2 * dh, kAtm).Xi, 1e-15);
  const _HYXMATH sensible = app.cal_SHF_AirQtyTh(room, 1, 0.95, 1000, 500, kAtm);
  EXPECT_NEAR(sensible.Hi, room.Hi - dh, 1e-12);
  EXPECT_NEAR(sensible.Xi, room.Xi, 1e-15);
}

TEST_F(Processes, FixedSupplyTemperatureAndFixedHumidityRatio) {
  const _HYXMATH sa = app.cal_SHF_FixedSaTemp(room, 0.7, 16, kAtm);
  EXPECT_EQ(sa.Db, 16.0);
  EXPECT_NEAR(FactorOf(room, sa), 0.7, 1e-9);
  ExpectIdentical(app.cal_SHF_FixedSaTemp(room, 1, 16, kAtm), app.cal_DBX(16, room.Xi, kAtm));

  const _HYXMATH off = app.cal_SHF_FixedOffTemp(room, 0.009, 0.7, 0.9, kAtm);
  EXPECT_EQ(off.Xi, 0.009);
  EXPECT_NEAR(LatentFactorOf(room, off), 0.7, 1e-9);
  ExpectIdentical(app.cal_SHF_FixedOffTemp(room, 0.009, 1, 0.9, kAtm),
                  app.cal_RHX(90, 0.009, kAtm));
}

TEST_F(Processes, PointsFurtherAlongTheLine) {
  const _HYXMATH b = app.cal_SHF_FixedSaTemp(room, 0.7, 20, kAtm);
  const _HYXMATH dt = app.cal_SHFOnPointDt(room, b, 3, kAtm);
  EXPECT_EQ(dt.Db, 17.0);
  EXPECT_NEAR(FactorOf(room, dt), 0.7, 1e-9);

  const _HYXMATH dh = app.cal_SHFOnPointDh(room, b, 1.5, kAtm);
  EXPECT_EQ(dh.Hi, b.Hi - 1.5);
  EXPECT_NEAR(FactorOf(room, dh), 0.7, 1e-6);

  const _HYXMATH qty = app.cal_SHFOnPointQtyTh(room, b, 400, 600, kAtm);
  EXPECT_EQ(qty.Hi, b.Hi - 600 / (400 * room.Dn));
  EXPECT_NEAR(FactorOf(room, qty), 0.7, 1e-6);
}

TEST_F(Processes, Heating) {
  const _HYXMATH t = app.cal_Heat_Temp(room, 5, kAtm);
  EXPECT_EQ(t.Db, 31.0);
  EXPECT_EQ(t.Xi, room.Xi);

  const double dh = 2000 / (400 * 1.20479);
  const _HYXMATH air = app.cal_Heat_Air(room, 2000, 400, 1, kAtm);
  EXPECT_NEAR(air.Hi, room.Hi + dh, 1e-12);
  EXPECT_NEAR(air.Xi, room.Xi, 1e-12);
  const _HYXMATH humid = app.cal_Heat_Air(room, 2000, 400, 0.5, kAtm);
  EXPECT_NEAR(humid.Hi, room.Hi + dh, 1e-12);
  EXPECT_NEAR(humid.Db, app.cal_HX(room.Hi + 0.5 * dh, room.Xi, kAtm).Db, 1e-12);
  EXPECT_GT(humid.Xi, room.Xi);

  const _HYXMATH hum = app.cal_Heat_Hum(room, 2, 1.5, kAtm);
  EXPECT_EQ(hum.Hi, room.Hi + 3);
  EXPECT_NEAR(hum.Db, app.cal_HX(room.Hi + 3, room.Xi, kAtm).Db, 1e-12);
}

TEST_F(Processes, MixingWeighsEnthalpyAndHumidityRatio) {
  const _HYXMATH outdoor = app.cal_DBRH(33, 60, kAtm);
  const _HYXMATH m = app.cal_Mix(outdoor, room, 2, kAtm);
  EXPECT_NEAR(m.Hi, (outdoor.Hi * 2 + room.Hi) / 3, 1e-12);
  EXPECT_NEAR(m.Xi, (outdoor.Xi * 2 + room.Xi) / 3, 1e-15);

  _HYXMATH b = room;
  b.Db1 = 1;
  b.Db2 = 2;
  b.Xi1 = 3;
  b.Xi2 = 4;
  b.Mt = 5;
  ExpectIdentical(app.cal_Mix(outdoor, b, 0, kAtm), b);
}

TEST_F(Processes, DifferenceOfTwoStates) {
  const _HYXMATH outdoor = app.cal_DBRH(33, 60, kAtm);
  _HYXMATH a = room;
  a.Mt = 7;
  a.Db1 = 3;
  const _HYXMATH d = app.cal_Dlt(a, outdoor);
  EXPECT_EQ(d.Db, 7.0);
  EXPECT_EQ(d.Hi, outdoor.Hi - room.Hi);
  EXPECT_EQ(d.Xi, outdoor.Xi - room.Xi);
  EXPECT_EQ(d.Rh, 10.0);
  EXPECT_EQ(d.Dn, room.Dn - outdoor.Dn);
  for (double v : {d.Db1, d.Db2, d.Xi1, d.Xi2, d.Mt}) EXPECT_EQ(v, 0.0);

  const _HYXMATH zero = app.cal_Dlt(outdoor, outdoor);
  for (double v : {zero.Db, zero.Wb, zero.Rh, zero.Dp, zero.Hi, zero.Xi, zero.Px, zero.Dn})
    EXPECT_EQ(v, 0.0);
}

TEST_F(Processes, ScalarRelations) {
  EXPECT_EQ(app.cal_H_KcalG(1000, 250), 4.0);
  EXPECT_EQ(app.cal_AIR_KcalDh(1000, 4), 250.0);
  EXPECT_EQ(app.cal_TH_GDh(250, 4), 1000.0);
  EXPECT_EQ(app.cal_FanLoad(3060, 60), 1.0);
  EXPECT_DOUBLE_EQ(app.cal_FanLoad(6000, 30), 6000.0 / 60 * 30 / 3060);
  EXPECT_EQ(app.cal_Udx(3, 4), 12.0);
  EXPECT_EQ(app.cal_Udh(4, 12), 3.0);
}

TEST_F(Processes, AFailingStepIsReportedAndItsRecordCarriedOn) {
  // Heating far beyond the enthalpy limit: the state function's own report, once.
  box.Expect(OutOfRange(" cal_HX "), IDOK, kErrorBox);
  box.Expect(OutOfRange(" cal_DBH "), IDOK, kErrorBox);
  ExpectFailureRecord(app.cal_Heat_Hum(room, 100, 1, kAtm));
}

TEST_F(Processes, NoDryBulbForTheTargetHumidityFailsWithoutMessage) {
  for (double rhf : {-0.5, 1e-300, std::nan("")}) {
    const _HYXMATH r = app.cal_SHF(room, 0.8, rhf, 10, kAtm, 10);
    EXPECT_EQ(r.Db, 999.0) << rhf;
    EXPECT_EQ(r.Mt, 10.0) << rhf;
  }
}
