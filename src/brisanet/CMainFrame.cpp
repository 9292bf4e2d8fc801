#include "CMainFrame.h"

#include <wx/artprov.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include "BrisanetCommands.h"
#include "ControlIds.h"
#include "Folders.h"
#include "CBrisanetDoc.h"
#include "CBrisanetView.h"
#include "GuiApp.h"
#include "GuiFonts.h"
#include "HelpViewer.h"
#include "LockIndicators.h"
#include "Ports.h"
#include "WxText.h"

using namespace brisanet;

namespace {

wxString Text(const char* cp932) { return gui::ToWx(cp932); }

const char kHelpBook[] = "Brisanet.chm";

}  // namespace

namespace {

struct Tool { UINT id; const wxArtID art; const char* tip; const char* prompt; };
const Tool kTools[] = {
    {ID_FILE_NEW, wxART_NEW, "新規作成", "新規にファイルを作成"},
    {ID_FILE_OPEN, wxART_FILE_OPEN, "開く", "既存のファイルを開く"},
    {ID_FILE_SAVE, wxART_FILE_SAVE, "上書き保存", "開いているファイルを上書きして保存"},
    {0, wxART_NEW, nullptr, nullptr},
    {ID_FILE_PRINT, wxART_PRINT, "印刷", "ファイルを印刷"},
    {ID_APP_PREVIEW, wxART_FIND, "Preview", "Printer Preview"},
    {0, wxART_NEW, nullptr, nullptr},
    {ID_COUNTRY_DATA, wxART_GO_HOME, "Country Data", "Making Country Data File"},
    {ID_YEAR_TEMP, wxART_REPORT_VIEW, "YearTemp", "Making YearTemp Data File"},
    {ID_SUN_DATA, wxART_TIP, "SunData", "Making Solar Radiation Data File"},
    {0, wxART_NEW, nullptr, nullptr},
    {ID_APP_ABOUT, wxART_INFORMATION, "バージョン情報", "プログラム情報、バージョン、著作権を表示"},
    {ID_CONTEXT_HELP, wxART_HELP, "ヘルプ", "ヘルプを表示"},
};

}  // namespace

CMainFrame::CMainFrame(CBrisanetDoc& doc, CBrisanetView& view) : m_doc(doc), m_view(view) {
  OnCommand(ID_FILE_NEW, [this] { m_doc.OnNewDocument(); });
  OnCommand(ID_FILE_OPEN, &CMainFrame::OnFileOpen);
  OnCommand(ID_FILE_PAGE_SETUP, &CMainFrame::OnFilePageSetup);
  OnCommand(ID_APP_ABOUT, &CMainFrame::OnAppAbout);
  OnCommand(ID_APP_EXIT, [this] {
    if (GetFrame()) GetFrame()->Close();
  });
  // The view's print commands; the toolbar's preview button is the view's too.
  OnCommand(ID_FILE_PRINT, [this] { m_view.OnFilePrint(); });
  OnCommand(ID_FILE_PRINT_DIRECT, [this] { m_view.OnFilePrint(); });
  OnCommand(ID_FILE_PRINT_PREVIEW, &CMainFrame::OnFilePrintPreview);
  OnCommand(ID_APP_PREVIEW, &CMainFrame::OnFilePrintPreview);
  for (UINT id : {ID_HELP_FINDER, ID_CONTEXT_HELP}) OnCommand(id, [] { gui::ShowHelp(kHelpBook, ""); });
}

CMainFrame::~CMainFrame() {
  m_doc.SetFrame(nullptr);
  // The window goes with its object; it tells the object so while it is destroyed.
  delete GetFrame();
}

BOOL CMainFrame::Create() {
  if (GetFrame()) return TRUE;
  if (!CFrameWnd::Create("Sun", &m_doc, CSize(900, 700))) return FALSE;
  BuildMenu();
  BuildToolBar();
  CreateStatusBar(4);
  SetMessageText("レディ");
  gui::FollowLockKeys(GetFrame());
  AddAccelerator(ID_HELP_FINDER, VK_F1);
  AddAccelerator(ID_CONTEXT_HELP, VK_F1, FSHIFT);
  CreateView(m_view);
  GetFrame()->DragAcceptFiles(true);
  GetFrame()->Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent& e) {
    for (int i = 0; i < e.GetNumberOfFiles(); ++i) Remember(gui::FromWx(e.GetFiles()[i]));
  });
  OnUpdateFrameTitle();
  return TRUE;
}

