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

  program_steps::FreshUser user;
  StartsOnlyHelp start;  // but the help program, for F1
  ScriptedMessageBox messages;
  COrvanetApp app;
};
