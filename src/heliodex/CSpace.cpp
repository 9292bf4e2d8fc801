#include "CSpace.h"

#include <algorithm>
#include <cmath>

#include "CDate.h"
#include "UnitConversions.h"

namespace {
const double kE = 0.016719;  // orbital eccentricity
const double kTwoE = 0.033438;
const double kObliquity = -0.4091435739110148;  // taken as sin and cos of the negative angle
const double kDeg = units::kRadiansPerDegree;
const double kDeg2 = 2 * kDeg;  // 0.0349065850398866
const double kDeg3 = 3 * kDeg;  // 0.0523598775598299
const double kThirteenTwelfths = 1.0833333333333333;
const double kHourAngle = 0.26179938779914946;  // radians per hour
const double kPi = 3.141592653589793;
const int kEpoch = 1968;
const double kSolarConstant = 1188.520713112428;

struct Transmittance {
  double a[12];   // curvature over the hours from noon
  double p0[12];  // noon transmittance
};

// Zone 1 and zone 2 have their own tables; every other zone takes the first set.
const Transmittance kTables[3] = {
    {{0.0055, 0.005, 0.0045, 0.004, 0.004, 0.004, 0.004, 0.0045, 0.0045, 0.0045, 0.005, 0.0055},
     {0.76, 0.74, 0.71, 0.69, 0.69, 0.68, 0.67, 0.68, 0.71, 0.74, 0.75, 0.77}},
    {{0.0045, 0.0045, 0.0045, 0.004, 0.004, 0.004, 0.004, 0.0045, 0.0045, 0.0045, 0.0045, 0.0045},
     {0.7, 0.7, 0.69, 0.69, 0.65, 0.6, 0.62, 0.625, 0.69, 0.69, 0.7, 0.7}},
    {{0.004, 0.004, 0.004, 0.0045, 0.005, 0.0055, 0.0055, 0.005, 0.0045, 0.0045, 0.0045, 0.004},
     {0.6, 0.695, 0.72, 0.74, 0.785, 0.77, 0.76, 0.74, 0.71, 0.7, 0.625, 0.68}},
};

const Transmittance& TableFor(unsigned zone) { return kTables[zone == 1 || zone == 2 ? zone : 0]; }

// There is no atmosphere table for a month outside the year, so such a month gets no sun.
bool KnownMonth(int month) { return month >= 1 && month <= 12; }
}  // namespace

double CSpace::VmCal(int year, int n) const {
  double x = year - kEpoch;
  return (n - (3.71 + 0.2596 * x - (x + 3) * 0.25)) * 1440 / 1461;
}

double CSpace::VCal(double m) const {
  double e2 = kE * kE;
  double e3 = kE * kE * kE;
  return m + ((kTwoE - e3 * 0.25) * std::sin(m * kDeg) + 1.25 * e2 * std::sin(m * kDeg2) +
              kThirteenTwelfths * e3 * std::sin(m * kDeg3)) /
                 kDeg;
}

double CSpace::Perihelion(int year, double m) const {
  return (year - kEpoch) * 0.0172 + 12.3901 + m * 0.0172 / 360;
}

double CSpace::SekiCal(int year, int n) const {
  double m = VmCal(year, n);
  double v = VCal(m) * kDeg;
  double l = Perihelion(year, m) * kDeg;
  return std::asin(std::sin(kObliquity) * (std::cos(v) * std::cos(l) - std::sin(v) * std::sin(l)));
}

double CSpace::Kinjisa(int year, int n) const {
  double mDeg = VmCal(year, n);
  double m = mDeg * kDeg;
  double v = VCal(mDeg) * kDeg;
  double l = Perihelion(year, mDeg) * kDeg;
  double t = (1 - std::cos(kObliquity)) / (1 + std::cos(kObliquity));
  double vl2 = 2 * (v + l);
  return 4 * (-std::asin(1.25 * kE * kE * std::sin(2 * m) + kTwoE * std::sin(m)) -
              std::atan(t * std::sin(vl2) / (1 - t * std::cos(vl2))));
}

double CSpace::Doukei(int year, int n) const {
  double v = VCal(VmCal(year, n)) * kDeg;
  return std::pow(1 - kE * kE, 0.75) / (1 + kE * std::cos(v));
}

double CSpace::SpcSun(int year, int n) const { return kSolarConstant / Doukei(year, n); }

