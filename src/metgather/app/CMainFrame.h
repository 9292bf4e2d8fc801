#pragma once
// The main window: the file and view menus, the docking toolbars (the standard one and the
// user's own), the status bar and the page view. It runs the document's commands and is the
// document's host for the station dialog and the wait cursor. Its panes dock on any side, float
// and hide to the frame's edge; its look is one of the window looks.
#include <map>
#include <memory>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include "CMetgatherDoc.h"
#include "DockManager.h"
#include "DownloadProgress.h"
#include "PopupMenu.h"
#include "UserToolbars.h"

class CWinApp;
class CMetgatherView;
class CAutoHidePanes;
class wxAuiToolBar;
class wxAuiToolBarEvent;

class CMainFrame : public wxFrame, public CMetgatherDoc::Host {
public:
  enum {
    ID_VIEW_CUSTOMIZE = 126, ID_FILE_NEW = 57600, ID_READ_OBSERVATIONS = 57601, ID_MAKE_KVD_FILE = 57603,
    ID_FILE_PRINT = 57607, ID_APP_ABOUT = 57664, ID_APP_EXIT = 57665, ID_REGISTER_KVD = 230,
    ID_PANE_FLOAT = 231, ID_PANE_DOCK = 232, ID_PANE_AUTO_HIDE = 233,
    ID_VIEW_TOOLBAR = 59392, ID_VIEW_STATUS_BAR = 59393,
    ID_VIEW_APPLOOK_WIN_2000 = 205, ID_VIEW_APPLOOK_WINDOWS_7 = 219,
  };
  static constexpr int kDefaultLook = 210;
  static constexpr char kStandardPane[] = "Standard";

  CMainFrame(CMetgatherDoc& doc, CWinApp& app);
  ~CMainFrame() override;

  BOOL ChooseStation(metgather::StationChoice& choice) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  void BeginSeries(int pages) override;
  bool ContinueSeries(int pagesDone) override;
  void EndSeries() override;
  // The progress window of the download series while one runs.
  const CDownloadProgress& Progress() const { return m_progress; }

  CMetgatherView* GetView() const { return m_view; }
  // The stored look (one of 205 to 219) and choosing one.
  int GetLook() const { return m_look; }
  void OnApplicationLook(int id);
  static bool IsLook(int id);

  wxAuiManager& Manager() { return m_manager; }
  CDockManager& Docking() { return m_manager; }
  CAutoHidePanes& AutoHide() { return *m_autoHide; }
  const CUserToolbars& UserToolbars() const { return m_userBars; }
  // The toolbar window of the standard toolbar (ID_VIEW_TOOLBAR) or of a user toolbar.
  wxAuiToolBar* ToolBar(UINT id) const;
  static wxString PaneName(UINT toolbarId);
  // The user's button images read at start.
  const std::vector<wxBitmap>& UserImages() const { return m_userImages; }

private:
  void CreateMenus();
  void CreateStandardToolBar();
  void CreateStatus();
  void RestoreDockState();
  void BindCommands();
  void BindToolBar(wxAuiToolBar* bar, UINT id);
  wxAuiToolBar* NewToolBar();
  void AddUserToolbar(const UserToolbar& bar);
  void ApplyUserToolbars(const CUserToolbars& bars);
  void OnCustomize();
  std::vector<PopupMenuItem> PaneMenuItems(UINT toolbarId);
  void OnPaneMenu(UINT toolbarId, wxWindow* at, wxPoint point);
  void TogglePane(UINT toolbarId);
  void ApplyLookToWindows();
  void OnAbout();

  CMetgatherDoc& m_doc;
  CWinApp& m_app;
  CDockManager m_manager;
  std::unique_ptr<CAutoHidePanes> m_autoHide;
  CMetgatherView* m_view = nullptr;
  int m_look = kDefaultLook;
  CUserToolbars m_userBars;
  std::map<UINT, wxAuiToolBar*> m_toolBars;
  std::vector<wxBitmap> m_userImages;
  CDownloadProgress m_progress;
};
