#pragma once
// The chart painted as its canvas paints it, at the canvas's size, with every text measured.
#include <wx/dcmemory.h>

#include <vector>

#include "CHyxDlg.h"
#include "CHyxGraph.h"
#include "MeasuredTexts.h"

inline std::vector<MeasuredText> PaintMeasured(CHyxDlg& dlg, wxSize client) {
  wxBitmap bitmap(client.x, client.y, 24);
  wxMemoryDC dc(bitmap);
  const wxSize ppi = dc.GetPPI();
  MeasuringSurface surface(dc, CSize(ppi.x, ppi.y), CSize(client.x, client.y));
  CDC cdc(surface);
  CHyxGraph::PaintIn(cdc, CSize(client.x, client.y), dlg.Graph());
  return surface.Texts();
}
