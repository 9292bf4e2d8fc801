#pragma once
// The main frame: menu, toolbar (buttons with tool tips and status prompts, and controls such as
// a drop-down list), status bar with panes, accelerators, and one view or a splitter with two.
// Commands and their update requests go to the frame's handlers, then the active view, then the
// document. Every command id passes the layer's id mapping on its way to wxWidgets and back.
#include <memory>
#include <set>
#include <vector>

#include "Controls.h"
#include "DocView.h"

class wxFrame;
class wxMenu;
class wxToolBar;
class wxSplitterWindow;
class wxUpdateUIEvent;
class wxWindow;
class wxSize;

struct MenuItem {
  UINT id = 0;          // 0: a separator
  CString text;         // with "\t" and the accelerator, as in the menu resource
  CString prompt;       // status bar text
  bool check = false;   // the item shows a check mark that an update handler sets
};

// The class library's commands the frame handles itself, and the place of the recent-file list.
enum : UINT { ID_VIEW_TOOLBAR = 59392, ID_VIEW_STATUS_BAR = 59393, ID_FILE_MRU_FILE1 = 57616 };
// Accelerator modifiers.
enum : BYTE { FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };

class CFrameWnd : public CWnd, public CCmdTarget {
public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Makes the window titled appTitle for doc (the caption reads "appTitle - document title").
  BOOL Create(const char* appTitle, CDocument* doc, CSize size = CSize(1000, 700));
  // Items with ID_VIEW_TOOLBAR and ID_VIEW_STATUS_BAR show and hide the bars; an item with
  // ID_FILE_MRU_FILE1 stands for the recent-file list, which takes its place.
  void AddMenu(const char* title, const std::vector<MenuItem>& items);
  // Key vk (a virtual key code) with modifiers sends command id.
  void AddAccelerator(UINT id, UINT vk, BYTE modifiers = 0);
  void AddToolButton(UINT id, const char* label, const char* toolTip, const char* prompt,
                     const platform::Bitmap* icon = nullptr);
  void AddToolSeparator();
  // A drop-down list on the toolbar; its CBN_SELCHANGE reaches the frame as command id.
  CComboBox& AddToolComboBox(UINT id, int width);
  void RealizeToolBar();
  void CreateStatusBar(int panes);
  void SetMessageText(const char* text);
  void SetPaneText(int pane, const char* text);
  CString GetPaneText(int pane) const;
  // One view filling the frame; it is the active view.
  BOOL CreateView(CView& view);
  // One row, two panes; the views get their windows here and the left one is active.
  BOOL CreateSplitter(CView& left, CView& right, int leftWidth = 200);
  CView* GetPane(int row, int col) const;
  void SetActiveView(CView* view) { m_activeView = view; }
  CView* GetActiveView() const { return m_activeView; }
  CDocument* GetActiveDocument() const { return m_document; }

  virtual void OnUpdateFrameTitle();
  // Opens recent file index (0 newest) in the document, asking first to save changes.
  virtual BOOL OpenRecentFile(int index);
  // Routes a command id as the class library does.
  BOOL RouteCommand(UINT id);
  // Routes an update request the same way; FALSE when no target has a handler.
  BOOL RouteUpdate(CCmdUI* ui);
  // A control of the frame (the toolbar's drop-down list) notifies its command.
  void OnChildNotify(int id, UINT code) override;
  void ShowMaximized();
  wxFrame* GetFrame() const { return m_frame; }

private:
  // The object of a frame window, nullptr once the object is gone.
  static CFrameWnd* Of(wxWindow* frame);
  void BindFrameEvents();
  void OnUpdateUI(wxUpdateUIEvent& e);
  void ToggleBar(wxWindow* bar);
  void ShowRecentFiles();
  void KeepRoomForPanes(wxSize panes);

  wxFrame* m_frame = nullptr;
  wxToolBar* m_toolBar = nullptr;
  wxSplitterWindow* m_splitter = nullptr;
  CDocument* m_document = nullptr;
  CView* m_panes[2] = {nullptr, nullptr};
  CView* m_activeView = nullptr;
  CString m_appTitle;
  std::vector<CString> m_paneTexts;
  std::vector<std::unique_ptr<CComboBox>> m_toolCombos;
  std::set<UINT> m_checkable;
  struct Accelerator { int flags, key, id; };
  std::vector<Accelerator> m_accelerators;
  // The recent-file list: the menu, the place of its first item and the items shown now.
  wxMenu* m_recentMenu = nullptr;
  size_t m_recentPos = 0;
  size_t m_recentShown = 0;
  unsigned m_recentChanges = ~0u;  // the list's change count the menu shows
  CString m_recentEmptyText;
};
