#include "CMainFrame.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "AppFolders.h"
#include "AutoHidePanes.h"
#include "CAboutDlg.h"
#include "CCustomizeDlg.h"
#include "CMetgatherView.h"
#include "CSelectBlkDlg.h"
#include "DockLayoutCheck.h"
#include "ControlIds.h"
#include "FrameLooks.h"
#include "GuiApp.h"
#include "LockIndicators.h"
#include "PopupMenu.h"
#include "UserImages.h"
#include "WxText.h"

namespace {

const char kSettings[] = "Settings";
const char kLookEntry[] = "ApplicationLook";
const char kDockStateEntry[] = "DockState";
const char kReadPrompt[] = "アメダスデータを読み込むく\n開く";
const char kMakePrompt[] = "年間温湿度データファイル作成・保存\n作成";
const char kRegisterPrompt[] = "年間温湿度データの登録\n登録";
const char kCustomizeText[] = "カスタマイズ...";

// The commands a toolbar button can carry, with the name, prompt and image of their buttons.
struct ToolCommand {
  UINT id;
  const char* name;
  const char* prompt;  // "status-bar text\ntooltip"
  const char* art;
};
const ToolCommand kToolCommands[] = {
    {CMainFrame::ID_READ_OBSERVATIONS, "アメダスデータを読み込む", kReadPrompt, "wxART_FILE_OPEN"},
    {CMainFrame::ID_MAKE_KVD_FILE, "温湿度ファイル作成", kMakePrompt, "wxART_FILE_SAVE"},
    {CMainFrame::ID_APP_ABOUT, "バージョン情報", "バージョン情報\nバージョン情報", "wxART_HELP"},
    {CMainFrame::ID_APP_EXIT, "アプリケーションの終了", "アプリケーションの終了\n終了", "wxART_QUIT"},
    {CMainFrame::ID_VIEW_CUSTOMIZE, kCustomizeText, "ツール バーのカスタマイズ\nカスタマイズ", "wxART_LIST_VIEW"},
};
constexpr int kStandardButtons = 3;

const ToolCommand* FindCommand(UINT id) {
  for (const ToolCommand& c : kToolCommands)
    if (c.id == id) return &c;
  return nullptr;
}

int WxId(UINT id) { return gui::ToWxId(static_cast<int>(id)); }

// "status-bar text\ntooltip" of a command.
wxString StatusPart(const char* prompt) { return gui::ToWx(CString(prompt).SpanExcluding("\n")); }
wxString TipPart(const char* prompt) {
  const CString p(prompt);
  return gui::ToWx(p.Mid(p.Find('\n') + 1));
}

void AddCommandTool(wxAuiToolBar* bar, const ToolCommand& c, const wxBitmap& image) {
  bar->AddTool(WxId(c.id), TipPart(c.prompt), image, TipPart(c.prompt));
  bar->SetToolLongHelp(WxId(c.id), StatusPart(c.prompt));
}

wxBitmap CommandImage(const ToolCommand& c) { return wxArtProvider::GetBitmap(c.art, wxART_TOOLBAR, wxSize(16, 16)); }

}  // namespace

CMainFrame::CMainFrame(CMetgatherDoc& doc, CWinApp& app)
    : wxFrame(nullptr, wxID_ANY, gui::ToWx("無題 - Metgather"), wxDefaultPosition, wxSize(900, 700)),
      m_doc(doc), m_app(app) {
  m_manager.SetManagedWindow(this);
  m_autoHide = std::make_unique<CAutoHidePanes>(m_manager);
  m_autoHide->SetMenuHandler([this](const wxString& pane, wxWindow* strip, wxPoint at) {
    for (const auto& [id, bar] : m_toolBars)
      if (PaneName(id) == pane) return OnPaneMenu(id, strip, at);
  });
  const int stored = static_cast<int>(m_app.GetProfileInt(kSettings, kLookEntry, kDefaultLook));
  m_look = IsLook(stored) ? stored : kDefaultLook;
  m_userImages = user_images::Load(metgather::DataFolder());
  CreateMenus();
  CreateStandardToolBar();
  CreateStatus();
  m_view = new CMetgatherView(this, m_doc.m_strServer);
  m_manager.AddPane(m_view, wxAuiPaneInfo().Name("View").CenterPane());
  m_userBars.Load(m_app);
  for (const UserToolbar& bar : m_userBars.Toolbars()) AddUserToolbar(bar);
  RestoreDockState();
  ApplyLookToWindows();
  BindCommands();
  m_doc.SetHost(this);
}

