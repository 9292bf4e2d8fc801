#pragma once
// The main program started in a real window with a small saved project, from a fresh data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <wx/frame.h>

#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "HelpRequests.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"

inline CString WriteSmallProject(const CString& folder) {
  COrvanetDoc d;
  d.m_strProject = "ヘルプ";
  d.m_strLocation = "Tokyo";
  const CString path = folder + "/help.air";
  d.SaveProjectFile(path);
  return path;
}

class ShellWindow : public ::testing::Test {
protected:
  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
    start = std::make_unique<StartsOnlyHelp>();
    setenv("XDG_CONFIG_HOME", folder.Path(), 1);
    setenv("XDG_DATA_HOME", folder.Path(), 1);
    app.m_args = {WriteSmallProject(folder.Path())};
    ASSERT_TRUE(app.InitInstance());
    frame = app.GetMainFrame()->GetFrame();
    gui::WaitForWindows(300);
  }
  void TearDown() override {
    if (!frame) return;
    frame->Close(true);
    gui::WaitForWindows(100);
    app.CloseMainWindow();
    gui::ProcessPendingEvents();
    start.reset();
  }
  TempFolder folder;
  std::unique_ptr<ScriptedProgramStart> start;  // every program the test starts is recorded, the help program started
  COrvanetApp app;
  wxFrame* frame = nullptr;
};

