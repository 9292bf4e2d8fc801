#include "COrient.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "CDate.h"
#include "CItems.h"
#include "CSpace.h"
#include "UnitConversions.h"

namespace {
const double kWattsPerKcal = units::kWattPerKcal;

// Surface azimuth: south 0, west positive.
double Azimuth(int b) { return b * 0.7853981633974483 - 3.141592653589793; }
double Tilt(int b) { return b == 8 ? 0.0 : 1.5707963267948966; }

// Sines and cosines of a surface's azimuth and tilt.
struct Facing {
  double cosa, sina, cosg, sing;
};

double S1Of(double cosDecl, double sinLat, double cosOmega, double sinDecl, double cosLat) {
  return cosDecl * sinLat * cosOmega - sinDecl * cosLat;
}

double S2Of(double cosDecl, double sinOmega) { return cosDecl * sinOmega; }

// A wall the sun only grazes still counts as lit at 0.01.
double CosiOf(double sinh, const Facing& f, double s1, double s2) {
  if (sinh <= 0) return 0.0;
  double x = f.cosg * sinh + f.sing * (f.cosa * s1 + f.sina * s2);
  if (x > 0 && x < 0.01) x = 0.01;
  return std::max(0.0, x);
}

double TanPOf(double sinh, double cosi, const Facing& f, double s1, double s2) {
  if (cosi == 0) return 0.0;
  return (f.sing * sinh - f.sina * f.cosg * s2 - f.cosa * f.cosg * s1) / cosi;
}

double TanGOf(double cosi, const Facing& f, double s1, double s2) {
  if (cosi == 0) return 0.0;
  return (s2 * f.cosa - s1 * f.sina) / cosi;
}

double IvsOf(const Facing& f, double ish) { return (f.cosg + 1) * 0.5 * ish; }

Facing TakeFacing(int b) {
  const COrient orient;
  return Facing{orient.Cosa_cal(b), orient.Sina_cal(b), orient.Cosg_cal(b), orient.Sing_cal(b)};
}

// The nine surfaces' angles are taken once; any other index as it comes.
Facing FacingOf(int b) {
  static const std::array<Facing, 9> table = [] {
    std::array<Facing, 9> t{};
    for (int i = 0; i < 9; ++i) t[i] = TakeFacing(i);
    return t;
  }();
  return b >= 0 && b < 9 ? table[b] : TakeFacing(b);
}
}  // namespace

COrient::COrient() : m_dFactor(1.0) {}

COrient::COrient(int unit) : m_dFactor(unit == 1 ? kWattsPerKcal : 1.0) {}

double COrient::Cosa_cal(int b) const { return std::cos(Azimuth(b)); }
double COrient::Sina_cal(int b) const { return std::sin(Azimuth(b)); }
double COrient::Cosg_cal(int b) const { return std::cos(Tilt(b)); }
double COrient::Sing_cal(int b) const { return std::sin(Tilt(b)); }

double COrient::S1_cal(double declination, double hourAngle, double latitude) const {
  return S1Of(std::cos(declination), std::sin(latitude), std::cos(hourAngle),
              std::sin(declination), std::cos(latitude));
}

double COrient::S2_cal(double declination, double hourAngle) const {
  return S2Of(std::cos(declination), std::sin(hourAngle));
}

double COrient::Cosi_cal(double sinh, int b, double declination, double hourAngle,
                         double latitude) const {
  return CosiOf(sinh, FacingOf(b), S1_cal(declination, hourAngle, latitude),
                S2_cal(declination, hourAngle));
}

double COrient::TanP_cal(double sinh, double cosi, int b, double declination, double hourAngle,
                         double latitude) const {
  return TanPOf(sinh, cosi, FacingOf(b), S1_cal(declination, hourAngle, latitude),
                S2_cal(declination, hourAngle));
}

double COrient::TanG_cal(double cosi, int b, double declination, double hourAngle,
                         double latitude) const {
  return TanGOf(cosi, FacingOf(b), S1_cal(declination, hourAngle, latitude),
                S2_cal(declination, hourAngle));
}

