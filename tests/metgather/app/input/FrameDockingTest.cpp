// The downloader's frame as the user meets it: user toolbars made in the customisation dialog and
// found again at the next start, the looks, floating and docking a toolbar, hiding it to the
// frame's edge, and the user's button images.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/aui/dockart.h>
#include <wx/aui/framemanager.h>
#include <wx/aui/tabart.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <fstream>

#include "AppFolders.h"
#include "AutoHidePanes.h"
#include "CCustomizeDlg.h"
#include "CMainFrame.h"
#include "CMetgatherApp.h"
#include "CMetgatherView.h"
#include "ControlIds.h"
#include "PopupMenu.h"
#include "ScopedHome.h"
#include "ScreenPixel.h"
#include "ScriptedPorts.h"
#include "UserImages.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

const char kAgain[] = "アメダスのデータを再度取り込んでください！";

// A started program: its settings point at a closed port of this machine, so that the index
// page it asks for at start goes nowhere.
class Program {
public:
  Program() {
    m_app.WriteProfileString("Settings", "Server", "http://127.0.0.1:9");
    EXPECT_TRUE(m_app.InitInstance());
    Frame().Raise();
    gui::WaitForWindows(400);
  }
  ~Program() {
    if (m_app.m_pFrame) m_app.m_pFrame->Close(true);
    gui::WaitForWindows(100);
    m_app.ExitInstance();
  }
  CMainFrame& Frame() { return *m_app.m_pFrame; }
  CMetgatherApp& App() { return m_app; }
  // A command as the menu or a toolbar button sends it.
  void Command(int id) {
    wxCommandEvent e(wxEVT_MENU, gui::ToWxId(id));
    e.SetEventObject(&Frame());
    Frame().GetEventHandler()->ProcessEvent(e);
    gui::WaitForWindows(200);
  }

private:
  CMetgatherApp m_app;
};

// Runs the program's next dialog as a real window, with steps done on it once it is up.
class RealDialog {
public:
  explicit RealDialog(std::function<void(CDialog&)> steps) {
    m_previous = CDialog::SetModalRunner([this, steps](CDialog& d) -> INT_PTR {
      // Taking the runner away for the real window ends this closure's captures: keep them.
      RealDialog* owner = this;
      const std::function<void(CDialog&)> mySteps = steps;
      CDialog::ModalRunner runner = CDialog::SetModalRunner(nullptr);
      wxTheApp->CallAfter([&d, mySteps] {
        gui::WaitForWindows(200);
        mySteps(d);
      });
      const INT_PTR result = d.DoModal();
      ++owner->shown;
      CDialog::SetModalRunner(runner);
      return result;
    });
  }
  ~RealDialog() { CDialog::SetModalRunner(m_previous); }
  int shown = 0;

private:
  CDialog::ModalRunner m_previous;
};

// Answers the next pane menu with the item id and keeps what it offered.
class PaneMenuAnswer {
public:
  explicit PaneMenuAnswer(UINT choice) {
    m_previous = gui::SetPopupMenuRunner([this, choice](const std::vector<PopupMenuItem>& items, CPoint) {
      offered = items;
      return choice;
    });
  }
  ~PaneMenuAnswer() { gui::SetPopupMenuRunner(m_previous); }
  const PopupMenuItem* Item(UINT id) const {
    for (const PopupMenuItem& i : offered)
      if (i.id == id) return &i;
    return nullptr;
  }
  std::vector<PopupMenuItem> offered;

private:
  gui::PopupMenuRunner m_previous;
};

// The colour the screen shows at a point of a window's client area.
ScreenRgb ScreenColour(wxWindow* w, wxPoint at) {
  gui::WaitForWindows(200);
  const wxPoint p = w->ClientToScreen(at);
  return ScreenPixel(p.x, p.y);
}

ScreenRgb Rgb(int red, int green, int blue) { return ScreenRgb{red, green, blue}; }

