#pragma once
// The solar gain program: its settings, its one document, view and main window. The first new
// document runs the solar calculation dialog; Cancel there ends the program.
#include <memory>

#include "GuiApp.h"

class CBrisanetDoc;
class CBrisanetView;
class CMainFrame;

class CBrisanetApp : public CWinApp {
 public:
  CBrisanetApp();
  ~CBrisanetApp() override;
  BOOL InitInstance() override;
  int ExitInstance() override;

  CBrisanetDoc* GetDocument() const { return m_doc.get(); }
  CBrisanetView* GetView() const { return m_view.get(); }
  CMainFrame* GetMainFrame() const { return m_frame.get(); }

 private:
  std::unique_ptr<CBrisanetDoc> m_doc;
  std::unique_ptr<CBrisanetView> m_view;
  std::unique_ptr<CMainFrame> m_frame;
};

// The settings key of the program.
extern const char* const kBrisanetRegistryKey;