// The docking state is kept with every pane pinned, so that none is lost hidden.
CMainFrame::~CMainFrame() {
  m_doc.SetHost(nullptr);
  for (const auto& [id, bar] : m_toolBars) m_autoHide->Pin(PaneName(id));
  m_app.WriteProfileString(kSettings, kDockStateEntry, gui::FromWx(m_manager.SavePerspective()));
  m_autoHide.reset();
  m_manager.UnInit();
}

// The layout of the last run; a pane it does not know (a toolbar added since) stays shown. A
// damaged layout leaves the default one.
void CMainFrame::RestoreDockState() {
  const wxString state = gui::ToWx(m_app.GetProfileString(kSettings, kDockStateEntry, ""));
  if (state.empty() || !dock_layout::IsSane(state, wxGetDisplaySize())) return;
  std::vector<wxString> unknown;
  const wxAuiPaneInfoArray& panes = m_manager.GetAllPanes();
  for (size_t i = 0; i < panes.GetCount(); ++i)
    if (!state.Contains("name=" + panes[i].name + ";")) unknown.push_back(panes[i].name);
  m_manager.LoadPerspective(state, false);
  for (const wxString& name : unknown) m_manager.GetPane(name).Show();
}

bool CMainFrame::IsLook(int id) { return frame_looks::Find(id) != nullptr; }

wxString CMainFrame::PaneName(UINT toolbarId) {
  return toolbarId == ID_VIEW_TOOLBAR ? wxString(kStandardPane) : wxString::Format("UserToolbar%u", toolbarId);
}

wxAuiToolBar* CMainFrame::ToolBar(UINT id) const {
  const auto it = m_toolBars.find(id);
  return it == m_toolBars.end() ? nullptr : it->second;
}

void CMainFrame::CreateMenus() {
  auto* file = new wxMenu;
  file->Append(WxId(ID_READ_OBSERVATIONS), gui::ToWx("アメダスデータを読み込む(&O)...\tCtrl+O"), StatusPart(kReadPrompt));
  file->Append(WxId(ID_MAKE_KVD_FILE), gui::ToWx("温湿度ファイル作成(&S)\tCtrl+S"), StatusPart(kMakePrompt));
  file->Append(WxId(ID_REGISTER_KVD), gui::ToWx("年間温湿度データの登録"), StatusPart(kRegisterPrompt));
  file->Enable(WxId(ID_REGISTER_KVD), false);
  file->AppendSeparator();
  file->Append(WxId(ID_APP_EXIT), gui::ToWx("アプリケーションの終了(&X)"));

  auto* looks = new wxMenu;
  for (const FrameLook* l = frame_looks::begin(); l != frame_looks::end(); ++l)
    looks->AppendRadioItem(WxId(l->id), gui::ToWx(l->label));
  looks->Check(WxId(m_look), true);
  auto* view = new wxMenu;
  view->AppendCheckItem(WxId(ID_VIEW_TOOLBAR), gui::ToWx("ツール バー(&T)"));
  view->Append(WxId(ID_VIEW_CUSTOMIZE), gui::ToWx("ツール バーのカスタマイズ(&C)..."));
  view->AppendCheckItem(WxId(ID_VIEW_STATUS_BAR), gui::ToWx("ステータス バー(&S)"));
  view->AppendSubMenu(looks, gui::ToWx("アプリケーションの外観(&A)"));

  auto* help = new wxMenu;
  help->Append(WxId(ID_APP_ABOUT), gui::ToWx("バージョン情報 Metgather(&A)..."));

  auto* bar = new wxMenuBar;
  bar->Append(file, gui::ToWx("ファイル(&F)"));
  bar->Append(view, gui::ToWx("表示(&V)"));
  bar->Append(help, gui::ToWx("ヘルプ(&H)"));
  SetMenuBar(bar);

  // Ctrl+N takes the folders again, as a new document does.
  wxAcceleratorEntry keys[] = {wxAcceleratorEntry(wxACCEL_CTRL, 'N', WxId(ID_FILE_NEW))};
  SetAcceleratorTable(wxAcceleratorTable(1, keys));
}

