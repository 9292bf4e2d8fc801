#pragma once
// For tests with windows only: which page of a help book the help viewer came up with.
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>

#include "WindowSystem.h"

// The file of the page the help viewer shows, closing the viewer; empty when none came up.
inline wxString ShownHelpPage() {
  gui::ProcessPendingEvents();
  wxString page;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxHtmlHelpFrame*>(w); frame && frame->IsShown()) {
      page = frame->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage().AfterLast('/');
      frame->Close(true);
    }
  gui::ProcessPendingEvents();
  return page;
}
