// The chart's process and calculator commands: each runs its small dialog and, after OK, the
// chart operation with what the dialog took in.
#include <cstdlib>

#include "CAirChangeDlg.h"
#include "CAutoEQCDlg.h"
#include "CAutoEQC_ResultDlg.h"
#include "CCalPointDlg.h"
#include "CCoilCapDlg.h"
#include "CDeltaDlg.h"
#include "CGeneralDlg.h"
#include "CGraphViewRangeDlg.h"
#include "CHHDlg.h"
#include "CHeatDlg.h"
#include "CHyxDlg.h"
#include "CMixDlg.h"
#include "CReHeaterDlg.h"
#include "CShfDlg.h"
#include "CSlopCalDlg.h"
#include "DecimalNumber.h"

void CHyxDlg::WireToolDialogs() {
  OnCommand(IDC_SHF, BN_CLICKED, &CHyxDlg::OnButtonShf);
  OnCommand(IDC_MIX, BN_CLICKED, &CHyxDlg::OnButtonMix);
  OnCommand(IDC_HEAT, BN_CLICKED, &CHyxDlg::OnButtonHeat);
  OnCommand(IDC_SLOPE, BN_CLICKED, &CHyxDlg::OnButtonSlope);
  OnCommand(IDC_HH, BN_CLICKED, &CHyxDlg::OnButtonHh);
  OnCommand(IDC_DLT, BN_CLICKED, &CHyxDlg::OnButtonDlt);
  OnCommand(IDC_CAP, BN_CLICKED, &CHyxDlg::OnButtonCap);
  OnCommand(IDC_EQC, BN_CLICKED, &CHyxDlg::OnButtonEqc);
  OnCommand(IDC_CP, BN_CLICKED, &CHyxDlg::OnButtonCp);
}

double CHyxDlg::Pressure() {
  ReadControls();
  return platform::LeadingDecimal(m_strPressure);
}

void CHyxDlg::OnButtonShf() {
  CShfDlg dlg(this);
  if (dlg.DoModal() != IDOK) return;
  const double P = Pressure();
  Initialize();
  double airChanges = 0;
  Hyx_Shf(dlg.m_bAuto, dlg.m_bReheat, dlg.m_nPoint, dlg.m_dShf, dlg.m_dCf, P, dlg.m_dSaTemp,
          airChanges);
}

void CHyxDlg::OnButtonMix() {
  CMixDlg dlg(this);
  if (dlg.DoModal() != IDOK) return;
  const double P = Pressure();
  Initialize();
  Hyx_Mix(std::atoi(dlg.m_strPointA), std::atoi(dlg.m_strPointB), platform::LeadingDecimal(dlg.m_strRatio), P);
}

void CHyxDlg::OnButtonHeat() {
  CHeatDlg dlg(this);
  if (dlg.DoModal() != IDOK) return;
  const double P = Pressure();
  if (dlg.m_nMode == 1) Hyx_Heat_Temp(dlg.m_nPoint, dlg.m_dTempDiff, P);
  else Hyx_Heat_Air(dlg.m_nPoint, dlg.m_dHeat, dlg.m_dAirQty, dlg.m_dShf, P);
}

void CHyxDlg::OnButtonSlope() {
  CSlopCalDlg dlg(this);
  if (dlg.DoModal() != IDOK) return;
  const double P = Pressure();
  Initialize();
  if (dlg.m_nMode == 0) Hyx_Slop_Temp(dlg.m_nPointA, dlg.m_nPointB, dlg.m_dDbDiff, P);
  else Hyx_Slop_Enthlpy(dlg.m_nPointA, dlg.m_nPointB, dlg.m_dHiDiff, P);
}

void CHyxDlg::OnButtonHh() {
  CHHDlg dlg(this);
  if (dlg.DoModal() != IDOK) return;
  const double P = Pressure();
  Initialize();
  const int a = std::atoi(dlg.m_strPointA), b = std::atoi(dlg.m_strPointB);
  if (dlg.m_nMode == 0) Hyx_Hh_Steam(a, b, P);
  else if (!dlg.m_bHotWater) Hyx_Hh_Water(a, b, P);
  else Hyx_Hh_HotWater(a, b, dlg.m_dHotWaterTemp, P);
}

