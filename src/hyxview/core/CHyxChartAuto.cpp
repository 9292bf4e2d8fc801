// Automatic air-handling-unit selection: room point, coil outlet on the room's SHF line, supply
// air volume with its fan heat, corrections for a lowest supply temperature and a least number
// of air changes, outdoor-air mixing, and the unit's volumes and capacities.
#include <algorithm>
#include <cmath>

#include "AirDensity.h"
#include "CCheckData.h"
#include "CHyxChart.h"
#include "CHyxmathApp.h"
#include "HeatUnits.h"
#include "HyxTexts.h"
#include "Ports.h"

namespace {

using hyxmath::kAirDensity;
constexpr double kFanPressure = 20.0;    // mmAq
constexpr double kKwToKcal = hyxmath::kKcalPerKw;

double FanHeat(const CHyxmathApp& app, double airQty) {
  return app.cal_FanLoad(airQty, kFanPressure) * kKwToKcal;
}

// The value with one decimal cut, as the result dialog and the unit page show it.
void ShowValueMessage(const char* before, double value, const char* after) {
  CString text;
  text.Format("%s %4s %s", before, CCheckData().nci(1, value).GetString(), after);
  AfxMessageBox(text, MB_OK | MB_ICONQUESTION);
}

}  // namespace

void CHyxChart::AutoCal() {
  if (m_AutoCal.m_strName.IsEmpty()) m_AutoCal.m_strName = m_strSystem;
  switch (m_AutoCal.m_nType) {
    case 0: AutoCal_Case0(0); break;
    case 1: AutoCal_Case1(1); break;
    case 2: AutoCal_Case2(2); break;
    default: break;
  }
  SetAutoButtons(false, m_bEqcEnabled);
}

// The number of the point added, 0 when the state failed or lies outside the shown range (its
// message has been shown): a run never goes on from another point in its place.
int CHyxChart::SetPointTexts(const char* name, const char* db, const char* wb, const char* rh,
                             double P) {
  // A state that fails leaves nothing pending, so Yes adds nothing in its place.
  const int before = GetDataSize();
  Initialize();
  m_strPointName = name;
  for (int box = kBoxDb; box <= kBoxDn; ++box) BoxText(box).Empty();
  m_strDb = db;
  m_strWb = wb;
  m_strRh = rh;
  WriteControls();
  PointCalc_Sub(P);
  OnYes();
  return GetDataSize() > before ? m_nLastPoint : 0;
}

int CHyxChart::AutoCal_Room(double P) {
  CString db, rh;
  db.Format("%f", m_AutoCal.m_dRoomDb);
  rh.Format("%f", m_AutoCal.m_dRoomRh);
  return SetPointTexts(hyxtext::kRoom, db, "", rh, P);
}

int CHyxChart::AutoCal_Oa(double db, double wb, double P) {
  CString dbText, wbText;
  dbText.Format("%f", db);
  wbText.Format("%f", wb);
  return SetPointTexts(hyxtext::kOutdoor, dbText, wbText, "", P);
}

double CHyxChart::AutoCal_SaQty(int room, int supply, double load) const {
  CHyxmathApp app;
  const double dh = std::fabs(Get_APoint(room).Hi - Get_APoint(supply).Hi);
  return app.cal_AIR_KcalDh(load, dh) / kAirDensity;
}

double CHyxChart::AutoCal_Fan_MinQty(int room, double cf, double P, double& temperature,
                                     double totalLoad, double sensibleLoad, double& shf,
                                     double roomVolume, double airChanges) {
  CHyxmathApp app;
  double fan = 0;
  double total = totalLoad + fan;
  if (total <= 0) return 0;
  for (;;) {
    shf = (fan + sensibleLoad) / total;
    double Q = Hyx_Shf_FanQty(room, shf, cf, P, temperature, total);
    if (airChanges > Q / roomVolume) Q = roomVolume * airChanges;
    fan = FanHeat(app, Q);
    const double next = fan + totalLoad;
    if (!(next - total > 1e-6)) return Q;
    total = next;
  }
}

int CHyxChart::AddPendingByYes() {
  OnYes();
  return m_nLastPoint;
}

