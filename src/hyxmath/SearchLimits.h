#pragma once
// Bounds of the scans and secant searches. They only cut off inputs for which a search would
// otherwise never end (no bracket, or a NaN); every ending search ends long before them.
#include <cmath>

namespace hyxsearch {

constexpr double kFail = 999.0;
// A scan in steps of 10 K that has passed 10,000 K has left every state the formulas describe.
constexpr int kMaxScanSteps = 1000;
// A secant bracket shrinks tenfold per step and is a single point after some 330 steps.
constexpr int kMaxSecantSteps = 400;

// Moves the bracket [lo, lo + 10] upwards until f(hi) > target; false when it never gets there.
template <class F>
bool ScanUp(F f, double target, double& lo, double& hi) {
  for (int i = 0; i < kMaxScanSteps; ++i) {
    hi = lo + 10;
    if (f(hi) > target) return true;
    lo = hi;
  }
  return false;
}

// Shrinking secant: each estimate e narrows the bracket to e -/+ step, step falling tenfold from
// 10. Ends with the last estimate once |f(hi) - f(lo)| < tol; false when it never does.
template <class F>
bool Secant(F f, double target, double lo, double hi, double tol, double& e) {
  double step = 10;
  e = 0;
  for (int i = 0; i < kMaxSecantSteps; ++i) {
    const double fHi = f(hi);
    const double d = fHi - f(lo);
    if (std::fabs(d) < tol) return true;
    e = hi - (fHi - target) / d * (hi - lo);
    step = step / 10;
    lo = e - step;
    hi = e + step;
  }
  return false;
}

}  // namespace hyxsearch
