#include "CMainFrame.h"

#include <wx/frame.h>
#include <wx/dcmemory.h>
#include <wx/icon.h>
#include <wx/toolbar.h>

#include "CAboutDlg.h"
#include "COrvanetApp.h"
#include "ControlIds.h"
#include "HelpViewer.h"
#include "LockIndicators.h"
#include "SendMail.h"
#include "ShellIds.h"
#include "TreeIcons.h"
#include "WxSurface.h"
#include "WxText.h"

using namespace shell;

namespace {
const char kHelpBook[] = "Orvanet.chm";

struct ToolButton {
  UINT id;  // 0: a separator
  const char* tip;
  const char* prompt;
  const char* label;  // short text
  const char* glyph;  // the character drawn on the image
};

// A toolbar image: the glyph in white on a square of the group's colour.
wxBitmap ToolImage(int group, const char* glyph) {
  static const wxColour kGroups[] = {{60, 90, 160},  {90, 90, 90},  {40, 130, 90},  {40, 120, 170},
                                     {200, 120, 30}, {150, 60, 40}, {120, 80, 160}, {90, 90, 90}};
  wxBitmap bitmap(20, 20, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetBrush(wxBrush(kGroups[group % 8]));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRoundedRectangle(0, 0, 20, 20, 4);
  dc.SetFont(wxFont(wxFontInfo(10).Bold()));
  dc.SetTextForeground(*wxWHITE);
  dc.DrawLabel(gui::ToWx(glyph), wxRect(0, 0, 20, 20), wxALIGN_CENTRE);
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

const ToolButton kToolBar[] = {
    {ID_FILE_NEW, "新規ﾌｧｲﾙ", "新規にﾌｧｲﾙを作成", "新規", "新"},
    {ID_FILE_OPEN, "開く", "既存のﾌｧｲﾙを開く", "開く", "開"},
    {ID_FILE_SAVE, "保存", "作業中のﾌｧｲﾙを上書きして保存", "保存", "保"},
    {0, nullptr, nullptr, nullptr, nullptr},
    {ID_REPORT_PRINT, "印刷", "編集中のドキュメント印刷", "印刷", "印"},
    {ID_REPORT_PREVIEW, "プレビュー", "印刷プレビューを行います", "ﾌﾟﾚﾋﾞｭｰ", "見"},
    {0, nullptr, nullptr, nullptr, nullptr},
    {ID_COUNTRY, "国情報ファイル", "国データファイルを作成します。", "国情報", "国"},
    {ID_AUTO_WEATHER, "外気温湿度データ自動作成", "外気温湿度データファイルの自動作成します。", "自動作成", "自"},
    {0, nullptr, nullptr, nullptr, nullptr},
    {ID_YEAR_TEMP, "年間外気温度ファイル", "年間外気温度データファイルを作成します。", "外気温度", "温"},
    {ID_HUMIDITY, "年間外気湿度ファイル", "外気の湿度データを作成します。", "外気湿度", "湿"},
    {0, nullptr, nullptr, nullptr, nullptr},
    {ID_SOLAR, "太陽輻射熱", "太陽輻射熱計算をします。", "日射", "日"},
    {ID_EQUIP, "空機調選定", "空調機選定プログラムを起動します。", "空調機", "調"},
    {ID_TOTAL, "総合負荷算定", "総合負荷計算をします。", "総合負荷", "総"},
    {0, nullptr, nullptr, nullptr, nullptr},
    {ID_ROOM_DATA, "RoomData", "部屋のデータ 作成", "部屋", "部"},
    {ID_WALL_COMP, "壁熱貫流", "壁材の熱貫流率データファイルを作成します。", "壁", "壁"},
    {0, nullptr, nullptr, nullptr, nullptr},
    {ID_CONTEXT_HELP, "ﾍﾙﾌﾟ", "ｸﾘｯｸされたﾎﾞﾀﾝ、ﾒﾆｭｰまたはｳｨﾝﾄﾞｳのﾍﾙﾌﾟを表示", "ﾍﾙﾌﾟ", "?"},
    {ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "情報", "i"},
    {0, nullptr, nullptr, nullptr, nullptr},
};
}  // namespace

CMainFrame::CMainFrame(COrvanetDoc& doc, COrvanetApp& app) : m_doc(doc), m_app(app) { RegisterCommands(); }

CMainFrame::~CMainFrame() = default;

void CMainFrame::RegisterCommands() {
  OnCommand(ID_REPORT_PRINT, [this] { OnFilePrint(); });
  OnCommand(ID_REPORT_PREVIEW, [this] { OnFilePrintPreview(); });
  OnCommand(ID_UNIT_SELECTOR, [this] { OnSelchangeUnit(); });
  // The view menu's unit items pick the selector's entry and carry the check of the one shown.
  OnCommand(ID_UNIT_KCAL_MENU, [this] { SelectUnit(0); });
  OnCommand(ID_UNIT_SI_MENU, [this] { SelectUnit(1); });
  OnUpdateCommand(ID_UNIT_KCAL_MENU, [this](CCmdUI* ui) { ui->SetCheck(m_nUnitIndex == 0); });
  OnUpdateCommand(ID_UNIT_SI_MENU, [this](CCmdUI* ui) { ui->SetCheck(m_nUnitIndex == 1); });
  OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
  OnCommand(ID_FILE_NEW, [this] { m_app.OnFileNew(); });
  OnCommand(ID_FILE_OPEN, [this] { m_app.OnFileOpen(); });
  OnCommand(ID_FILE_SAVE, [this] { m_doc.DoFileSave(); });
  OnCommand(ID_FILE_SAVE_AS, [this] { m_doc.DoSave(nullptr); });
  OnCommand(ID_FILE_PAGE_SETUP, [this] { gui::ShowPageSetup(GetFrame()); });
  OnCommand(ID_FILE_SEND_MAIL, [this] { gui::SendDocumentByMail(m_doc); });
  OnCommand(ID_APP_EXIT, [this] {
    if (GetFrame()) GetFrame()->Close();
  });
  for (UINT id : {ID_HELP_FINDER, ID_HELP, ID_CONTEXT_HELP, ID_DEFAULT_HELP}) OnCommand(id, [this] { OnHelp(); });
  // The winter switch shows which of its two values the document holds.
  OnUpdateCommand(ID_WINTER_ON, [this](CCmdUI* ui) { ui->SetCheck(m_doc.m_nWinter == 1); });
  OnUpdateCommand(ID_WINTER_OFF, [this](CCmdUI* ui) { ui->SetCheck(m_doc.m_nWinter == 0); });
  // The font commands belong to the report, whichever pane has the focus.
  for (UINT id : {ID_FONT8, ID_FONT10}) OnCommand(id, [this, id] { m_reportView.OnCmdMsg(id); });
  OnUpdateCommand(ID_FONT8, [this](CCmdUI* ui) { ui->SetCheck(m_reportView.OnUpdateFont8()); });
  OnUpdateCommand(ID_FONT10, [this](CCmdUI* ui) { ui->SetCheck(m_reportView.OnUpdateFont10()); });
}

int CMainFrame::OnCreate() {
  if (!Create(kAppTitle, &m_doc, CSize(1100, 760))) return -1;
  wxIcon icon;
  icon.CopyFromBitmap(wxBitmap(gui::ToImage(ProgramIcon())));
  GetFrame()->SetIcon(icon);
  BuildMenus();
  BuildToolBar();
  CreateStatusBar(4);
  SetMessageText(kIdlePrompt);
  gui::FollowLockKeys(GetFrame());
  return 0;
}

void CMainFrame::BuildMenus() {
  AddMenu("ファイル(&F)", {{ID_FILE_NEW, "新規作成(&N)\tCtrl+N", "新規にﾌｧｲﾙを作成"},
                           {ID_FILE_OPEN, "開く(&O)\tCtrl+O", "既存のﾌｧｲﾙを開く"},
                           {ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S", "作業中のﾌｧｲﾙを上書きして保存"},
                           {ID_FILE_SAVE_AS, "名前を付けて保存(&A)", "作業中のﾌｧｲﾙを名前を付けて保存"},
                           {},
                           {ID_FIND_RECORD, "データファイル検索", "計算結果の記録ファイルを開きます。"},
                           {},
                           {ID_REPORT_PRINT, "印字(&P)\tCtrl+P", "編集中のドキュメント印刷"},
                           {ID_REPORT_PREVIEW, "印字プレビュー(&V)", "印刷プレビューを行います"},
                           {ID_FILE_PAGE_SETUP, "ページレイアウトの設定（&U）", "用紙とプリンタを設定します"},
                           {},
                           {ID_FILE_SEND_MAIL, "作業中の文章を送る（&d）...", "作業中のﾌｧｲﾙをﾒｰﾙに添付して送信"},
                           {},
                           {ID_FILE_MRU, "最近使ったファイル", "指定のﾌｧｲﾙを開く"},
                           {},
                           {ID_APP_EXIT, "アプリケーションの終了（&X)", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙを保存"}});
  AddMenu("ツール(&T)", {{ID_YEAR_TEMP_MENU, "年間外気温度ファイル作成", "年間外気温度データファイルを作成します。"},
                         {ID_HUMIDITY_MENU, "外気湿度ファイル作成", "外気の湿度データを作成します。"},
                         {},
                         {ID_AUTO_WEATHER, "外気温湿度自動ファイル", "外気温湿度データファイルの自動作成します。"},
                         {},
                         {ID_SOLAR_MENU, "太陽輻射熱計算", "太陽輻射熱計算をします。"},
                         {ID_WALL_COMP_MENU, "壁熱貫流率ファイル", "壁材の熱貫流率データファイルを作成します。"},
                         {ID_MANUAL_CHART, "手動電子空気線図", "電子空気線図を開きます。"}});
  AddMenu("オプション(&O)", {{ID_COUNTRY_MENU, "国データファイル", "国データファイルを作成します。"},
                             {ID_PROJECT_INFO, "プロジェクト基本情報変更", "プロジェクトの基本情報を変更します。"},
                             {},
                             {ID_WINTER_ON, "ウインタースイッチ ON", "", true},
                             {ID_WINTER_OFF, "ウインタースイッチ OFF", "", true}});
  AddMenu("表示(&V)", {{ID_VIEW_TOOLBAR, "ツールバー", "ﾂｰﾙ ﾊﾞｰの表示/非表示"},
                       {ID_VIEW_STATUS_BAR, "ステータスバー表示", "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
                       {},
                       {ID_FONT10, "10ポイントフォント", "10ポイントのフォントで表示します。", true},
                       {ID_FONT8, "8ポイントフォント", "8ポイントのフォントで表示します。", true},
                       {},
                       {ID_UNIT_KCAL_MENU, kUnitKcal, "Kcal 単位で表示します。", true},
                       {ID_UNIT_SI_MENU, kUnitSi, "SI (kW) 単位で表示します。", true}});
  AddMenu("ヘルプ(&H)", {{ID_HELP_FINDER, "ヘルプトピックス(&H)", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧を表示"},
                         {},
                         {ID_APP_ABOUT, "&About Orvane...", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示"}});
  AddAccelerator(ID_HELP, VK_F1);
  AddAccelerator(ID_CONTEXT_HELP, VK_F1, FSHIFT);
}

void CMainFrame::BuildToolBar() {
  int group = 0;
  for (const ToolButton& b : kToolBar) {
    if (b.id == 0) {
      AddToolSeparator();
      ++group;
      continue;
    }
    AddToolButton(b.id, b.label, b.tip, b.prompt);
    if (wxToolBar* bar = GetFrame()->GetToolBar()) bar->SetToolNormalBitmap(gui::ToWxId(static_cast<int>(b.id)), ToolImage(group, b.glyph));
  }
  // Images only, as the toolbar's buttons are small; the tool tips name them.
  if (wxToolBar* bar = GetFrame()->GetToolBar()) bar->SetWindowStyleFlag(bar->GetWindowStyleFlag() & ~wxTB_TEXT);
  CComboBox& units = AddToolComboBox(ID_UNIT_SELECTOR, 150);
  units.AddString(kUnitKcal);
  units.AddString(kUnitSi);
  units.SetCurSel(1);
  m_pUnitCombo = &units;
  m_nUnitIndex = 1;
  RealizeToolBar();
}

BOOL CMainFrame::OnCreateClient() { return CreateSplitter(m_leftView, m_reportView, 200); }

void CMainFrame::OnFilePrint() {
  SetActiveView(&m_reportView);
  m_reportView.FilePrint();
}

void CMainFrame::OnFilePrintPreview() {
  SetActiveView(&m_reportView);
  m_reportView.FilePrintPreview();
}

void CMainFrame::OnSelchangeUnit() {
  if (!m_pUnitCombo) return;
  const int index = m_pUnitCombo->GetCurSel();
  // Picking the entry already shown is no change.
  if (index < 0 || index == m_nUnitIndex) return;
  m_nUnitIndex = index;
  if (COrvanetDoc* doc = dynamic_cast<COrvanetDoc*>(GetActiveDocument())) doc->SetUnitMode(index);
}

void CMainFrame::SelectUnit(int index) {
  if (!m_pUnitCombo) return;
  m_pUnitCombo->SetCurSel(index);
  OnSelchangeUnit();
}

void CMainFrame::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}

void CMainFrame::OnHelp() { gui::ShowHelp(kHelpBook, ""); }

BOOL CMainFrame::OpenRecentFile(int index) {
  CWinApp* app = AfxGetApp();
  if (!app || index < 0 || index >= app->GetRecentFileCount()) return FALSE;
  return m_app.OpenDocumentFile(app->GetRecentFile(index));
}
