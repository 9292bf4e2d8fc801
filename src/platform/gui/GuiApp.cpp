#include "GuiApp.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdio>

#include "CommandLine.h"
#include "Cp932.h"
#include "FileErrorMessage.h"
#include "Folders.h"
#include "Ports.h"
#include "RecentFileEntry.h"
#include "WxPorts.h"
#include "ToolkitLanguage.h"
#include "WxText.h"

namespace {
CWinApp* g_app = nullptr;
constexpr const char* kRecentSection = "Recent File List";
}  // namespace

CWinApp::CWinApp(const char* appName) : m_strAppName(appName ? appName : "") { g_app = this; }

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }
CString AfxGetAppName() { return g_app ? g_app->m_strAppName : CString(); }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

void CWinApp::SetRegistryKey(const char* vendor) {
  m_vendor = vendor;
  m_profile.reset();
}

CProfile& CWinApp::Profile() {
  if (!m_profile) m_profile = std::make_unique<CProfile>(m_vendor, m_strAppName);
  return *m_profile;
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) {
  return Profile().GetInt(section, entry, defaultValue);
}
BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
  return Profile().WriteInt(section, entry, value);
}
CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue) {
  return Profile().GetString(section, entry, defaultValue);
}
BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
  return Profile().WriteString(section, entry, value);
}

void CWinApp::LoadStdProfileSettings(UINT maxFiles) {
  m_recentFiles.clear();
  m_maxRecentFiles = maxFiles;
  m_recentLoaded = true;
  ++m_recentChanges;
  for (UINT i = 1; i <= maxFiles; ++i) {
    CString entry;
    entry.Format("File%u", i);
    const CString path = gui::RecentFileFromEntry(GetProfileString(kRecentSection, entry, ""));
    if (!path.IsEmpty() && std::find(m_recentFiles.begin(), m_recentFiles.end(), path) == m_recentFiles.end())
      m_recentFiles.push_back(path);
  }
}

void CWinApp::SaveStdProfileSettings() {
  if (!m_recentLoaded) return;
  for (UINT i = 0; i < m_maxRecentFiles; ++i) {
    CString entry;
    entry.Format("File%u", i + 1);
    WriteProfileString(kRecentSection, entry, i < m_recentFiles.size() ? gui::RecentFileEntry(m_recentFiles[i]).GetString() : "");
  }
  Profile().Flush();
}

void CWinApp::AddToRecentFileList(const char* path) {
  if (!m_recentLoaded) LoadStdProfileSettings();
  const CString name(path);
  m_recentFiles.erase(std::remove(m_recentFiles.begin(), m_recentFiles.end(), name), m_recentFiles.end());
  m_recentFiles.insert(m_recentFiles.begin(), name);
  if (m_recentFiles.size() > m_maxRecentFiles) m_recentFiles.resize(m_maxRecentFiles);
  ++m_recentChanges;
  SaveStdProfileSettings();
}

int CWinApp::GetRecentFileCount() const { return static_cast<int>(m_recentFiles.size()); }

CString CWinApp::GetRecentFile(int index) const {
  if (index < 0 || index >= GetRecentFileCount()) return CString();
  return m_recentFiles[static_cast<size_t>(index)];
}

namespace {

class BridgeApp : public wxApp {
public:
  explicit BridgeApp(CWinApp& app) : m_app(app) {}
  // Also when the start failed: no program started meanwhile may tell an application gone.
  ~BridgeApp() override { ports::StopWatching(); }
  bool OnInit() override {
    wxInitAllImageHandlers();
    SetAppName(gui::ToWx(m_app.m_strAppName));
    SetVendorName(gui::ToWx("Vostrel Lab"));
    gui::SpeakJapanese();
    gui::InstallRealPorts();
    if (!m_app.InitInstance()) return false;
    return m_app.m_pMainWnd != nullptr;
  }
  int OnExit() override {
    // A started program that ends from now on is no longer told: the windows are closing.
    ports::StopWatching();
    return m_app.ExitInstance();
  }
  // The last stop of a file error from any event handler: told to the user, the program goes on.
  bool OnExceptionInMainLoop() override {
    try {
      throw;
    } catch (const CFileException& e) {
      platform::ReportFileFailure(e);
      return true;
    }
  }

private:
  CWinApp& m_app;
};

// A failed check of wxWidgets is the developers' business: it goes to stderr, where the tests that
// start the programs look for it, and never to the user as wxWidgets' English dialog, whose Stop
// would end the program and lose the work.
void ReportCheckOnStderr(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg) {
  std::fprintf(stderr, "wxWidgets check failed: %s:%d in %s: %s %s\n", static_cast<const char*>(file.utf8_str()),
               line, static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
               static_cast<const char*>(msg.utf8_str()));
}

constexpr const char* kNoHome =
    "ホームフォルダが見つかりません（環境変数 HOME がなく、ユーザー情報にもありません）。\n"
    "他のユーザーと共有のフォルダは使わないため、プログラムを起動できません。";

// Says why the program ends: on stderr, and in a message box when the toolkit can show one.
int RefuseWithoutHome(int argc, char** argv) {
  std::fprintf(stderr, "%s\n", cp932::ToUtf8(kNoHome).c_str());
  wxApp::SetInstance(new wxApp);
  if (wxEntryStart(argc, argv)) {
    wxMessageBox(gui::ToWx(kNoHome), gui::ToWx(AfxGetAppName()), wxOK | wxICON_ERROR);
    wxEntryCleanup();
  }
  return 1;
}

}  // namespace

namespace gui {

int RunApplication(CWinApp& app, int argc, char** argv) {
  app.m_args = FilesOfCommandLine(argc, argv);
  // The toolkit sees none of the arguments: they may not load its modules or change its settings.
  int toolkitArgc = argc > 0 ? 1 : 0;
  char* toolkitArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  wxSetAssertHandler(ReportCheckOnStderr);
  if (platform::HomeFolder().IsEmpty()) return RefuseWithoutHome(toolkitArgc, toolkitArgv);
  wxApp::SetInstance(new BridgeApp(app));
  return wxEntry(toolkitArgc, toolkitArgv);
}

}  // namespace gui
