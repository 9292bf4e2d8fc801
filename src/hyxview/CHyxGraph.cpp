#include "CHyxGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CHyxmathFunction.h"
#include "DecimalNumber.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGrid = RGB(150, 150, 150);
const COLORREF kAxis = RGB(0, 0, 255);
const COLORREF kLightCurve = RGB(180, 180, 180);
const COLORREF kCurveText = RGB(100, 100, 100);
const COLORREF kMarker = RGB(255, 0, 0);

constexpr const char* kLabelFace = "MS Pゴシック";
constexpr int kLabelHeight = 25;
constexpr const char* kMarkerFace = "Arial";
constexpr int kMarkerHeight = 30;

CString Text(const char* format, double v) {
  CString s;
  s.Format(format, v);
  return s;
}

// Whole g/kg of the humidity-ratio range, from its bottom to its top, so that the grid, the ticks
// and the labels stand at their own humidity ratios whatever the bottom of the range.
struct GramSteps {
  int first, last;
};
GramSteps GramsOf(double xMin, double xMax) {
  return {static_cast<int>(std::ceil(xMin * 1000 - 1e-9)), static_cast<int>(std::floor(xMax * 1000 + 1e-9))};
}

}  // namespace

CHyxGraph::CHyxGraph() : CHyxGraph(45, -5, 0.035, 0) {}

CHyxGraph::CHyxGraph(double dbMax, double dbMin, double xMax, double xMin)
    : m_dDbMax(dbMax), m_dDbMin(dbMin), m_dXMax(xMax), m_dXMin(xMin) {}

CHyxGraph::~CHyxGraph() = default;

void CHyxGraph::Draw(CDC& dc, double P) {
  dc.FillSolidRect(CRect(0, ChartMapping::kExtent, ChartMapping::kExtent, 0), RGB(255, 255, 255));
  // Labels lie over the grid without hiding it.
  dc.SetBkMode(TRANSPARENT);
  UsePen(dc, 1, kBlack);
  m_mapping = ChartMapping::For(m_dDbMax, m_dDbMin, m_dXMax, m_dXMin);
  m_labels = MarkerLabels(LabelBox{0, 0, ChartMapping::kExtent, ChartMapping::kExtent});
  DrawGrid(dc, P);
  DrawLabels(dc);
  DrawRhCurves(dc, P);
}

void CHyxGraph::Line(CDC& dc, double t1, double x1, double t2, double x2) {
  const LogicalPoint a = ToLogical(t1, x1), b = ToLogical(t2, x2);
  dc.MoveTo(a.x, a.y);
  dc.LineTo(b.x, b.y);
}

void CHyxGraph::DrawGrid(CDC& dc, double P) {
  CHyxmathFunction f;
  UsePen(dc, 1, kGrid);
  const int span = static_cast<int>(m_dDbMax - m_dDbMin);
  for (int i = 0; i <= span; i += 5) {
    const double t = m_dDbMin + i;
    const double saturated = f.Abs_p(f.Vp_dbrh(t, 100.0), P);
    // Saturation below the range's bottom: no line down out of the chart.
    if (saturated <= m_dXMin) continue;
    Line(dc, t, m_dXMin, t, std::min(m_dXMax, saturated));
  }
  const GramSteps g = GramsOf(m_dXMin, m_dXMax);
  for (int k = g.first; k <= g.last; ++k) {
    const double x = k / 1000.0;
    if (k % 5 != 0 || x <= m_dXMin || x >= m_dXMax) continue;
    Line(dc, m_dDbMax, x, std::max(m_dDbMin, f.Dew_t(f.Vp_xi(x, P))), x);
  }
  UsePen(dc, 2, kAxis);
  DrawDbAxis(dc);
  DrawXAxis(dc);
  UsePen(dc, 1, kBlack);
}

void CHyxGraph::DrawDbAxis(CDC& dc) {
  Line(dc, m_dDbMin, m_dXMin, m_dDbMax, m_dXMin);
  const double L = (m_dXMax - m_dXMin) / 50;
  const int span = static_cast<int>(m_dDbMax - m_dDbMin);
  for (int i = 0; i < span; ++i) {
    const double t = m_dDbMin + i;
    Line(dc, t, m_dXMin, t, m_dXMin + (i % 5 == 0 ? L : L / 3));
  }
}

