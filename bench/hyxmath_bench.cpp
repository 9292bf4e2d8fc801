// The state functions that the load calculation and the chart call for every hour and point.
#include <benchmark/benchmark.h>

#include "CHyxmathApp.h"

namespace {

constexpr double kAtm = 1013.25;

void BM_cal_DBWB(benchmark::State& state) {
  const CHyxmathApp app;
  double wb = 17.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(app.cal_DBWB(25.0, wb, kAtm));
    wb = wb < 20.0 ? wb + 0.25 : 17.0;
  }
}
BENCHMARK(BM_cal_DBWB);

void BM_cal_DBRH(benchmark::State& state) {
  const CHyxmathApp app;
  double rh = 30.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(app.cal_DBRH(25.0, rh, kAtm));
    rh = rh < 90.0 ? rh + 5.0 : 30.0;
  }
}
BENCHMARK(BM_cal_DBRH);

void BM_cal_DBX(benchmark::State& state) {
  const CHyxmathApp app;
  double x = 0.006;
  for (auto _ : state) {
    benchmark::DoNotOptimize(app.cal_DBX(25.0, x, kAtm));
    x = x < 0.018 ? x + 0.001 : 0.006;
  }
}
BENCHMARK(BM_cal_DBX);

}  // namespace

BENCHMARK_MAIN();
