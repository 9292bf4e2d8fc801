#include "TreeView.h"

#include <wx/treectrl.h>

CTreeView::CTreeView() {
  m_tree.OnLButtonDown = [this](UINT flags, CPoint p) { OnLButtonDown(flags, p); };
  m_tree.OnRButtonDown = [this](UINT flags, CPoint p) { OnRButtonDown(flags, p); };
}

CTreeView::~CTreeView() {
  if (m_wx) m_wx->Unbind(wxEVT_DESTROY, &CTreeView::OnWindowDestroyed, this);
  m_tree.OnLButtonDown = nullptr;
  m_tree.OnRButtonDown = nullptr;
  m_wx = nullptr;
}

wxWindow* CTreeView::CreateWindowIn(wxWindow* parent) {
  DWORD style = m_tree.GetStyle();
  PreCreateWindow(style);
  m_tree.SetStyle(style);
  auto* tree = new wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTR_HIDE_ROOT | wxBORDER_SUNKEN);
  m_tree.Attach(tree);
  // The view and its control share the window; the control's object holds its client data.
  m_wx = tree;
  tree->Bind(wxEVT_DESTROY, &CTreeView::OnWindowDestroyed, this);
  return tree;
}

void CTreeView::OnWindowDestroyed(wxWindowDestroyEvent& e) {
  e.Skip();
  if (e.GetEventObject() == m_wx) m_wx = nullptr;
}
