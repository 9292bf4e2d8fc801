#pragma once
// The moist-air state record that every state and process function returns by value, and the
// chart's marker styles.

// Thirteen doubles, no constructor: built by value and copied across the library boundary.
// A failure carries 999 in Db, Wb, Rh, Dp, Hi, Xi, Px and Dn.
struct _HYXMATH {
  double Db;   // dry bulb, deg C
  double Db1;  // dry bulb of a process's first point (chart lines only)
  double Db2;  // dry bulb of a process's second point (chart lines only)
  double Wb;   // wet bulb, deg C
  double Rh;   // relative humidity, %
  double Dp;   // dew point, deg C
  double Hi;   // enthalpy per kg of dry air, in the computing object's unit
  double Xi;   // humidity ratio, kg/kg of dry air
  double Xi1;  // humidity ratio of a process's first point (chart lines only)
  double Xi2;  // humidity ratio of a process's second point (chart lines only)
  double Px;   // vapour pressure, hPa
  double Dn;   // kg of dry air per m3 of moist air
  double Mt;   // limit temperature of the sensible-heat-factor process; 0 otherwise
};

// Marker style of a chart point: end points of processes drawn with one or two lines, a plain
// point, and a point that is not drawn.
enum STYLE : int {
  STYLE_ONE_LINE = 0,
  STYLE_TWO_LINES = 1,
  STYLE_POINT = 2,
  STYLE_HIDDEN = 3
};