void CHyxGraph::DrawXAxis(CDC& dc) {
  Line(dc, m_dDbMax, m_dXMin, m_dDbMax, m_dXMax);
  const double L = (m_dDbMin - m_dDbMax) / 50;  // negative: the ticks point into the chart
  const GramSteps g = GramsOf(m_dXMin, m_dXMax);
  for (int k = g.first; k <= g.last; ++k) {
    const double x = k / 1000.0;
    Line(dc, m_dDbMax, x, m_dDbMax + (k % 5 == 0 ? L : L / 3), x);
  }
}

void CHyxGraph::DrawLabels(CDC& dc) {
  UseFont(dc, kLabelFace, kLabelHeight);
  dc.TextOut(ChartMapping::kExtent / 2, 40, "温度 （℃）");
  const int span = static_cast<int>(m_dDbMax - m_dDbMin);
  const int labelY =
      m_mapping.originY + static_cast<int>(m_mapping.scaleY * (m_dXMin - m_dXMax / 50)) + 10;
  for (int i = 0; i <= span; i += 5) {
    const double t = m_dDbMin + i;
    const CString label = Text("%2.1f", t);
    dc.TextOut(KeptInside(dc, ToLogical(t, 0).x - 5, label), labelY, label);
  }
  const CString title = "絶対湿度 (Kg/Kg)(DA)";
  dc.TextOut(KeptInside(dc, ChartMapping::kExtent - 220, title), ChartMapping::kExtent - 30, title);
  const GramSteps g = GramsOf(m_dXMin, m_dXMax);
  const int labelX = m_mapping.originX + static_cast<int>(m_mapping.scaleX * m_dDbMax) + 5;
  for (int k = g.first; k <= g.last; ++k) {
    const double x = k / 1000.0;
    if (k % 5 != 0 || x <= m_dXMin) continue;
    const CString label = Text("%1.3f", x);
    dc.TextOut(KeptInside(dc, labelX, label), m_mapping.originY + static_cast<int>(m_mapping.scaleY * x) + 15, label);
  }
}

// Where a text meant to begin at x begins so that it ends inside the square: the faces here may
// be wider than the ones the places were chosen for.
int CHyxGraph::KeptInside(CDC& dc, int x, const CString& text) {
  constexpr int kEdgeGap = 4;
  return std::min(x, ChartMapping::kExtent - kEdgeGap - dc.GetTextExtent(text).cx);
}

void CHyxGraph::DrawRhCurves(CDC& dc, double P) {
  CHyxmathFunction f;
  UseFont(dc, kLabelFace, kLabelHeight);
  dc.SetTextColor(kCurveText);
  const int n = static_cast<int>(m_dDbMax - m_dDbMin);
  // Whole tenths, so that each curve from 10 % to 90 % finds its label.
  for (int tenth = 10; tenth >= 1; --tenth) {
    const double r = tenth / 10.0;
    UsePen(dc, 1, tenth == 10 ? kBlack : kLightCurve);
    DrawRhCurve(dc, [&](double t) { return f.Abs_p(r * f.Vpre(t), P); }, n);
    if (tenth == 10) continue;
    const int percent = tenth * 10;
    const double t = m_dDbMax - n / 8;
    const double x = f.Abs_p(f.Vpre(t) * percent / 100, P);
    if (m_dXMin <= x && x <= m_dXMax) {
      const LogicalPoint p = ToLogical(t, x);
      CString label;
      label.Format("%02d %%", percent);
      dc.TextOut(p.x - 25, p.y + 5, label);
    }
  }
  dc.SetTextColor(kBlack);
  UsePen(dc, 1, kBlack);
}

// The curve from the left edge in thirds of a degree until it reaches the top; the part below
// the range's bottom is left out, the curve entering the chart where it crosses the bottom.
void CHyxGraph::DrawRhCurve(CDC& dc, const std::function<double(double)>& humidityAt, int span) {
  double tPrev = m_dDbMin, xPrev = humidityAt(m_dDbMin);
  bool inside = xPrev >= m_dXMin;
  if (inside) MoveTo(dc, tPrev, xPrev);
  for (int j = 0; j <= 3 * span; ++j) {
    const double t = m_dDbMin + j / 3.0;
    const double x = humidityAt(t);
    if (x >= m_dXMax) break;
    if (x >= m_dXMin && !inside) {
      const double tCross = x == xPrev ? t : tPrev + (t - tPrev) * (m_dXMin - xPrev) / (x - xPrev);
      MoveTo(dc, tCross, m_dXMin);
      inside = true;
    }
    if (inside) {
      const LogicalPoint p = ToLogical(t, x);
      dc.LineTo(p.x, p.y);
    }
    tPrev = t;
    xPrev = x;
  }
}

