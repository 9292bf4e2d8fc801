#pragma once
// Draws a page's texts on a wxWidgets device: twips (y upwards) to device units (y downwards)
// at `scale` device units per twip, the page's top-left corner at `origin`.
#include <wx/dc.h>

#include "BrisanetPage.h"

namespace brisanet {

class WxPageSurface : public PageSurface {
 public:
  WxPageSurface(wxDC& dc, double scale, wxPoint origin = wxPoint(0, 0));
  void Text(int x, int y, const CString& text, const TextStyle& style) override;
  int LineStep(const TextStyle& style) override;

 private:
  void Select(const TextStyle& style);
  wxDC& m_dc;
  double m_scale;
  wxPoint m_origin;
};

}  // namespace brisanet
