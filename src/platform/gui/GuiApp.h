#pragma once
// The application object: the program's name, its settings (vendor "Vostrel Lab"), the recent
// files, the main window and the start-up through wxWidgets.
#include <memory>
#include <vector>

#include "CWnd.h"
#include "Profile.h"

class CWinApp {
public:
  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }

  // Opens the settings of vendor (the class library's registry key).
  void SetRegistryKey(const char* vendor);
  UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
  BOOL WriteProfileInt(const char* section, const char* entry, int value);
  CString GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
  BOOL WriteProfileString(const char* section, const char* entry, const char* value);

  // Loads the list of recent files (at most maxFiles).
  void LoadStdProfileSettings(UINT maxFiles = 4);
  void AddToRecentFileList(const char* path);
  int GetRecentFileCount() const;
  CString GetRecentFile(int index) const;
  bool HasRecentFileList() const { return m_recentLoaded; }
  // Counts the changes of the recent file list, for the menus that show it.
  unsigned RecentFileChanges() const { return m_recentChanges; }
  void SaveStdProfileSettings();

  CString m_strAppName;
  CWnd* m_pMainWnd = nullptr;
  std::vector<CString> m_args;  // the command line after the program name

private:
  CProfile& Profile();
  std::unique_ptr<CProfile> m_profile;
  // The names' own bytes, newest first: a name need not be valid text of any code page.
  std::vector<CString> m_recentFiles;
  UINT m_maxRecentFiles = 0;
  bool m_recentLoaded = false;
  unsigned m_recentChanges = 0;
  CString m_vendor = "Vostrel Lab";
};

CWinApp* AfxGetApp();
CString AfxGetAppName();
CWnd* AfxGetMainWnd();

namespace gui {
// Runs app under wxWidgets: the files of the command line become app.m_args (the toolkit gets
// no argument), installs the real ports, calls InitInstance and, when it returns TRUE with a
// main window, the event loop; returns the exit code. Without a home folder it shows why it
// cannot start and returns 1.
int RunApplication(CWinApp& app, int argc, char** argv);
}  // namespace gui
