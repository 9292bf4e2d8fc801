#include "CStaticGraph.h"

#include <wx/dcbuffer.h>
#include <wx/panel.h>

#include "CHyxGraph.h"
#include "WxSurface.h"

namespace {

// Minimum size of the chart on the screen, pixels.
constexpr int kChartPixels = 560;

}  // namespace

CStaticGraph::CStaticGraph() = default;

CStaticGraph::~CStaticGraph() = default;

wxWindow* CStaticGraph::CreateCanvas(wxWindow* parent) {
  auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(kChartPixels, kChartPixels),
                            wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE);
  panel->SetMinSize(wxSize(kChartPixels, kChartPixels));
  panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
  panel->Bind(wxEVT_PAINT, [this, panel](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(panel);
    const wxSize size = panel->GetClientSize();
    if (!m_data) return;
    const wxSize ppi = dc.GetPPI();
    CWxSurface surface(dc, CSize(ppi.x, ppi.y), CSize(size.x, size.y));
    CDC cdc(surface);
    m_data->m_mapping = CHyxGraph::PaintIn(cdc, CSize(size.x, size.y), *m_data);
  });
  panel->Bind(wxEVT_LEFT_DOWN, [this, panel](wxMouseEvent& e) {
    const wxSize size = panel->GetClientSize();
    if (onLeftClick) onLeftClick(e.GetX(), e.GetY(), size.x, size.y);
  });
  panel->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent&) {
    if (onRightClick) onRightClick();
  });
  Attach(panel);
  return panel;
}

void CStaticGraph::OnPaint() {
  if (GetWx()) GetWx()->Refresh(false);
}
