#pragma once
// The main window: menu, flat toolbar, status bar with four panes, and the scrolled canvas that
// shows the view's pages; print, print preview and page set-up of the same pages.
#include <memory>

#include "CWnd.h"

class wxFrame;
class wxPrintData;
class CBrisanetDoc;
class CBrisanetView;

class CMainFrame : public CWnd {
 public:
  CMainFrame(CBrisanetDoc& doc, CBrisanetView& view);
  ~CMainFrame() override;

  // Builds the window (caption with the document title); FALSE when it cannot.
  BOOL Create();
  wxFrame* GetFrame() const;
  // The canvas window of the view.
  wxWindow* GetCanvas() const;

  void OnFilePrint();
  void OnFilePrintPreview();
  void OnFilePageSetup();
  void OnFileOpen();
  void OnAppAbout();
  // Called when the window is gone.
  void OnWindowDestroyed();

 private:
  class Window;
  CBrisanetDoc& m_doc;
  CBrisanetView& m_view;
  Window* m_window = nullptr;
  std::unique_ptr<wxPrintData> m_printData;
};
