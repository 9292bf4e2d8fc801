#pragma once
// The frame's docking manager. wxWidgets docks a dragged toolbar on a side only while the pointer
// is outside the frame's client area, within a few pixels of its edge, and without a compositing
// window manager it shows no hint for it; over the page view it floats the toolbar, which then
// follows the pointer. Here a toolbar dragged (floating) to a side edge of the frame, the pointer
// within kSideZone pixels of it inside or outside, shows the hint along that edge and docks
// there, standing upright, when the button is let go.
#include <wx/aui/framemanager.h>

class CDockManager : public wxAuiManager {
public:
  static constexpr int kSideZone = 32;

  CDockManager();
  // The hint window while a hint is shown (null when there is none).
  wxWindow* HintWindow() const;

private:
  // wxAUI_DOCK_LEFT or wxAUI_DOCK_RIGHT when the pointer is at that edge, else 0.
  int SideAtPointer() const;
  // The floating toolbar being dragged, else null.
  wxAuiPaneInfo* DraggedToolbar();
  wxRect SideHint(int side, const wxAuiPaneInfo& pane) const;
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);

  int m_hintSide = 0;
};
