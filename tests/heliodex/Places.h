#pragma once
// Locations used by the solar tests.
#include "CItems.h"

inline CItems MakePlace(int latDeg, int latMin, int lonDeg, int lonMin, double timeDiff = 0,
                        int zone = 0, int altitude = 0) {
  CItems p;
  p.SetIdod(latDeg);
  p.SetIdof(latMin);
  p.SetKeidod(lonDeg);
  p.SetKeidof(lonMin);
  p.SetTimeDiff(timeDiff);
  p.SetZone(zone);
  p.SetAlt(altitude);
  return p;
}

inline CItems Tokyo() { return MakePlace(35, 41, 139, 46); }