std::string Describe(const ScreenRgb& c) {
  return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

void RightClickToolBar(wxAuiToolBar* bar) {
  ASSERT_NE(bar, nullptr);
  RealClick(bar, wxPoint(8, bar->GetClientSize().y / 2), wxMOUSE_BTN_RIGHT);
}

class FrameDocking : public ::testing::Test {
protected:
  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
    m_home = std::make_unique<ScopedHome>(m_tmp.Path());
  }
  void TearDown() override { m_home.reset(); }
  // The user's button images: 16-pixel squares of the given colours side by side.
  void WriteUserImages(const std::vector<wxColour>& colours) {
    wxImage strip(16 * static_cast<int>(colours.size()), 16);
    for (size_t i = 0; i < colours.size(); ++i)
      strip.SetRGB(wxRect(16 * static_cast<int>(i), 0, 16, 16), colours[i].Red(), colours[i].Green(),
                   colours[i].Blue());
    platform::CreateFolders(metgather::DataFolder());
    ASSERT_TRUE(strip.SaveFile(ImagesPath(), wxBITMAP_TYPE_BMP));
  }
  wxString ImagesPath() const {
    return wxString::FromUTF8(platform::NativePath(platform::JoinPath(metgather::DataFolder(), "UserImages.bmp")));
  }

  TempFolder m_tmp;
  std::unique_ptr<ScopedHome> m_home;
};

TEST_F(FrameDocking, AUserToolbarMadeInTheDialogIsThereAtTheNextStart) {
  {
    Program program;
    RealDialog dialog([](CDialog& d) {
      auto& dlg = dynamic_cast<CCustomizeDlg&>(d);
      FocusWindow(dlg.m_editName.GetWx());
      RealType("Daily");
      ClickButton(dlg, CCustomizeDlg::IDC_NEW);
      PickItem(dlg.m_listCommands, 1);
      ClickButton(dlg, CCustomizeDlg::IDC_ADD);
      EXPECT_EQ(dlg.m_listButtons.GetCount(), 1);
      Screenshot(dlg, "customize-dialog.png");
      ClickButton(dlg, IDOK);
    });
    program.Command(CMainFrame::ID_VIEW_CUSTOMIZE);
    ASSERT_EQ(dialog.shown, 1);
    wxAuiToolBar* bar = program.Frame().ToolBar(59432);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(program.Frame().Manager().GetPane(bar).IsShown());
    EXPECT_EQ(program.Frame().Manager().GetPane(bar).caption, "Daily");
    ASSERT_EQ(bar->GetToolCount(), 1u);
    EXPECT_EQ(bar->FindToolByIndex(0)->GetId(), gui::ToWxId(CMainFrame::ID_MAKE_KVD_FILE));
  }
  Program again;
  wxAuiToolBar* bar = again.Frame().ToolBar(59432);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(again.Frame().Manager().GetPane(bar).caption, "Daily");
  EXPECT_TRUE(again.Frame().Manager().GetPane(bar).IsShown());
  ASSERT_EQ(bar->GetToolCount(), 1u);
  // Its button is the command's: clicked, it asks for the observations first.
  ScriptedMessageBox box;
  box.Expect(kAgain);
  const wxRect tool = bar->GetToolRect(gui::ToWxId(CMainFrame::ID_MAKE_KVD_FILE));
  RealClick(bar, tool.GetPosition() + wxPoint(tool.width / 2, tool.height / 2));
}

// Every toolbar, a user's too, ends in the customise button behind its overflow arrow.
TEST_F(FrameDocking, TheCustomiseButtonOfEachToolbarOpensTheDialog) {
  {
    CMetgatherApp app;
    CUserToolbars bars;
    bars.Create("Mine")->buttons = {UserButton{CMainFrame::ID_APP_ABOUT, -1}};
    bars.Save(app);
  }
  Program program;
  RealDialog dialog([](CDialog& d) { ClickButton(d, IDOK); });
  for (UINT id : {static_cast<UINT>(CMainFrame::ID_VIEW_TOOLBAR), 59432u}) {
    wxAuiToolBar* bar = program.Frame().ToolBar(id);
    ASSERT_NE(bar, nullptr);
    // The arrow's menu opens under the pointer and holds the customise item alone.
    wxTimer keys;
    keys.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
      wxUIActionSimulator sim;
      sim.Char(WXK_DOWN);
      sim.Char(WXK_RETURN);
    });
    keys.StartOnce(600);
    RealClick(bar, wxPoint(bar->GetClientSize().x - 6, bar->GetClientSize().y / 2));
    gui::WaitForWindows(600);
  }
  EXPECT_EQ(dialog.shown, 2);
}

