#pragma once
// Where a state stands on the chart: dry bulb across, humidity ratio upwards, in a logical
// square of 1160 units with the chart area starting 80 units from the left and bottom edges.
struct LogicalPoint {
  int x = 0;
  int y = 0;
  bool operator==(const LogicalPoint& o) const { return x == o.x && y == o.y; }
};

struct ChartMapping {
  static constexpr int kExtent = 1160;
  static constexpr int kMargin = 80;

  int scaleX = 0, scaleY = 0;    // logical units per deg C and per kg/kg
  int originX = 0, originY = 0;  // logical position of 0 deg C, 0 kg/kg
  int width = 0, height = 0;     // logical extents; 0 before the first paint

  // The mapping of a displayed range.
  static ChartMapping For(double dbMax, double dbMin, double xMax, double xMin);
  LogicalPoint ToLogical(double t, double x) const;
  // A click at (x, y) in client pixels (y from the top) in chart units.
  LogicalPoint FromClient(int x, int y, int clientWidth, int clientHeight) const;
  // True when a point at p lies under a click at c (both in chart units).
  static bool IsUnder(LogicalPoint p, LogicalPoint c);
};
