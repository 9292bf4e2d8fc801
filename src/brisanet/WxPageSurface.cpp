#include "WxPageSurface.h"

#include <cmath>

#include "GuiFonts.h"
#include "WxText.h"

namespace brisanet {

WxPageSurface::WxPageSurface(wxDC& dc, double scale, wxPoint origin)
    : m_dc(dc), m_scale(scale > 0 ? scale : 1.0 / 15), m_origin(origin) {}

// A character height in twips is a point size times 20.
void WxPageSurface::Select(const TextStyle& style) {
  const int points = std::max(1, static_cast<int>(std::lround(std::abs(style.height) / 20.0)));
  m_dc.SetFont(gui::MakeFont(points, style.weight));
}

void WxPageSurface::Text(int x, int y, const CString& text, const TextStyle& style) {
  Select(style);
  const wxString s = gui::ToWx(text);
  wxCoord w = 0, h = 0;
  m_dc.GetTextExtent(s, &w, &h);
  wxCoord px = m_origin.x + static_cast<wxCoord>(std::lround(x * m_scale));
  const wxCoord py = m_origin.y + static_cast<wxCoord>(std::lround(-y * m_scale));
  if (style.align == Align::right) px -= w;
  if (style.align == Align::center) px -= w / 2;
  const wxColour previous = m_dc.GetTextForeground();
  if (style.blue) m_dc.SetTextForeground(wxColour(0, 0, 255));
  m_dc.DrawText(s, px, py);
  if (style.blue) m_dc.SetTextForeground(previous);
}

int WxPageSurface::LineStep(const TextStyle& style) {
  Select(style);
  wxCoord w = 0, h = 0, descent = 0, leading = 0;
  m_dc.GetTextExtent("Ag", &w, &h, &descent, &leading);
  return static_cast<int>(std::lround((h + leading) / m_scale));
}

}  // namespace brisanet
