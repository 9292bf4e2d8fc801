#pragma once
// What the solar calculation dialog hands to the tables: the place, the date or the whole year,
// the unit and the wall data of the equivalent temperature difference. The members carry the
// dialog's names and defaults, so SettingsOf copies them from the dialog one by one.
#include "CString.h"

struct SunCalSettings {
  int m_nYear = 0;
  int m_nMonth = 0;
  int m_nDay = 0;
  int m_nZone = 0;
  int m_nUnit = 1;  // 0 kcal, 1 SI
  int m_bEtd = 0;
  CString m_strCountry = "日本-東京";
  int m_nIdod = 35;
  int m_nIdof = 41;
  int m_nKeidod = 139;
  int m_nKeidof = 46;
  int m_nAlt = 10;
  double m_dTimeDiff = 0;
  double m_dRoomTemp = 26.0;
  CString m_strWallType = "M";
  int m_bAllMonth = 0;
  double m_dAbsorp = 0.7;
  double m_dAlphaO = 17.4;
};

// The settings of a dialog (or anything else) with the same public members.
template <class Dialog>
SunCalSettings SettingsOf(const Dialog& d) {
  SunCalSettings s;
  s.m_nYear = d.m_nYear;
  s.m_nMonth = d.m_nMonth;
  s.m_nDay = d.m_nDay;
  s.m_nZone = d.m_nZone;
  s.m_nUnit = d.m_nUnit;
  s.m_bEtd = d.m_bEtd;
  s.m_strCountry = d.m_strCountry;
  s.m_nIdod = d.m_nIdod;
  s.m_nIdof = d.m_nIdof;
  s.m_nKeidod = d.m_nKeidod;
  s.m_nKeidof = d.m_nKeidof;
  s.m_nAlt = d.m_nAlt;
  s.m_dTimeDiff = d.m_dTimeDiff;
  s.m_dRoomTemp = d.m_dRoomTemp;
  s.m_strWallType = d.m_strWallType;
  s.m_bAllMonth = d.m_bAllMonth;
  s.m_dAbsorp = d.m_dAbsorp;
  s.m_dAlphaO = d.m_dAlphaO;
  return s;
}
