#include "FrameWnd.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/scrolbar.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "ControlIds.h"
#include "FrameShow.h"
#include "GuiApp.h"
#include "GuiFonts.h"
#include "KeyCodes.h"
#include "MenuItemText.h"
#include "WxSurface.h"
#include "WxText.h"

namespace {
int WxId(UINT id) { return gui::ToWxId(static_cast<int>(id)); }

// The least room a pane with scroll bars can be laid out in: a scroll bar's own least length and,
// across it, the other bar and the pane's border. GTK gives a bar less room than that a negative
// size, and complains.
int LeastPaneSize(wxWindow* parent) {
  auto* bar = new wxScrollBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
  const wxSize size = bar->GetBestSize();
  bar->Destroy();
  return size.x + 2 * size.y;
}
}  // namespace

CFrameWnd::CFrameWnd() {
  m_visible = FALSE;
  // The class library's frame shows and hides its own bars.
  OnCommand(ID_VIEW_TOOLBAR, [this] { ToggleBar(m_toolBar); });
  OnCommand(ID_VIEW_STATUS_BAR, [this] { ToggleBar(m_frame ? m_frame->GetStatusBar() : nullptr); });
  OnUpdateCommand(ID_VIEW_TOOLBAR, [this](CCmdUI* ui) {
    ui->SetCheck(m_toolBar && m_toolBar->IsShown());
  });
  OnUpdateCommand(ID_VIEW_STATUS_BAR, [this](CCmdUI* ui) {
    ui->SetCheck(m_frame && m_frame->GetStatusBar() && m_frame->GetStatusBar()->IsShown());
  });
}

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
  m_frame->SetMenuBar(new wxMenuBar);
  BindFrameEvents();
  OnUpdateFrameTitle();
  return TRUE;
}

// The frame's handlers find their object through the window's client data, which the object's
// destructor clears: a frame given to Destroy is deleted later, when the object may be gone, and
// its last events (its destruction among them) then reach no one.
CFrameWnd* CFrameWnd::Of(wxWindow* frame) { return frame ? static_cast<CFrameWnd*>(frame->GetClientData()) : nullptr; }

void CFrameWnd::BindFrameEvents() {
  wxFrame* frame = m_frame;
  frame->Bind(wxEVT_DESTROY, [frame](wxWindowDestroyEvent& e) {
    e.Skip();
    CFrameWnd* self = Of(frame);
    if (e.GetEventObject() != frame || !self) return;
    frame->SetClientData(nullptr);
    self->m_frame = nullptr;
    self->m_wx = nullptr;
    self->m_toolBar = nullptr;
    self->m_splitter = nullptr;
    self->m_recentMenu = nullptr;
  });
  frame->Bind(wxEVT_MENU, [frame](wxCommandEvent& e) {
    CFrameWnd* self = Of(frame);
    if (!self) return e.Skip();
    if (e.GetId() >= wxID_FILE1 && e.GetId() <= wxID_FILE9) {
      self->OpenRecentFile(e.GetId() - wxID_FILE1);
      return;
    }
    if (!self->RouteCommand(static_cast<UINT>(gui::FromWxId(e.GetId())))) e.Skip();
  });
  frame->Bind(wxEVT_UPDATE_UI, [frame](wxUpdateUIEvent& e) {
    if (CFrameWnd* self = Of(frame)) self->OnUpdateUI(e);
    else e.Skip();
  });
  // The recent files are put in the menu when the list changes, never while the menu opens: a
  // menu that grows while opening keeps the height it had and scrolls.
  frame->Bind(wxEVT_IDLE, [frame](wxIdleEvent& e) {
    e.Skip();
    CFrameWnd* self = Of(frame);
    CWinApp* app = AfxGetApp();
    if (self && self->m_recentMenu && app && app->RecentFileChanges() != self->m_recentChanges)
      self->ShowRecentFiles();
  });
  frame->Bind(wxEVT_CLOSE_WINDOW, [frame](wxCloseEvent& e) {
    CFrameWnd* self = Of(frame);
    if (self && e.CanVeto() && self->m_document && !self->m_document->SaveModified()) return e.Veto();
    e.Skip();
  });
}

