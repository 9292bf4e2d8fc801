// What the user does reaches the program through wxWidgets' own event path: real clicks and keys
// (through the X server under Xvfb) or the event wxWidgets itself sends, processed by the real
// control; each test checks what the program's objects then hold.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "ControlIds.h"
#include "DialogLayout.h"
#include "FlexGrid.h"
#include "FrameWnd.h"
#include "GuiApp.h"
#include "ListCtrl.h"
#include "PopupMenu.h"
#include "ScriptedPorts.h"
#include "TreeView.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

#define REQUIRE_DISPLAY() \
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display"

using namespace window_steps;

class BlankView : public CView {
public:
  void OnDraw(CDC*) override {}
};

// A frame with a menu, a toolbar with a button and a drop-down list, a status bar and two panes.
struct FrameFixture {
  class Doc : public CDocument {} doc;
  BlankView left, right;
  CFrameWnd frame;
  CComboBox* units = nullptr;

  FrameFixture() {
    frame.Create("Orvane", &doc, CSize(800, 500));
    frame.AddMenu("ファイル(&F)", {{57600, "新規作成(&N)", "新規"}, {}, {57665, "終了(&X)", "終了"}});
    frame.AddMenu("表示(&V)", {{ID_VIEW_TOOLBAR, "ツールバー", ""},
                               {ID_VIEW_STATUS_BAR, "ステータスバー表示", ""},
                               {},
                               {32011, "10ポイントフォント", "", true},
                               {32010, "8ポイントフォント", "", true}});
    frame.AddToolButton(32002, "日射", "太陽輻射熱", "太陽輻射熱計算をします。");
    units = &frame.AddToolComboBox(109, 150);
    units->AddString("Kcal 単位");
    units->AddString("SI (kW) 単位");
    units->SetCurSel(1);
    frame.RealizeToolBar();
    frame.CreateStatusBar(4);
    frame.CreateSplitter(left, right, 200);
    frame.GetFrame()->Show();
    gui::WaitForWindows(200);
  }
  ~FrameFixture() {
    if (frame.GetFrame()) frame.GetFrame()->Destroy();
    gui::ProcessPendingEvents();
  }
  wxMenu* Menu(UINT id) {
    wxMenu* menu = nullptr;
    frame.GetFrame()->GetMenuBar()->FindItem(gui::ToWxId(static_cast<int>(id)), &menu);
    return menu;
  }
  // What wxWidgets does when the user opens the menu that holds id: the update requests.
  void OpenMenuOf(UINT id) {
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, Menu(id));
    open.SetEventObject(frame.GetFrame());
    frame.GetFrame()->ProcessWindowEvent(open);
  }
  bool IsChecked(UINT id) { return frame.GetFrame()->GetMenuBar()->IsChecked(gui::ToWxId(static_cast<int>(id))); }
};

TEST(EventPath, ToolbarChoicePickReachesTheFrameWithTheNewSelection) {
  REQUIRE_DISPLAY();
  FrameFixture f;
  int seen = -2, calls = 0;
  f.frame.OnCommand(109, [&] {
    seen = f.units->GetCurSel();
    ++calls;
  });
  auto* choice = dynamic_cast<wxChoice*>(f.units->GetWx());
  ASSERT_NE(choice, nullptr);
  // What the native list sends when the user picks its first entry.
  choice->SetSelection(0);
  wxCommandEvent pick(wxEVT_CHOICE, choice->GetId());
  pick.SetInt(0);
  pick.SetString(choice->GetString(0));
  pick.SetEventObject(choice);
  choice->ProcessWindowEvent(pick);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(f.units->GetCurSel(), 0);
}

TEST(EventPath, MenuItemAndToolbarButtonReachTheirHandlers) {
  REQUIRE_DISPLAY();
  FrameFixture f;
  std::vector<UINT> ran;
  for (UINT id : {57600u, 32002u}) f.doc.OnCommand(id, [&ran, id] { ran.push_back(id); });
  // The native menu's activation, and the toolbar's click, as wxWidgets passes them on.
  ASSERT_TRUE(f.Menu(57600));
  EXPECT_TRUE(f.Menu(57600)->SendEvent(gui::ToWxId(57600)));
  f.frame.GetFrame()->GetToolBar()->OnLeftClick(gui::ToWxId(32002), false);
  gui::ProcessPendingEvents();
  EXPECT_EQ(ran, (std::vector<UINT>{57600u, 32002u}));
}

