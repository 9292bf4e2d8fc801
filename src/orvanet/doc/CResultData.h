#pragma once
// One room's calculated loads (kcal/h): hour h at index h - 1, month m at index m - 1.
#include "CString.h"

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
};