void CFrameWnd::OnUpdateUI(wxUpdateUIEvent& e) {
  const int wxId = e.GetId();
  if (wxId >= wxID_FILE1 && wxId <= wxID_FILE9) return e.Skip();
  const UINT id = static_cast<UINT>(gui::FromWxId(wxId));
  CCmdUI ui(id);
  if (!RouteUpdate(&ui)) return e.Skip();
  if (ui.EnableSet()) e.Enable(ui.Enabled());
  // Only a check item can show a mark (wxWidgets refuses the others).
  if (ui.CheckSet() && m_checkable.count(id)) e.Check(ui.Checked());
}

void CFrameWnd::AddMenu(const char* title, const std::vector<MenuItem>& items) {
  auto* menu = new wxMenu;
  for (const MenuItem& item : items) {
    if (item.id == 0) {
      menu->AppendSeparator();
      continue;
    }
    if (item.id == ID_FILE_MRU_FILE1) {
      m_recentMenu = menu;
      m_recentPos = menu->GetMenuItemCount();
      m_recentEmptyText = item.text;
      m_recentShown = 0;
      continue;
    }
    const bool check = item.check || item.id == ID_VIEW_TOOLBAR || item.id == ID_VIEW_STATUS_BAR;
    if (check) {
      m_checkable.insert(item.id);
      menu->AppendCheckItem(WxId(item.id), gui::ToWx(item.text), gui::ToWx(item.prompt));
    } else {
      menu->Append(WxId(item.id), gui::ToWx(item.text), gui::ToWx(item.prompt));
    }
  }
  m_frame->GetMenuBar()->Append(menu, gui::ToWx(title));
  if (menu == m_recentMenu) ShowRecentFiles();
}

// The recent files stand where the menu's placeholder was, numbered; with none the placeholder
// stands there greyed, as in the class library.
void CFrameWnd::ShowRecentFiles() {
  if (!m_recentMenu) return;
  for (size_t i = 0; i < m_recentShown; ++i) m_recentMenu->Destroy(m_recentMenu->FindItemByPosition(m_recentPos));
  CWinApp* app = AfxGetApp();
  if (app && !app->HasRecentFileList()) app->LoadStdProfileSettings();
  const int count = app ? std::min(app->GetRecentFileCount(), 9) : 0;
  if (app) m_recentChanges = app->RecentFileChanges();
  for (int i = 0; i < count; ++i) {
    const wxString label = wxString::Format("&%d ", i + 1) + gui::MenuItemText(gui::ToWx(app->GetRecentFile(i)));
    m_recentMenu->Insert(m_recentPos + i, wxID_FILE1 + i, label);
  }
  if (count == 0) {
    m_recentMenu->Insert(m_recentPos, WxId(ID_FILE_MRU_FILE1), gui::ToWx(m_recentEmptyText));
    m_recentMenu->Enable(WxId(ID_FILE_MRU_FILE1), false);
  }
  m_recentShown = count == 0 ? 1 : static_cast<size_t>(count);
}

void CFrameWnd::AddAccelerator(UINT id, UINT vk, BYTE modifiers) {
  int flags = wxACCEL_NORMAL;
  if (modifiers & FSHIFT) flags |= wxACCEL_SHIFT;
  if (modifiers & FCONTROL) flags |= wxACCEL_CTRL;
  if (modifiers & FALT) flags |= wxACCEL_ALT;
  m_accelerators.push_back(Accelerator{flags, gui::WxKeyOf(vk), WxId(id)});
  std::vector<wxAcceleratorEntry> entries;
  for (const Accelerator& a : m_accelerators) entries.emplace_back(a.flags, a.key, a.id);
  m_frame->SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

void CFrameWnd::AddToolButton(UINT id, const char* label, const char* toolTip, const char* prompt,
                              const platform::Bitmap* icon) {
  if (!m_toolBar) m_toolBar = m_frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TEXT);
  wxBitmap bitmap = icon ? wxBitmap(gui::ToImage(*icon)) : wxBitmap(16, 16);
  m_toolBar->AddTool(WxId(id), gui::ToWx(label), bitmap, gui::ToWx(toolTip), wxITEM_NORMAL);
  m_toolBar->SetToolLongHelp(WxId(id), gui::ToWx(prompt));
}

