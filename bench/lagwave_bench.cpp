// The response factors of the 150 mm concrete wall (17 roots, about 280 Newton steps), and of a
// heavy wall that fills all 100 roots.
#include <benchmark/benchmark.h>

#include "CResFactor.h"

static void Fill(CResFactor& rf, double concrete) {
  rf.m_Layers.RemoveAll();
  rf.m_Layers.Add(CW_Material(0.0, -1.0 / 7.12, 0.0));
  rf.m_Layers.Add(CW_Material(0.0, 1.41, 481.0));
  rf.m_Layers.Add(CW_Material(concrete, 1.41, 481.0));
  rf.m_Layers.Add(CW_Material(0.0, 1.41, 481.0));
  rf.m_Layers.Add(CW_Material(0.0, -1.0 / 15.0, 0.0));
}

static void ReferenceWall(benchmark::State& state) {
  CResFactor rf;
  Fill(rf, state.range(0) / 1000.0);
  for (auto _ : state) benchmark::DoNotOptimize(rf.Start());
  state.counters["roots"] = rf.m_nRoots;
}
BENCHMARK(ReferenceWall)->Arg(150)->Arg(2000);

BENCHMARK_MAIN();
