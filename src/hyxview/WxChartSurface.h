#pragma once
// The chart's logical square drawn on a wxWidgets device context of a given client size.
#include <wx/dc.h>

#include "ChartSurface.h"

class WxChartSurface : public chart::ChartSurface {
public:
  WxChartSurface(wxDC& dc, int clientWidth, int clientHeight);

  void FillRect(int left, int top, int right, int bottom, chart::Colour colour) override;
  void SetPen(int width, chart::Colour colour) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void SetFont(const chart::Font& font) override;
  void SetTextColour(chart::Colour colour) override;
  void TextOut(int x, int y, const CString& text) override;

private:
  wxPoint ToDevice(int x, int y) const;
  int Scale(int logical) const;

  wxDC& m_dc;
  int m_width, m_height;
  wxPoint m_at;
};
