#pragma once
// A view that is a tree control (the class library's CTreeView): the view's window is the tree,
// and mouse buttons pressed over it reach the view's handlers before the control's own
// processing.
#include "DocView.h"
#include "TreeCtrl.h"

class wxWindowDestroyEvent;

class CTreeView : public CView {
public:
  CTreeView();
  ~CTreeView() override;

  CTreeCtrl& GetTreeCtrl() { return m_tree; }
  const CTreeCtrl& GetTreeCtrl() const { return m_tree; }

  // The tree styles of the window (TVS_*), set before the window is made.
  virtual void PreCreateWindow(DWORD& style) { (void)style; }
  void OnDraw(CDC*) override {}
  wxWindow* CreateWindowIn(wxWindow* parent) override;

  virtual void OnLButtonDown(UINT, CPoint) {}
  virtual void OnRButtonDown(UINT, CPoint) {}

private:
  void OnWindowDestroyed(wxWindowDestroyEvent& e);
  CTreeCtrl m_tree;
};
