#include "WxChartSurface.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/pen.h>

#include "ChartMapping.h"
#include "GuiFonts.h"
#include "WxText.h"

namespace {

wxColour ToColour(chart::Colour c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

WxChartSurface::WxChartSurface(wxDC& dc, int clientWidth, int clientHeight)
    : m_dc(dc), m_width(std::max(clientWidth, 1)), m_height(std::max(clientHeight, 1)) {
  m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
}

wxPoint WxChartSurface::ToDevice(int x, int y) const {
  return wxPoint(static_cast<int>(static_cast<long>(x) * m_width / ChartMapping::kExtent),
                 m_height - static_cast<int>(static_cast<long>(y) * m_height / ChartMapping::kExtent));
}

int WxChartSurface::Scale(int logical) const {
  return std::max(1, static_cast<int>(static_cast<long>(logical) * m_height / ChartMapping::kExtent));
}

void WxChartSurface::FillRect(int left, int top, int right, int bottom, chart::Colour colour) {
  const wxPoint a = ToDevice(left, top), b = ToDevice(right, bottom);
  m_dc.SetBrush(wxBrush(ToColour(colour)));
  m_dc.SetPen(*wxTRANSPARENT_PEN);
  m_dc.DrawRectangle(wxRect(a, b));
  m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
}

void WxChartSurface::SetPen(int width, chart::Colour colour) {
  m_dc.SetPen(wxPen(ToColour(colour), width));
}

void WxChartSurface::MoveTo(int x, int y) { m_at = ToDevice(x, y); }

void WxChartSurface::LineTo(int x, int y) {
  const wxPoint to = ToDevice(x, y);
  m_dc.DrawLine(m_at, to);
  m_at = to;
}

void WxChartSurface::Ellipse(int left, int top, int right, int bottom) {
  m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
  m_dc.DrawEllipse(wxRect(ToDevice(left, top), ToDevice(right, bottom)));
}

void WxChartSurface::SetFont(const chart::Font& font) {
  wxFont f = gui::MakeFont(-Scale(font.height), font.weight);
  if (font.face == "Arial") f.SetFamily(wxFONTFAMILY_SWISS);
  m_dc.SetFont(f);
}

void WxChartSurface::SetTextColour(chart::Colour colour) { m_dc.SetTextForeground(ToColour(colour)); }

void WxChartSurface::TextOut(int x, int y, const CString& text) {
  m_dc.DrawText(gui::ToWx(text), ToDevice(x, y));
}
