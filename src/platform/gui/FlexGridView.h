#pragma once
// The wxGrid that shows a CMSFlexGrid: read-only, sizes in twips converted with the screen's
// resolution, fixed rows and columns frozen and painted in their colour, clicks and scrolling
// passed back to the grid object as its events.
#include <wx/grid.h>

#include "FlexGrid.h"

class FlexGridView : public wxGrid, public IFlexGridView {
public:
  FlexGridView(wxWindow* parent, int id, const wxSize& size);
  ~FlexGridView() override;

  void GridChanged() override;
  void TopRowChanged() override;
  int PixelsPerInchX() const override { return m_ppi.x; }
  int PixelsPerInchY() const override { return m_ppi.y; }

  // Brings the window up to the object at once (normally done after the current event).
  void SyncNow();
  // The text cell (row, col) shows within width on dc: its own, or cut with "…" when it is wider.
  wxString ShownText(wxDC& dc, int row, int col, int width);
  // The room a cell leaves its text on either side.
  static constexpr int kTextMargin = 2;
  CMSFlexGrid* Model() const { return dynamic_cast<CMSFlexGrid*>(static_cast<CWnd*>(GetClientData())); }

private:
  void OnCell(wxGridEvent& e, short button, bool dbl);
  void OnScrolled();
  void ScrollToTopRow();
  int Px(long twips, bool vertical) const;

  wxSize m_ppi;
  bool m_pending = false;
  wxGridTableBase* m_table;
};
