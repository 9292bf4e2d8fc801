// The component file at its size bound (wallcomp::kMaxComponentFileBytes, some 2,700
// components): reading it, and filling the registry's grid and the picker's list with it, each
// well within a second so that no window waits on it. Run under a display (xvfb-run) to include
// the windows' own fills.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <wx/app.h>

#include "CTypeDlg.h"
#include "CWallCompDlg.h"
#include "ComponentFile.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"

namespace {

// A folder with a component file just within the bound.
struct BoundFile {
  TempFolder folder;
  int components = 0;
  BoundFile() {
    std::string text;
    for (;;) {
      CWallCompData c;
      c.m_strCode.Format("W%d", components % 99999);
      c.m_strName.Format("普通コンクリート%d", components);
      c.m_strU = "3.1898";
      for (double& f : c.m_dFactor) f = 1.0 / 24;
      const std::string line = std::string(wallcomp::FormatComponentLine(c).GetString()) + "\r\n";
      if (static_cast<long long>(text.size() + line.size()) > wallcomp::kMaxComponentFileBytes) break;
      text += line;
      ++components;
    }
    CFile f;
    f.Open(folder.File("Component Data.cmp"), CFile::modeCreate | CFile::modeWrite);
    f.Write(text.data(), static_cast<UINT>(text.size()));
    f.Close();
  }
};

BoundFile& File() {
  static BoundFile file;
  return file;
}

void BM_ReadComponentFileAtItsBound(benchmark::State& state) {
  for (auto _ : state) {
    CWallCompArray list;
    benchmark::DoNotOptimize(wallcomp::ReadComponentFile(File().folder.Path(), list));
    if (list.GetSize() != File().components) state.SkipWithError("components lost");
  }
  state.counters["components"] = File().components;
}
BENCHMARK(BM_ReadComponentFileAtItsBound)->Unit(benchmark::kMillisecond);

// The registry editor reads the file and fills its grid as it opens.
void BM_RegistryGridAtTheBound(benchmark::State& state) {
  for (auto _ : state) {
    CWallCompDlg dlg;
    dlg.m_strDataFolder = File().folder.Path();
    dlg.OnInitDialog();
    benchmark::DoNotOptimize(dlg.m_grid.GetRows());
  }
}
BENCHMARK(BM_RegistryGridAtTheBound)->Unit(benchmark::kMillisecond);

// The wall dialog's picker lists every component, ordered by code.
void BM_PickerListAtTheBound(benchmark::State& state) {
  CWallCompArray list;
  wallcomp::ReadComponentFile(File().folder.Path(), list);
  for (auto _ : state) {
    CTypeDlg dlg;
    dlg.m_WallCompArray = list;
    dlg.OnInitDialog();
    benchmark::DoNotOptimize(dlg.m_List.GetItemCount());
  }
}
BENCHMARK(BM_PickerListAtTheBound)->Unit(benchmark::kMillisecond);

// The same with their windows, as the user opens them (under a display only).
void BM_RegistryWindowAtTheBound(benchmark::State& state) {
  if (!wxTheApp) return state.SkipWithError("no display");
  for (auto _ : state) {
    CWallCompDlg dlg;
    dlg.m_strDataFolder = File().folder.Path();
    dlg.Create();
    gui::WaitForWindows(0);
    dlg.DestroyWindow();
  }
}
BENCHMARK(BM_RegistryWindowAtTheBound)->Unit(benchmark::kMillisecond);

void BM_PickerWindowAtTheBound(benchmark::State& state) {
  if (!wxTheApp) return state.SkipWithError("no display");
  CWallCompArray list;
  wallcomp::ReadComponentFile(File().folder.Path(), list);
  for (auto _ : state) {
    CTypeDlg dlg;
    dlg.m_WallCompArray = list;
    dlg.Create();
    gui::WaitForWindows(0);
    dlg.DestroyWindow();
  }
}
BENCHMARK(BM_PickerWindowAtTheBound)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (std::getenv("DISPLAY")) gui::EnsureWindowSystem();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