TEST(EventPath, CheckMarksComeFromUpdateHandlersAndTheBarsToggle) {
  REQUIRE_DISPLAY();
  FrameFixture f;
  int size = 10;
  f.right.OnUpdateCommand(32010, [&](CCmdUI* ui) { ui->SetCheck(size == 8); });
  f.right.OnUpdateCommand(32011, [&](CCmdUI* ui) { ui->SetCheck(size == 10); });
  f.right.OnCommand(32010, [&] { size = 8; });
  f.frame.SetActiveView(&f.right);
  f.OpenMenuOf(32010);
  EXPECT_TRUE(f.IsChecked(32011));
  EXPECT_FALSE(f.IsChecked(32010));
  EXPECT_TRUE(f.Menu(32010)->SendEvent(gui::ToWxId(32010)));
  f.OpenMenuOf(32010);
  EXPECT_TRUE(f.IsChecked(32010));
  EXPECT_FALSE(f.IsChecked(32011));

  EXPECT_TRUE(f.IsChecked(ID_VIEW_TOOLBAR));
  EXPECT_TRUE(f.IsChecked(ID_VIEW_STATUS_BAR));
  f.Menu(ID_VIEW_TOOLBAR)->SendEvent(gui::ToWxId(ID_VIEW_TOOLBAR));
  f.Menu(ID_VIEW_STATUS_BAR)->SendEvent(gui::ToWxId(ID_VIEW_STATUS_BAR));
  EXPECT_FALSE(f.frame.GetFrame()->GetToolBar()->IsShown());
  EXPECT_FALSE(f.frame.GetFrame()->GetStatusBar()->IsShown());
  f.OpenMenuOf(ID_VIEW_TOOLBAR);
  EXPECT_FALSE(f.IsChecked(ID_VIEW_TOOLBAR));
  EXPECT_FALSE(f.IsChecked(ID_VIEW_STATUS_BAR));
  f.Menu(ID_VIEW_TOOLBAR)->SendEvent(gui::ToWxId(ID_VIEW_TOOLBAR));
  EXPECT_TRUE(f.frame.GetFrame()->GetToolBar()->IsShown());
}

TEST(EventPath, AcceleratorKeysSendTheirCommands) {
  REQUIRE_DISPLAY();
  FrameFixture f;
  std::vector<UINT> ran;
  for (UINT id : {57670u, 57669u}) f.frame.OnCommand(id, [&ran, id] { ran.push_back(id); });
  f.frame.AddAccelerator(57670, VK_F1);
  f.frame.AddAccelerator(57669, VK_F1, FSHIFT);
  FocusWindow(f.left.GetWx());
  RealKey(WXK_F1);
  RealKey(WXK_F1, wxMOD_SHIFT);
  EXPECT_EQ(ran, (std::vector<UINT>{57670u, 57669u}));
}

TEST(EventPath, RecentFilesStandWhereTheMenuPutsThem) {
  REQUIRE_DISPLAY();
  TempFolder config;
  setenv("XDG_CONFIG_HOME", config.Path(), 1);
  CWinApp app("eventpath");
  app.LoadStdProfileSettings(4);
  app.AddToRecentFileList("/p/事務所.air");
  class Doc : public CDocument {} doc;
  CFrameWnd frame;
  frame.Create("Orvane", &doc);
  frame.AddMenu("ファイル(&F)", {{57600, "新規作成(&N)", ""}, {}, {ID_FILE_MRU_FILE1, "最近使ったファイル", ""}, {},
                                 {57665, "アプリケーションの終了（&X)", ""}});
  wxMenu* file = frame.GetFrame()->GetMenuBar()->GetMenu(0);
  ASSERT_EQ(file->GetMenuItemCount(), 5u);
  EXPECT_EQ(file->FindItemByPosition(2)->GetId(), wxID_FILE1);
  EXPECT_EQ(gui::FromWx(file->FindItemByPosition(2)->GetItemLabelText()), "1 /p/事務所.air");
  EXPECT_EQ(gui::FromWx(file->FindItemByPosition(4)->GetItemLabelText()), "アプリケーションの終了（X)");
  // A file added later is in the menu once the program is idle, before the menu opens.
  app.AddToRecentFileList("/p/b.air");
  gui::WaitForWindows(100);
  ASSERT_EQ(file->GetMenuItemCount(), 6u);
  EXPECT_EQ(gui::FromWx(file->FindItemByPosition(2)->GetItemLabelText()), "1 /p/b.air");
  EXPECT_EQ(file->FindItemByPosition(5)->GetId(), gui::ToWxId(57665));
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}

