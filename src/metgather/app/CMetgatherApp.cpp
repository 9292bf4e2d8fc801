#include "CMetgatherApp.h"

#include <wx/app.h>

#include "CMainFrame.h"
#include "DataFolder.h"
#include "DesktopRegistration.h"
#include "Folders.h"
#include "FrameShow.h"
#include "CMetgatherView.h"
#include "ObservationQuery.h"

namespace {
const char kSettings[] = "Settings";
const char kServerEntry[] = "Server";
}  // namespace

CMetgatherApp::CMetgatherApp() : CWinApp("Metgather") {}

CMetgatherApp::~CMetgatherApp() { m_mainWnd.Detach(); }

CString CMetgatherApp::LoadServer() {
  CString server = GetProfileString(kSettings, kServerEntry, "");
  server.Trim();
  if (server.IsEmpty()) {
    server = metgather::kDefaultServer;
    WriteProfileString(kSettings, kServerEntry, server);
  }
  return server;
}

namespace {

platform::DesktopProgram DesktopEntry() {
  platform::DesktopProgram p = platform::ShippedProgram("metgather", "Metgather", "外気温湿度データの自動作成");
  return p;
}

}  // namespace

BOOL CMetgatherApp::InitInstance() {
  SetRegistryKey("Vostrel Lab");
  LoadStdProfileSettings(4);
  platform::InstallShippedData();
  platform::RegisterWithDesktop(DesktopEntry());
  m_doc.m_strServer = LoadServer();
  m_doc.OnNewDocument();
  m_pFrame = new CMainFrame(m_doc, *this);
  // Shown before the window object takes it (which would show it as it is).
  gui::ShowFrame(m_pFrame);
  m_mainWnd.SetWindowText("無題 - Metgather");
  m_mainWnd.Attach(m_pFrame);
  m_pMainWnd = &m_mainWnd;
  // A data folder that cannot be made or opened is told at the start, as the other programs do:
  // no location can be listed and no file registered there.
  platform::EnterDataFolder(m_doc.m_strDataFolder);
  // The index page is fetched once the window is up, so that the window shows at once.
  CMainFrame* frame = m_pFrame;
  m_pFrame->CallAfter([frame] { frame->GetView()->OnInitialUpdate(); });
  return TRUE;
}

int CMetgatherApp::ExitInstance() {
  m_mainWnd.Detach();
  m_pMainWnd = nullptr;
  return CWinApp::ExitInstance();
}