void CFrameWnd::AddToolSeparator() {
  if (m_toolBar) m_toolBar->AddSeparator();
}

CComboBox& CFrameWnd::AddToolComboBox(UINT id, int width) {
  if (!m_toolBar) m_toolBar = m_frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TEXT);
  auto* choice = new wxChoice(m_toolBar, WxId(id), wxDefaultPosition, wxSize(width, -1));
  m_toolBar->AddControl(choice);
  m_toolCombos.push_back(std::make_unique<CComboBox>());
  CComboBox& combo = *m_toolCombos.back();
  // The combo box takes the pick first and then notifies the frame, its owner.
  combo.SetOwner(this, static_cast<int>(id));
  combo.Attach(choice);
  return combo;
}

void CFrameWnd::OnChildNotify(int id, UINT code) {
  if (code == CBN_SELCHANGE) RouteCommand(static_cast<UINT>(id));
}

void CFrameWnd::RealizeToolBar() {
  if (m_toolBar) m_toolBar->Realize();
}

void CFrameWnd::CreateStatusBar(int panes) {
  wxStatusBar* bar = m_frame->CreateStatusBar(panes);
  // The message pane takes the room the indicators leave.
  std::vector<int> widths(panes, 60);
  if (panes > 0) widths[0] = -1;
  bar->SetStatusWidths(panes, widths.data());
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

void CFrameWnd::ToggleBar(wxWindow* bar) {
  if (!bar || !m_frame) return;
  bar->Show(!bar->IsShown());
  m_frame->SendSizeEvent();
}

BOOL CFrameWnd::CreateView(CView& view) {
  view.CreateWindowIn(m_frame);
  const int least = LeastPaneSize(m_frame);
  KeepRoomForPanes(wxSize(least, least));
  m_panes[0] = &view;
  m_activeView = &view;
  if (m_document && !view.GetDocument()) m_document->AddView(&view);
  return TRUE;
}

BOOL CFrameWnd::CreateSplitter(CView& left, CView& right, int leftWidth) {
  m_splitter = new wxSplitterWindow(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE | wxSP_3D);
  wxWindow* l = left.CreateWindowIn(m_splitter);
  wxWindow* r = right.CreateWindowIn(m_splitter);
  m_splitter->SplitVertically(l, r, leftWidth);
  const int least = LeastPaneSize(m_splitter);
  m_splitter->SetMinimumPaneSize(least);
  KeepRoomForPanes(wxSize(2 * least + m_splitter->GetSashSize(), least));
  m_panes[0] = &left;
  m_panes[1] = &right;
  m_activeView = &left;
  for (CView* v : m_panes) {
    if (m_document && !v->GetDocument()) m_document->AddView(v);
    wxFrame* frame = m_frame;
    v->GetWx()->Bind(wxEVT_SET_FOCUS, [frame, v](wxFocusEvent& e) {
      if (CFrameWnd* self = Of(frame)) self->m_activeView = v;
      e.Skip();
    });
  }
  return TRUE;
}

// The frame is not made smaller than its bars and panes need (the user's drags stop there).
void CFrameWnd::KeepRoomForPanes(wxSize panes) { m_frame->SetMinClientSize(panes); }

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

BOOL CFrameWnd::RouteUpdate(CCmdUI* ui) {
  if (OnUpdateCmdUI(ui)) return TRUE;
  if (m_activeView && m_activeView->OnUpdateCmdUI(ui)) return TRUE;
  return m_document && m_document->OnUpdateCmdUI(ui);
}

void CFrameWnd::ShowMaximized() {
  m_visible = TRUE;
  gui::ShowFrame(m_frame);
  m_frame->Maximize();
  // The active view takes the keyboard, as a frame's view does when it is activated; otherwise
  // GTK gives it to the first toolbar button, and Return or Space would press it.
  if (m_activeView && m_activeView->GetWx()) m_activeView->GetWx()->SetFocus();
}