double CSpace::Time_a(double longitude, double timeDiff) const {
  return (longitude / kDeg - (timeDiff * 15 + 135)) / 15;
}

double CSpace::Jikaku(double hour, double timeDiff, double longitude, double eot) const {
  return ((longitude / kDeg - (timeDiff * 15 + 135)) / 15 + (hour - 12) + eot) * kPi / 12;
}

double CSpace::Sin_h(double declination, double hourAngle, double latitude) const {
  return SinhOf(std::cos(declination), std::cos(latitude), std::cos(hourAngle),
                std::sin(declination), std::sin(latitude));
}

double CSpace::SinhOf(double cosDecl, double cosLat, double cosOmega, double sinDecl,
                      double sinLat) {
  return cosDecl * cosLat * cosOmega + sinDecl * sinLat;
}

// Where the sun stays up all day the half day is 12 hours, where it never rises it is 0: the arc
// cosine is taken of its argument held to [-1, 1], so sunrise and sunset are always numbers.
// 90 deg times the degree factor lies a hair beyond a right angle, where the tangent changes
// sign; the latitude is held to the pole so that the pole keeps its own season.
double CSpace::HalfDay(double latitude, double declination) const {
  const double pole = 1.5707963267948966;
  double phi = std::clamp(latitude, -pole, pole);
  double c = std::clamp(-std::tan(phi) * std::tan(declination), -1.0, 1.0);
  return std::acos(c) / kHourAngle;
}

double CSpace::SunRise(double latitude, double longitude, double declination,
                       double timeDiff) const {
  return 12 - HalfDay(latitude, declination) - Time_a(longitude, timeDiff);
}

double CSpace::SunSet(double latitude, double longitude, double declination,
                      double timeDiff) const {
  return 12 + HalfDay(latitude, declination) - Time_a(longitude, timeDiff);
}

CSpaceData CSpace::PreCal(double latitude, double longitude, double timeDiff, CDate* date) {
  CSpaceData d{0, 0, 0, 0, 0};
  int year = date->GetYear();
  int n = date->DaysCal(year, date->GetMonth(), date->GetDay());
  d.m_dSeki = SekiCal(year, n);
  d.m_dKinjisa = Kinjisa(year, n);
  d.m_dSpcSun = kSolarConstant / Doukei(year, n);
  double h = HalfDay(latitude, d.m_dSeki);
  double ta = Time_a(longitude, timeDiff);
  d.m_dSunRise = 12 - h - ta;
  d.m_dSunSet = h + 12 - ta;
  return d;
}

// Above the height where the formula's base turns negative there is no air left to weigh.
double CSpace::Ajst_altitude(int altitude) const {
  double base = 1 - altitude / 44308.0;
  return base > 0 ? std::pow(base, 5.257) : 0.0;
}

double CSpace::Density(double sinh, double pressureRatio) const {
  double h = std::asin(std::min(sinh, 1.0));
  return pressureRatio / (sinh + 0.15 * std::pow(h + 3.885, -1.253));
}

double CSpace::TaikiToka(int month, double hour, unsigned zone) const {
  if (!KnownMonth(month)) return 0.0;
  const Transmittance& t = TableFor(zone);
  return t.a[month - 1] * (hour - 12) * (hour - 12) + t.p0[month - 1];
}

double CSpace::IdnSun(double sinh, int month, double hour, double pressureRatio, double j0,
                      unsigned zone) const {
  return ClearSky(sinh, month, hour, pressureRatio, j0, zone).m_dIdn;
}

double CSpace::IshSun(double sinh, int month, double hour, double pressureRatio, double j0,
                      unsigned zone) const {
  return ClearSky(sinh, month, hour, pressureRatio, j0, zone).m_dIsh;
}

CSpace::CClearSky CSpace::ClearSky(double sinh, int month, double hour, double pressureRatio,
                                   double j0, unsigned zone) const {
  if (sinh <= 0 || !KnownMonth(month)) return CClearSky{0.0, 0.0};
  double p = TaikiToka(month, hour, zone);
  double pm = std::pow(p, Density(sinh, pressureRatio));
  return CClearSky{
      j0 * pm,
      std::max(0.0, 1 - pm) * sinh * j0 * (0.4 - 0.3 * p + 0.5) * (0.66 - 0.32 * sinh) * sinh};
}

double CSpace::W_Cal(int n) const { return n * 6.283185307179586 / 366; }