// The dialog opened from a user toolbar's own menu deletes that toolbar; the program goes on.
TEST_F(FrameDocking, AToolbarDeletedFromItsOwnMenuGoes) {
  {
    CMetgatherApp app;
    CUserToolbars bars;
    bars.Create("Gone")->buttons = {UserButton{CMainFrame::ID_APP_ABOUT, -1}};
    bars.Save(app);
  }
  Program program;
  ScriptedMessageBox box;
  box.Expect("ツール バー「Gone」を削除しますか？", IDOK);
  RealDialog dialog([](CDialog& d) {
    ClickButton(d, CCustomizeDlg::IDC_DELETE);
    ClickButton(d, IDOK);
  });
  {
    PaneMenuAnswer menu(CMainFrame::ID_VIEW_CUSTOMIZE);
    RightClickToolBar(program.Frame().ToolBar(59432));
  }
  gui::WaitForWindows(300);
  EXPECT_EQ(dialog.shown, 1);
  EXPECT_EQ(program.Frame().ToolBar(59432), nullptr);
  EXPECT_FALSE(program.Frame().Manager().GetPane(CMainFrame::PaneName(59432)).IsOk());
  EXPECT_TRUE(program.Frame().UserToolbars().Toolbars().empty());
}

TEST_F(FrameDocking, ALookCommandGivesTheFrameItsArt) {
  Program program;
  CMainFrame& frame = program.Frame();
  wxAuiDockArt* before = frame.Manager().GetArtProvider();
  wxAuiToolBarArt* toolsBefore = frame.ToolBar(CMainFrame::ID_VIEW_TOOLBAR)->GetArtProvider();
  EXPECT_EQ(before->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR), wxColour(233, 236, 250));
  wxAuiToolBar* bar = frame.ToolBar(CMainFrame::ID_VIEW_TOOLBAR);
  // The dock beside the standard toolbar shows the dock's background.
  const wxPoint besideBar = frame.ScreenToClient(bar->GetScreenRect().GetTopRight()) + wxPoint(40, 4);
  EXPECT_EQ(ScreenColour(&frame, besideBar), Rgb(233, 236, 250));

  program.Command(216);  // Office 2007, black
  EXPECT_EQ(frame.GetLook(), 216);
  EXPECT_NE(frame.Manager().GetArtProvider(), before);
  EXPECT_NE(frame.ToolBar(CMainFrame::ID_VIEW_TOOLBAR)->GetArtProvider(), toolsBefore);
  EXPECT_EQ(frame.Manager().GetArtProvider()->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR), wxColour(83, 83, 83));
  EXPECT_EQ(ScreenColour(&frame, besideBar), Rgb(83, 83, 83));
  wxMenuBar* menus = frame.GetMenuBar();
  frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(menus->IsChecked(gui::ToWxId(216)));
  EXPECT_FALSE(menus->IsChecked(gui::ToWxId(210)));

  EXPECT_NE(dynamic_cast<const wxAuiGenericTabArt*>(frame.AutoHide().TabArt()), nullptr);

  program.Command(205);  // Windows 2000: no gradient, no smart docking, flat tabs
  EXPECT_NE(dynamic_cast<const wxAuiSimpleTabArt*>(frame.AutoHide().TabArt()), nullptr);
  EXPECT_EQ(ScreenColour(&frame, besideBar), Rgb(212, 208, 200));
  // The plain hint without fading (a rectangle drawn on the screen would not show under GTK 3).
  EXPECT_TRUE(frame.Manager().GetFlags() & wxAUI_MGR_VENETIAN_BLINDS_HINT);
  EXPECT_TRUE(frame.Manager().GetFlags() & wxAUI_MGR_NO_VENETIAN_BLINDS_FADE);
  EXPECT_FALSE(frame.Manager().GetFlags() & wxAUI_MGR_TRANSPARENT_HINT);
  EXPECT_EQ(frame.Manager().GetArtProvider()->GetMetric(wxAUI_DOCKART_GRADIENT_TYPE), wxAUI_GRADIENT_NONE);
}

