#pragma once
// The main program started in the test process under the suite's window manager, as on a user's
// desktop: a fresh home, scripted program starts and messages, the frame closed after each test.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "HelpRequests.h"
#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "ProgramSteps.h"
#include "ScriptedPorts.h"
#include "WindowManager.h"
#include "WindowSystem.h"

class FramedProgram : public FramedTest {
protected:
  void TearDown() override {
    if (app.GetMainFrame()) {
      if (app.GetDocument()) app.GetDocument()->SetModifiedFlag(FALSE);
      app.GetMainFrame()->GetFrame()->Close(true);
      gui::WaitForWindows(200);
    }
    app.CloseMainWindow();
    gui::ProcessPendingEvents();
  }

  wxFrame* Frame() { return app.GetMainFrame()->GetFrame(); }

  // The program started with project d saved under name in the user's folder, as "orvanet name".
  void StartWithProject(COrvanetDoc& d, const char* name) {
    const CString project = user.folder.File(name);
    d.SaveProjectFile(project);
    app.m_args = {project};
    ASSERT_TRUE(app.InitInstance());
    gui::WaitForWindows(500);
  }

  program_steps::FreshUser user;
  StartsOnlyHelp start;  // but the help program, for F1
  ScriptedMessageBox messages;
  COrvanetApp app;
};
