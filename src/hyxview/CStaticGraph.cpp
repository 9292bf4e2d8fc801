#include "CStaticGraph.h"

#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/panel.h>

#include "CHyxGraph.h"
#include "WxChartSurface.h"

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
    WxChartSurface surface(dc, size.x, size.y);
    m_data->m_mapping = CHyxGraph::Paint(surface, m_data->m_Points, m_data->m_dDbMax,
                                         m_data->m_dDbMin, m_data->m_dXMax, m_data->m_dXMin,
                                         std::atof(m_data->m_strPressure));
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
