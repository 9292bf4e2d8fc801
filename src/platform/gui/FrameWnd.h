#pragma once
// The main frame: menu, toolbar (buttons with tool tips and status prompts, and controls such as
// a drop-down list), status bar with panes, and a splitter with two views. Commands go to the
// frame's handlers, then the active view, then the document.
#include <memory>
#include <vector>

#include "Controls.h"
#include "DocView.h"

class wxFrame;
class wxToolBar;
class wxSplitterWindow;

struct MenuItem {
  UINT id = 0;          // 0: a separator
  CString text;         // with "\t" and the accelerator, as in the menu resource
  CString prompt;       // status bar text
};

class CFrameWnd : public CWnd, public CCmdTarget {
public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Makes the window titled appTitle for doc (the caption reads "appTitle - document title").
  BOOL Create(const char* appTitle, CDocument* doc, CSize size = CSize(1000, 700));
  void AddMenu(const char* title, const std::vector<MenuItem>& items);
  // The recent-file list goes into the menu at index menuIndex (the application's list).
  void UseRecentFileMenu(int menuIndex);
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
  void ShowMaximized();
  wxFrame* GetFrame() const { return m_frame; }

private:
  wxFrame* m_frame = nullptr;
  wxToolBar* m_toolBar = nullptr;
  wxSplitterWindow* m_splitter = nullptr;
  CDocument* m_document = nullptr;
  CView* m_panes[2] = {nullptr, nullptr};
  CView* m_activeView = nullptr;
  CString m_appTitle;
  std::vector<CString> m_paneTexts;
  std::vector<std::unique_ptr<CComboBox>> m_toolCombos;
  class wxMenu* m_recentMenu = nullptr;
};