// Every toolbar ends in the same customise button, behind its overflow arrow.
wxAuiToolBar* CMainFrame::NewToolBar() {
  auto* bar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_OVERFLOW);
  wxAuiToolBarItem customize;
  customize.SetKind(wxITEM_NORMAL);
  customize.SetId(WxId(ID_VIEW_CUSTOMIZE));
  customize.SetLabel(gui::ToWx(kCustomizeText));
  wxAuiToolBarItemArray none, append;
  append.Add(customize);
  bar->SetCustomOverflowItems(none, append);
  return bar;
}

void CMainFrame::CreateStandardToolBar() {
  wxAuiToolBar* bar = NewToolBar();
  for (int i = 0; i < kStandardButtons; ++i) AddCommandTool(bar, kToolCommands[i], CommandImage(kToolCommands[i]));
  bar->Realize();
  m_manager.AddPane(bar, wxAuiPaneInfo().Name(kStandardPane).Caption(gui::ToWx("標準")).ToolbarPane().Top().Row(0));
  BindToolBar(bar, ID_VIEW_TOOLBAR);
}

void CMainFrame::CreateStatus() {
  wxStatusBar* status = CreateStatusBar(4);
  const int widths[] = {-1, 40, 40, 40};
  status->SetStatusWidths(4, widths);
  SetStatusText(gui::ToWx("レディ"), 0);
}

void CMainFrame::BindToolBar(wxAuiToolBar* bar, UINT id) {
  m_toolBars[id] = bar;
  bar->Bind(wxEVT_AUITOOLBAR_RIGHT_CLICK,
            [this, id, bar](wxAuiToolBarEvent& e) { OnPaneMenu(id, bar, e.GetClickPoint()); });
}

namespace {

// The buttons of a user toolbar; an image the user's file does not have falls back to the
// command's own.
void FillUserToolBar(wxAuiToolBar* tools, const UserToolbar& bar, const std::vector<wxBitmap>& images) {
  tools->ClearTools();
  for (const UserButton& b : bar.buttons) {
    const ToolCommand* c = FindCommand(b.command);
    if (!c) continue;
    const bool own = b.image >= 0 && b.image < static_cast<int>(images.size());
    AddCommandTool(tools, *c, own ? images[b.image] : CommandImage(*c));
  }
  tools->Realize();
}

}  // namespace

void CMainFrame::AddUserToolbar(const UserToolbar& bar) {
  wxAuiToolBar* tools = NewToolBar();
  FillUserToolBar(tools, bar, m_userImages);
  m_manager.AddPane(tools, wxAuiPaneInfo()
                               .Name(PaneName(bar.id))
                               .Caption(gui::ToWx(bar.name))
                               .ToolbarPane()
                               .Top()
                               .Row(1)
                               .Position(static_cast<int>(bar.id - CUserToolbars::kFirstId)));
  BindToolBar(tools, bar.id);
}

