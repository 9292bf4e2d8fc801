#pragma once
// Draws the psychrometric chart: grid of constant dry bulb and humidity ratio up to saturation,
// the axes with ticks and labels, the curves of constant relative humidity, and the points of the
// current system with their process lines and numbered markers. It draws in the chart's logical
// square (ChartMapping::kExtent on each side, y upwards, (0, 0) at the bottom-left corner).
#include <functional>

#include "CArray.h"
#include "CDC.h"
#include "CHyxChart.h"
#include "CHyxData.h"
#include "ChartMapping.h"
#include "MarkerLabels.h"

class CHyxGraph {
public:
  CHyxGraph();
  CHyxGraph(double dbMax, double dbMin, double xMax, double xMin);
  virtual ~CHyxGraph();

  // Background, grid, axes, labels and curves at pressure P (hPa). The graph's pen and font stay
  // selected into dc: draw nothing more on dc after the graph is gone.
  void Draw(CDC& dc, double P);
  void DrawGrid(CDC& dc, double P);
  void DrawDbAxis(CDC& dc);
  void DrawXAxis(CDC& dc);
  void DrawLabels(CDC& dc);
  void DrawRhCurves(CDC& dc, double P);
  void DrawLine(CDC& dc, double t1, double x1, double t2, double x2);
  // The numbered marker; its logical position, (0, 0) outside the range. Its number keeps clear
  // of the numbers drawn before and of the markers named with KeepClearOf.
  LogicalPoint DrawMarker(CDC& dc, double t, double x, int number);
  // A marker drawn (or to be drawn) at this state, which numbers keep clear of.
  void KeepClearOf(double t, double x);
  LogicalPoint ToLogical(double t, double x) const { return m_mapping.ToLogical(t, x); }
  const ChartMapping& Mapping() const { return m_mapping; }

  // The whole paint in dc's current mapping: the chart, then each point by its style. dc comes
  // back as it was given. Returns the mapping used.
  static ChartMapping Paint(CDC& dc, const CArray<CHyxData, CHyxData&>& points, double dbMax,
                            double dbMin, double xMax, double xMin, double P);
  // Maps the logical square onto a client area of the given pixels and paints data there.
  static ChartMapping PaintIn(CDC& dc, CSize client, const CHyxGraphData& data);

private:
  static void MapOnto(CDC& dc, CSize client);
  bool InRange(double t, double x) const;
  void Line(CDC& dc, double t1, double x1, double t2, double x2);
  void MoveTo(CDC& dc, double t, double x);
  // One relative-humidity curve, humidityAt giving its humidity ratio at a dry bulb.
  void DrawRhCurve(CDC& dc, const std::function<double(double)>& humidityAt, int span);
  void UsePen(CDC& dc, int width, COLORREF colour);
  void UseFont(CDC& dc, const char* face, int height);
  static int KeptInside(CDC& dc, int x, const CString& text);

  double m_dDbMax, m_dDbMin, m_dXMax, m_dXMin;
  ChartMapping m_mapping;
  MarkerLabels m_labels{LabelBox{0, 0, ChartMapping::kExtent, ChartMapping::kExtent}};
  CPen m_pen;
  CFont m_font;
};
