#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CArchive.h"
#include "CLagwave.h"
#include "CResFactor.h"

namespace {

struct Layer { double thick, lambda, capa; };

const Layer kInsideFilm{0.0, -1.0 / 7.12, 0.0};
const Layer kOutsideFilm{0.0, -1.0 / 15.0, 0.0};
const Layer kConcrete{0.150, 1.41, 481.0};

int Calc(CLagwave& lw, const std::vector<Layer>& layers) {
  for (size_t i = 0; i < layers.size(); ++i) {
    lw.m_dThick[i] = layers[i].thick;
    lw.m_dLambda[i] = layers[i].lambda;
    lw.m_dCapa[i] = layers[i].capa;
  }
  return lw.CalcResponse(static_cast<int>(layers.size()));
}

double Sum(const double* v) {
  double s = 0.0;
  for (int j = 0; j < 24; ++j) s += v[j];
  return s;
}

TEST(Lagwave, ReferenceWall) {
  CLagwave lw;
  ASSERT_EQ(Calc(lw, {kInsideFilm, kConcrete, kOutsideFilm}), response::kComputed);
  EXPECT_NEAR(lw.m_dU, 3.1898, 5e-5);
  ASSERT_EQ(lw.m_nRoots, 17);
  EXPECT_NEAR(lw.m_dAlpha[0], 0.24377, 5e-6);
  EXPECT_GT(lw.m_dAlpha[16], 300.0);
  EXPECT_LE(lw.m_dAlpha[15], 300.0);
  const double expected[] = {0.0117, 0.1172, 0.1711, 0.1494, 0.1196};
  for (int j = 0; j < 5; ++j) EXPECT_NEAR(lw.m_dFactorU[j], expected[j], 5e-5) << j;
  EXPECT_NEAR(lw.m_dFactorU[23], 0.0012, 5e-5);
  EXPECT_NEAR(Sum(lw.m_dFactorU), 1.0, 1e-12);
  EXPECT_NEAR(Sum(lw.m_dFactorY), lw.m_dU, 1e-12);
  EXPECT_NEAR(Sum(lw.m_dFactorZ), lw.m_dU, 1e-12);
  for (int j = 0; j < 24; ++j) {
    EXPECT_DOUBLE_EQ(lw.m_dFactorU[j], lw.m_dFactorY[j] / lw.m_dU);
    EXPECT_DOUBLE_EQ(lw.m_dFactorZY[j], lw.m_dFactorZ[j] - lw.m_dFactorY[j]);
  }
}

// Reversed, the wall passes heat the same way; its two surfaces trade their series.
TEST(Lagwave, ReversingTheLayersExchangesOnlyTheSurfaces) {
  const std::vector<Layer> wall = {kInsideFilm, {0.02, 0.93, 551.0}, kConcrete, {0.05, 0.034, 6.4}, kOutsideFilm};
  CLagwave forward, reversed, twice;
  ASSERT_EQ(Calc(forward, wall), response::kComputed);
  ASSERT_EQ(Calc(reversed, std::vector<Layer>(wall.rbegin(), wall.rend())), response::kComputed);
  for (int j = 0; j < 24; ++j) {
    EXPECT_NEAR(reversed.m_dFactorY[j], forward.m_dFactorY[j], 1e-9) << j;
    EXPECT_NEAR(reversed.m_dFactorU[j], forward.m_dFactorU[j], 1e-9) << j;
  }
  EXPECT_GT(std::abs(reversed.m_dFactorZ[0] - forward.m_dFactorZ[0]), 0.1);
  ASSERT_EQ(Calc(twice, wall), response::kComputed);
  for (int j = 0; j < 24; ++j) EXPECT_EQ(twice.m_dFactorZ[j], forward.m_dFactorZ[j]);
}

// The five-layer library runs the same method: the same wall gives the same series.
TEST(Lagwave, MatchesTheFiveLayerLibrary) {
  const std::vector<Layer> wall = {kInsideFilm, {0.02, 0.93, 551.0}, kConcrete, {0.012, 0.19, 204.0}, kOutsideFilm};
  CLagwave lw;
  ASSERT_EQ(Calc(lw, wall), response::kComputed);
  CResFactor rf;
  for (const Layer& l : wall) rf.m_Layers.Add(CW_Material(l.thick, l.lambda, l.capa));
  ASSERT_EQ(rf.Start(), response::kComputed);
  EXPECT_EQ(rf.m_dU, lw.m_dU);
  EXPECT_EQ(rf.m_nRoots, lw.m_nRoots);
  for (int j = 0; j < 24; ++j) {
    EXPECT_EQ(rf.m_dFactorY[j], lw.m_dFactorY[j]) << j;
    EXPECT_EQ(rf.m_dFactorZ[j], lw.m_dFactorZ[j]) << j;
  }
}

// An air space given by its conductance has no thickness; it acts as the resistance 1 / conductance.
TEST(Lagwave, AirSpaceByConductanceIsAResistance) {
  CLagwave byConductance, byResistance;
  ASSERT_EQ(Calc(byConductance, {kInsideFilm, kConcrete, {0.0, 5.0, 0.0}, {0.012, 0.19, 204.0}, kOutsideFilm}),
            response::kComputed);
  ASSERT_EQ(Calc(byResistance, {kInsideFilm, kConcrete, {0.0, -0.2, 0.0}, {0.012, 0.19, 204.0}, kOutsideFilm}),
            response::kComputed);
  EXPECT_DOUBLE_EQ(byConductance.m_dR[2], 0.2);
  EXPECT_EQ(byConductance.m_dC[2], 0.0);
  EXPECT_NEAR(byConductance.m_dU, 1.0 / (1.0 / 7.12 + 0.15 / 1.41 + 0.2 + 0.012 / 0.19 + 1.0 / 15.0), 1e-12);
  for (int j = 0; j < 24; ++j) EXPECT_EQ(byConductance.m_dFactorU[j], byResistance.m_dFactorU[j]);
}

// Only films and air spaces: no root exists, and the wall passes all its heat at once.
TEST(Lagwave, WallWithoutCapacityEndsWithSteadyConduction) {
  CLagwave lw;
  ASSERT_EQ(Calc(lw, {kInsideFilm, {0.0, 10.0, 0.0}, {0.02, 0.5, 0.0}, kOutsideFilm}), response::kNoCapacity);
  EXPECT_NEAR(lw.m_dU, 1.0 / (1.0 / 7.12 + 0.1 + 0.04 + 1.0 / 15.0), 1e-12);
  EXPECT_EQ(lw.m_nRoots, 0);
  EXPECT_EQ(lw.m_dFactorU[0], 1.0);
  for (int j = 1; j < 24; ++j) EXPECT_EQ(lw.m_dFactorU[j], 0.0) << j;
}

TEST(Lagwave, RefusedInputsLeaveZeroResults) {
  struct Case { const char* what; std::vector<Layer> layers; int n; int outcome; };
  const std::vector<Layer> wall = {kInsideFilm, kConcrete, kOutsideFilm};
  std::vector<Layer> noConductivity = wall;
  noConductivity[1].lambda = 0.0;
  std::vector<Layer> notANumber = wall;
  notANumber[1].capa = NAN;
  const Case cases[] = {
      {"no layer", wall, 0, response::kBadLayerCount},
      {"more than the arrays hold", wall, 51, response::kBadLayerCount},
      {"negative count", wall, -3, response::kBadLayerCount},
      {"conductivity 0", noConductivity, 3, response::kBadLayer},
      {"capacity not a number", notANumber, 3, response::kBadLayer},
  };
  for (const Case& c : cases) {
    CLagwave lw;
    ASSERT_EQ(Calc(lw, wall), response::kComputed);
    for (size_t i = 0; i < c.layers.size(); ++i) {
      lw.m_dThick[i] = c.layers[i].thick;
      lw.m_dLambda[i] = c.layers[i].lambda;
      lw.m_dCapa[i] = c.layers[i].capa;
    }
    EXPECT_EQ(lw.CalcResponse(c.n), c.outcome) << c.what;
    EXPECT_EQ(lw.m_dU, 0.0) << c.what;
    EXPECT_EQ(lw.m_nRoots, 0) << c.what;
    EXPECT_EQ(Sum(lw.m_dFactorU), 0.0) << c.what;
    EXPECT_EQ(Sum(lw.m_dFactorY), 0.0) << c.what;
    EXPECT_EQ(lw.m_dAlpha[0], 0.0) << c.what;
  }
}

TEST(Lagwave, FiftyLayersAreCalculated) {
  CLagwave lw;
  std::vector<Layer> layers(50, Layer{0.003, 1.41, 481.0});
  layers.front() = kInsideFilm;
  layers.back() = kOutsideFilm;
  ASSERT_EQ(Calc(lw, layers), response::kComputed);
  EXPECT_NEAR(Sum(lw.m_dFactorU), 1.0, 1e-9);
  CLagwave reference;
  ASSERT_EQ(Calc(reference, {kInsideFilm, {0.144, 1.41, 481.0}, kOutsideFilm}), response::kComputed);
  for (int j = 0; j < 24; ++j) EXPECT_NEAR(lw.m_dFactorU[j], reference.m_dFactorU[j], 1e-8) << j;
}

// The search ends at the first root above 300 (a thin light layer has no other) or at 100 roots.
TEST(Lagwave, RootSearchLimits) {
  struct Case { const char* what; Layer layer; int roots; };
  const Case cases[] = {
      {"1 mm of glass wool", {0.001, 0.036, 4.8}, 1},
      {"150 mm of concrete", kConcrete, 17},
      {"2 m of concrete", {2.0, 1.41, 481.0}, 100},
  };
  for (const Case& c : cases) {
    CLagwave lw;
    ASSERT_EQ(Calc(lw, {kInsideFilm, c.layer, kOutsideFilm}), response::kComputed) << c.what;
    ASSERT_EQ(lw.m_nRoots, c.roots) << c.what;
    if (c.roots < 100) {
      EXPECT_GT(lw.m_dAlpha[c.roots - 1], 300.0) << c.what;
    }
    for (int k = 0; k + 1 < c.roots; ++k) EXPECT_LT(lw.m_dAlpha[k], 300.0) << c.what;
    EXPECT_NEAR(Sum(lw.m_dFactorU), 1.0, 1e-9) << c.what;
  }
}

TEST(Lagwave, CalcFactorsFromStoredRoots) {
  CLagwave lw;
  ASSERT_EQ(Calc(lw, {kInsideFilm, kConcrete, kOutsideFilm}), response::kComputed);
  double before[24];
  std::copy(std::begin(lw.m_dFactorU), std::end(lw.m_dFactorU), before);
  lw.CalcFactors(lw.m_nRoots, lw.m_dU);
  for (int j = 0; j < 24; ++j) EXPECT_EQ(lw.m_dFactorU[j], before[j]);
  lw.CalcFactors(0, lw.m_dU);
  EXPECT_EQ(lw.m_dFactorU[0], 1.0);
}

TEST(Lagwave, StoresUAndTheNormalisedFactors) {
  CLagwave lw;
  ASSERT_EQ(Calc(lw, {kInsideFilm, kConcrete, kOutsideFilm}), response::kComputed);
  CFile file;
  const CString path = CString(::testing::TempDir().c_str()) + "lagwave.bin";
  ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
  {
    CArchive ar(&file, CArchive::store);
    lw.Serialize(ar);
    ar.Close();
  }
  file.Close();
  ASSERT_TRUE(file.Open(path, CFile::modeRead));
  ASSERT_EQ(file.GetLength(), 25 * 8);
  file.SeekToBegin();
  double values[25];
  ASSERT_EQ(file.Read(values, sizeof values), sizeof values);
  EXPECT_EQ(values[0], lw.m_dU);
  for (int j = 0; j < 24; ++j) EXPECT_EQ(values[1 + j], lw.m_dFactorU[j]);
  file.SeekToBegin();
  CLagwave loaded;
  CArchive in(&file, CArchive::load);
  loaded.Serialize(in);
  EXPECT_EQ(loaded.m_dU, 0.0);
  EXPECT_STREQ(lw.GetRuntimeClass()->m_lpszClassName, "CLagwave");
  EXPECT_EQ(lw.GetRuntimeClass()->m_wSchema, 0u);
}

}  // namespace

