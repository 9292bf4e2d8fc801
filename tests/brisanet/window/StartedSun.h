#pragma once
// The solar gain program started for a window test: a home folder of its own, programs it would
// start kept from starting (but the help program, for F1), and the date asked at start answered with 15 July 2023 (and with every
// month when asked for).
#include <wx/frame.h>

#include "../BrisanetFixtures.h"
#include "CBrisanetApp.h"
#include "CDialog.h"
#include "CMainFrame.h"
#include "CSunCalDlg.h"
#include "HelpRequests.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"

class StartedSun {
public:
  explicit StartedSun(bool allMonths = false) : m_scoped(m_home.Path()) {
    const CDialog::ModalRunner previous = CDialog::SetModalRunner([allMonths](CDialog& d) -> INT_PTR {
      if (auto* sun = dynamic_cast<CSunCalDlg*>(&d)) {
        sun->m_nYear = 2023;
        sun->m_nMonth = 7;
        sun->m_nDay = 15;
        if (allMonths) sun->m_bAllMonth = 1;
      }
      return IDOK;
    });
    m_started = m_app.InitInstance();
    CDialog::SetModalRunner(previous);
    if (!m_started) return;
    Frame()->Raise();
    gui::WaitForWindows(300);
  }
  ~StartedSun() {
    if (!m_started) return;
    Frame()->Close(true);
    gui::ProcessPendingEvents();
    m_app.ExitInstance();
  }

  bool Started() const { return m_started; }
  const CString& Home() const { return m_home.Path(); }
  wxFrame* Frame() { return m_app.GetMainFrame()->GetFrame(); }
  CBrisanetApp& App() { return m_app; }

private:
  TempFolder m_home;
  ScopedHome m_scoped;
  StartsOnlyHelp m_start;
  CBrisanetApp m_app;
  bool m_started = false;
};
