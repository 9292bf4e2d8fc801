#include "DockManager.h"

#include <wx/frame.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>

// Bound, so they run before the manager's own handlers of the same events.
CDockManager::CDockManager() {
  Bind(wxEVT_MOTION, &CDockManager::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CDockManager::OnLeftUp, this);
}

wxWindow* CDockManager::HintWindow() const { return m_hintWnd && m_hintWnd->IsShown() ? m_hintWnd : nullptr; }

int CDockManager::SideAtPointer() const {
  const wxWindow* frame = GetManagedWindow();
  if (!frame) return 0;
  const wxPoint at = frame->ScreenToClient(wxGetMousePosition());
  const wxSize size = frame->GetClientSize();
  if (at.y <= 0 || at.y >= size.y) return 0;
  if (at.x > -kSideZone && at.x < kSideZone) return wxAUI_DOCK_LEFT;
  if (at.x > size.x - kSideZone && at.x < size.x + kSideZone) return wxAUI_DOCK_RIGHT;
  return 0;
}

wxAuiPaneInfo* CDockManager::DraggedToolbar() {
  if (m_action != actionDragFloatingPane || !m_actionWindow) return nullptr;
  for (size_t i = 0; i < m_panes.GetCount(); ++i) {
    wxAuiPaneInfo& pane = m_panes.Item(i);
    if (pane.frame == m_actionWindow && pane.IsToolbar() && pane.IsFloating()) return &pane;
  }
  return nullptr;
}

// Along the whole edge, as wide as the toolbar is high.
wxRect CDockManager::SideHint(int side, const wxAuiPaneInfo& pane) const {
  const wxWindow* frame = GetManagedWindow();
  const wxSize size = frame->GetClientSize();
  const int width = std::max(pane.window->GetBestSize().y, 16);
  const wxPoint origin = frame->ClientToScreen(wxPoint(side == wxAUI_DOCK_LEFT ? 0 : size.x - width, 0));
  return wxRect(origin, wxSize(width, size.y));
}

void CDockManager::OnMotion(wxMouseEvent& event) {
  event.Skip();
  wxAuiPaneInfo* pane = DraggedToolbar();
  const int side = pane ? SideAtPointer() : 0;
  if (side && (side == wxAUI_DOCK_LEFT ? pane->IsLeftDockable() : pane->IsRightDockable())) {
    // The manager's own handler runs after this one and would take the hint down again.
    event.Skip(false);
    const wxPoint to = GetManagedWindow()->ClientToScreen(event.GetPosition()) - m_actionOffset;
    m_actionWindow->Move(to);
    ShowHint(SideHint(side, *pane));
    m_hintSide = side;
  } else if (m_hintSide) {
    m_hintSide = 0;
    HideHint();
  }
}

void CDockManager::OnLeftUp(wxMouseEvent& event) {
  event.Skip();
  wxAuiPaneInfo* pane = DraggedToolbar();
  const int side = m_hintSide;
  m_hintSide = 0;
  if (!pane || !side) return;
  wxWindow* window = pane->window;
  // After the manager has ended the drag: the toolbar goes into a dock outside every other.
  GetManagedWindow()->CallAfter([this, window, side] {
    wxAuiPaneInfo& info = GetPane(window);
    if (!info.IsOk()) return;
    int layer = 0;
    for (size_t i = 0; i < m_panes.GetCount(); ++i) {
      const wxAuiPaneInfo& p = m_panes.Item(i);
      if (p.IsDocked() && p.window != window) layer = std::max(layer, p.dock_layer + 1);
    }
    info.Dock().Direction(side).Layer(layer).Row(0).Position(0);
    Update();
    HideHint();
  });
}
