#pragma once
// Elementary relations of moist air. Pressures in hPa, temperatures in deg C, humidity ratios in
// kg/kg of dry air, enthalpies per kg of dry air in the object's unit (kcal unless changed).
// A result outside a formula's domain is the sentinel 999.
#include "CHyxData.h"

class CHyxmathFunction : public CHyxData {
public:
  CHyxmathFunction();
  ~CHyxmathFunction() override;

  double Vpre(double t) const;
  double Abs_p(double pw, double P) const;
  double Vp_xi(double x, double P) const;
  double Hum_db(double t, double pw) const;
  double Vp_dbrh(double t, double rh) const;
  double Dew_t(double pw) const;
  double Dew_prh(double pw, double rh) const;
  double Ab_dww(double db, double wb, double P) const;
  double Ab_dwi(double db, double wb, double P) const;
  double Db_xiwbw(double x, double wb, double P) const;
  double Db_xiwbi(double x, double wb, double P) const;
  double Wb_dbxi(double db, double x, double P) const;
  double Entalpy(double t, double x) const;
  double Ab_hidb(double h, double t) const;
  double Db_hixi(double h, double x) const;
  double DryAir_Svol(double t, double P) const;
  double Svol(double t, double x, double P) const;
  double Db_vxi(double v, double x, double P) const;
  double Ab_vdb(double v, double t, double P) const;
  double Spedn(double t, double x, double P) const;
  double DryAir_Spedn(double t, double P) const;
  double Steam_Entalpy(double t) const;
  // Factor from kcal-based heat to unit u (0 kcal, 1 Wh, 2 kJ); 0.0 for any other u.
  double CALWKJ(int u) const;
  // Unit of every enthalpy the object takes and gives (0 kcal, 1 Wh, 2 kJ); others are ignored.
  void SetUnitChange(int u);

private:
  // Enthalpy unit per kJ.
  double m_dUnitFactor;
};