double COrient::CalCid(double c) const {
  return 3.4167 * c - 4.389 * c * c + 2.4948 * c * c * c - 0.5224 * c * c * c * c;
}

double COrient::OrientSun_Cid(double sinh, double c) const { return sinh <= 0 ? 0.0 : CalCid(c); }

double COrient::OrientSun_Ivd(double idn, double cosi) const { return cosi < 0 ? 0.0 : idn * cosi; }

double COrient::OrientSun_Ivs(int b, double ish) const { return IvsOf(FacingOf(b), ish); }

COrientData COrient::OrientSun(CDate* date, CItems* location, double hour, int b) const {
  return OrientSun(SunHour(date, location, hour), b);
}

CSunDay COrient::SunDay(CDate* date, CItems* location) const {
  CSunDay d;
  d.m_dLat = location->Ido_cal(location->GetIdod(), location->GetIdof());
  d.m_dLon = location->Keido_cal(location->GetKeidod(), location->GetKeidof());
  d.m_dTimeDiff = location->GetTimeDiff();
  CSpace space;
  d.m_day = space.PreCal(d.m_dLat, d.m_dLon, d.m_dTimeDiff, date);
  d.m_dPressure = space.Ajst_altitude(location->GetAlt());
  d.m_nZone = static_cast<unsigned>(location->GetZone());
  d.m_nMonth = date->GetMonth();
  d.m_dCosSeki = std::cos(d.m_day.m_dSeki);
  d.m_dSinSeki = std::sin(d.m_day.m_dSeki);
  d.m_dCosLat = std::cos(d.m_dLat);
  d.m_dSinLat = std::sin(d.m_dLat);
  return d;
}

CSunHour COrient::SunHour(CDate* date, CItems* location, double hour) const {
  return SunHour(SunDay(date, location), hour);
}

CSunHour COrient::SunHour(const CSunDay& d, double hour) const {
  const CSpace space;
  double omega = space.Jikaku(hour, d.m_dTimeDiff, d.m_dLon, d.m_day.m_dKinjisa);
  double cosOmega = std::cos(omega);
  double sinOmega = std::sin(omega);
  double sinh = CSpace::SinhOf(d.m_dCosSeki, d.m_dCosLat, cosOmega, d.m_dSinSeki, d.m_dSinLat);
  CSpace::CClearSky sky = space.ClearSky(sinh, d.m_nMonth, hour, d.m_dPressure, d.m_day.m_dSpcSun, d.m_nZone);
  return CSunHour{d.m_dLat,
                  d.m_day.m_dSeki,
                  omega,
                  sinh,
                  sky.m_dIdn,
                  sky.m_dIsh,
                  d.m_day.m_dSunRise,
                  d.m_day.m_dSunSet,
                  S1Of(d.m_dCosSeki, d.m_dSinLat, cosOmega, d.m_dSinSeki, d.m_dCosLat),
                  S2Of(d.m_dCosSeki, sinOmega)};
}

COrientData COrient::OrientSun(const CSunHour& sun, int b) const {
  COrientData r{0, 0, 0, 0, 0, 0, 0, 0};
  const Facing f = FacingOf(b);
  double cosi = CosiOf(sun.m_dSinh, f, sun.m_dS1, sun.m_dS2);
  double tanP = TanPOf(sun.m_dSinh, cosi, f, sun.m_dS1, sun.m_dS2);
  double tanG = TanGOf(cosi, f, sun.m_dS1, sun.m_dS2);

  r.m_dIvs = m_dFactor * IvsOf(f, sun.m_dIsh);
  r.m_dIvd = m_dFactor * OrientSun_Ivd(sun.m_dIdn, cosi);
  r.m_dCid = OrientSun_Cid(sun.m_dSinh, cosi);
  r.m_dCosi = cosi;
  r.m_dTanG = tanG;
  r.m_dTanP = tanP;
  r.m_dSunRise = sun.m_dSunRise;
  r.m_dSunSet = sun.m_dSunSet;
  return r;
}