// A dialog with one control of each kind the dialogs use.
class KindsDlg : public CDialog {
public:
  enum { IDC_NUMBER = 1001, IDC_NAME, IDC_CHECK, IDC_RADIO1, IDC_RADIO2, IDC_PUSH, IDC_LIST, IDC_GRID };
  KindsDlg() : CDialog(300) {
    OnCommand(IDC_PUSH, BN_CLICKED, [this] { ++pushes; });
    OnCommand(IDC_CHECK, BN_CLICKED, [this] { ++checkClicks; });
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN && msg->wParam == 'Y') {
      ++yesKeys;
      return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
  }
  int pushes = 0, checkClicks = 0, yesKeys = 0;

protected:
  void BuildControls(CDialogLayout& l) override {
    l.Caption("種類");
    l.BeginForm();
    l.Label("数値");
    l.Edit(IDC_NUMBER, 10).SetNumberOnly();
    l.Label("名前");
    l.Edit(IDC_NAME, 10);
    l.End();
    l.BeginRow();
    l.Check(IDC_CHECK, "詳細");
    l.Radio(IDC_RADIO1, "SI", true);
    l.Radio(IDC_RADIO2, "Kcal");
    l.Button(IDC_PUSH, "計算");
    l.End();
    CListCtrl& list = l.ListControl(IDC_LIST, 300, 100);
    list.InsertColumn(0, "部屋", LVCFMT_LEFT, 120);
    list.InsertItem(0, "事務室");
    list.InsertItem(1, "会議室");
    CMSFlexGrid& grid = l.Grid(IDC_GRID, 300, 120);
    grid.SetRows(4);
    grid.SetCols(3);
    l.OkCancel();
  }
};

struct DialogFixture {
  KindsDlg dlg;
  DialogFixture() {
    dlg.Create();
    dlg.ShowWindow(SW_SHOW);
    gui::WaitForWindows(300);
  }
  ~DialogFixture() {
    dlg.DestroyWindow();
    gui::ProcessPendingEvents();
  }
  wxWindow* Wx(int id) { return dlg.GetDlgItem(id)->GetWx(); }
};

TEST(EventPath, TypedLettersStayOutOfANumberEditAndKeysReachPreTranslateMessage) {
  REQUIRE_DISPLAY();
  DialogFixture f;
  FocusWindow(f.Wx(KindsDlg::IDC_NUMBER));
  RealType("5a0");
  EXPECT_EQ(f.dlg.GetDlgItemText(KindsDlg::IDC_NUMBER), "50");
  RealType("y");
  EXPECT_EQ(f.dlg.yesKeys, 1);
  EXPECT_EQ(f.dlg.GetDlgItemText(KindsDlg::IDC_NUMBER), "50");
  FocusWindow(f.Wx(KindsDlg::IDC_NAME));
  RealType("abc");
  EXPECT_EQ(f.dlg.GetDlgItemText(KindsDlg::IDC_NAME), "abc");
}