TEST_F(FrameDocking, AToolbarFloatsAndDocksAgain) {
  Program program;
  CMainFrame& frame = program.Frame();
  wxAuiToolBar* bar = frame.ToolBar(CMainFrame::ID_VIEW_TOOLBAR);
  {
    PaneMenuAnswer menu(CMainFrame::ID_PANE_FLOAT);
    RightClickToolBar(bar);
    ASSERT_NE(menu.Item(CMainFrame::ID_PANE_FLOAT), nullptr);
    EXPECT_TRUE(menu.Item(CMainFrame::ID_PANE_FLOAT)->enabled);
    EXPECT_FALSE(menu.Item(CMainFrame::ID_PANE_DOCK)->enabled);
    EXPECT_TRUE(menu.Item(CMainFrame::ID_VIEW_TOOLBAR)->checked);
  }
  gui::WaitForWindows(300);
  EXPECT_TRUE(frame.Manager().GetPane(bar).IsFloating());
  EXPECT_NE(wxGetTopLevelParent(bar), &frame);
  gui::SaveWindowImage(wxGetTopLevelParent(bar), BuildFile("metgather-floating-toolbar.png"));
  {
    // The floating toolbar's buttons still reach the frame.
    ScriptedMessageBox box;
    box.Expect(kAgain);
    const wxRect tool = bar->GetToolRect(gui::ToWxId(CMainFrame::ID_MAKE_KVD_FILE));
    RealClick(bar, tool.GetPosition() + wxPoint(tool.width / 2, tool.height / 2));
  }
  {
    PaneMenuAnswer menu(CMainFrame::ID_PANE_DOCK);
    RightClickToolBar(bar);
    ASSERT_NE(menu.Item(CMainFrame::ID_PANE_DOCK), nullptr);
    EXPECT_TRUE(menu.Item(CMainFrame::ID_PANE_DOCK)->enabled);
  }
  gui::WaitForWindows(300);
  EXPECT_TRUE(frame.Manager().GetPane(bar).IsDocked());
  EXPECT_EQ(frame.Manager().GetPane(bar).dock_direction, wxAUI_DOCK_TOP);
  EXPECT_EQ(wxGetTopLevelParent(bar), &frame);
}

// A right click on the docking area beside the toolbars shows and hides them.
TEST_F(FrameDocking, TheDockingAreasMenuShowsAndHidesTheToolbars) {
  Program program;
  CMainFrame& frame = program.Frame();
  wxAuiToolBar* bar = frame.ToolBar(CMainFrame::ID_VIEW_TOOLBAR);
  const wxPoint besideBar = frame.ScreenToClient(bar->GetScreenRect().GetTopRight()) + wxPoint(40, 4);
  {
    PaneMenuAnswer menu(CMainFrame::ID_VIEW_TOOLBAR);
    RealClick(&frame, besideBar, wxMOUSE_BTN_RIGHT);
    ASSERT_NE(menu.Item(CMainFrame::ID_VIEW_TOOLBAR), nullptr);
    EXPECT_TRUE(menu.Item(CMainFrame::ID_VIEW_TOOLBAR)->checked);
    EXPECT_NE(menu.Item(CMainFrame::ID_VIEW_CUSTOMIZE), nullptr);
    EXPECT_EQ(menu.Item(CMainFrame::ID_PANE_FLOAT), nullptr);
  }
  EXPECT_FALSE(bar->IsShown());
  frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_FALSE(frame.GetMenuBar()->IsChecked(gui::ToWxId(CMainFrame::ID_VIEW_TOOLBAR)));
  program.Command(CMainFrame::ID_VIEW_TOOLBAR);
  EXPECT_TRUE(bar->IsShown());
}