// Toolbars that stay keep their place; the others go or come.
void CMainFrame::ApplyUserToolbars(const CUserToolbars& bars) {
  if (bars == m_userBars) return;
  const FrameLook& look = *frame_looks::Find(m_look);
  for (const UserToolbar& old : m_userBars.Toolbars()) {
    if (bars.Find(old.id)) continue;
    m_autoHide->Pin(PaneName(old.id));
    wxAuiToolBar* tools = ToolBar(old.id);
    m_manager.DetachPane(tools);
    // The dialog may have been opened from this very toolbar, whose handler is still running.
    tools->Hide();
    wxTheApp->ScheduleForDestruction(tools);
    m_toolBars.erase(old.id);
  }
  for (const UserToolbar& bar : bars.Toolbars()) {
    wxAuiToolBar* tools = ToolBar(bar.id);
    if (!tools) {
      AddUserToolbar(bar);
      ToolBar(bar.id)->SetArtProvider(frame_looks::NewToolBarArt(look));
      ToolBar(bar.id)->Realize();
      continue;
    }
    FillUserToolBar(tools, bar, m_userImages);
    m_manager.GetPane(tools).Caption(gui::ToWx(bar.name)).BestSize(tools->GetBestSize());
  }
  m_userBars = bars;
  m_userBars.Save(m_app);
  m_autoHide->Refresh();
}

void CMainFrame::OnCustomize() {
  std::vector<CCustomizeDlg::Command> commands;
  for (const ToolCommand& c : kToolCommands) commands.push_back({c.id, c.name});
  CCustomizeDlg dlg(m_userBars, commands, static_cast<int>(m_userImages.size()));
  dlg.DoModal();
  ApplyUserToolbars(dlg.m_bars);
}

void CMainFrame::TogglePane(UINT toolbarId) {
  const wxString name = PaneName(toolbarId);
  if (m_autoHide->IsUnpinned(name)) {
    m_autoHide->Pin(name);
    return;
  }
  wxAuiPaneInfo& pane = m_manager.GetPane(name);
  if (!pane.IsOk()) return;
  pane.Show(!pane.IsShown());
  m_manager.Update();
}

// The pane menu of a toolbar: the toolbars to show or hide, where this one stands, and the
// customise command. Without a toolbar (the docking area's menu) the middle part is left out.
std::vector<PopupMenuItem> CMainFrame::PaneMenuItems(UINT toolbarId) {
  auto shown = [this](UINT id) {
    return m_manager.GetPane(PaneName(id)).IsShown() || m_autoHide->IsUnpinned(PaneName(id));
  };
  std::vector<PopupMenuItem> items;
  items.push_back(PopupMenuItem{ID_VIEW_TOOLBAR, "標準", TRUE, true, shown(ID_VIEW_TOOLBAR)});
  for (const UserToolbar& bar : m_userBars.Toolbars())
    items.push_back(PopupMenuItem{bar.id, bar.name, TRUE, true, shown(bar.id)});
  items.push_back(PopupMenuItem{});
  if (ToolBar(toolbarId)) {
    const wxAuiPaneInfo& pane = m_manager.GetPane(PaneName(toolbarId));
    const bool unpinned = m_autoHide->IsUnpinned(PaneName(toolbarId));
    items.push_back(PopupMenuItem{ID_PANE_FLOAT, "フローティング(&F)", pane.IsDocked() && !unpinned});
    items.push_back(PopupMenuItem{ID_PANE_DOCK, "ドッキング(&K)", pane.IsFloating()});
    items.push_back(PopupMenuItem{ID_PANE_AUTO_HIDE, "自動的に隠す(&A)", pane.IsDocked() || unpinned, true, unpinned});
    items.push_back(PopupMenuItem{});
  }
  items.push_back(PopupMenuItem{ID_VIEW_CUSTOMIZE, kCustomizeText});
  return items;
}

void CMainFrame::OnPaneMenu(UINT toolbarId, wxWindow* at, wxPoint point) {
  const UINT chosen = gui::TrackPopupMenu(PaneMenuItems(toolbarId), at, CPoint(point.x, point.y));
  const wxString name = PaneName(toolbarId);
  wxAuiPaneInfo& pane = m_manager.GetPane(name);
  if (chosen == ID_PANE_FLOAT) {
    pane.FloatingPosition(pane.window->GetScreenPosition() + wxPoint(24, 48)).Float();
    m_manager.Update();
  } else if (chosen == ID_PANE_DOCK) {
    pane.Dock();
    m_manager.Update();
  } else if (chosen == ID_PANE_AUTO_HIDE) {
    if (m_autoHide->IsUnpinned(name)) m_autoHide->Pin(name);
    else m_autoHide->Unpin(name);
  } else if (chosen == ID_VIEW_CUSTOMIZE) {
    OnCustomize();
  } else if (chosen == ID_VIEW_TOOLBAR || m_userBars.Find(chosen)) {
    TogglePane(chosen);
  }
}

