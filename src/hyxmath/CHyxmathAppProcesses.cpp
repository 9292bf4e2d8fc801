// Air-handling processes: compositions of the state points, so their failures are the state
// points' reports and records.
#include <cmath>

#include "AirDensity.h"
#include "CHyxmathApp.h"

namespace {

using hyxmath::kAirDensity;

}  // namespace

_HYXMATH CHyxmathApp::cal_SHF(_HYXMATH A, double shf, double rhf, double mt0, double P,
                              double tlim) const {
  if (tlim == 0) tlim = 10;
  double db = A.Db, h = A.Hi, x = A.Xi;
  double dt;
  do {
    const double t = Dew_prh(Vp_xi(x, P), rhf * 100);
    if (shf == 1) {
      db = t;
      break;
    }
    if (t < tlim || t == 999) {
      if (mt0 == 99) {
        const _HYXMATH limit = cal_Limit_Satemp(A.Xi, A.Hi, shf, tlim, P);
        mt0 = limit.Db;
        h = limit.Hi;
      }
      return SetData(999, 999, 999, 999, h, 999, 999, 999, mt0);
    }
    dt = db - t;
    db = t;
    h = h - (h - Entalpy(t, x)) / shf;
    x = Ab_hidb(h, db);
  } while (dt >= 1e-12);

  const double wb = Wb_dbxi(db, x, P);
  const double pw = Vp_xi(x, P);
  const double dp = Dew_t(pw);
  if (mt0 <= db) mt0 = db;
  return SetData(db, wb, rhf * 100, dp, Entalpy(db, x), x, pw, Spedn(db, x, P), mt0);
}

_HYXMATH CHyxmathApp::cal_Limit_Satemp(double x, double h, double shf, double t,
                                       double P) const {
  return cal_DBH(t, h - (h - Entalpy(t, x)) / shf, P);
}

_HYXMATH CHyxmathApp::cal_SHF_AirQtyTh(_HYXMATH A, double shf, double rhf, double q, double V,
                                       double P) const {
  const double dh = cal_H_KcalG(q, V * kAirDensity);
  const double x = shf == 1 ? cal_RHX(rhf * 100, A.Xi, P).Xi
                            : cal_DBH(A.Db, A.Hi - (1 - shf) * dh, P).Xi;
  return cal_HX(A.Hi - dh, x, P);
}

_HYXMATH CHyxmathApp::cal_SHF_FixedSaTemp(_HYXMATH A, double shf, double t, double P) const {
  if (shf == 1) return cal_DBX(t, A.Xi, P);
  return cal_DBH(t, A.Hi - (A.Hi - Entalpy(t, A.Xi)) / shf, P);
}

_HYXMATH CHyxmathApp::cal_SHF_FixedOffTemp(_HYXMATH A, double x, double shf, double rhf,
                                           double P) const {
  if (shf == 1) return cal_RHX(rhf * 100, x, P);
  return cal_HX((A.Hi * shf - Entalpy(A.Db, x)) / (shf - 1), x, P);
}

double CHyxmathApp::SensibleShare(const _HYXMATH& A, const _HYXMATH& B, double P) const {
  return (cal_DBX(B.Db, A.Xi, P).Hi - A.Hi) / (B.Hi - A.Hi);
}

_HYXMATH CHyxmathApp::cal_SHFOnPointDt(_HYXMATH A, _HYXMATH B, double dt, double P) const {
  const double r = SensibleShare(A, B, P);
  const _HYXMATH S = cal_DBX(B.Db - dt, A.Xi, P);
  return cal_DBH(S.Db, (S.Hi - A.Hi) / r + A.Hi, P);
}

_HYXMATH CHyxmathApp::OnLineAtEnthalpy(const _HYXMATH& A, const _HYXMATH& B, double hn,
                                       double P) const {
  const double r = SensibleShare(A, B, P);
  const _HYXMATH S = cal_HX((hn - A.Hi) * r + A.Hi, A.Xi, P);
  return cal_DBH(S.Db, hn, P);
}

_HYXMATH CHyxmathApp::cal_SHFOnPointDh(_HYXMATH A, _HYXMATH B, double dh, double P) const {
  return OnLineAtEnthalpy(A, B, B.Hi - dh, P);
}

_HYXMATH CHyxmathApp::cal_SHFOnPointQtyTh(_HYXMATH A, _HYXMATH B, double V, double q,
                                          double P) const {
  return OnLineAtEnthalpy(A, B, B.Hi - q / (V * A.Dn), P);
}

_HYXMATH CHyxmathApp::cal_Heat_Temp(_HYXMATH A, double dt, double P) const {
  return cal_DBX(A.Db + dt, A.Xi, P);
}

_HYXMATH CHyxmathApp::cal_Heat_Air(_HYXMATH A, double q, double V, double shf, double P) const {
  const double dh = cal_H_KcalG(q, V * kAirDensity);
  const _HYXMATH S = cal_HX(A.Hi + shf * dh, A.Xi, P);
  return cal_DBH(S.Db, A.Hi + dh, P);
}

_HYXMATH CHyxmathApp::cal_Heat_Hum(_HYXMATH A, double a, double b, double P) const {
  const double h = A.Hi + a * b;
  const _HYXMATH S = cal_HX(h, A.Xi, P);
  return cal_DBH(S.Db, h, P);
}

_HYXMATH CHyxmathApp::cal_Mix(_HYXMATH A, _HYXMATH B, double F, double P) const {
  if (F == 0) return B;
  return cal_HX((A.Hi * F + B.Hi) / (1 + F), (A.Xi * F + B.Xi) / (1 + F), P);
}

_HYXMATH CHyxmathApp::cal_Dlt(_HYXMATH A, _HYXMATH B) const {
  return SetData(std::fabs(A.Db - B.Db), std::fabs(A.Wb - B.Wb), std::fabs(A.Rh - B.Rh),
                 std::fabs(A.Dp - B.Dp), std::fabs(A.Hi - B.Hi), std::fabs(A.Xi - B.Xi),
                 std::fabs(A.Px - B.Px), std::fabs(A.Dn - B.Dn), 0);
}
