#include "CBrisanetApp.h"

#include <wx/frame.h>

#include "CBrisanetDoc.h"
#include "CBrisanetView.h"
#include "CMainFrame.h"
#include "DataFolder.h"
#include "DesktopRegistration.h"
#include "Folders.h"
#include "FrameShow.h"

const char* const kBrisanetRegistryKey = "アプリケーション ウィザードで生成されたローカル アプリケーション";

CBrisanetApp::CBrisanetApp() : CWinApp("brisanet") {}

CBrisanetApp::~CBrisanetApp() {
  m_frame.reset();
  m_view.reset();
  m_doc.reset();
}

namespace {

platform::DesktopProgram DesktopEntry() {
  platform::DesktopProgram p = platform::ShippedProgram("brisanet", "Sun", "太陽輻射熱計算");
  p.types.push_back({"application/x-brisanet-sun", "*.sun", "Sun 日射ファイル",
                     platform::ShippedIcon("application-x-brisanet-sun")});
  return p;
}

}  // namespace

BOOL CBrisanetApp::InitInstance() {
  SetRegistryKey(kBrisanetRegistryKey);
  LoadStdProfileSettings(4);
  platform::InstallShippedData();
  platform::RegisterWithDesktop(DesktopEntry());
  m_doc = std::make_unique<CBrisanetDoc>();
  m_view = std::make_unique<CBrisanetView>();
  m_doc->AddView(m_view.get());
  if (!m_doc->OnNewDocument()) return FALSE;
  m_frame = std::make_unique<CMainFrame>(*m_doc, *m_view);
  if (!m_frame->Create()) return FALSE;
  m_pMainWnd = m_frame.get();
  m_view->OnInitialUpdate();
  gui::ShowFrame(m_frame->GetFrame());
  m_frame->GetFrame()->Raise();
  return TRUE;
}

int CBrisanetApp::ExitInstance() {
  SaveStdProfileSettings();
  m_pMainWnd = nullptr;
  return 0;
}
