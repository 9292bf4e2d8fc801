#include "CHyxmathFunction.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "SearchLimits.h"
#include "UnitConversions.h"

namespace {

constexpr double kRatio = 0.6219779385109357;  // molar mass of water vapour / dry air
constexpr double kRAir = 287.05732879904707;   // J/(kg K)
constexpr double kRVap = 461.52332908508777;   // J/(kg K)
constexpr double kZeroC = 273.15;
constexpr double kCpAir = 1.006;               // kJ/(kg K)
constexpr double kCpVap = 1.805;
constexpr double kLatent = 2501.1;             // vaporisation at 0 deg C, kJ/kg
constexpr double kCpWater = 4.1855;
constexpr double kCpIce = 2.05;
constexpr double kFusion = 79.7 * 4.1868;      // 79.7 kcal/kg in kJ/kg
constexpr double kSublimation = kLatent + kFusion;
constexpr double kVapMinusWater = kCpVap - kCpWater;  // -2.3805000000000005
constexpr double kVapMinusIce = kCpVap - kCpIce;      // -0.24499999999999988
constexpr double kSentinel = hyxsearch::kFail;

// Enthalpy unit factors from kJ: kcal, and Wh as kcal shown in W.
constexpr double kUnitKcal = units::kKcalPerKj;
constexpr double kUnitWh = kUnitKcal * units::kWattPerKcal;
constexpr double kUnitKJ = 1.0;

// Dew-point search shared by Dew_t and Dew_prh: the temperature where g(t) reaches pw.
template <class G>
double DewSearch(G g, double pw, bool testLowest) {
  if (testLowest && g(-100.0) > pw) return kSentinel;
  double lo = -100.0, hi = 0.0, e = 0.0;
  if (!hyxsearch::ScanUp(g, pw, lo, hi)) return kSentinel;
  if (!hyxsearch::Secant(g, pw, lo, hi, 1e-6, e)) return kSentinel;
  return e;
}

// Vpre at the whole tens from -100 to 100 deg C, where every dew-point scan steps, taken once;
// any other temperature as it comes.
const std::array<double, 21> kScanVpre = [] {
  const CHyxmathFunction g;
  std::array<double, 21> v{};
  for (int k = 0; k < 21; ++k) v[k] = g.Vpre(-100.0 + 10 * k);
  return v;
}();

double ScanVpre(const CHyxmathFunction& f, double t) {
  if (t >= -100 && t <= 100) {
    const int i = static_cast<int>(t);
    if (i == t && i % 10 == 0) return kScanVpre[(i + 100) / 10];
  }
  return f.Vpre(t);
}

}  // namespace

CHyxmathFunction::CHyxmathFunction() : m_dUnitFactor(kUnitKcal) {}

CHyxmathFunction::~CHyxmathFunction() = default;

double CHyxmathFunction::Vpre(double t) const {
  const double T = kZeroC + t;
  double lnp;
  if (t > 0) {
    lnp = -5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-5 * T * T -
          1.4452093e-8 * T * T * T + 6.5459673 * std::log(T);
  } else {
    lnp = -5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-7 * T * T +
          2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
  }
  return std::exp(lnp) / 100.0;
}

double CHyxmathFunction::Abs_p(double pw, double P) const {
  // Saturated at the total pressure: no finite humidity ratio.
  if (P - pw == 0.0) return kSentinel;
  const double x = kRatio * pw / (P - pw);
  return x < 0 ? kSentinel : x;
}

double CHyxmathFunction::Vp_xi(double x, double P) const {
  const double pw = P * x / (kRatio + x);
  return pw < 0 ? kSentinel : pw;
}

double CHyxmathFunction::Hum_db(double t, double pw) const {
  const double ratio = pw / Vpre(t);
  if (ratio > 1 || ratio < 0) return kSentinel;
  return 100.0 * ratio;
}

double CHyxmathFunction::Vp_dbrh(double t, double rh) const {
  const double pw = rh / 100.0 * Vpre(t);
  if (pw < 0 || pw > 100.0) return kSentinel;
  return pw;
}

