#pragma once
// Periodic response factors of a layered wall by the transfer-matrix method: the roots of the
// wall's transfer function on the negative real axis, found one after another by a deflated
// Newton search from s = 0, and the closed-form sum of each root's term over a 24-hour period.
// Units: m, h, kcal. The five-layer library and the main program's wall calculator both use it;
// each owns the arrays and hands them in through the views below.

namespace response {

constexpr int kMaxLayers = 50;
constexpr int kMaxRoots = 100;
constexpr int kHours = 24;
constexpr double kTolerance = 1e-10;  // a root is taken when the Newton step falls below it
constexpr double kLastRoot = 300.0;   // the search ends with the first root above it (1/h)
// Far more than any real wall needs (about 20 per root); only a broken input reaches it.
constexpr int kMaxNewtonSteps = 10000;

// What a calculation gave. Values >= 0 leave complete result series; values < 0 leave them 0.
enum Outcome {
  kComputed = 0,      // from the roots found
  kNoCapacity = 1,    // no layer stores heat: steady conduction, all weight at hour 0
  kNotConverged = 2,  // a root search did not settle: the series come from the roots before it
  kBadLayerCount = -1,
  kBadLayer = -2,     // a resistance or capacity that is not a finite number, or no resistance
};

// One layer's transfer matrix [[a, b], [c, a]] at s and its derivative by s.
struct LayerMatrix {
  double a = 1.0, b = 0.0, c = 0.0;
  double da = 0.0, db = 0.0, dc = 0.0;
};

// The product of the layer matrices [[a, b], [c, d]] and its derivative by s.
struct WallMatrix {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0;
  double da = 0.0, db = 0.0, dc = 0.0, dd = 0.0;
};

// The per-layer arrays of the owner (n entries each).
struct LayerTable {
  int n;
  const double* R;   // resistance, m²·h·°C/kcal
  const double* C;   // capacity per area, kcal/(m²·°C)
  const double* RC;  // time constant, h
  LayerMatrix* matrix;
};

// The per-root arrays of the owner (kMaxRoots entries each).
struct RootTable {
  double* alpha;     // root α = −s > 0
  double* residueY;  // through residue 1 / (s · B′(s))
  double* residueZ;  // surface residue, the through residue times D(s)
  double* e;         // exp(−α)
  double* termY;     // running series terms of the last hour summed
  double* termZ;
};

// The three result series of the owner (kHours entries each).
struct Series {
  double* Y;   // through factors
  double* Z;   // factors of the surface at the end of the layer list
  double* ZY;  // Z − Y
};

// The search's running values.
struct SearchState {
  double s = 0.0;
  double step = 0.0;
  double deflation = 0.0;  // Σ 1 / (α + s) over the roots found so far
  WallMatrix wall;
};

// The functions are not exported from the library that holds them.
#pragma GCC visibility push(hidden)

// R and C of a layer from thickness d, conductivity lambda and c·ρ. A negative conductivity is a
// given resistance without capacity. With conductanceWhenThin a thickness of 0 makes 1/lambda a
// resistance (an air space given by its conductance); without it such a layer has none.
void LayerValues(double d, double lambda, double capa, bool conductanceWhenThin, double& R, double& C);

LayerMatrix MatrixAtZero(double R, double C, double RC);
// s < 0.
LayerMatrix MatrixAt(double s, double R, double C, double RC);
// Every layer matrix of the table at s (the s = 0 forms at 0).
void SetMatrices(LayerTable& layers, double s);
// M(0) · M(1) · … · M(n−1) with its derivative by the product rule.
WallMatrix Multiply(const LayerMatrix* matrix, int n);
// B / (B′ − B · Σ 1 / (α + s)); state.deflation is left at the sum.
double NewtonStep(SearchState& state, const double* alpha, int count);

// Every root up to kMaxRoots or the first above kLastRoot. Returns the number found; *converged
// is false when a search was given up (the roots before it are kept).
int FindRoots(LayerTable& layers, SearchState& state, RootTable& roots, bool* converged);
// The series from count roots and U (count 0 gives steady conduction).
void Factors(int count, double U, RootTable& roots, Series& series);

// The whole calculation from the per-layer R, C and RC and U = 1 / Σ R. Clears and fills roots
// and series; *count gets the number of roots.
Outcome Solve(LayerTable& layers, double U, SearchState& state, RootTable& roots, Series& series,
              int* count);

#pragma GCC visibility pop

}  // namespace response