namespace {

// The search itself gives up on a wall whose B does not change with s instead of stepping forever.
TEST(ResponseMethod, RootSearchGivesUpOnAnInfiniteStep) {
  double R[2] = {0.1, 0.2}, C[2] = {0.0, 0.0}, RC[2] = {0.0, 0.0};
  response::LayerMatrix matrix[2];
  response::LayerTable layers{2, R, C, RC, matrix};
  double alpha[100], ry[100], rz[100], e[100], ty[100], tz[100];
  response::RootTable roots{alpha, ry, rz, e, ty, tz};
  response::SearchState state;
  bool converged = true;
  EXPECT_EQ(response::FindRoots(layers, state, roots, &converged), 0);
  EXPECT_FALSE(converged);
}

TEST(ResponseMethod, LayerMatrixAtZeroIsTheLimitOfTheMatrixBelowIt) {
  const double R = 0.15 / 1.41, C = 0.15 * 481.0, RC = R * C;
  const response::LayerMatrix zero = response::MatrixAtZero(R, C, RC);
  const double s = -1e-7;
  const response::LayerMatrix near = response::MatrixAt(s, R, C, RC);
  EXPECT_NEAR(near.a, 1.0 + s * zero.da, 1e-12);
  EXPECT_NEAR(near.b, R + s * zero.db, 1e-12);
  EXPECT_NEAR(near.c, s * zero.dc, 1e-9);
  EXPECT_NEAR(near.da, zero.da, 1e-6 * zero.da);
  EXPECT_NEAR(near.db, zero.db, 1e-6 * zero.db);
  EXPECT_NEAR(near.dc, zero.dc, 1e-6 * zero.dc);
}

}  // namespace
