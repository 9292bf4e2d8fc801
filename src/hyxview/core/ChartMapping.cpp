#include "ChartMapping.h"

ChartMapping ChartMapping::For(double dbMax, double dbMin, double xMax, double xMin) {
  ChartMapping m;
  m.scaleX = static_cast<int>(1000.0 / (dbMax - dbMin));
  m.scaleY = static_cast<int>(1000.0 / (xMax - xMin));
  m.originX = kMargin - static_cast<int>(m.scaleX * dbMin);
  m.originY = kMargin - static_cast<int>(m.scaleY * xMin);
  m.width = kExtent;
  m.height = kExtent;
  return m;
}

LogicalPoint ChartMapping::ToLogical(double t, double x) const {
  return {originX + static_cast<int>(scaleX * t), originY + static_cast<int>(scaleY * x)};
}

LogicalPoint ChartMapping::FromClient(int x, int y, int clientWidth, int clientHeight) const {
  if (clientWidth <= 0 || clientHeight <= 0) return {};
  return {static_cast<int>(static_cast<double>(width) / clientWidth * x),
          static_cast<int>(static_cast<double>(height) / clientHeight * (clientHeight - y))};
}

bool ChartMapping::IsUnder(LogicalPoint p, LogicalPoint c) {
  return c.x - 10 <= p.x && p.x < c.x + 5 && c.y - 10 <= p.y && p.y < c.y + 5;
}