// Dragged by its gripper out of the frame, a toolbar floats where it was let go.
TEST_F(FrameDocking, AToolbarDraggedOutByItsGripperFloats) {
  Program program;
  CMainFrame& frame = program.Frame();
  wxAuiToolBar* bar = frame.ToolBar(CMainFrame::ID_VIEW_TOOLBAR);
  wxUIActionSimulator sim;
  sim.MouseMove(bar->ClientToScreen(wxPoint(3, bar->GetClientSize().y / 2)));
  gui::WaitForWindows(100);
  sim.MouseDown();
  gui::WaitForWindows(100);
  const wxPoint outside = frame.GetScreenRect().GetBottomRight() + wxPoint(60, -300);
  for (int step = 1; step <= 10; ++step) {
    const wxPoint from = bar->ClientToScreen(wxPoint(3, 10));
    sim.MouseMove(from + (outside - from) * step / 10);
    gui::WaitForWindows(60);
  }
  sim.MouseUp();
  gui::WaitForWindows(300);
  EXPECT_TRUE(frame.Manager().GetPane(bar).IsFloating());
  EXPECT_NE(wxGetTopLevelParent(bar), &frame);
  EXPECT_FALSE(frame.GetScreenRect().Contains(bar->GetScreenPosition()));
}

// Dragged by its gripper to a side edge of the frame, a toolbar docks there, standing upright,
// under every look; the docking hint shows where it will go while the button is held.
TEST_F(FrameDocking, AToolbarDraggedToASideEdgeDocksThere) {
  for (int look : {205, 210}) {
    for (int side : {wxAUI_DOCK_LEFT, wxAUI_DOCK_RIGHT}) {
      SCOPED_TRACE(testing::Message() << "look " << look << " side " << side);
      Program program;
      CMainFrame& frame = program.Frame();
      program.Command(look);
      gui::WaitForWindows(200);
      wxAuiToolBar* bar = frame.ToolBar(CMainFrame::ID_VIEW_TOOLBAR);
      // From the top, where a first start puts it (the run before left it on a side).
      frame.Manager().GetPane(bar).Dock().Top().Layer(0).Row(0).Position(0);
      frame.Manager().Update();
      gui::WaitForWindows(200);
      const wxRect client(frame.ClientToScreen(wxPoint(0, 0)), frame.GetClientSize());
      const wxPoint target = side == wxAUI_DOCK_LEFT ? wxPoint(client.x + 4, client.y + client.height / 2)
                                                     : wxPoint(client.GetRight() - 4, client.y + client.height / 2);
      wxUIActionSimulator sim;
      const wxPoint grip = bar->ClientToScreen(wxPoint(3, bar->GetClientSize().y / 2));
      sim.MouseMove(grip);
      gui::WaitForWindows(100);
      sim.MouseDown();
      gui::WaitForWindows(100);
      for (int step = 1; step <= 12; ++step) {
        sim.MouseMove(grip + (target - grip) * step / 12);
        gui::WaitForWindows(60);
      }
      gui::WaitForWindows(200);
      const wxWindow* hint = frame.Docking().HintWindow();
      ASSERT_NE(hint, nullptr);
      const wxRect hinted = hint->GetScreenRect();
      EXPECT_GT(hinted.height, hinted.width);
      EXPECT_LT(std::abs((side == wxAUI_DOCK_LEFT ? hinted.GetLeft() : hinted.GetRight()) -
                         (side == wxAUI_DOCK_LEFT ? client.GetLeft() : client.GetRight())),
                4);
      sim.MouseUp();
      gui::WaitForWindows(300);
      gui::SaveWindowImage(&frame, BuildFile(side == wxAUI_DOCK_LEFT ? "metgather-docked-left.png"
                                                                     : "metgather-docked-right.png"));
      const wxAuiPaneInfo& pane = frame.Manager().GetPane(bar);
      EXPECT_TRUE(pane.IsDocked());
      EXPECT_EQ(pane.dock_direction, side);
      EXPECT_EQ(wxGetTopLevelParent(bar), &frame);
      EXPECT_GT(bar->GetSize().y, bar->GetSize().x);
    }
  }
}

