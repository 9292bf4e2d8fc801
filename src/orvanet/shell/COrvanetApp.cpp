#include "COrvanetApp.h"

#include <wx/frame.h>

#include "CMainFrame.h"
#include "DataFolder.h"
#include "DesktopRegistration.h"
#include "Folders.h"
#include "DocumentCommands.h"
#include "Ports.h"
#include "ShellIds.h"
#include "WxText.h"

COrvanetApp::COrvanetApp() : CWinApp("Orvanet") {}

COrvanetApp::~COrvanetApp() { CloseMainWindow(); }

BOOL COrvanetApp::CreateMainWindow() {
  m_doc = std::make_unique<COrvanetDoc>();
  m_doc->SetFileType(shell::kFileFilter, shell::kFileExt);
  shell::RegisterDocumentCommands(*m_doc);
  m_frame = std::make_unique<CMainFrame>(*m_doc, *this);
  if (m_frame->OnCreate() == -1 || !m_frame->OnCreateClient()) {
    CloseMainWindow();
    return FALSE;
  }
  m_pMainWnd = m_frame.get();
  return TRUE;
}

void COrvanetApp::CloseMainWindow() {
  if (m_frame && m_frame->GetFrame()) m_frame->GetFrame()->Destroy();
  m_frame.reset();
  m_doc.reset();
  m_pMainWnd = nullptr;
}

namespace {

// Project files open in this program from the file manager.
platform::DesktopProgram DesktopEntry() {
  platform::DesktopProgram p = platform::ShippedProgram("orvanet", "Orvanet", "建物の冷房負荷計算");
  p.types.push_back({"application/x-orvanet-project", "*.air", "Orvanet プロジェクト",
                     platform::ShippedIcon("application-x-orvanet-project")});
  return p;
}

}  // namespace

BOOL COrvanetApp::InitInstance() {
  SetRegistryKey("Vostrel Lab");
  LoadStdProfileSettings(4);
  platform::InstallShippedData();
  platform::RegisterWithDesktop(DesktopEntry());
  if (!CreateMainWindow()) return FALSE;
  if (!ProcessShellCommand()) {
    CloseMainWindow();
    return FALSE;
  }
  m_frame->ShowMaximized();
  wxFrame* frame = m_frame->GetFrame();
  frame->DragAcceptFiles(true);
  frame->Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent& e) {
    if (e.GetNumberOfFiles() > 0) OpenDocumentFile(gui::FromWx(e.GetFiles()[0]));
  });
  return TRUE;
}

int COrvanetApp::ExitInstance() {
  SaveStdProfileSettings();
  // wxWidgets has destroyed the window by now; only the objects remain.
  m_frame.reset();
  m_doc.reset();
  m_pMainWnd = nullptr;
  return CWinApp::ExitInstance();
}

BOOL COrvanetApp::ProcessShellCommand() {
  if (!m_args.empty()) return OpenDocumentFile(m_args.front());
  return OnFileNew();
}

void COrvanetApp::InitialUpdateViews() {
  for (CView* v : m_doc->Views()) v->OnInitialUpdate();
}

BOOL COrvanetApp::OnFileNew() {
  if (!m_doc || !m_doc->SaveModified()) return FALSE;
  if (!m_doc->OnNewDocument()) return FALSE;
  m_doc->SetModifiedFlag(FALSE);
  InitialUpdateViews();
  return TRUE;
}

void COrvanetApp::OnFileOpen() {
  FileDialogRequest request;
  request.open = true;
  request.defExt = shell::kFileExt;
  request.filter = shell::kFileFilter;
  request.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  const FileDialogResult r = ports::RunFileDialog(request);
  if (r.answer == IDOK) OpenDocumentFile(r.path);
}

BOOL COrvanetApp::OpenDocumentFile(const char* path) {
  if (!m_doc || !m_doc->SaveModified()) return FALSE;
  if (!m_doc->OnOpenDocument(path)) {
    // The project is as it was (its name, file and rooms): the views show it so.
    m_doc->ShowRoomsAgain();
    return FALSE;
  }
  m_doc->SetPathName(path);
  InitialUpdateViews();
  return TRUE;
}
