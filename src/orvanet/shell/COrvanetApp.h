#pragma once
// The program: one project document in one main window. Starting with a project file opens it;
// otherwise a new project begins with its set-up dialog, and refusing it ends the program.
#include <memory>

#include "COrvanetDoc.h"
#include "GuiApp.h"

class CMainFrame;

class COrvanetApp : public CWinApp {
public:
  COrvanetApp();
  ~COrvanetApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

  // Makes the document and the main window (not shown); FALSE when the window is refused.
  BOOL CreateMainWindow();
  // The command line: a file name opens it, else a new project. FALSE when that failed.
  BOOL ProcessShellCommand();
  // File commands: a new project, the open dialog, a named file.
  BOOL OnFileNew();
  void OnFileOpen();
  BOOL OpenDocumentFile(const char* path);

  COrvanetDoc* GetDocument() const { return m_doc.get(); }
  CMainFrame* GetMainFrame() const { return m_frame.get(); }
  // Ends the document and its window (the window, when there is one, is destroyed).
  void CloseMainWindow();

private:
  void InitialUpdateViews();
  std::unique_ptr<COrvanetDoc> m_doc;
  std::unique_ptr<CMainFrame> m_frame;
};
