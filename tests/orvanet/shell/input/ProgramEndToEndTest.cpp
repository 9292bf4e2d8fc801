// The main program from start to finish as a user runs it, with real clicks, keys, menu and
// toolbar events on its real windows: the project set-up, two rooms with a wall, a window and
// other loads, the room calculation and its sheet, the unit switched to kcal and back, the total
// page, saving, reopening from the recent-file list and the chart with its right-click menu, its
// Y and N keys and its help. Screenshots of the main steps go to screenshots/orvanet/.
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <string>

#include "HelpRequests.h"
#include "CDC.h"
#include "CGlassDlg.h"
#include "CHyxDlg.h"
#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "COperateDlg.h"
#include "COtherDlg.h"
#include "CRoomDataDlg.h"
#include "CStartDlg.h"
#include "CTotalDlg.h"
#include "CWallDlg.h"
#include "HelpViewerPage.h"
#include "HyxTexts.h"
#include "ProgramSteps.h"
#include "ProjectTree.h"
#include "ShellIds.h"
#include "WxText.h"

namespace {

using namespace window_steps;
using namespace program_steps;
using namespace project_tree;

constexpr const char kProgram[] = "orvanet";
constexpr int kPersonsEdit = 1032;  // number of persons in the other loads dialog

wxFrame* FrameOf(COrvanetApp& app) { return app.GetMainFrame()->GetFrame(); }

void Shot(COrvanetApp& app, const char* name) { Screenshot(FrameOf(app), kProgram, name); }

bool Holds(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& t : texts)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

// The value of a text that is one number (blanks and thousands separators allowed), else NaN.
double NumberIn(const std::string& text) {
  std::string n;
  for (char c : text) {
    if (c == ',' || c == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-') return NAN;
    n += c;
  }
  return n.empty() ? NAN : std::atof(n.c_str());
}

// Loads in kcal/h are the loads in W divided by 1.162790698: every number of the sheet that
// changed with the unit changed by that factor (to the number's last digit).
void ExpectLoadsDividedByTheFactor(const std::vector<std::string>& si, const std::vector<std::string>& kcal) {
  ASSERT_EQ(si.size(), kcal.size());
  int changed = 0;
  for (size_t i = 0; i < si.size(); ++i) {
    const double w = NumberIn(si[i]), k = NumberIn(kcal[i]);
    if (std::isnan(w) || std::isnan(k) || si[i] == kcal[i]) continue;
    ++changed;
    EXPECT_NEAR(k * 1.162790698, w, 1.0 + std::fabs(w) * 1e-3) << si[i] << " / " << kcal[i];
  }
  EXPECT_GE(changed, 10);
}

// The main program as one user session: its folders, the ports the tests script, the program.
class MainProgram : public ::testing::Test {
protected:
  // Before the members: starting the window system installs the real ports, which the scripted
  // ones then replace.
  static void SetUpTestSuite() { gui::EnsureWindowSystem(); }
  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  }
  void TearDown() override {
    // No other program was started on the way, beside the desktop's own updates at start.
    for (const auto& c : start.Calls())
      EXPECT_TRUE(c.program == "update-mime-database" || c.program == "update-desktop-database")
          << "started " << Printable(c.program);
    if (app.GetMainFrame()) {
      if (app.GetDocument()) app.GetDocument()->SetModifiedFlag(FALSE);
      FrameOf(app)->Close(true);
      gui::WaitForWindows(200);
    }
    app.CloseMainWindow();
    gui::ProcessPendingEvents();
  }
  COrvanetDoc& Doc() { return *app.GetDocument(); }
  CMainFrame& Frame() { return *app.GetMainFrame(); }
  CTreeCtrl& Tree() { return Frame().GetLeftView().GetTreeCtrl(); }
  HTREEITEM Room(const char* floor, const char* name) {
    return FindNode(Tree(), FindNode(Tree(), Tree().GetRootItem(), floor), name);
  }

  void StartWithProjectSetUp();
  void TypeTwoRooms();
  void EnterRoomData();
  void CalculateRooms();
  void SwitchToKcalAndBack();
  void ShowTotal();
  void SaveWithCtrlS();
  void ReopenFromRecentFiles();
  void UseChart();

  FreshUser user;
  StartsOnlyHelp start;  // but the help program, for F1
  ScriptedMessageBox messages;  // every message the program shows is expected
  COrvanetApp app;
  std::vector<std::string> siSheet;  // the hall's sheet in SI units
};

// The project set-up comes up first: the user names the project, picks Tokyo and takes OK.
void MainProgram::StartWithProjectSetUp() {
  bool setUp = false;
  WhenOpen<CStartDlg>::Run([&](CStartDlg& dlg) {
    EXPECT_EQ(dlg.GetWxDialog()->GetTitle(), gui::ToWx("プロジェクト名・国名・外気条件"));
    auto* country = dynamic_cast<wxItemContainer*>(dlg.m_cmbCountry.GetWx());
    ASSERT_NE(country, nullptr);
    const int tokyo = country->FindString(gui::ToWx("日本-東京"));
    ASSERT_NE(tokyo, wxNOT_FOUND);
    PickItem(dlg.m_cmbCountry, tokyo);
    FocusWindow(dlg.GetDlgItem(CStartDlg::IDC_PROJECT)->GetWx());
    RealType("NEW HALL");
    Screenshot(dlg.GetWxDialog(), kProgram, "01-project-setup");
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &setUp);
  ASSERT_TRUE(app.InitInstance());
  ASSERT_TRUE(setUp);
  EXPECT_EQ(Doc().m_strProject, "NEW HALL");
  EXPECT_EQ(Doc().m_strLocation, "日本-東京");
  gui::WaitForWindows(300);
  Shot(app, "02-new-project");
}

// The room list from the toolbar: two rooms typed into the grid.
void MainProgram::TypeTwoRooms() {
  bool listed = false;
  WhenOpen<CRoomDataDlg>::Run([&](CRoomDataDlg& dlg) {
    TypeRow(dlg, {"1", "OFFICE", "100", "3", "26", "50"});
    TypeRow(dlg, {"2", "HALL", "60", "3.5", "26", "50"});
    Screenshot(dlg.GetWxDialog(), kProgram, "03-room-list");
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &listed);
  ClickTool(FrameOf(app), shell::ID_ROOM_DATA);
  ASSERT_TRUE(listed);
  ASSERT_EQ(Doc().m_RoomArray.GetSize(), 2);
  EXPECT_EQ(Doc().m_RoomArray[0].m_strRoom, "OFFICE");
  EXPECT_EQ(Doc().m_RoomArray[1].m_strRoom, "HALL");
  Shot(app, "04-two-rooms");
}

// Each room's walls, windows and other loads, opened by clicks on the nodes' labels.
void MainProgram::EnterRoomData() {
  CTreeCtrl& tree = Tree();
  const HTREEITEM office = Room("1 FL", "OFFICE");
  const HTREEITEM hall = Room("2 FL", "HALL");
  ClickExpandButton(tree, office);
  ClickExpandButton(tree, hall);
  struct RoomInput { HTREEITEM node; const char* wallOrient; const char* wallType; const char* wallArea;
                     const char* persons; const char* shot; };
  for (const RoomInput& in : {RoomInput{office, "S", "OW1", "20", "8", "05-office-walls"},
                              RoomInput{hall, "W", "OW2", "15", "30", "06-hall-walls"}}) {
    bool walls = false, glass = false, other = false;
    WhenOpen<CWallDlg>::Run([&](CWallDlg& dlg) {
      TypeRow(dlg, {in.wallOrient, in.wallType, in.wallArea});
      Screenshot(dlg.GetWxDialog(), kProgram, in.shot);
      RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    }, &walls);
    ClickLabel(tree, FindNode(tree, in.node, "1 Wall"));
    WhenOpen<CGlassDlg>::Run([&](CGlassDlg& dlg) {
      TypeRow(dlg, {in.wallOrient, "0.8", "3", "1.5", "0"});
      if (in.node == office) Screenshot(dlg.GetWxDialog(), kProgram, "07-office-windows");
      RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    }, &glass);
    ClickLabel(tree, FindNode(tree, in.node, "2 Glass"));
    WhenOpen<COtherDlg>::Run([&](COtherDlg& dlg) {
      auto* persons = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(kPersonsEdit)->GetWx());
      ASSERT_NE(persons, nullptr);
      FocusWindow(persons);
      persons->SelectAll();
      RealType(in.persons);
      if (in.node == office) Screenshot(dlg.GetWxDialog(), kProgram, "08-office-other-loads");
      RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    }, &other);
    ClickLabel(tree, FindNode(tree, in.node, "3 Other"));
    EXPECT_TRUE(walls && glass && other);
  }
  for (int r = 0; r < 2; ++r) {
    const CAirconData& room = Doc().m_RoomArray[r];
    ASSERT_EQ(room.m_WallArray.GetSize(), 1) << "room " << r;
    ASSERT_EQ(room.m_GlassArray.GetSize(), 1) << "room " << r;
  }
  EXPECT_EQ(Doc().m_RoomArray[0].m_WallArray[0].m_strOrient, "S");
  EXPECT_EQ(Doc().m_RoomArray[0].m_WallArray[0].m_strType, "OW1");
  EXPECT_DOUBLE_EQ(std::atof(Doc().m_RoomArray[0].m_WallArray[0].m_strArea), 20.0);
  EXPECT_EQ(Doc().m_RoomArray[0].m_WallArray[0].m_strEtd, "A");
  EXPECT_EQ(Doc().m_RoomArray[1].m_WallArray[0].m_strType, "OW2");
  EXPECT_EQ(Doc().m_RoomArray[0].m_GlassArray[0].m_strOrient, "S");
  EXPECT_EQ(Doc().m_RoomArray[0].m_OtherData.m_nPersons, 8);
  EXPECT_EQ(Doc().m_RoomArray[1].m_OtherData.m_nPersons, 30);
}

// A click on a room's label asks for the operating period and calculates the room.
void MainProgram::CalculateRooms() {
  auto takePeriod = [](const char* shot) {
    WhenOpen<COperateDlg>::Run([shot](COperateDlg& dlg) {
      if (shot) Screenshot(dlg.GetWxDialog(), kProgram, shot);
      RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    });
  };
  CTreeCtrl& tree = Tree();
  const HTREEITEM office = Room("1 FL", "OFFICE");
  const HTREEITEM hall = Room("2 FL", "HALL");
  takePeriod("09-operating-period");
  ClickLabel(tree, office);
  gui::WaitForWindows(500);
  ASSERT_GE(Doc().m_ResultArray.GetSize(), 1);
  EXPECT_EQ(Doc().m_ResultArray[0].m_nStatus, 1);
  int image = -1, selected = -1;
  tree.GetItemImage(office, image, selected);
  EXPECT_EQ(image, CLeftView::kCalculatedImage);
  Shot(app, "10-office-room-sheet");
  takePeriod(nullptr);
  ClickLabel(tree, hall);
  gui::WaitForWindows(500);
  ASSERT_GE(Doc().m_ResultArray.GetSize(), 2);
  EXPECT_EQ(Doc().m_ResultArray[1].m_nStatus, 1);
  Shot(app, "11-hall-room-sheet");
  siSheet = DrawnTexts(Frame().GetReportView());
  EXPECT_TRUE(Holds(siSheet, "HALL ----- 2 FL"));
  EXPECT_TRUE(Holds(siSheet, "最大負荷 (W)"));
}

// Kcal picked in the toolbar's list and back: every load shown changes by the factor, then the
// sheet is as it was.
void MainProgram::SwitchToKcalAndBack() {
  auto* units = dynamic_cast<wxChoice*>(Frame().GetUnitSelector()->GetWx());
  ASSERT_NE(units, nullptr);
  PickItem(*Frame().GetUnitSelector(), 0);
  EXPECT_EQ(Doc().m_nUnit, 0);
  EXPECT_EQ(gui::FromWx(units->GetStringSelection()), "Kcal 単位");
  Shot(app, "12-hall-sheet-kcal");
  const std::vector<std::string> kcal = DrawnTexts(Frame().GetReportView());
  EXPECT_TRUE(Holds(kcal, "最大負荷 (Kcal/h)"));
  ExpectLoadsDividedByTheFactor(siSheet, kcal);
  PickItem(*Frame().GetUnitSelector(), 1);
  EXPECT_EQ(Doc().m_nUnit, 1);
  EXPECT_EQ(DrawnTexts(Frame().GetReportView()), siSheet);
}

// The building total from the toolbar, over both rooms.
void MainProgram::ShowTotal() {
  bool totalAsked = false;
  WhenOpen<CTotalDlg>::Run([&](CTotalDlg& dlg) {
    Screenshot(dlg.GetWxDialog(), kProgram, "13-total-dialog");
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &totalAsked);
  ClickTool(FrameOf(app), shell::ID_TOTAL);
  EXPECT_TRUE(totalAsked);
  EXPECT_EQ(Doc().m_bViewTotal, 1);
  const std::vector<std::string> total = DrawnTexts(Frame().GetReportView());
  EXPECT_TRUE(Holds(total, "(D) 総合負荷計算シミュレーション"));
  EXPECT_TRUE(Holds(total, " kW"));
  Shot(app, "14-total-page");
}

// Ctrl+S on the new project asks where to save it.
void MainProgram::SaveWithCtrlS() {
  ScriptedFileDialog files;
  const CString saved = user.folder.File("newhall.air");
  files.Answer(IDOK, saved);
  FocusWindow(Tree().GetWx());
  RealKey('S', wxMOD_CONTROL);
  ASSERT_EQ(files.Remaining(), 0) << "no save dialog";
  std::ifstream savedFile(platform::NativePath(saved), std::ios::binary);
  EXPECT_TRUE(savedFile.good());
  EXPECT_FALSE(Doc().IsModified());
}

// A new project, then the saved one again from the recent-file list.
void MainProgram::ReopenFromRecentFiles() {
  WhenOpen<CStartDlg>::Run([&](CStartDlg& dlg) {
    auto* country = dynamic_cast<wxItemContainer*>(dlg.m_cmbCountry.GetWx());
    ASSERT_NE(country, nullptr);
    PickItem(dlg.m_cmbCountry, country->FindString(gui::ToWx("日本-東京")));
    FocusWindow(dlg.GetDlgItem(CStartDlg::IDC_PROJECT)->GetWx());
    RealType("ANNEX");
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  });
  RealKey('N', wxMOD_CONTROL);
  EXPECT_EQ(Doc().m_strProject, "ANNEX");
  EXPECT_EQ(Doc().m_RoomArray.GetSize(), 0);
  // The user opens the file menu (wxWidgets tells the window) and takes the first recent file.
  wxMenu* fileMenu = FrameOf(app)->GetMenuBar()->GetMenu(0);
  wxMenuEvent opening(wxEVT_MENU_OPEN, 0, fileMenu);
  FrameOf(app)->ProcessWindowEvent(opening);
  wxMenuItem* recent = fileMenu->FindItem(wxID_FILE1);
  ASSERT_NE(recent, nullptr);
  EXPECT_NE(gui::FromWx(recent->GetItemLabelText()).Find("newhall.air"), -1);
  fileMenu->SendEvent(wxID_FILE1);
  gui::WaitForWindows(300);
  EXPECT_EQ(Doc().m_strProject, "NEW HALL");
  ASSERT_EQ(Doc().m_RoomArray.GetSize(), 2);
  EXPECT_EQ(Doc().m_RoomArray[0].m_WallArray.GetSize(), 1);
  EXPECT_EQ(Doc().m_RoomArray[0].m_GlassArray.GetSize(), 1);
  EXPECT_EQ(Doc().m_RoomArray[1].m_OtherData.m_nPersons, 30);
  ASSERT_NE(Tree().GetRootItem(), nullptr);
  EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), "NEW HALL");
  EXPECT_NE(Room("2 FL", "HALL"), nullptr);
  EXPECT_NE(FrameOf(app)->GetTitle().Find("newhall.air"), wxNOT_FOUND) << FrameOf(app)->GetTitle();
  Shot(app, "15-reopened");
}

// The chart from the tools menu: a point added with Y, one dropped with N, the right-click menu
// and F1.
void MainProgram::UseChart() {
  bool charted = false;
  ShownPage help;
  WhenOpen<CHyxDlg>::Run([&](CHyxDlg& dlg) {
    auto typeInto = [&dlg](int id, const char* text) {
      FocusWindow(dlg.GetDlgItem(id)->GetWx());
      RealType(text);
    };
    typeInto(CHyxDlg::IDC_DB, "25");
    typeInto(CHyxDlg::IDC_RH, "50");
    RealClick(dlg.GetDlgItem(CHyxDlg::IDC_CAL)->GetWx());
    EXPECT_FALSE(dlg.GetDlgItemText(CHyxDlg::IDC_WB).IsEmpty());
    RealType("y");
    EXPECT_EQ(dlg.GetDataSize(), 1);
    typeInto(CHyxDlg::IDC_DB, "30");
    typeInto(CHyxDlg::IDC_RH, "60");
    RealClick(dlg.GetDlgItem(CHyxDlg::IDC_CAL)->GetWx());
    RealType("n");
    EXPECT_EQ(dlg.GetDataSize(), 1);
    EXPECT_TRUE(dlg.GetDlgItemText(CHyxDlg::IDC_DB).IsEmpty());
    Screenshot(dlg.GetWxDialog(), kProgram, "16-chart-point");
    // Right click on the chart; in the menu the user goes down to "乾球温度一定" and takes it.
    typeInto(CHyxDlg::IDC_DB, "28");
    wxWindow* w = dlg.GetWxDialog();
    bool opened = false;
    w->Bind(wxEVT_MENU_OPEN, [&opened, w](wxMenuEvent& e) {
      e.Skip();
      if (opened) return;
      opened = true;
      w->CallAfter([w] {
        gui::WaitForWindows(300);
        EXPECT_TRUE(gui::SaveWindowImage(w, ScreenshotPath(kProgram, "17-chart-menu")));
        for (int i = 0; i < 4; ++i) RealKey(WXK_DOWN);
        RealKey(WXK_RETURN);
      });
    });
    RealClick(dlg.m_graph.GetWx(), wxDefaultPosition, wxMOUSE_BTN_RIGHT);
    gui::WaitForWindows(300);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(dynamic_cast<CEdit*>(dlg.GetDlgItem(CHyxDlg::IDC_DB))->IsReadOnly());
    // F1 brings up the chart's help page, rendered; the user reads it and closes it.
    FocusWindow(dlg.GetDlgItem(CHyxDlg::IDC_RH)->GetWx());
    RealKey(WXK_F1);
    help_viewer::WaitForPage();
    gui::WaitForWindows(300);
    Screenshot(dlg.GetWxDialog(), kProgram, "18-chart-help");
    help = ShownHelpText();
    messages.Expect(hyxtext::kAskWriteFile, IDNO, MB_YESNO);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
  }, &charted);
  ChooseMenuItem(FrameOf(app), shell::ID_MANUAL_CHART);
  EXPECT_TRUE(charted);
  EXPECT_EQ(help.title, gui::ToWx("空気線図"));
  EXPECT_NE(help.text.Find(gui::ToWx("空気線図")), wxNOT_FOUND);
  EXPECT_EQ(help.text.Find("<"), wxNOT_FOUND) << "markup shown as text";
}

TEST_F(MainProgram, FromSetUpToTheChart) {
  ASSERT_NO_FATAL_FAILURE(StartWithProjectSetUp());
  ASSERT_NO_FATAL_FAILURE(TypeTwoRooms());
  ASSERT_NO_FATAL_FAILURE(EnterRoomData());
  ASSERT_NO_FATAL_FAILURE(CalculateRooms());
  ASSERT_NO_FATAL_FAILURE(SwitchToKcalAndBack());
  ASSERT_NO_FATAL_FAILURE(ShowTotal());
  ASSERT_NO_FATAL_FAILURE(SaveWithCtrlS());
  ASSERT_NO_FATAL_FAILURE(ReopenFromRecentFiles());
  ASSERT_NO_FATAL_FAILURE(UseChart());
}

}  // namespace
