#include "ResponseMethod.h"

#include <cmath>

namespace response {

void LayerValues(double d, double lambda, double capa, bool conductanceWhenThin, double& R, double& C) {
  if (lambda < 0.0) {
    R = -lambda;
    C = 0.0;
  } else if (d == 0.0 && conductanceWhenThin) {
    R = 1.0 / lambda;
    C = 0.0;
  } else {
    R = d / lambda;
    C = capa * d;
  }
}

LayerMatrix MatrixAtZero(double R, double C, double RC) {
  LayerMatrix m;
  m.a = 1.0;
  m.b = R;
  m.c = 0.0;
  if (C != 0.0) {
    m.da = RC / 2.0;
    m.db = R * RC / 6.0;
    m.dc = C;
  }
  return m;
}

LayerMatrix MatrixAt(double s, double R, double C, double RC) {
  LayerMatrix m;
  m.b = R;
  if (C == 0.0) return m;
  const double w = std::sqrt(-s * RC);
  const double sw = std::sin(w);
  const double cw = std::cos(w);
  m.a = cw;
  m.b = R * sw / w;
  m.c = -w * sw / R;
  m.da = sw * RC / (2.0 * w);
  m.db = (sw / w - cw) * R * RC / (2.0 * w * w);
  m.dc = (sw / w + cw) * C / 2.0;
  return m;
}

void SetMatrices(LayerTable& layers, double s) {
  for (int i = 0; i < layers.n; ++i) {
    layers.matrix[i] = s == 0.0 ? MatrixAtZero(layers.R[i], layers.C[i], layers.RC[i])
                                : MatrixAt(s, layers.R[i], layers.C[i], layers.RC[i]);
  }
}

WallMatrix Multiply(const LayerMatrix* matrix, int n) {
  WallMatrix p;
  if (n <= 0) return p;
  const LayerMatrix& first = matrix[0];
  p = {first.a, first.b, first.c, first.a, first.da, first.db, first.dc, first.da};
  for (int i = 1; i < n; ++i) {
    const LayerMatrix& m = matrix[i];
    WallMatrix q;
    q.a = p.a * m.a + p.b * m.c;
    q.b = p.a * m.b + p.b * m.a;
    q.c = p.c * m.a + p.d * m.c;
    q.d = p.c * m.b + p.d * m.a;
    q.da = p.da * m.a + p.db * m.c + p.a * m.da + p.b * m.dc;
    q.db = p.da * m.b + p.db * m.a + p.a * m.db + p.b * m.da;
    q.dc = p.dc * m.a + p.dd * m.c + p.c * m.da + p.d * m.dc;
    q.dd = p.dc * m.b + p.dd * m.a + p.c * m.db + p.d * m.da;
    p = q;
  }
  return p;
}

double NewtonStep(SearchState& state, const double* alpha, int count) {
  state.deflation = 0.0;
  for (int j = 0; j < count; ++j) state.deflation += 1.0 / (alpha[j] + state.s);
  const WallMatrix& w = state.wall;
  if (count == 0) return w.b / w.db;
  return w.b / (w.db - w.b * state.deflation);
}

// Newton steps from s = 0 until the step falls below the tolerance; false when it does not
// settle (a step that is not a number, or too many steps).
static bool SearchOneRoot(LayerTable& layers, SearchState& state, const double* alpha, int count) {
  state.s = 0.0;
  SetMatrices(layers, state.s);
  for (int steps = 0;; ++steps) {
    state.wall = Multiply(layers.matrix, layers.n);
    state.step = NewtonStep(state, alpha, count);
    if (std::isnan(state.step)) return false;
    if (state.step < kTolerance) return true;
    if (steps >= kMaxNewtonSteps || std::isinf(state.step)) return false;
    state.s -= state.step;
    SetMatrices(layers, state.s);
  }
}

int FindRoots(LayerTable& layers, SearchState& state, RootTable& roots, bool* converged) {
  *converged = true;
  int count = 0;
  while (count < kMaxRoots) {
    if (!SearchOneRoot(layers, state, roots.alpha, count)) {
      *converged = false;
      break;
    }
    const double s = state.s;
    roots.alpha[count] = -s;
    roots.residueY[count] = 1.0 / (s * state.wall.db);
    roots.residueZ[count] = roots.residueY[count] * state.wall.d;
    ++count;
    if (roots.alpha[count - 1] > kLastRoot) break;
  }
  return count;
}

void Factors(int count, double U, RootTable& roots, Series& series) {
  for (int j = 0; j < kHours; ++j) series.Y[j] = series.Z[j] = 0.0;
  series.Y[0] = U;
  series.Z[0] = U;
  for (int k = 0; k < count; ++k) {
    const double alpha = roots.alpha[k];
    const double e = std::exp(-alpha);
    roots.e[k] = e;
    const double e23 = std::pow(e, kHours - 1);
    const double e24 = e23 * e;
    const double ring = (1.0 - e) * (1.0 - e) / (1.0 - e24);  // the 24-hour repetition
    const double first = (1.0 - e - e23 * ring) / alpha;
    const double g = ring / alpha;
    series.Y[0] += roots.residueY[k] * first;
    series.Z[0] += roots.residueZ[k] * first;
    roots.termY[k] = roots.residueY[k] * g;
    roots.termZ[k] = roots.residueZ[k] * g;
    for (int j = 1; j < kHours; ++j) {
      series.Y[j] -= roots.termY[k];
      series.Z[j] -= roots.termZ[k];
      roots.termY[k] *= e;
      roots.termZ[k] *= e;
    }
  }
  for (int j = 0; j < kHours; ++j) series.ZY[j] = series.Z[j] - series.Y[j];
}

static void Clear(RootTable& roots, Series& series) {
  for (int k = 0; k < kMaxRoots; ++k) {
    roots.alpha[k] = roots.residueY[k] = roots.residueZ[k] = 0.0;
    roots.e[k] = roots.termY[k] = roots.termZ[k] = 0.0;
  }
  for (int j = 0; j < kHours; ++j) series.Y[j] = series.Z[j] = series.ZY[j] = 0.0;
}

// A layer that stores heat needs a positive time constant; every value must be a number, and
// the wall must resist at all.
static bool LayersUsable(const LayerTable& layers, double U) {
  for (int i = 0; i < layers.n; ++i) {
    if (!std::isfinite(layers.R[i]) || !std::isfinite(layers.C[i]) || !std::isfinite(layers.RC[i]))
      return false;
    if (layers.C[i] != 0.0 && !(layers.RC[i] > 0.0)) return false;
  }
  return std::isfinite(U) && U > 0.0;
}

static bool AnyCapacity(const LayerTable& layers) {
  for (int i = 0; i < layers.n; ++i)
    if (layers.C[i] != 0.0) return true;
  return false;
}

Outcome Solve(LayerTable& layers, double U, SearchState& state, RootTable& roots, Series& series,
              int* count) {
  *count = 0;
  Clear(roots, series);
  if (layers.n < 1 || layers.n > kMaxLayers) return kBadLayerCount;
  if (!LayersUsable(layers, U)) return kBadLayer;
  // Without capacity B is constant and the Newton step infinite: the wall only conducts.
  if (!AnyCapacity(layers)) {
    Factors(0, U, roots, series);
    return kNoCapacity;
  }
  bool converged = true;
  *count = FindRoots(layers, state, roots, &converged);
  Factors(*count, U, roots, series);
  return converged ? kComputed : kNotConverged;
}

}  // namespace response