void CHyxDlg::OnButtonDlt() {
  CDeltaDlg dlg(this);
  if (dlg.DoModal() != IDOK) return;
  Initialize();
  Hyx_Dlt(std::atoi(dlg.m_strPointA), std::atoi(dlg.m_strPointB));
}

void CHyxDlg::OnButtonCap() {
  ReadControls();
  Graph().m_strPressure = m_strPressure;
  CCoilCapDlg dlg(this);
  dlg.DoModal();
}

void CHyxDlg::OnButtonEqc() {
  ReadControls();
  CAutoEQCDlg dlg(this);
  dlg.m_strName = m_strSystem;
  dlg.DoModal();
}

void CHyxDlg::OnButtonCp() {
  CCalPointDlg dlg(this);
  if (dlg.DoModal() != IDOK) return;
  Hyx_CP(std::atoi(dlg.m_strPoint));
}

void CHyxDlg::OnMenuCalculator() {
  CGeneralDlg dlg(this);
  dlg.DoModal();
}

void CHyxDlg::OnMenuAircon() {
  CAutoEQCDlg dlg(this);
  dlg.DoModal();
}

void CHyxDlg::OnMenuRangeOption() {
  const CHyxGraphData& g = Graph();
  CGraphViewRangeDlg dlg;
  dlg.m_dMaxDb = g.m_dDbMax;
  dlg.m_dMinDb = g.m_dDbMin;
  dlg.m_dMaxX = g.m_dXMax * 1000.0;
  dlg.m_dMinX = g.m_dXMin * 1000.0;
  if (dlg.DoModal() != IDOK) return;
  SetRange(dlg.m_dMaxDb, dlg.m_dMinDb, dlg.m_dMaxX / 1000.0, dlg.m_dMinX / 1000.0);
}

int CHyxDlg::RunReheatDialog(double coilOutMin, int& mode, double& saTemp) {
  CReHeaterDlg dlg(this);
  dlg.m_dCoilOutMin = coilOutMin;
  const int result = static_cast<int>(dlg.DoModal());
  if (result == IDOK) {
    mode = dlg.m_nMode;
    saTemp = dlg.m_dSaTemp;
  }
  return result;
}

int CHyxDlg::RunAirChangeDialog(AirChangeRequest& request) {
  CAirChangeDlg dlg(this);
  dlg.m_dCoilOutMin = request.coilOutMin;
  dlg.m_dShf = request.shf;
  dlg.m_dCf = request.cf;
  dlg.m_dPressure = request.pressure;
  dlg.m_RoomState = request.room;
  dlg.m_strVolume = request.volumeText;
  dlg.m_strHeat = request.heatText;
  const int result = static_cast<int>(dlg.DoModal());
  request.airChange = dlg.m_dAirChange;
  request.volume = dlg.m_dVolume;
  request.heat = dlg.m_dHeat;
  return result;
}

void CHyxDlg::DisplayData(const CAutoCal_Ret& r) {
  CAutoEQC_ResultDlg dlg(this);
  dlg.m_dEqTotal = r.m_dEqTotal;
  dlg.m_dEqSensible = r.m_dEqSensible;
  dlg.m_dOaLoad = r.m_dOaLoad;
  dlg.m_dFanLoad = r.m_dFanLoad;
  dlg.m_dLoadReheat = r.m_dLoadReheat;
  dlg.m_dSysReheat = r.m_dSysReheat;
  dlg.m_dSaQty = r.m_dSaQty;
  dlg.m_dBypassQtyMax = r.m_dBypassQtyMax;
  dlg.m_dBypassQtyMin = r.m_dBypassQtyMin;
  dlg.m_dCoilQtyMax = r.m_dCoilQtyMax;
  dlg.m_dCoilQtyMin = r.m_dCoilQtyMin;
  dlg.m_dOaQty = r.m_dOaQty;
  dlg.m_dAirChange = r.m_dAirChange;
  dlg.m_dSaDb = r.m_dSaDb;
  dlg.DoModal();
}
