#include <gtest/gtest.h>

#include "CResponse.h"

namespace {

struct WeightCase {
  int wallClass;
  int n;
  double weight;
};

class ResponseWeight : public ::testing::TestWithParam<WeightCase> {};

TEST_P(ResponseWeight, GivesTheTableWeightOrZero) {
  const WeightCase& c = GetParam();
  EXPECT_DOUBLE_EQ(CResponse().CResponse_cal(c.wallClass, c.n), c.weight);
}

INSTANTIATE_TEST_SUITE_P(
    Weights, ResponseWeight,
    ::testing::Values(WeightCase{'H', 12, 0.05}, WeightCase{'H', 1, 0.05}, WeightCase{'H', 4, 0.15},
                      WeightCase{'M', 2, 0.3}, WeightCase{'M', 7, 0.0}, WeightCase{'L', 2, 0.5},
                      WeightCase{'L', 4, 0.05}, WeightCase{'X', 3, 0.0}, WeightCase{'h', 1, 0.0},
                      // outside the twelve hours of the response
                      WeightCase{'H', 0, 0.0}, WeightCase{'H', 13, 0.0}, WeightCase{'M', -1, 0.0},
                      WeightCase{'L', 1000000, 0.0}));

TEST(ResponseWeights, EachClassSumsToOne) {
  CResponse r;
  for (int wallClass : {'H', 'M', 'L'}) {
    double sum = 0;
    for (int n = 1; n <= 12; ++n) sum += r.CResponse_cal(wallClass, n);
    EXPECT_NEAR(sum, 1.0, 1e-12) << static_cast<char>(wallClass);
  }
}

}  // namespace