// Where the toolbars stood is kept too: a floating toolbar floats again at the next start, and a
// toolbar the layout does not know yet is shown.
TEST_F(FrameDocking, TheLayoutIsKeptBetweenRuns) {
  {
    Program program;
    PaneMenuAnswer menu(CMainFrame::ID_PANE_FLOAT);
    RightClickToolBar(program.Frame().ToolBar(CMainFrame::ID_VIEW_TOOLBAR));
    gui::WaitForWindows(200);
    ASSERT_TRUE(program.Frame().Manager().GetPane(CMainFrame::kStandardPane).IsFloating());
    CUserToolbars bars;
    bars.Create("Later");
    bars.Save(program.App());
  }
  Program again;
  EXPECT_TRUE(again.Frame().Manager().GetPane(CMainFrame::kStandardPane).IsFloating());
  EXPECT_TRUE(again.Frame().Manager().GetPane(CMainFrame::kStandardPane).IsShown());
  ASSERT_NE(again.Frame().ToolBar(59432), nullptr);
  EXPECT_TRUE(again.Frame().Manager().GetPane(CMainFrame::PaneName(59432)).IsShown());
}

TEST_F(FrameDocking, AnUnpinnedToolbarHidesToTheEdgeAndComesOutFromItsTab) {
  Program program;
  CMainFrame& frame = program.Frame();
  wxAuiToolBar* bar = frame.ToolBar(CMainFrame::ID_VIEW_TOOLBAR);
  {
    PaneMenuAnswer menu(CMainFrame::ID_PANE_AUTO_HIDE);
    RightClickToolBar(bar);
  }
  gui::WaitForWindows(300);
  EXPECT_FALSE(bar->IsShown());
  wxWindow* tabs = frame.AutoHide().TabStrip(wxAUI_DOCK_TOP);
  ASSERT_NE(tabs, nullptr);
  ASSERT_TRUE(tabs->IsShown());

  RealClick(tabs, wxPoint(20, tabs->GetClientSize().y / 2));
  EXPECT_TRUE(bar->IsShown());
  EXPECT_TRUE(frame.AutoHide().IsOut(CMainFrame::kStandardPane));
  // The pointer leaves the toolbar and its tab: back to the tab.
  wxUIActionSimulator sim;
  sim.MouseMove(frame.GetView()->GetScreenRect().GetBottomRight() - wxPoint(20, 20));
  gui::WaitForWindows(900);
  EXPECT_FALSE(bar->IsShown());

  // Out again, and pinned from its own menu, it stays.
  RealClick(tabs, wxPoint(20, tabs->GetClientSize().y / 2));
  {
    PaneMenuAnswer menu(CMainFrame::ID_PANE_AUTO_HIDE);
    RightClickToolBar(bar);
    ASSERT_NE(menu.Item(CMainFrame::ID_PANE_AUTO_HIDE), nullptr);
    EXPECT_TRUE(menu.Item(CMainFrame::ID_PANE_AUTO_HIDE)->checked);
  }
  sim.MouseMove(frame.GetView()->GetScreenRect().GetBottomRight() - wxPoint(20, 20));
  gui::WaitForWindows(900);
  EXPECT_TRUE(bar->IsShown());
  EXPECT_FALSE(frame.AutoHide().IsUnpinned(CMainFrame::kStandardPane));
  EXPECT_EQ(frame.AutoHide().TabStrip(wxAUI_DOCK_TOP), nullptr);

  // Unpinned once more, it is pinned from its tab's own menu.
  {
    PaneMenuAnswer menu(CMainFrame::ID_PANE_AUTO_HIDE);
    RightClickToolBar(bar);
  }
  tabs = frame.AutoHide().TabStrip(wxAUI_DOCK_TOP);
  ASSERT_NE(tabs, nullptr);
  {
    PaneMenuAnswer menu(CMainFrame::ID_PANE_AUTO_HIDE);
    RealClick(tabs, wxPoint(20, tabs->GetClientSize().y / 2), wxMOUSE_BTN_RIGHT);
    ASSERT_NE(menu.Item(CMainFrame::ID_PANE_AUTO_HIDE), nullptr);
    EXPECT_TRUE(menu.Item(CMainFrame::ID_PANE_AUTO_HIDE)->checked);
  }
  EXPECT_TRUE(bar->IsShown());
  EXPECT_FALSE(frame.AutoHide().IsUnpinned(CMainFrame::kStandardPane));
}