void CMainFrame::BuildMenu() {
  AddMenu("ファイル(&F)", {{ID_FILE_NEW, "新規作成(&N)\tCtrl+N", "新規にファイルを作成"},
                           {ID_FILE_OPEN, "開く(&O)...\tCtrl+O", "既存のファイルを開く"},
                           {ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S", "開いているファイルを上書きして保存"},
                           {ID_FILE_SAVE_AS, "名前を付けて保存(&A)...", "ファイルに名前を付けて保存"},
                           {},
                           {ID_FILE_PRINT, "印刷(&P)...\tCtrl+P", "ファイルを印刷"},
                           {ID_FILE_PRINT_PREVIEW, "印刷プレビュー(&V)", "印刷イメージを表示"},
                           {ID_FILE_PAGE_SETUP, "プリンタの設定(&R)...", "プリンタと印刷オプションを変更"},
                           {},
                           {ID_FILE_MRU_FILE1, "最近使ったファイル", "指定のファイルを開く"},
                           {},
                           {ID_APP_EXIT, "アプリケーションの終了(&X)", "アプリケーションを終了"}});
  AddMenu("表示(&V)", {{ID_VIEW_TOOLBAR, "ツール バー(&T)", "ツール バーの表示/非表示"},
                       {ID_VIEW_STATUS_BAR, "ステータス バー(&S)", "ステータス バーの表示/非表示"}});
  AddMenu("ヘルプ(&H)", {{ID_HELP_FINDER, "トピックの検索(&H)", "ヘルプ トピックの一覧を表示"},
                         {ID_APP_ABOUT, "バージョン情報 Sun(&A)...", "プログラム情報、バージョン、著作権を表示"}});
}

void CMainFrame::BuildToolBar() {
  for (const Tool& t : kTools) {
    if (t.id == 0) {
      AddToolSeparator();
      continue;
    }
    AddToolButton(t.id, "", t.tip, t.prompt);
    if (wxToolBar* bar = GetFrame()->GetToolBar())
      bar->SetToolNormalBitmap(gui::ToWxId(static_cast<int>(t.id)),
                               wxArtProvider::GetBitmap(t.art, wxART_TOOLBAR, wxSize(16, 16)));
  }
  // Images only: the tool tips name the buttons.
  if (wxToolBar* bar = GetFrame()->GetToolBar()) bar->SetWindowStyleFlag(bar->GetWindowStyleFlag() & ~wxTB_TEXT);
  RealizeToolBar();
}

wxWindow* CMainFrame::GetCanvas() const { return m_view.GetWx(); }

void CMainFrame::OnUpdateFrameTitle() {
  if (!GetFrame()) return;
  const CString title = m_doc.GetTitle();
  GetFrame()->SetTitle(title.IsEmpty() ? Text("Sun") : Text(title) + wxString(" - ") + Text("Sun"));
}

void CMainFrame::Remember(const CString& path) {
  if (CWinApp* app = AfxGetApp(); app && !path.IsEmpty()) app->AddToRecentFileList(path);
}

BOOL CMainFrame::OpenRecentFile(int index) {
  CWinApp* app = AfxGetApp();
  if (!app || !GetFrame() || index < 0 || index >= app->GetRecentFileCount()) return FALSE;
  Remember(app->GetRecentFile(index));
  return TRUE;
}

void CMainFrame::OnFilePrintPreview() { m_view.OnFilePrintPreview(); }

// The printer, paper and orientation chosen here are the ones the print command uses.
void CMainFrame::OnFilePageSetup() { gui::ShowPageSetup(GetFrame()); }

void CMainFrame::OnFileOpen() {
  FileDialogRequest request;
  request.open = true;
  request.defExt = "sun";
  request.filter = "Sun Files (*.sun)|*.sun||";
  request.flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
  request.initialName = platform::JoinPath(platform::UserFileFolder(m_doc.GetPathName()), "");
  const FileDialogResult r = ports::RunFileDialog(request);
  if (r.answer == IDOK && GetFrame()) Remember(r.path);
}

void CMainFrame::OnAppAbout() {
  wxDialog dialog(GetFrame(), wxID_ANY, Text("About Sun"));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticBitmap(&dialog, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
           0, wxALL, 10);
  auto* text = new wxStaticText(&dialog, wxID_ANY, Text("Dravonel Version 2.6.9"));
  text->SetFont(gui::DialogFont());
  row->Add(text, 1, wxALIGN_CENTER_VERTICAL | wxALL, 10);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, 0, wxEXPAND);
  column->Add(dialog.CreateButtonSizer(wxOK), 0, wxALIGN_RIGHT | wxALL, 10);
  dialog.SetSizerAndFit(column);
  dialog.ShowModal();
}
