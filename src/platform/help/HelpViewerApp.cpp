// The help program of the tool set: shows a page of a help book beside the window that asked for
// it, as a window of its own that the window manager stacks like any other application's. One runs
// per user and display; a later start hands its request to it over a local socket and ends.
//   vostrelhelp BOOK PAGE [X Y WIDTH HEIGHT WINDOW]
#include <wx/app.h>
#include <wx/ipc.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include <memory>
#include <vector>

#include "HelpRequest.h"
#include "HelpWindow.h"
#include "ToolkitLanguage.h"

namespace {

// A request: the book, the page and the asking window's frame.
struct Asked {
  wxString book, page;
  wxRect asker;
  unsigned long window = 0;
};

bool ReadRequest(const std::vector<wxString>& args, Asked& r) {
  if (args.size() != 2 && args.size() != 7) return false;
  r.book = args[0];
  r.page = args[1];
  if (r.book.empty()) return false;
  if (args.size() == 2) return true;
  long v[4] = {};
  for (int i = 0; i < 4; ++i)
    if (!args[2 + i].ToLong(&v[i]) || v[i] < -100000 || v[i] > 100000) return false;
  r.asker = wxRect(v[0], v[1], v[2], v[3]);
  return args[6].ToULong(&r.window);
}

// The arguments as one block, each ended by a NUL byte, and back.
std::string Packed(const std::vector<wxString>& args) {
  std::string block;
  for (const wxString& a : args) block += a.utf8_string() + '\0';
  return block;
}
std::vector<wxString> Unpacked(const void* data, size_t size) {
  std::vector<wxString> args;
  const char* p = static_cast<const char*>(data);
  for (size_t from = 0, at = 0; at < size; ++at)
    if (p[at] == '\0') {
      args.push_back(wxString::FromUTF8(p + from, at - from));
      from = at + 1;
    }
  return args;
}

help::HelpWindow& Viewer() {
  static help::HelpWindow viewer;
  return viewer;
}

class RequestConnection : public wxConnection {
public:
  bool OnExecute(const wxString&, const void* data, size_t size, wxIPCFormat) override {
    std::vector<wxString> args = Unpacked(data, size);
    if (args.empty()) return false;
    const wxString command = args.front();
    args.erase(args.begin());
    if (command == gui::kHelpCloseCommand) {
      Viewer().Close();
      return true;
    }
    Asked r;
    // A request the viewer cannot show leaves it as it was.
    return command == gui::kHelpShowCommand && ReadRequest(args, r) && Viewer().Show(r.book, r.page, r.asker, r.window);
  }
  const void* OnRequest(const wxString&, const wxString& item, size_t* size, wxIPCFormat) override {
    if (item != gui::kHelpShownItem) return nullptr;
    const help::ShownPage shown = Viewer().Shown();
    const wxRect f = Viewer().Frame();
    m_answer = (shown.file + "\n" + shown.title + "\n" +
                wxString::Format("%d %d %d %d %d %d", f.x, f.y, f.width, f.height, shown.content, shown.visible) + "\n" + shown.text)
                   .utf8_string();
    *size = m_answer.size() + 1;
    return m_answer.c_str();
  }

private:
  std::string m_answer;
};

class RequestServer : public wxServer {
public:
  wxConnectionBase* OnAcceptConnection(const wxString& topic) override {
    return topic == gui::kHelpTopic ? new RequestConnection : nullptr;
  }
};

// Hands args to the viewer already running; false when none took them.
bool HandOn(const std::vector<wxString>& args) {
  wxLogNull quiet;
  wxClient client;
  std::unique_ptr<wxConnectionBase> c(client.MakeConnection("localhost", gui::HelpViewerSocket(), gui::kHelpTopic));
  if (!c) return false;
  std::vector<wxString> block{gui::kHelpShowCommand};
  block.insert(block.end(), args.begin(), args.end());
  const std::string data = Packed(block);
  const bool handed = c->Execute(data.data(), data.size(), wxIPC_PRIVATE);
  // An answer to a question after it: the running viewer has read the request before this one
  // hangs up.
  size_t size = 0;
  c->Request(gui::kHelpShownItem, &size, wxIPC_PRIVATE);
  c->Disconnect();
  return handed;
}

class HelpApp : public wxApp {
public:
  bool OnInit() override {
    std::vector<wxString> args;
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    Asked request;
    if (!ReadRequest(args, request)) return false;
    // The one viewer for this user and display; a second start hands its request on. The first
    // may be starting (no socket yet) or ending (its lock not yet gone): a few tries.
    for (int tries = 0; tries < 40; ++tries) {
      m_single = std::make_unique<wxSingleInstanceChecker>();
      if (m_single->Create(gui::HelpViewerName(), gui::HelpViewerFolder()) && !m_single->IsAnotherRunning()) break;
      m_single.reset();
      if (HandOn(args)) return false;
      wxMilliSleep(100);
    }
    if (!m_single) return false;
    SetAppName("vostrelhelp");
    SetVendorName("Vostrel Lab");
    gui::SpeakJapanese();
    m_server = std::make_unique<RequestServer>();
    if (!m_server->Create(gui::HelpViewerSocket())) m_server.reset();
    return Viewer().Show(request.book, request.page, request.asker, request.window);
  }
  int OnExit() override {
    m_server.reset();
    m_single.reset();
    return wxApp::OnExit();
  }

private:
  std::unique_ptr<wxSingleInstanceChecker> m_single;
  std::unique_ptr<RequestServer> m_server;
};

}  // namespace

wxIMPLEMENT_APP(HelpApp);