void CHyxGraph::MoveTo(CDC& dc, double t, double x) {
  const LogicalPoint p = ToLogical(t, x);
  dc.MoveTo(p.x, p.y);
}

bool CHyxGraph::InRange(double t, double x) const {
  return m_dDbMin <= t && t <= m_dDbMax && m_dXMin <= x && x <= m_dXMax;
}

void CHyxGraph::DrawLine(CDC& dc, double t1, double x1, double t2, double x2) {
  if (!InRange(t1, x1) || !InRange(t2, x2)) return;
  UsePen(dc, 1, kAxis);
  Line(dc, t1, x1, t2, x2);
  UsePen(dc, 1, kBlack);
}

LogicalPoint CHyxGraph::DrawMarker(CDC& dc, double t, double x, int number) {
  if (!InRange(t, x)) return {};
  const LogicalPoint p = ToLogical(t, x);
  dc.SelectStockObject(NULL_BRUSH);  // a ring, not a disc
  UsePen(dc, 3, kMarker);
  UseFont(dc, kMarkerFace, kMarkerHeight);
  dc.Ellipse(p.x - 6, p.y - 7, p.x + 6, p.y + 7);
  CString label;
  label.Format("%d", number);
  const CSize extent = dc.GetTextExtent(label);
  const LabelBox box = m_labels.Place(p, extent.cx, extent.cy);
  dc.TextOut(box.left, box.top, label);
  UseFont(dc, kLabelFace, kLabelHeight);
  UsePen(dc, 1, kBlack);
  return p;
}

void CHyxGraph::KeepClearOf(double t, double x) {
  if (InRange(t, x)) m_labels.AddMarker(ToLogical(t, x));
}

ChartMapping CHyxGraph::Paint(CDC& dc, const CArray<CHyxData, CHyxData&>& points,
                              double dbMax, double dbMin, double xMax, double xMin, double P) {
  const int saved = dc.SaveDC();
  CHyxGraph graph(dbMax, dbMin, xMax, xMin);
  graph.Draw(dc, P);
  auto drawn = [](const CHyxData& p) {
    const int style = p.GetStrStyle();
    return style == STYLE_ONE_LINE || style == STYLE_TWO_LINES || style == STYLE_POINT;
  };
  for (int i = 0; i < points.GetSize(); ++i)
    if (drawn(points[i])) graph.KeepClearOf(points[i].GetDb(), points[i].GetXi());
  for (int i = 0; i < points.GetSize(); ++i) {
    const CHyxData& p = points[i];
    switch (p.GetStrStyle()) {
      case STYLE_ONE_LINE:
        graph.DrawLine(dc, p.GetDb(), p.GetXi(), p.GetDb1(), p.GetXi1());
        break;
      case STYLE_TWO_LINES:
        graph.DrawLine(dc, p.GetDb(), p.GetXi(), p.GetDb1(), p.GetXi1());
        graph.DrawLine(dc, p.GetDb(), p.GetXi(), p.GetDb2(), p.GetXi2());
        break;
      case STYLE_POINT:
        break;
      default:
        continue;  // not drawn
    }
    graph.DrawMarker(dc, p.GetDb(), p.GetXi(), p.GetN());
  }
  dc.RestoreDC(saved);
  return graph.Mapping();
}

void CHyxGraph::MapOnto(CDC& dc, CSize client) {
  const int width = std::max(client.cx, 1), height = std::max(client.cy, 1);
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(ChartMapping::kExtent, ChartMapping::kExtent);
  dc.SetViewportExt(width, -height);
  dc.SetWindowOrg(0, 0);
  dc.SetViewportOrg(0, height);
}

ChartMapping CHyxGraph::PaintIn(CDC& dc, CSize client, const CHyxGraphData& data) {
  const int saved = dc.SaveDC();
  MapOnto(dc, client);
  const ChartMapping m = Paint(dc, data.m_Points, data.m_dDbMax, data.m_dDbMin, data.m_dXMax,
                               data.m_dXMin, platform::LeadingDecimal(data.m_strPressure));
  dc.RestoreDC(saved);
  return m;
}

void CHyxGraph::UsePen(CDC& dc, int width, COLORREF colour) {
  m_pen.CreatePen(PS_SOLID, width, colour);
  dc.SelectObject(&m_pen);
}

void CHyxGraph::UseFont(CDC& dc, const char* face, int height) {
  m_font.CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FF_SWISS, face);
  dc.SelectObject(&m_font);
}
