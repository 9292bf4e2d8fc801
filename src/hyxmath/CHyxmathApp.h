#pragma once
// State points from two known properties, air-handling processes and scalar relations.
// Every function takes the total pressure P in hPa and never throws: a failure is reported in a
// message box and returned as the failure record (999 in the eight state values).
#include "CHyxmathFunction.h"
#include "CString.h"
#include "HyxRecord.h"

class CHyxmathApp : public CHyxmathFunction {
public:
  CHyxmathApp();
  explicit CHyxmathApp(int unit);
  ~CHyxmathApp() override;

  _HYXMATH SetData(double db, double wb, double rh, double dp, double h, double x, double pw,
                   double dn, double mt) const;

  // State points.
  _HYXMATH cal_DBWB(double db, double wb, double P) const;
  _HYXMATH cal_DBRH(double db, double rh, double P) const;
  _HYXMATH cal_DBDP(double db, double dp, double P) const;
  _HYXMATH cal_DBH(double db, double h, double P) const;
  _HYXMATH cal_DBX(double db, double x, double P) const;
  _HYXMATH cal_WBRH(double wb, double rh, double P) const;
  _HYXMATH cal_WBDP(double wb, double dp, double P) const;
  _HYXMATH cal_WBH(double wb, double h, double P) const;
  _HYXMATH cal_WBX(double wb, double x, double P) const;
  _HYXMATH cal_RHDP(double rh, double dp, double P) const;
  _HYXMATH cal_RHH(double rh, double h, double P) const;
  _HYXMATH cal_RHX(double rh, double x, double P) const;
  _HYXMATH cal_DPH(double dp, double h, double P) const;
  _HYXMATH cal_HX(double h, double x, double P) const;

  // Processes; rhf is a relative humidity as a fraction, shf a sensible heat factor.
  _HYXMATH cal_SHF(_HYXMATH A, double shf, double rhf, double mt0, double P, double tlim) const;
  _HYXMATH cal_Limit_Satemp(double x, double h, double shf, double t, double P) const;
  _HYXMATH cal_SHF_AirQtyTh(_HYXMATH A, double shf, double rhf, double q, double V,
                            double P) const;
  _HYXMATH cal_SHF_FixedSaTemp(_HYXMATH A, double shf, double t, double P) const;
  _HYXMATH cal_SHF_FixedOffTemp(_HYXMATH A, double x, double shf, double rhf, double P) const;
  _HYXMATH cal_SHFOnPointDt(_HYXMATH A, _HYXMATH B, double dt, double P) const;
  _HYXMATH cal_SHFOnPointDh(_HYXMATH A, _HYXMATH B, double dh, double P) const;
  _HYXMATH cal_SHFOnPointQtyTh(_HYXMATH A, _HYXMATH B, double V, double q, double P) const;
  _HYXMATH cal_Heat_Temp(_HYXMATH A, double dt, double P) const;
  _HYXMATH cal_Heat_Air(_HYXMATH A, double q, double V, double shf, double P) const;
  _HYXMATH cal_Heat_Hum(_HYXMATH A, double a, double b, double P) const;
  _HYXMATH cal_Mix(_HYXMATH A, _HYXMATH B, double F, double P) const;
  _HYXMATH cal_Dlt(_HYXMATH A, _HYXMATH B) const;

  // Scalar relations; no checks.
  double cal_H_KcalG(double q, double G) const { return q / G; }
  double cal_AIR_KcalDh(double q, double dh) const { return q / dh; }
  double cal_TH_GDh(double G, double dh) const { return G * dh; }
  double cal_FanLoad(double Q, double p) const { return Q / 60 * p / 3060; }
  double cal_Udx(double a, double b) const { return a * b; }
  double cal_Udh(double a, double b) const { return b / a; }

private:
  _HYXMATH Hyxmath_Error(CString where) const;
  // Saturation humidity ratio at t.
  double SatX(double t, double P) const;
  // Sensible share of the enthalpy change from A to B.
  double SensibleShare(const _HYXMATH& A, const _HYXMATH& B, double P) const;
  _HYXMATH OnLineAtEnthalpy(const _HYXMATH& A, const _HYXMATH& B, double hn, double P) const;
};