// The air-load tables ask for the dew point of one humidity ratio hour after hour: the last
// answer of each thread is kept with the bits of its vapour pressure.
double CHyxmathFunction::Dew_t(double pw) const {
  thread_local std::uint64_t lastBits = 0;
  thread_local double lastDew = 0;
  thread_local bool known = false;
  std::uint64_t bits;
  std::memcpy(&bits, &pw, sizeof bits);
  if (known && bits == lastBits) return lastDew;
  const double dew = DewSearch([this](double t) { return ScanVpre(*this, t); }, pw, true);
  lastBits = bits;
  lastDew = dew;
  known = true;
  return dew;
}

double CHyxmathFunction::Dew_prh(double pw, double rh) const {
  // No temperature brings a zero or negative share of saturation up to pw.
  if (!(rh > 0)) return kSentinel;
  return DewSearch([this, rh](double t) { return ScanVpre(*this, t) * rh / 100.0; }, pw, pw != 0);
}

double CHyxmathFunction::Ab_dww(double db, double wb, double P) const {
  const double xs = Abs_p(Vpre(wb), P);
  return ((kLatent + kVapMinusWater * wb) * xs - kCpAir * (db - wb)) /
         (kLatent + kCpVap * db - kCpWater * wb);
}

double CHyxmathFunction::Ab_dwi(double db, double wb, double P) const {
  const double xs = Abs_p(Vpre(wb), P);
  return ((kSublimation + kVapMinusIce * wb) * xs - kCpAir * (db - wb)) /
         (kSublimation + kCpVap * db - kCpIce * wb);
}

double CHyxmathFunction::Db_xiwbw(double x, double wb, double P) const {
  const double xs = Abs_p(Vpre(wb), P);
  return ((kCpAir + kCpWater * x + kVapMinusWater * xs) * wb + kLatent * (xs - x)) /
         (kCpAir + kCpVap * x);
}

double CHyxmathFunction::Db_xiwbi(double x, double wb, double P) const {
  const double xs = Abs_p(Vpre(wb), P);
  return ((kCpAir + kCpIce * x + kVapMinusIce * xs) * wb + kSublimation * (xs - x)) /
         (kCpAir + kCpVap * x);
}

double CHyxmathFunction::Entalpy(double t, double x) const {
  return (kCpAir * t + (kLatent + kCpVap * t) * x) * m_dUnitFactor;
}

double CHyxmathFunction::Ab_hidb(double h, double t) const {
  return (h / m_dUnitFactor - kCpAir * t) / (kLatent + kCpVap * t);
}

double CHyxmathFunction::Db_hixi(double h, double x) const {
  return (h / m_dUnitFactor - kLatent * x) / (kCpAir + kCpVap * x);
}

double CHyxmathFunction::DryAir_Svol(double t, double P) const {
  return kRAir * (kZeroC + t) / (100.0 * P);
}

double CHyxmathFunction::Svol(double t, double x, double P) const {
  return (kRAir + kRVap * x) * (kZeroC + t) / (100.0 * P);
}

double CHyxmathFunction::Db_vxi(double v, double x, double P) const {
  return v * 100.0 * P / (kRAir + kRVap * x) - kZeroC;
}

double CHyxmathFunction::Ab_vdb(double v, double t, double P) const {
  return (v * 100.0 * P / (kZeroC + t) - kRAir) / kRVap;
}

double CHyxmathFunction::Spedn(double t, double x, double P) const { return 1.0 / Svol(t, x, P); }

double CHyxmathFunction::DryAir_Spedn(double t, double P) const {
  return 1.0 / DryAir_Svol(t, P);
}

double CHyxmathFunction::Steam_Entalpy(double t) const {
  return kLatent * m_dUnitFactor + std::pow(10.0, -3e-6 * t * t + 7.2e-5 * t - 0.3574) * t;
}

double CHyxmathFunction::CALWKJ(int u) const {
  switch (u) {
    case 0: return 1.0;
    case 1: return units::kWattPerKcal;
    case 2: return units::kKjPerKcal;
    default: return 0.0;
  }
}

void CHyxmathFunction::SetUnitChange(int u) {
  switch (u) {
    case 0: m_dUnitFactor = kUnitKcal; break;
    case 1: m_dUnitFactor = kUnitWh; break;
    case 2: m_dUnitFactor = kUnitKJ; break;
    default: break;
  }
}