CAutoCal_Answer CHyxChart::AutoCal_PartA(CAutoCal rec, int /*type*/) {
  CHyxmathApp app;
  const double P = rec.m_dPressure, S = rec.m_dMaxSensible, A = rec.m_dMaxLatent + S;
  const double shf0 = S / A, V = rec.m_dCeilingHeight * rec.m_dFloorArea;
  const double tMin = rec.m_dMinSaTemp, cf = rec.m_dContactFactor;
  double N = rec.m_dAirChange;
  CAutoCal_Answer answer;
  m_strSystem = rec.m_strName;
  m_strPressure.Format("%6.2f", P);
  m_graphData.m_strPressure = m_strPressure;
  WriteControls();

  const int room = AutoCal_Room(P);
  if (room == 0) return answer;  // no room point: nothing to select from
  double T = tMin, shf = shf0;
  const double Q = AutoCal_Fan_MinQty(room, cf, P, T, A, S, shf, V, N);
  if (Q / V > N) N = Q / V;
  const double fan = FanHeat(app, Q);

  int r = Hyx_Shf(1, 1, room, shf, cf, P, T, N);
  const bool reheat = r > room + 1;
  if (!reheat) {
    // No coil outlet pending (reheat cancelled, or outside the view): the run stops here.
    if (m_bAddOnYes != 1) return answer;
    r = SetCalPoint(1);
    m_bAddOnYes = 0;
  }
  T = std::max(T, tMin);
  m_AutoCal.m_dFanHeat = fan;
  const int supply = reheat ? r - 1 : r;
  const double dhR = reheat ? Get_APoint(supply).Hi - Get_APoint(r).Hi : 0.0;

  const double coil = AutoCal_SaQty(room, supply, fan + A);
  int corrected = 0;
  double raised = 0;
  bool byRule = false;
  if (T > Get_APoint(supply).Db) {
    shf = shf0;
    const double Q3 = AutoCal_Fan_MinQty(room, cf, P, T, A, S, shf, V, N);
    Initialize();
    Hyx_Slop_Temp(room, supply, Get_APoint(room).Db - T, P);
    corrected = AddPendingByYes();
    raised = AutoCal_SaQty(room, corrected, FanHeat(app, Q3) + A);
    byRule = true;
  } else if (!reheat) {
    ShowValueMessage(hyxtext::kMinSaReset1, T, hyxtext::kMinSaReset2);
  }
  if (N * V - coil > 1.0 && !byRule) {
    AfxMessageBox(hyxtext::kRaiseByBypass, MB_OK);
    raised = N * V;
    const double dh = app.cal_H_KcalG(A, raised * kAirDensity);
    Initialize();
    Hyx_Slop_Enthlpy(room, supply, dh, P);
    corrected = AddPendingByYes();
  } else {
    ShowValueMessage(hyxtext::kAirChangeSet1, std::max(coil, raised) / V, hyxtext::kAirChangeSet2);
  }

  answer.m_nRoom = room;
  answer.m_nSupply = supply;
  answer.m_nCorrected = corrected;
  answer.m_nCoilOut = r;
  answer.m_dPressure = P;
  answer.m_dCoilQty = coil;
  answer.m_dRaisedQty = raised;
  answer.m_dSysReheat = coil * dhR * kAirDensity;
  return answer;
}

namespace {

// Outdoor air of at least the coil volume leaves no return air in the coil inlet.
bool AllOutdoorAir(double oaQty, double coilQty) { return oaQty > 0 && oaQty >= coilQty; }

// The outdoor-air ratio of the coil inlet: outdoor air per return air.
double OutdoorRatio(double oaQty, double coilQty) {
  return oaQty > 0 && !AllOutdoorAir(oaQty, coilQty) ? oaQty / (coilQty - oaQty) : 0.0;
}

// The design record's values that every answer carries to the result.
void CopyDesign(const CAutoCal& design, CAutoCal_Answer& answer) {
  answer.m_strName = design.m_strName;
  answer.m_dPressure = design.m_dPressure;
  answer.m_dFloorArea = design.m_dFloorArea;
  answer.m_dCeilingHeight = design.m_dCeilingHeight;
  answer.m_dOaQty = design.m_dOaQty;
}

}  // namespace

bool CHyxChart::AutoCal_MixOutdoor(CAutoCal_Answer& answer) {
  answer.m_nOa = answer.m_nMix = answer.m_nRoom;
  if (m_AutoCal.m_dOaQty <= 0) return true;
  const double P = answer.m_dPressure;
  answer.m_nOa = AutoCal_Oa(m_AutoCal.m_dOaDb, m_AutoCal.m_dOaWb, P);
  if (answer.m_nOa == 0) return false;
  answer.m_nMix = AutoCal_CoilInlet(answer.m_nOa, answer.m_nRoom, m_AutoCal.m_dOaQty, answer.m_dCoilQty, P);
  return true;
}

// The mix of outdoor and return air never lies outside its two states: with outdoor air of at
// least the coil volume the inlet is the outdoor air itself (mixed with no return air).
int CHyxChart::AutoCal_CoilInlet(int oa, int room, double oaQty, double coilQty, double P) {
  Initialize();
  if (AllOutdoorAir(oaQty, coilQty))
    Hyx_Mix(room, oa, 0.0, P);
  else
    Hyx_Mix(oa, room, OutdoorRatio(oaQty, coilQty), P);
  return AddPendingByYes();
}

void CHyxChart::AutoCal_Case0(int type) {
  CAutoCal_Answer answer = AutoCal_PartA(m_AutoCal, type);
  if (answer.m_nCoilOut == 0) return;
  if (!AutoCal_MixOutdoor(answer)) return;
  CopyDesign(m_AutoCal, answer);
  answer.m_dMinCoilQty = 0;
  GetEquipmentData(type, answer);
}