TEST(EventPath, ClicksOnCheckRadioAndButtonReachTheDialog) {
  REQUIRE_DISPLAY();
  DialogFixture f;
  RealClick(f.Wx(KindsDlg::IDC_CHECK));
  EXPECT_EQ(f.dlg.IsDlgButtonChecked(KindsDlg::IDC_CHECK), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(f.dlg.checkClicks, 1);
  RealClick(f.Wx(KindsDlg::IDC_RADIO2));
  EXPECT_EQ(f.dlg.GetCheckedRadioButton(KindsDlg::IDC_RADIO1, KindsDlg::IDC_RADIO2), KindsDlg::IDC_RADIO2);
  RealClick(f.Wx(KindsDlg::IDC_PUSH));
  EXPECT_EQ(f.dlg.pushes, 1);
}

TEST(EventPath, ListAndGridClicksReachTheirObjects) {
  REQUIRE_DISPLAY();
  DialogFixture f;
  auto& list = dynamic_cast<CListCtrl&>(*f.dlg.GetDlgItem(KindsDlg::IDC_LIST));
  int clicked = -2;
  list.OnClick = [&](int item) { clicked = item; };
  auto* lw = dynamic_cast<wxListCtrl*>(list.GetWx());
  ASSERT_NE(lw, nullptr);
  wxRect item;
  ASSERT_TRUE(lw->GetItemRect(1, item));
  RealClick(lw, wxPoint(item.x + 20, item.y + item.height / 2));
  EXPECT_EQ(list.GetSelectedItem(), 1);
  EXPECT_EQ(clicked, 1);

  auto& grid = dynamic_cast<CMSFlexGrid&>(*f.dlg.GetDlgItem(KindsDlg::IDC_GRID));
  int gridClicks = 0;
  grid.OnClick = [&] { ++gridClicks; };
  auto* gw = dynamic_cast<wxGrid*>(grid.GetWx());
  ASSERT_NE(gw, nullptr);
  // Without labels and unscrolled, a cell's rectangle is where it stands in the grid's window.
  const wxRect cell = gw->CellToRect(2, 1);
  RealClick(gw, wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
  EXPECT_EQ(gridClicks, 1);
  EXPECT_EQ(grid.GetMouseRow(), 2);
  EXPECT_EQ(grid.GetMouseCol(), 1);
}

TEST(EventPath, PopupMenuChoiceComesBackAsTheCommand) {
  REQUIRE_DISPLAY();
  DialogFixture f;
  const std::vector<PopupMenuItem> items = {{35789, "簡易計算器", TRUE}, {}, {35795, "ビットマップ画像の保存", TRUE}};
  // The user goes down to the second command and takes it while the menu is open.
  f.dlg.GetWxDialog()->CallAfter([] {
    gui::WaitForWindows(300);
    wxUIActionSimulator sim;
    sim.Char(WXK_DOWN);
    sim.Char(WXK_DOWN);
    sim.Char(WXK_RETURN);
  });
  EXPECT_EQ(gui::TrackPopupMenu(items, f.dlg, CPoint(20, 20)), 35795u);
}

}  // namespace

// A main window shown at start has the keyboard in its first pane, not in a toolbar button: a
// Return pressed before anything is clicked must not start the first tool's command.
TEST(EventPath, TheShownMainWindowHasTheKeysInItsFirstPane) {
  REQUIRE_DISPLAY();
  class Doc : public CDocument {} doc;
  CTreeView left;
  BlankView right;
  CFrameWnd frame;
  frame.Create("Orvane", &doc, CSize(800, 500));
  frame.AddToolButton(32002, "新", "新規", "新しいプロジェクト");
  frame.AddToolComboBox(109, 150).AddString("SI (kW) 単位");
  frame.RealizeToolBar();
  frame.CreateStatusBar(4);
  frame.CreateSplitter(left, right, 200);
  left.GetTreeCtrl().InsertItem("TEST BLDG", 0, 0);
  int ran = 0;
  doc.OnCommand(32002, [&ran] { ++ran; });
  {  // as at start, a project's set-up dialog comes and goes before the window shows
    wxDialog setUp(nullptr, wxID_ANY, "setup");
    new wxButton(&setUp, wxID_OK, "OK");
    setUp.CallAfter([&setUp] { setUp.EndModal(wxID_OK); });
    setUp.ShowModal();
  }
  frame.ShowMaximized();
  gui::WaitForWindows(400);
  // Keys go to the window under the pointer when no window manager runs: point at it, click nothing.
  wxUIActionSimulator().MouseMove(right.GetWx()->GetScreenRect().GetPosition() + wxPoint(50, 50));
  gui::WaitForWindows(100);
  EXPECT_EQ(wxWindow::FindFocus(), left.GetWx());
  RealKey(WXK_RETURN);
  RealKey(WXK_SPACE);
  EXPECT_EQ(ran, 0);
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}
