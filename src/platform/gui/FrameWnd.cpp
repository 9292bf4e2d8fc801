#include "FrameWnd.h"

#include <wx/choice.h>
#include <wx/filehistory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "ControlIds.h"
#include "GuiApp.h"
#include "GuiFonts.h"
#include "WxSurface.h"
#include "WxText.h"

CFrameWnd::CFrameWnd() { m_visible = FALSE; }

CFrameWnd::~CFrameWnd() {
  for (auto& c : m_toolCombos) c->Detach();
  if (m_frame) m_frame->SetClientData(nullptr);
}

BOOL CFrameWnd::Create(const char* appTitle, CDocument* doc, CSize size) {
  m_appTitle = appTitle;
  m_document = doc;
  if (doc) doc->SetFrame(this);
  m_frame = new wxFrame(nullptr, wxID_ANY, gui::ToWx(appTitle), wxDefaultPosition, wxSize(size.cx, size.cy));
  m_frame->SetFont(gui::DialogFont());
  m_wx = m_frame;
  m_frame->SetClientData(this);
  m_frame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
    e.Skip();
    if (e.GetEventObject() != m_frame) return;
    m_frame->SetClientData(nullptr);
    m_frame = nullptr;
    m_wx = nullptr;
    m_toolBar = nullptr;
    m_splitter = nullptr;
  });
  m_frame->SetMenuBar(new wxMenuBar);
  m_frame->Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
    if (e.GetId() >= wxID_FILE1 && e.GetId() <= wxID_FILE9) {
      OpenRecentFile(e.GetId() - wxID_FILE1);
      return;
    }
    if (!RouteCommand(static_cast<UINT>(gui::FromWxId(e.GetId())))) e.Skip();
  });
  m_frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
    if (e.CanVeto() && m_document && !m_document->SaveModified()) return e.Veto();
    if (m_recentMenu && AfxGetApp() && AfxGetApp()->GetFileHistory())
      AfxGetApp()->GetFileHistory()->RemoveMenu(m_recentMenu);
    e.Skip();
  });
  OnUpdateFrameTitle();
  return TRUE;
}

void CFrameWnd::AddMenu(const char* title, const std::vector<MenuItem>& items) {
  auto* menu = new wxMenu;
  for (const MenuItem& item : items) {
    if (item.id == 0) menu->AppendSeparator();
    else menu->Append(gui::ToWxId(static_cast<int>(item.id)), gui::ToWx(item.text), gui::ToWx(item.prompt));
  }
  m_frame->GetMenuBar()->Append(menu, gui::ToWx(title));
}

void CFrameWnd::UseRecentFileMenu(int menuIndex) {
  CWinApp* app = AfxGetApp();
  if (!app) return;
  if (!app->GetFileHistory()) app->LoadStdProfileSettings();
  wxMenu* menu = m_frame->GetMenuBar()->GetMenu(menuIndex);
  m_recentMenu = menu;
  app->GetFileHistory()->UseMenu(menu);
  app->GetFileHistory()->AddFilesToMenu(menu);
}

void CFrameWnd::AddToolButton(UINT id, const char* label, const char* toolTip, const char* prompt,
                              const platform::Bitmap* icon) {
  if (!m_toolBar) m_toolBar = m_frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TEXT);
  wxBitmap bitmap = icon ? wxBitmap(gui::ToImage(*icon)) : wxBitmap(16, 16);
  m_toolBar->AddTool(gui::ToWxId(static_cast<int>(id)), gui::ToWx(label), bitmap, gui::ToWx(toolTip),
                     wxITEM_NORMAL);
  m_toolBar->SetToolLongHelp(gui::ToWxId(static_cast<int>(id)), gui::ToWx(prompt));
}

void CFrameWnd::AddToolSeparator() {
  if (m_toolBar) m_toolBar->AddSeparator();
}

CComboBox& CFrameWnd::AddToolComboBox(UINT id, int width) {
  if (!m_toolBar) m_toolBar = m_frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TEXT);
  auto* choice = new wxChoice(m_toolBar, gui::ToWxId(static_cast<int>(id)), wxDefaultPosition, wxSize(width, -1));
  m_toolBar->AddControl(choice);
  m_toolCombos.push_back(std::make_unique<CComboBox>());
  CComboBox& combo = *m_toolCombos.back();
  combo.SetOwner(nullptr, static_cast<int>(id));
  combo.Attach(choice);
  choice->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent&) { RouteCommand(id); });
  return combo;
}

void CFrameWnd::RealizeToolBar() {
  if (m_toolBar) m_toolBar->Realize();
}

void CFrameWnd::CreateStatusBar(int panes) {
  m_frame->CreateStatusBar(panes);
  m_paneTexts.assign(panes, CString());
}

void CFrameWnd::SetMessageText(const char* text) { SetPaneText(0, text); }

void CFrameWnd::SetPaneText(int pane, const char* text) {
  if (pane < 0 || pane >= static_cast<int>(m_paneTexts.size())) return;
  m_paneTexts[pane] = text;
  m_frame->SetStatusText(gui::ToWx(text), pane);
}

CString CFrameWnd::GetPaneText(int pane) const {
  return pane >= 0 && pane < static_cast<int>(m_paneTexts.size()) ? m_paneTexts[pane] : CString();
}

BOOL CFrameWnd::CreateSplitter(CView& left, CView& right, int leftWidth) {
  m_splitter = new wxSplitterWindow(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE | wxSP_3D);
  wxWindow* l = left.CreateWindowIn(m_splitter);
  wxWindow* r = right.CreateWindowIn(m_splitter);
  m_splitter->SplitVertically(l, r, leftWidth);
  m_splitter->SetMinimumPaneSize(40);
  m_panes[0] = &left;
  m_panes[1] = &right;
  m_activeView = &left;
  for (CView* v : m_panes) {
    if (m_document && !v->GetDocument()) m_document->AddView(v);
    v->GetWx()->Bind(wxEVT_SET_FOCUS, [this, v](wxFocusEvent& e) {
      m_activeView = v;
      e.Skip();
    });
  }
  return TRUE;
}

CView* CFrameWnd::GetPane(int row, int col) const {
  return row == 0 && col >= 0 && col < 2 ? m_panes[col] : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle() {
  if (!m_frame) return;
  CString title = m_appTitle;
  if (m_document && !m_document->GetTitle().IsEmpty()) title += " - " + m_document->GetTitle();
  m_frame->SetTitle(gui::ToWx(title));
  m_text = title;
}

BOOL CFrameWnd::OpenRecentFile(int index) {
  CWinApp* app = AfxGetApp();
  if (!app || !m_document || index >= app->GetRecentFileCount()) return FALSE;
  const CString path = app->GetRecentFile(index);
  if (!m_document->SaveModified() || !m_document->OnOpenDocument(path)) return FALSE;
  m_document->SetPathName(path);
  m_document->UpdateAllViews(nullptr);
  return TRUE;
}

BOOL CFrameWnd::RouteCommand(UINT id) {
  if (OnCmdMsg(id)) return TRUE;
  if (m_activeView && m_activeView->OnCmdMsg(id)) return TRUE;
  return m_document && m_document->OnCmdMsg(id);
}

void CFrameWnd::ShowMaximized() {
  m_visible = TRUE;
  m_frame->Show();
  m_frame->Maximize();
}