void CHyxChart::AutoCal_Case1(int type) {
  CAutoCal_Answer answer = AutoCal_PartA(m_AutoCal, type);
  if (answer.m_nCoilOut == 0) return;
  const double P = answer.m_dPressure;
  const double minLoad = m_AutoCal.m_dMinLatent + m_AutoCal.m_dMinSensible;
  double minCoil = 0;
  if (minLoad > 0) {
    CHyxmathApp app;
    const double dh = app.cal_H_KcalG(minLoad, answer.m_dCoilQty * kAirDensity);
    Initialize();
    Hyx_Slop_Enthlpy(answer.m_nRoom, std::max(answer.m_nSupply, answer.m_nCorrected), dh, P);
    answer.m_nCorrected = AddPendingByYes();
    minCoil = AutoCal_SaQty(answer.m_nRoom, answer.m_nSupply, minLoad);
  }
  if (!AutoCal_MixOutdoor(answer)) return;
  CopyDesign(m_AutoCal, answer);
  answer.m_dMinCoilQty = minCoil;
  GetEquipmentData(type, answer);
}

void CHyxChart::AutoCal_Case2(int type) {
  CAutoCal_Answer answer = AutoCal_PartA(m_AutoCal, type);
  if (answer.m_nCoilOut == 0) return;
  answer.m_nOa = AutoCal_Oa(m_AutoCal.m_dOaDb, m_AutoCal.m_dOaWb, m_AutoCal.m_dPressure);
  if (answer.m_nOa == 0) return;
  answer.m_nMix = 0;
  CopyDesign(m_AutoCal, answer);
  answer.m_dMinCoilQty = 0;
  GetEquipmentData(type, answer);
}

void CHyxChart::GetEquipmentData(int type, CAutoCal_Answer answer) {
  CHyxmathApp app;
  CAutoCal_Ret R;
  R.Zero();
  R.m_strName = answer.m_strName;
  R.m_nType = type;
  R.m_dPressure = answer.m_dPressure;
  R.m_dFloorArea = answer.m_dFloorArea;
  R.m_dCeilingHeight = answer.m_dCeilingHeight;
  const double supplyQty =
      std::max({answer.m_dCoilQty, answer.m_dRaisedQty, answer.m_dMinCoilQty});
  R.m_dSaQty = supplyQty;
  R.m_dCoilQtyMax = answer.m_dCoilQty;
  if (answer.m_dRaisedQty > 0) R.m_dBypassQtyMax = supplyQty - answer.m_dCoilQty;
  if (answer.m_dMinCoilQty > 0) {
    R.m_dCoilQtyMin = answer.m_dMinCoilQty;
    R.m_dBypassQtyMax = supplyQty - answer.m_dMinCoilQty;
    R.m_dBypassQtyMin = supplyQty - answer.m_dCoilQty;
  }
  R.m_dSysReheat = answer.m_dSysReheat;
  R.m_dLoadReheat = answer.m_dLoadReheat;
  const _HYXMATH off = Get_APoint(answer.m_nCoilOut);
  R.m_dCoilOutDb = off.Db;
  R.m_dCoilOutWb = off.Wb;
  const _HYXMATH room = Get_APoint(answer.m_nRoom);
  const _HYXMATH oa = Get_APoint(answer.m_nOa);
  if (type == 2) {
    // Pre-treated outdoor air mixed with the return air in the proportions of the other types.
    AutoCal_CoilInlet(answer.m_nOa, answer.m_nRoom, answer.m_dOaQty, answer.m_dCoilQty, answer.m_dPressure);
    const _HYXMATH in = Get_APoint(m_nLastPoint);
    R.m_dCoilInDb = in.Db;
    R.m_dCoilInWb = in.Wb;
  } else {
    const _HYXMATH mix = Get_APoint(answer.m_nMix);
    R.m_dCoilInDb = mix.Db;
    R.m_dCoilInWb = mix.Wb;
  }
  const _HYXMATH supply = Get_APoint(answer.m_nSupply);
  R.m_dSaDb = supply.Db;
  R.m_dSaWb = supply.Wb;
  double oaLatent = 0, oaSensible = 0;
  if (type != 2) {
    const _HYXMATH p3 = app.cal_DBX(oa.Db, room.Xi, answer.m_dPressure);
    oaLatent = (oa.Hi - p3.Hi) * answer.m_dOaQty * kAirDensity;
    oaSensible = (p3.Hi - room.Hi) * answer.m_dOaQty * kAirDensity;
  }
  R.m_dOaLoad = oaLatent + oaSensible;
  R.m_dOaQty = answer.m_dOaQty;
  R.m_dFanLoad = FanHeat(app, supplyQty);
  R.m_dAirChange = supplyQty / (m_AutoCal.m_dCeilingHeight * m_AutoCal.m_dFloorArea);
  R.m_dEqSensible = m_AutoCal.m_dMaxSensible + oaSensible + R.m_dFanLoad + R.m_dSysReheat;
  R.m_dEqTotal = R.m_dEqSensible + m_AutoCal.m_dMaxLatent + oaLatent;
  if (m_AutoCal.m_bInput == 1) DisplayData(R);
  m_bAutoMode = 1;
  m_AutoCalRet = R;
}