// On a side edge the tabs stand up from the top; a click on one still brings the toolbar out.
TEST_F(FrameDocking, AToolbarOnASideHidesToATabOnThatSide) {
  for (int side : {wxAUI_DOCK_LEFT, wxAUI_DOCK_RIGHT}) {
    Program program;
    CMainFrame& frame = program.Frame();
    wxAuiToolBar* bar = frame.ToolBar(CMainFrame::ID_VIEW_TOOLBAR);
    frame.Manager().GetPane(bar).Direction(side).Layer(10).Row(0).Position(0);
    frame.Manager().Update();
    gui::WaitForWindows(200);
    {
      PaneMenuAnswer menu(CMainFrame::ID_PANE_AUTO_HIDE);
      RealClick(bar, wxPoint(bar->GetClientSize().x / 2, 8), wxMOUSE_BTN_RIGHT);
    }
    wxWindow* tabs = frame.AutoHide().TabStrip(side);
    ASSERT_NE(tabs, nullptr) << side;
    EXPECT_GT(tabs->GetSize().y, tabs->GetSize().x);
    EXPECT_FALSE(bar->IsShown());
    RealClick(tabs, wxPoint(tabs->GetClientSize().x / 2, 20));
    EXPECT_TRUE(bar->IsShown()) << side;
    EXPECT_EQ(frame.Manager().GetPane(bar).dock_direction, side);
  }
}

// The user toolbar's second button asks for the user's second image.
struct ImagesCase {
  const char* name;
  int file;  // 0: none, 1: two images, 2: damaged
  size_t images;
  bool blue;
  friend void PrintTo(const ImagesCase& c, std::ostream* os) { *os << c.name; }
};

class UserImagesCases : public FrameDocking, public ::testing::WithParamInterface<ImagesCase> {};

TEST_P(UserImagesCases, AreUsedWhenTheFileIsThere) {
  const ImagesCase& c = GetParam();
  if (c.file == 1) WriteUserImages({wxColour(255, 0, 0), wxColour(0, 0, 255)});
  if (c.file == 2) {
    platform::CreateFolders(metgather::DataFolder());
    std::ofstream(ImagesPath().utf8_string(), std::ios::binary) << "BM not a bitmap";
  }
  {
    CMetgatherApp app;
    CUserToolbars bars;
    bars.Create("Mine")->buttons = {UserButton{CMainFrame::ID_READ_OBSERVATIONS, 1}};
    bars.Save(app);
  }
  Program program;
  EXPECT_EQ(program.Frame().UserImages().size(), c.images);
  wxAuiToolBar* bar = program.Frame().ToolBar(59432);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetToolCount(), 1u);
  const wxRect tool = bar->GetToolRect(gui::ToWxId(CMainFrame::ID_READ_OBSERVATIONS));
  const ScreenRgb shown = ScreenColour(bar, tool.GetPosition() + wxPoint(tool.width / 2, tool.height / 2));
  EXPECT_EQ(shown == Rgb(0, 0, 255), c.blue) << Describe(shown);

  RealDialog dialog([c](CDialog& d) {
    auto& dlg = dynamic_cast<CCustomizeDlg&>(d);
    EXPECT_EQ(dlg.m_cmbImage.GetCount(), 1 + static_cast<int>(c.images));
    ClickButton(dlg, IDOK);
  });
  program.Command(CMainFrame::ID_VIEW_CUSTOMIZE);
  EXPECT_EQ(dialog.shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, UserImagesCases,
                         ::testing::Values(ImagesCase{"present", 1, 2, true}, ImagesCase{"missing", 0, 0, false},
                                           ImagesCase{"damaged", 2, 0, false}),
                         [](const ::testing::TestParamInfo<ImagesCase>& i) { return std::string(i.param.name); });

}  // namespace
