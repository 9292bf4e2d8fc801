#include "CResponse.h"

namespace {
const double kHeavy[12] = {0.05, 0.1, 0.1, 0.15, 0.15, 0.1, 0.1, 0.05, 0.05, 0.05, 0.05, 0.05};
const double kMedium[12] = {0.1, 0.3, 0.25, 0.2, 0.1, 0.05, 0, 0, 0, 0, 0, 0};
const double kLight[12] = {0.25, 0.5, 0.2, 0.05, 0, 0, 0, 0, 0, 0, 0, 0};

// A weight beyond the twelve hours of the response carries nothing.
double Weight(const double (&table)[12], int n) { return n >= 1 && n <= 12 ? table[n - 1] : 0.0; }
}  // namespace

double CResponse::CResponse_cal(int wallClass, int n) const {
  switch (wallClass) {
    case 'H':
      return CHigh_cal(n);
    case 'M':
      return CMid_cal(n);
    case 'L':
      return CLight_cal(n);
    default:
      return 0.0;
  }
}

double CResponse::CHigh_cal(int n) const { return Weight(kHeavy, n); }
double CResponse::CMid_cal(int n) const { return Weight(kMedium, n); }
double CResponse::CLight_cal(int n) const { return Weight(kLight, n); }
