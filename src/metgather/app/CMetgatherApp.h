#pragma once
// The weather downloader's application object: its settings, its one document and main window.
#include "CMetgatherDoc.h"
#include "CWnd.h"
#include "GuiApp.h"

class CMainFrame;

class CMetgatherApp : public CWinApp {
public:
  CMetgatherApp();
  ~CMetgatherApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

  // The agency's web server from the settings; the default is stored when there is none, so
  // that the setting can be found and changed.
  CString LoadServer();

  CMetgatherDoc m_doc;
  CMainFrame* m_pFrame = nullptr;

private:
  CWnd m_mainWnd;
};
