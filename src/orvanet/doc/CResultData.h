#pragma once
// One room's calculated loads (kcal/h): hour h at index h - 1, month m at index m - 1.
#include <vector>

#include "CString.h"

// A wall row at the room's peak hour and month, as the calculation found it.
struct CWallPeakRow {
  double dEtd = 0.0;   // the convolved temperature difference (K), 0 for an unregistered component
  double dLoad = 0.0;  // U x A x dEtd under the winter switch (kcal/h)
};

// A window row at the room's peak hour and month.
struct CGlassPeakRow {
  bool bSunlit = false;  // the sun reaches the glass: the two values below hold
  double dShade = 0.0;   // shaded fraction, 0 to 1
  double dAngle = 0.0;   // angle of incidence (degrees)
  double dGain = 0.0;    // solar and conduction gain (kcal/h)
};

class CResultData {
public:
  int m_nStatus = 0;  // 1: calculated and included in totals
  CString m_strFloor;
  CString m_strRoom;
  int m_nStartHour = 0;
  int m_nEndHour = 0;
  int m_nStartMonth = 0;
  int m_nEndMonth = 0;
  int m_nPeakHour = 0;
  int m_nPeakMonth = 0;
  int m_nMinHour = 0;
  int m_nMinMonth = 0;
  double m_dLight[24] = {};
  double m_dPeopleSensible[24] = {};
  double m_dPeopleLatent[24] = {};
  double m_dMachine[24] = {};
  double m_dWall[24][12] = {};
  double m_dGlass[24][12] = {};
  double m_dInfiltSensible[24][12] = {};
  double m_dInfiltLatent[24][12] = {};
  double m_dOaSensible[24][12] = {};
  double m_dOaLatent[24][12] = {};
  // What the report's detail rows show, worked out with the rest so that painting computes
  // nothing: the room's own glass U and one entry per wall and window row.
  double m_dGlassU = 0.0;
  std::vector<CWallPeakRow> m_WallPeak;
  std::vector<CGlassPeakRow> m_GlassPeak;
};
