#pragma once
// Draws the psychrometric chart: grid of constant dry bulb and humidity ratio up to saturation,
// the axes with ticks and labels, the curves of constant relative humidity, and the points of the
// current system with their process lines and numbered markers.
#include "CArray.h"
#include "CHyxData.h"
#include "ChartMapping.h"
#include "ChartSurface.h"

class CHyxGraph {
public:
  CHyxGraph();
  CHyxGraph(double dbMax, double dbMin, double xMax, double xMin);
  virtual ~CHyxGraph();

  // Background, grid, axes, labels and curves at pressure P (hPa).
  void Draw(chart::ChartSurface& dc, double P);
  void DrawGrid(chart::ChartSurface& dc, double P);
  void DrawDbAxis(chart::ChartSurface& dc);
  void DrawXAxis(chart::ChartSurface& dc);
  void DrawLabels(chart::ChartSurface& dc);
  void DrawRhCurves(chart::ChartSurface& dc, double P);
  void DrawLine(chart::ChartSurface& dc, double t1, double x1, double t2, double x2);
  // The numbered marker; its logical position, (0, 0) outside the range.
  LogicalPoint DrawMarker(chart::ChartSurface& dc, double t, double x, int number);
  LogicalPoint ToLogical(double t, double x) const { return m_mapping.ToLogical(t, x); }
  const ChartMapping& Mapping() const { return m_mapping; }

  // The whole paint: the chart, then each point by its style. Returns the mapping used.
  static ChartMapping Paint(chart::ChartSurface& dc, const CArray<CHyxData, CHyxData&>& points,
                            double dbMax, double dbMin, double xMax, double xMin, double P);

private:
  bool InRange(double t, double x) const;
  void Line(chart::ChartSurface& dc, double t1, double x1, double t2, double x2);

  double m_dDbMax, m_dDbMin, m_dXMax, m_dXMin;
  ChartMapping m_mapping;
};