void CMainFrame::BindCommands() {
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_doc.OnReadObservations(); }, WxId(ID_READ_OBSERVATIONS));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_doc.OnMakeKvdFile(); }, WxId(ID_MAKE_KVD_FILE));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_doc.OnNewDocument(); }, WxId(ID_FILE_NEW));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, WxId(ID_APP_EXIT));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnAbout(); }, WxId(ID_APP_ABOUT));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnCustomize(); }, WxId(ID_VIEW_CUSTOMIZE));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { TogglePane(ID_VIEW_TOOLBAR); }, WxId(ID_VIEW_TOOLBAR));
  Bind(wxEVT_MENU, [this](wxCommandEvent&) {
    GetStatusBar()->Show(!GetStatusBar()->IsShown());
    SendSizeEvent();
  }, WxId(ID_VIEW_STATUS_BAR));
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
    e.Check(m_manager.GetPane(kStandardPane).IsShown() || m_autoHide->IsUnpinned(kStandardPane));
  }, WxId(ID_VIEW_TOOLBAR));
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(GetStatusBar()->IsShown()); }, WxId(ID_VIEW_STATUS_BAR));
  Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, WxId(ID_REGISTER_KVD));
  for (const FrameLook* l = frame_looks::begin(); l != frame_looks::end(); ++l) {
    Bind(wxEVT_MENU, [this, id = l->id](wxCommandEvent&) { OnApplicationLook(id); }, WxId(l->id));
    Bind(wxEVT_UPDATE_UI, [this, id = l->id](wxUpdateUIEvent& e) { e.Check(m_look == id); }, WxId(l->id));
  }
  // A right click on the docking area beside the toolbars.
  Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& e) { OnPaneMenu(0, this, e.GetPosition()); });
  gui::FollowLockKeys(this);
}

void CMainFrame::ApplyLookToWindows() {
  const FrameLook& look = *frame_looks::Find(m_look);
  frame_looks::Apply(m_manager, look);
  for (const auto& [id, bar] : m_toolBars) {
    bar->SetArtProvider(frame_looks::NewToolBarArt(look));
    bar->Realize();
    m_manager.GetPane(bar).BestSize(bar->GetBestSize());
  }
  m_autoHide->SetTabArt(frame_looks::NewTabArt(look));
  m_manager.Update();
}

// The chosen look is kept, marked and given to the frame and every pane at once.
void CMainFrame::OnApplicationLook(int id) {
  if (!IsLook(id)) return;
  wxBusyCursor wait;
  m_look = id;
  m_app.WriteProfileInt(kSettings, kLookEntry, id);
  ApplyLookToWindows();
  Refresh(true);
}

void CMainFrame::OnAbout() {
  CAboutDlg about;
  about.DoModal();
}

BOOL CMainFrame::ChooseStation(metgather::StationChoice& choice) {
  CSelectBlkDlg dlg;
  if (dlg.DoModal() != IDOK) return FALSE;
  choice.countryName = dlg.m_strCountryName;
  choice.idod = dlg.m_nIdod;
  choice.idof = dlg.m_nIdof;
  choice.keidod = dlg.m_nKeidod;
  choice.keidof = dlg.m_nKeidof;
  choice.precNo = dlg.m_nPrecNo;
  choice.blockNo = dlg.m_nBlockNo;
  choice.day = dlg.m_nDay;
  choice.span = dlg.m_nSpan;
  return TRUE;
}

void CMainFrame::BeginWaitCursor() { wxBeginBusyCursor(); }
void CMainFrame::EndWaitCursor() { wxEndBusyCursor(); }

void CMainFrame::BeginSeries(int pages) { m_progress.Begin(this, pages); }
bool CMainFrame::ContinueSeries(int pagesDone) { return m_progress.Update(pagesDone); }
void CMainFrame::EndSeries() { m_progress.End(); }
