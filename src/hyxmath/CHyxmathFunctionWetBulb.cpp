// The wet-bulb search: a scan with the water relation, then secant steps over ice while the
// bracket lies at or below 0 deg C and over water above it.
#include <cmath>

#include "CHyxmathFunction.h"
#include "SearchLimits.h"

using hyxsearch::kFail;

double CHyxmathFunction::Wb_dbxi(double db, double x, double P) const {
  double lo = db - 50;
  // Drier than saturation 50 K below the dry bulb, or too hot for the relations.
  if (x != 0 && Abs_p(Vpre(lo), P) > x) return kFail;
  if (db > 90) return kFail;

  double hi = 0;
  auto water = [&](double wb) { return Ab_dww(db, wb, P); };
  auto ice = [&](double wb) { return Ab_dwi(db, wb, P); };
  if (!hyxsearch::ScanUp(water, x, lo, hi)) return kFail;

  double e = 0, step = 10;
  int n = 0;
  while (lo <= 0) {
    if (++n > hyxsearch::kMaxSecantSteps) return kFail;
    const double fHi = ice(hi);
    const double d = fHi - ice(lo);
    if (!std::isfinite(d)) return kFail;
    if (std::fabs(d) < 1e-6) return e;
    e = hi - (fHi - x) / d * (hi - lo);
    step = step / 10;
    lo = e - step;
    hi = e + step;
  }

  step = 10;
  hi = lo + 10;
  for (n = 0; n < hyxsearch::kMaxSecantSteps; ++n) {
    const double fHi = water(hi);
    const double d = fHi - water(lo);
    if (!std::isfinite(d)) return kFail;
    if (d < 1e-6) return e;
    e = hi - (fHi - x) / d * (hi - lo);
    step = step / 10;
    lo = e - step;
    hi = e + step;
  }
  return kFail;
}
