// Cooling along the room's sensible-heat-factor line, with reheat when the coil cannot reach it.
#include <algorithm>
#include <cstdio>

#include "AirDensity.h"
#include "CHyxChart.h"
#include "CHyxmathApp.h"
#include "HyxTexts.h"
#include "Ports.h"

namespace {

using hyxmath::kAirDensity;
constexpr double kLowestOffCoil = 10.0;   // deg C, for a usual chilled-water coil
constexpr double kNoSupplyLimit = 99.0;   // lets the cooling find its own supply temperature

}  // namespace

int CHyxChart::Hyx_Shf(int automatic, int reheatSet, int n, double shf, double cf, double P,
                       double saTemp, double& airChanges) {
  Initialize();
  CHyxmathApp app;
  const _HYXMATH room = Get_APoint(n);
  const _HYXMATH T = app.cal_RHX(cf * 100.0, room.Xi, P);
  double lowest = kLowestOffCoil;
  if (T.Db - 2.0 < kLowestOffCoil) {
    AfxMessageBox(hyxtext::kOffCoilTooCold, MB_OK | MB_ICONEXCLAMATION);
    lowest = T.Db - 2.0;
  }
  _HYXMATH r = app.cal_SHF(room, shf, cf, automatic == 1 ? kNoSupplyLimit : saTemp, P, lowest);
  r.Mt = std::max(r.Mt, saTemp);
  if (reheatSet != 1) return ReHeaterMain(n, room, 0, shf, cf, r.Mt, P, airChanges);
  if (r.Db != 999) {
    Finish(MakePoint(r, hyxtext::kOff, STYLE_ONE_LINE, &room));
    return m_nLastPoint + 1;
  }
  AfxMessageBox(hyxtext::kReheatNeeded, MB_OK | MB_ICONQUESTION);
  return ReHeaterMain(n, room, 1, shf, cf, r.Mt, P, airChanges);
}

int CHyxChart::ReHeaterMain(int n, _HYXMATH room, int ask, double shf, double cf, double limit,
                            double P, double& airChanges) {
  Initialize();
  int result = 0;
  if (ask == 0) {
    result = ReHeatSASet(n, room, 0, shf, cf, limit, P);
  } else {
    int mode = 0;
    double saTemp = limit;
    if (RunReheatDialog(limit, mode, saTemp) != IDOK) return 0;
    result = mode == 0 ? ReHeatSASet(n, room, 1, shf, cf, saTemp, P)
                       : ReHeatAirChange(n, room, shf, cf, limit, P, airChanges);
  }
  SetReadOnly_InputBox();
  return result;
}

int CHyxChart::ReHeatSASet(int n, _HYXMATH room, int withOffCoil, double shf, double cf,
                           double saTemp, double P) {
  CHyxmathApp app;
  const _HYXMATH sa = app.cal_SHF_FixedSaTemp(room, shf, saTemp, P);
  const int supply = AddPoint(MakePoint(sa, hyxtext::kSupply, STYLE_ONE_LINE, &room));
  if (supply == 0) return n;
  if (withOffCoil != 1) return supply;
  const _HYXMATH off = app.cal_RHX(cf * 100.0, sa.Xi, P);
  const int offCoil = AddPoint(MakePoint(off, hyxtext::kOff, STYLE_ONE_LINE, &sa));
  return offCoil != 0 ? offCoil : supply;
}

int CHyxChart::ReHeatAirChange(int n, _HYXMATH room, double shf, double cf, double limit,
                               double P, double& airChanges) {
  Initialize();
  AirChangeRequest request;
  request.room = room;
  request.shf = shf;
  request.cf = cf;
  request.pressure = P;
  request.coilOutMin = limit;
  if (m_bAutoMode == 1) {
    request.volumeText.Format("%8.0f", m_AutoCal.m_dCeilingHeight * m_AutoCal.m_dFloorArea);
    request.heatText.Format(
        "%10.0f", m_AutoCal.m_dMaxLatent + m_AutoCal.m_dMaxSensible + m_AutoCal.m_dFanHeat);
  }
  const int answer = RunAirChangeDialog(request);
  airChanges = request.airChange;
  if (answer != IDOK) return n;
  CHyxmathApp app;
  const double volume = request.airChange * request.volume;
  const _HYXMATH sa = app.cal_SHF_AirQtyTh(room, shf, cf, request.heat, volume, P);
  int last = n;
  if (int supply = AddPoint(MakePoint(sa, hyxtext::kSupply, STYLE_ONE_LINE, &room))) last = supply;
  const _HYXMATH off = app.cal_RHX(cf * 100.0, sa.Xi, P);
  if (int offCoil = AddPoint(MakePoint(off, hyxtext::kOff, STYLE_ONE_LINE, &sa))) last = offCoil;
  return last;
}

double CHyxChart::Hyx_Shf_FanQty(int n, double shf, double cf, double P, double& temperature,
                                 double load) {
  Initialize();
  CHyxmathApp app;
  const _HYXMATH room = Get_APoint(n);
  const _HYXMATH r = app.cal_SHF(room, shf, cf, kNoSupplyLimit, P, temperature);
  double h;
  if (r.Db == 999) {
    temperature = r.Mt;
    h = r.Hi;
  } else if (r.Db > temperature) {
    temperature = r.Db;
    h = r.Hi;
  } else {
    const _HYXMATH p = app.cal_SHFOnPointDt(r, room, room.Db - temperature, P);
    temperature = p.Db;
    h = p.Hi;
  }
  return load / ((room.Hi - h) * kAirDensity);
}
