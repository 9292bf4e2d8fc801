#pragma once
// For tests with windows only: what the tool set's help program shows, asked over its socket, as
// the programs' own requests reach it. The viewer is a process of its own; these helpers wait for
// it to come up with a page, and close it.
#include <wx/ipc.h>
#include <wx/log.h>

#include <memory>

#include "HelpRequest.h"
#include "WindowSystem.h"

struct ShownPage {
  wxString file;   // the page's file name, empty when no viewer came up
  wxString title;  // as the viewer read it from the page
  wxString text;   // the rendered text, without markup
  wxRect frame;    // where the viewer's frame stands, as the viewer has it
  int content = 0;  // the width of the page laid out, pixels
  int visible = 0;  // the width of the viewer's page area, pixels
};

namespace help_viewer {

inline std::unique_ptr<wxConnectionBase> Connect() {
  wxLogNull quiet;  // no viewer is no message
  wxClient client;
  return std::unique_ptr<wxConnectionBase>(
      client.MakeConnection("localhost", gui::HelpViewerSocket(), gui::kHelpTopic));
}

// What the running viewer shows; an empty file when none runs or it shows no page yet.
inline ShownPage Ask() {
  ShownPage shown;
  std::unique_ptr<wxConnectionBase> c = Connect();
  if (!c) return shown;
  size_t size = 0;
  wxLogNull quiet;
  const void* data = c->Request(gui::kHelpShownItem, &size, wxIPC_PRIVATE);
  if (data && size > 0) {
    const wxString answer = wxString::FromUTF8(static_cast<const char*>(data), size - 1);
    shown.file = answer.BeforeFirst('\n');
    wxString rest = answer.AfterFirst('\n');
    shown.title = rest.BeforeFirst('\n');
    rest = rest.AfterFirst('\n');
    long v[6] = {};
    wxString frame = rest.BeforeFirst('\n');
    for (long& n : v) {
      frame.BeforeFirst(' ').ToLong(&n);
      frame = frame.AfterFirst(' ');
    }
    shown.frame = wxRect(v[0], v[1], v[2], v[3]);
    shown.content = v[4];
    shown.visible = v[5];
    shown.text = rest.AfterFirst('\n');
  }
  c->Disconnect();
  return shown;
}

// Waits at most waitMs (running the test's windows meanwhile) for the viewer to show a page.
inline ShownPage WaitForPage(int waitMs = 8000) {
  ShownPage shown;
  for (int waited = 0; waited <= waitMs; waited += 50) {
    shown = Ask();
    if (!shown.file.empty()) break;
    gui::WaitForWindows(50);
  }
  return shown;
}

// Closes the viewer, if one runs, and waits until it is gone.
inline void Close() {
  for (int i = 0; i < 100; ++i) {
    std::unique_ptr<wxConnectionBase> c = Connect();
    if (!c) return;
    if (i == 0) {
      const char command[] = "close";
      wxLogNull quiet;
      c->Execute(command, sizeof command, wxIPC_PRIVATE);
    }
    c->Disconnect();
    gui::WaitForWindows(50);
  }
}

}  // namespace help_viewer

// What the help viewer shows once it is up: its page's file, title and rendered text, closing the
// viewer; an empty file when none came up.
inline ShownPage ShownHelpText() {
  const ShownPage shown = help_viewer::WaitForPage();
  help_viewer::Close();
  return shown;
}

// The file of the page the help viewer shows, closing the viewer; empty when none came up.
inline wxString ShownHelpPage() { return ShownHelpText().file; }
