// The chart drawn on a recording surface, in logical units.
#include <gtest/gtest.h>

#include "CHyxGraph.h"
#include "CHyxmathApp.h"
#include "ChartTestSupport.h"
#include "RecordingSurface.h"

namespace {

using chart::Rgb;
constexpr double kP = 1013.25;

CHyxData At(double db, double xi, int n, STYLE style) {
  CHyxData p;
  p.SetDb(db);
  p.SetXi(xi);
  p.SetN(n);
  p.SetStrStyle(style);
  return p;
}

bool IsMarker(const DrawnItem& i) { return i.kind == DrawnItem::kEllipse; }

TEST(Drawing, PointMarkerStandsAtItsLogicalPosition) {
  CArray<CHyxData, CHyxData&> points;
  CHyxData p = At(25, 0.01, 1, STYLE_POINT);
  points.Add(p);
  RecordingSurface dc;
  const ChartMapping m = CHyxGraph::Paint(dc, points, 45, -5, 0.035, 0, kP);
  EXPECT_EQ(m.scaleX, 20);
  EXPECT_EQ(m.originY, 80);
  // 25 deg C: 180 + 20 x 25 = 680; 0.01 kg/kg: 80 + (int)(28571 x 0.01) = 365.
  ASSERT_EQ(dc.Count(IsMarker), 1);
  for (const DrawnItem& i : dc.items) {
    if (i.kind == DrawnItem::kEllipse) {
      EXPECT_EQ(i.x1, 674);
      EXPECT_EQ(i.y1, 358);
      EXPECT_EQ(i.x2, 686);
      EXPECT_EQ(i.y2, 372);
      EXPECT_EQ(i.penWidth, 3);
      EXPECT_EQ(i.penColour, Rgb(255, 0, 0));
    }
  }
  EXPECT_EQ(dc.Count([](const DrawnItem& i) {
              return i.kind == DrawnItem::kText && i.text == "1" && i.x1 == 686 && i.y1 == 363 &&
                     i.fontFace == "Arial" && i.fontHeight == 30;
            }), 1);
}

TEST(Drawing, CoolingLineRunsFromTheOffCoilPointToTheRoom) {
  CHyxmathApp app;
  const _HYXMATH room = app.cal_DBRH(26, 50, kP);
  const _HYXMATH off = app.cal_SHF(room, 0.8, 0.95, 99.0, kP, 10.0);
  CArray<CHyxData, CHyxData&> points;
  CHyxData r = At(room.Db, room.Xi, 1, STYLE_POINT);
  CHyxData o = At(off.Db, off.Xi, 2, STYLE_ONE_LINE);
  o.SetDb1(room.Db);
  o.SetXi1(room.Xi);
  points.Add(r);
  points.Add(o);
  RecordingSurface dc;
  const ChartMapping m = CHyxGraph::Paint(dc, points, 45, -5, 0.035, 0, kP);
  const LogicalPoint a = m.ToLogical(off.Db, off.Xi), b = m.ToLogical(room.Db, room.Xi);
  EXPECT_EQ(dc.Count([&](const DrawnItem& i) {
              return i.kind == DrawnItem::kLine && i.penWidth == 1 &&
                     i.penColour == Rgb(0, 0, 255) && i.x1 == a.x && i.y1 == a.y &&
                     i.x2 == b.x && i.y2 == b.y;
            }), 1);
  EXPECT_EQ(dc.Count(IsMarker), 2);
}

TEST(Drawing, PointsOutsideTheRangeAndHiddenPointsAreNotDrawn) {
  CArray<CHyxData, CHyxData&> points;
  CHyxData outside = At(50, 0.01, 1, STYLE_ONE_LINE);
  outside.SetDb1(25);
  outside.SetXi1(0.01);
  CHyxData hidden = At(25, 0.01, 2, STYLE_HIDDEN);
  points.Add(outside);
  points.Add(hidden);
  RecordingSurface dc;
  CHyxGraph::Paint(dc, points, 45, -5, 0.035, 0, kP);
  EXPECT_EQ(dc.Count(IsMarker), 0);
  EXPECT_EQ(dc.Count([](const DrawnItem& i) {
              return i.kind == DrawnItem::kLine && i.penWidth == 1 && i.penColour == Rgb(0, 0, 255);
            }), 0);
}

TEST(Drawing, AxisTicksOfTheMiddleRange) {
  RecordingSurface dc;
  CHyxGraph::Paint(dc, CArray<CHyxData, CHyxData&>(), 45, -5, 0.035, 0, kP);
  const chart::Colour blue = Rgb(0, 0, 255);
  const int right = 180 + 20 * 45;
  // Dry-bulb ticks rise from the bottom axis for -5 to 44 deg C: 50, none at 45 (where the
  // humidity axis stands).
  EXPECT_EQ(dc.Count([&](const DrawnItem& i) {
              return i.kind == DrawnItem::kLine && i.penWidth == 2 && i.penColour == blue &&
                     i.x1 == i.x2 && i.x1 != right && i.y1 == 80 && i.y2 > 80;
            }), 50);
  // Humidity ticks point left from the right axis for 0 to 0.035 inclusive: 36.
  EXPECT_EQ(dc.Count([&](const DrawnItem& i) {
              return i.kind == DrawnItem::kLine && i.penWidth == 2 && i.penColour == blue &&
                     i.x1 == right && i.y1 == i.y2 && i.x2 < right;
            }), 36);
  // Labels of the curves from 10 % to 90 % that fall inside the range, and the axis titles.
  EXPECT_EQ(dc.Count([](const DrawnItem& i) { return i.kind == DrawnItem::kText && i.text == "50 %"; }), 1);
  EXPECT_EQ(dc.Count([](const DrawnItem& i) {
              return i.kind == DrawnItem::kText && i.text == "温度 （℃）" && i.x1 == 580 && i.y1 == 40;
            }), 1);
  EXPECT_EQ(dc.Count([](const DrawnItem& i) {
              return i.kind == DrawnItem::kText && i.text == "絶対湿度 (Kg/Kg)(DA)" && i.x1 == 940 &&
                     i.y1 == 1130;
            }), 1);
}

}  // namespace
