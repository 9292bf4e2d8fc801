#include "CHyxmathApp.h"

#include "Ports.h"

CHyxmathApp::CHyxmathApp() = default;

CHyxmathApp::CHyxmathApp(int unit) { SetUnitChange(unit); }

CHyxmathApp::~CHyxmathApp() = default;

_HYXMATH CHyxmathApp::SetData(double db, double wb, double rh, double dp, double h, double x,
                              double pw, double dn, double mt) const {
  _HYXMATH r;
  r.Db = db;
  r.Db1 = 0.0;
  r.Db2 = 0.0;
  r.Wb = wb;
  r.Rh = rh;
  r.Dp = dp;
  r.Hi = h;
  r.Xi = x;
  r.Xi1 = 0.0;
  r.Xi2 = 0.0;
  r.Px = pw;
  r.Dn = dn;
  r.Mt = mt;
  return r;
}

_HYXMATH CHyxmathApp::Hyxmath_Error(CString where) const {
  const _HYXMATH failed = SetData(999.0, 999.0, 999.0, 999.0, 999.0, 999.0, 999.0, 999.0, 0.0);
  AfxMessageBox("Out of Range ( " + where + " ) !", MB_OK | MB_ICONERROR);
  return failed;
}

double CHyxmathApp::SatX(double t, double P) const { return Abs_p(Vp_dbrh(t, 100), P); }
