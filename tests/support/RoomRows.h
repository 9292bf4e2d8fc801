#pragma once
// Wall and window rows and a place for the room load tests and benchmarks, made the way the
// room's grids store them: every value as its text.
#include "CGlassData.h"
#include "CItems.h"
#include "CWallData.h"

inline CWallData WallRow(const char* orient, const char* type, const char* area, const char* u, const char* etd) {
  CWallData w;
  w.m_strOrient = orient;
  w.m_strType = type;
  w.m_strArea = area;
  w.m_strU = u;
  w.m_strEtd = etd;
  return w;
}

// A plain window: no eaves or fins.
inline CGlassData WindowRow(const char* orient, const char* gf, const char* width, const char* height) {
  CGlassData g;
  g.m_strOrient = orient;
  g.m_strGf = gf;
  g.m_strWidth = width;
  g.m_strHeight = height;
  g.m_strType = "0";
  return g;
}

// Tokyo's position and summer design outdoor air, under the name the data file is found by.
inline void SetTokyo(CItems& place, const char* name) {
  place.SetCountryName(name);
  place.SetIdod(35);
  place.SetIdof(41);
  place.SetKeidod(139);
  place.SetKeidof(46);
  place.SetOaDb(34.4);
  place.SetOaWb(27.1);
}
