#pragma once
// The chart control of the chart dialog: paints the chart and the points of the current system
// each time it is repainted, and reports clicks in its client pixels.
#include <functional>

#include "CHyxChart.h"
#include "Controls.h"

class wxWindow;

class CStaticGraph : public CStatic {
public:
  CStaticGraph();
  ~CStaticGraph() override;

  // The chart's points, pressure text and range (owned by the chart).
  void SetData(CHyxGraphData* data) { m_data = data; }
  // Makes the painting window as a child of parent and attaches it.
  wxWindow* CreateCanvas(wxWindow* parent);
  void OnPaint();

  std::function<void(int x, int y, int width, int height)> onLeftClick;
  std::function<void()> onRightClick;

private:
  CHyxGraphData* m_data = nullptr;
};
