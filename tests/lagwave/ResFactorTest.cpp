#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "CResFactor.h"

namespace {

const CW_Material kInsideFilm(0.0, -1.0 / 7.12, 0.0);
const CW_Material kOutsideFilm(0.0, -1.0 / 15.0, 0.0);
const CW_Material kNoLayer(0.0, 1.41, 481.0);  // no thickness: neither resistance nor capacity

CW_Material Concrete(double thick) { return CW_Material(thick, 1.41, 481.0); }

// The 150 mm concrete wall with its films, filled to five layers.
std::vector<CW_Material> ReferenceWall() {
  return {kInsideFilm, kNoLayer, Concrete(0.150), kNoLayer, kOutsideFilm};
}

int StartWith(CResFactor& rf, const std::vector<CW_Material>& layers) {
  for (const CW_Material& m : layers) rf.m_Layers.Add(m);
  return rf.Start();
}

double SumY(const CResFactor& rf) {
  double sum = 0.0;
  for (double y : rf.m_dFactorY) sum += y;
  return sum;
}

TEST(ResFactor, ReferenceWall) {
  CResFactor rf;
  ASSERT_EQ(StartWith(rf, ReferenceWall()), response::kComputed);
  EXPECT_NEAR(rf.m_dU, 1.0 / (1.0 / 15.0 + 0.15 / 1.41 + 1.0 / 7.12), 1e-12);
  EXPECT_NEAR(rf.m_dU, 3.1898, 5e-5);
  ASSERT_EQ(rf.m_nRoots, 17);
  EXPECT_NEAR(rf.m_dAlpha[0], 0.24377, 5e-6);
  EXPECT_LE(rf.m_dAlpha[15], 300.0);
  EXPECT_GT(rf.m_dAlpha[16], 300.0);
  const double expected[] = {0.0117, 0.1172, 0.1711, 0.1494, 0.1196};
  for (int j = 0; j < 5; ++j) EXPECT_NEAR(rf.m_dFactorY[j] / rf.m_dU, expected[j], 5e-5) << j;
  EXPECT_NEAR(rf.m_dFactorY[23] / rf.m_dU, 0.0012, 5e-5);
  EXPECT_NEAR(SumY(rf), rf.m_dU, 1e-12);
  for (int j = 0; j < 24; ++j) EXPECT_DOUBLE_EQ(rf.m_dFactorZY[j], rf.m_dFactorZ[j] - rf.m_dFactorY[j]);
}

// B of the wall's transfer matrix at a complex s, from the layers' R, C and R·C.
std::complex<double> WallB(const CResFactor& rf, std::complex<double> s) {
  std::complex<double> a(1.0), b(0.0), c(0.0), d(1.0);
  for (int i = 0; i < CResFactor::kLayers; ++i) {
    std::complex<double> la(1.0), lb(rf.m_dR[i]), lc(0.0);
    if (rf.m_dC[i] != 0.0) {
      const std::complex<double> q = std::sqrt(s * rf.m_dRC[i]);
      la = std::cosh(q);
      lb = rf.m_dR[i] * std::sinh(q) / q;
      lc = q * std::sinh(q) / rf.m_dR[i];
    }
    const std::complex<double> na = a * la + b * lc, nb = a * lb + b * la;
    const std::complex<double> nc = c * la + d * lc, nd = c * lb + d * la;
    a = na, b = nb, c = nc, d = nd;
  }
  return b;
}

// The daily harmonic of the factors is the wall's transmittance 1 / B(iΩ) seen through a
// triangular one-hour pulse and hourly sampling (every Ω = ω + 2πk folds onto ω).
TEST(ResFactor, DailyHarmonicMatchesTheWallInTheFrequencyDomain) {
  CResFactor rf;
  ASSERT_EQ(StartWith(rf, ReferenceWall()), response::kComputed);
  const double omega = 2.0 * M_PI / 24.0;
  std::complex<double> expected(0.0);
  for (int k = -200; k <= 200; ++k) {
    const double w = omega + 2.0 * M_PI * k;
    expected += std::pow(std::sin(w / 2.0) / (w / 2.0), 2) / WallB(rf, std::complex<double>(0.0, w));
  }
  std::complex<double> harmonic(0.0);
  for (int j = 0; j < 24; ++j) harmonic += rf.m_dFactorY[j] * std::exp(std::complex<double>(0.0, -omega * j));
  // The roots above the last one taken leave a few millionths.
  EXPECT_NEAR(std::abs(harmonic), std::abs(expected), 1e-5 * std::abs(expected));
  EXPECT_NEAR(std::arg(harmonic), std::arg(expected), 1e-5);
  EXPECT_NEAR(std::abs(expected), 2.13643, 1e-5);
}

TEST(ResFactor, LayerOrderDoesNotChangeTheThroughFactors) {
  CResFactor forward, reversed;
  std::vector<CW_Material> layers = {kInsideFilm, Concrete(0.05), CW_Material(0.02, 0.93, 551.0),
                                     Concrete(0.10), kOutsideFilm};
  ASSERT_EQ(StartWith(forward, layers), response::kComputed);
  ASSERT_EQ(StartWith(reversed, std::vector<CW_Material>(layers.rbegin(), layers.rend())), response::kComputed);
  EXPECT_EQ(forward.m_nRoots, reversed.m_nRoots);
  for (int j = 0; j < 24; ++j) EXPECT_NEAR(forward.m_dFactorY[j], reversed.m_dFactorY[j], 1e-9) << j;
  EXPECT_GT(std::abs(forward.m_dFactorZ[0] - reversed.m_dFactorZ[0]), 1e-3);
}

TEST(ResFactor, OnlyTheFirstFiveLayersCount) {
  CResFactor five, seven;
  ASSERT_EQ(StartWith(five, ReferenceWall()), response::kComputed);
  std::vector<CW_Material> layers = ReferenceWall();
  layers.push_back(Concrete(0.3));
  layers.push_back(kInsideFilm);
  ASSERT_EQ(StartWith(seven, layers), response::kComputed);
  EXPECT_EQ(seven.m_dU, five.m_dU);
  for (int j = 0; j < 24; ++j) EXPECT_EQ(seven.m_dFactorY[j], five.m_dFactorY[j]);
}

TEST(ResFactor, SplittingALayerKeepsTheWall) {
  CResFactor whole, split;
  ASSERT_EQ(StartWith(whole, ReferenceWall()), response::kComputed);
  ASSERT_EQ(StartWith(split, {kInsideFilm, Concrete(0.05), Concrete(0.06), Concrete(0.04), kOutsideFilm}),
            response::kComputed);
  for (int j = 0; j < 24; ++j) EXPECT_NEAR(split.m_dFactorY[j], whole.m_dFactorY[j], 1e-9) << j;
}

// Lists the calculation is not defined for are refused with everything cleared.
TEST(ResFactor, RefusedListsLeaveNothingBehind) {
  struct Case { const char* what; int layers; };
  for (const Case& c : {Case{"none", 0}, Case{"four", 4}, Case{"more than the arrays", 51}}) {
    CResFactor rf;
    ASSERT_EQ(StartWith(rf, ReferenceWall()), response::kComputed);
    rf.m_Layers.RemoveAll();
    for (int i = 0; i < c.layers; ++i) rf.m_Layers.Add(Concrete(0.01));
    EXPECT_EQ(rf.Start(), response::kBadLayerCount) << c.what;
    EXPECT_EQ(rf.m_dU, 0.0) << c.what;
    EXPECT_EQ(rf.m_nRoots, 0) << c.what;
    EXPECT_EQ(SumY(rf), 0.0) << c.what;
    EXPECT_EQ(rf.m_dAlpha[0], 0.0) << c.what;
  }
}

TEST(ResFactor, WallWithoutCapacityConductsSteadily) {
  CResFactor rf;
  const CW_Material air(0.0, -0.2, 0.0), board(0.01, 0.1, 0.0);
  ASSERT_EQ(StartWith(rf, {kInsideFilm, air, board, air, kOutsideFilm}), response::kNoCapacity);
  const double U = 1.0 / (1.0 / 7.12 + 0.2 + 0.1 + 0.2 + 1.0 / 15.0);
  EXPECT_NEAR(rf.m_dU, U, 1e-12);
  EXPECT_EQ(rf.m_nRoots, 0);
  EXPECT_DOUBLE_EQ(rf.m_dFactorY[0], rf.m_dU);
  EXPECT_DOUBLE_EQ(rf.m_dFactorZ[0], rf.m_dU);
  for (int j = 1; j < 24; ++j) EXPECT_EQ(rf.m_dFactorY[j], 0.0) << j;
}

TEST(ResFactor, LayerWithoutConductivityIsRefused) {
  CResFactor rf;
  std::vector<CW_Material> layers = ReferenceWall();
  layers[2].m_dLambda = 0.0;
  EXPECT_EQ(StartWith(rf, layers), response::kBadLayer);
  EXPECT_EQ(rf.m_dU, 0.0);
  EXPECT_EQ(SumY(rf), 0.0);
}

TEST(ResFactor, EveryValueIsDefinedBeforeACalculation) {
  CResFactor rf;
  EXPECT_EQ(rf.m_dU, 0.0);
  EXPECT_EQ(rf.m_nRoots, 0);
  EXPECT_EQ(rf.m_dThick[49], 0.0);
  EXPECT_EQ(rf.m_dFactorZY[23], 0.0);
  EXPECT_EQ(rf.m_dAlpha[99], 0.0);
}

TEST(ResFactor, CalRcKnowsNoAirSpace) {
  CResFactor rf;
  rf.m_dThick[0] = 0.0, rf.m_dLambda[0] = 5.0, rf.m_dCapa[0] = 0.0;      // no thickness: no resistance
  rf.m_dThick[1] = 0.1, rf.m_dLambda[1] = 0.5, rf.m_dCapa[1] = 300.0;
  rf.m_dThick[2] = 0.3, rf.m_dLambda[2] = -0.25, rf.m_dCapa[2] = 300.0;  // given resistance
  EXPECT_DOUBLE_EQ(rf.Cal_RC(3), 1.0 / 0.45);
  EXPECT_EQ(rf.m_dR[0], 0.0);
  EXPECT_DOUBLE_EQ(rf.m_dC[1], 30.0);
  EXPECT_DOUBLE_EQ(rf.m_dRC[1], 6.0);
  EXPECT_EQ(rf.m_dC[2], 0.0);
}

}  // namespace
