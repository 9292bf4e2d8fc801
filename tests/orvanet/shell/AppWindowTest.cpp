// The program in real windows: started with a project file, it shows the tree and the report,
// calculates a room clicked in the tree, and closes.
#include <cstdlib>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/prntbase.h>
#include <wx/treectrl.h>

#include "CAboutDlg.h"
#include "CMainFrame.h"
#include "COperateDlg.h"
#include "COrvanetApp.h"
#include "CStartDlg.h"
#include "ControlIds.h"
#include "DataFolder.h"
#include "Folders.h"
#include "RoomRows.h"
#include "ShellTestDoc.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

// Saves three rooms, two on floor 2 and one on floor 1, all with the same area, height, indoor
// conditions, people and outdoor air.
void WriteProject(const CString& path) {
  COrvanetDoc d;
  d.m_strProject = "事務所ビル";
  d.m_strAuthor = "設計部";
  d.m_strLocation = "Tokyo";
  d.m_Location.SetCountryName("Tokyo");
  d.m_Location.SetOaDb(33.0);
  d.m_Location.SetOaWb(27.0);
  const char* rooms[][2] = {{"2", "会議室"}, {"1", "受付"}, {"2", "事務室"}};
  for (const auto& r : rooms) {
    CAirconData room;
    room.m_strFloor = r[0];
    room.m_strRoom = r[1];
    room.m_strArea = "120";
    room.m_strHeight = "2.7";
    room.m_strRoomDb = "26";
    room.m_strRoomRh = "50";
    room.m_OtherData.m_nPersons = 12;
    room.m_OtherData.m_dPersonSensible = 55;
    room.m_OtherData.m_dPersonLatent = 45;
    room.m_OtherData.m_dOaTotal = 300;
    d.m_RoomArray.Add(room);
  }
  d.SaveProjectFile(path);
}

TEST(AppWindow, StartsWithAProjectCalculatesAClickedRoomAndCloses) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  // Config and data homes point into the temporary folder, so the start writes its settings and
  // installs the shipped data there.
  setenv("XDG_CONFIG_HOME", folder.Path(), 1);
  const ScopedEnv dataHome("XDG_DATA_HOME", folder.Path());
  const CString dataFolder = platform::JoinPath(folder.File("Vostrel Lab"), "Orvanet");
  ASSERT_TRUE(platform::CreateFolders(dataFolder));
  WriteFlatKvd(platform::JoinPath(dataFolder, "Tokyo.kvd"), 32.0, 60);
  const CString project = folder.File("office.air");
  WriteProject(project);

  COrvanetApp app;
  app.m_args = {project};
  ASSERT_TRUE(app.InitInstance());
  // The start installed the shipped data, though no new project was set up.
  EXPECT_EQ(platform::DataFolder(), dataFolder);
  for (const char* name : {"countrydata.cty", "Component Data.cmp", "日本-東京.kvd"})
    EXPECT_TRUE(platform::FileExists(platform::JoinPath(dataFolder, name))) << name;
  CMainFrame* frame = app.GetMainFrame();
  ASSERT_NE(frame, nullptr);
  // Waits for the frame to be mapped and laid out before its state is read.
  gui::WaitForWindows(400);
  EXPECT_TRUE(frame->GetFrame()->IsShown());
  EXPECT_EQ(frame->GetFrame()->GetTitle(), gui::ToWx("Orvane - office.air"));
  EXPECT_EQ(frame->GetPaneText(0), "ﾍﾙﾌﾟを表示するには [F1] を押してください。");
  ASSERT_NE(frame->GetUnitSelector(), nullptr);
  EXPECT_EQ(frame->GetUnitSelector()->GetCurSel(), 1);

  CLeftView& tree = frame->GetLeftView();
  CTreeCtrl& ctrl = tree.GetTreeCtrl();
  HTREEITEM root = ctrl.GetRootItem();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ctrl.GetItemText(root), "事務所ビル");
  // The second node under the root is 2 FL, and its first child is 会議室, the first room saved on
  // floor 2.
  HTREEITEM floor2 = ctrl.GetNextSiblingItem(ctrl.GetChildItem(root));
  ASSERT_NE(floor2, nullptr);
  EXPECT_EQ(ctrl.GetItemText(floor2), "2 FL");
  HTREEITEM room = ctrl.GetChildItem(floor2);
  EXPECT_EQ(ctrl.GetItemText(room), "会議室");
  auto* wxTree = dynamic_cast<wxTreeCtrl*>(ctrl.GetWx());
  ASSERT_NE(wxTree, nullptr);
  EXPECT_EQ(wxTree->GetCount(), ctrl.GetCount());

  // A click on the room's label runs the operating dialog and the calculation.
  CDialog::SetModalRunner([](CDialog& d) -> INT_PTR {
    EXPECT_NE(dynamic_cast<COperateDlg*>(&d), nullptr);
    return IDOK;
  });
  CRect label;
  ASSERT_TRUE(ctrl.GetItemRect(room, &label, TRUE));
  // The point is 3 units inside the label's left edge, halfway down, so it lands on the label
  // text.
  ctrl.ClickAt(CPoint(label.left + 3, (label.top + label.bottom) / 2));
  CDialog::SetModalRunner(nullptr);
  COrvanetDoc* doc = app.GetDocument();
  // There is one result per saved room; the first has status 1 and a positive people sensible load
  // at hour index 9.
  ASSERT_EQ(doc->m_ResultArray.GetSize(), 3);
  EXPECT_EQ(doc->m_ResultArray[0].m_nStatus, 1);
  EXPECT_GT(doc->m_ResultArray[0].m_dPeopleSensible[9], 0.0);
  int image = 0, selected = 0;
  ctrl.GetItemImage(room, image, selected);
  // The clicked room now has the calculated image, and the report view holds room 0 with the room
  // sheet turned on.
  EXPECT_EQ(image, CLeftView::kCalculatedImage);
  EXPECT_EQ(frame->GetReportView().m_nRoom, 0) << "the report view heard of the room";
  EXPECT_EQ(doc->m_bViewRoomSheet, 1);

  // The winter switch items carry the check mark of the document's switch.
  {
    wxMenuBar* bar = frame->GetFrame()->GetMenuBar();
    // The switch is turned off on the document first; the menu-open event then updates the checks,
    // marking 32027 and not 32028.
    doc->OnWinterOff();
    wxMenuEvent open(wxEVT_MENU_OPEN);
    frame->GetFrame()->ProcessWindowEvent(open);
    EXPECT_FALSE(bar->IsChecked(gui::ToWxId(32028)));
    EXPECT_TRUE(bar->IsChecked(gui::ToWxId(32027)));
    // Routing 32028 sets m_nWinter to 1, and the next menu-open moves the mark to 32028.
    EXPECT_TRUE(frame->RouteCommand(32028));
    frame->GetFrame()->ProcessWindowEvent(open);
    EXPECT_TRUE(bar->IsChecked(gui::ToWxId(32028)));
    EXPECT_EQ(doc->m_nWinter, 1);
  }

  // The unit selector: kcal units repaint the report; the entry already chosen changes nothing.
  CComboBox& units = *frame->GetUnitSelector();
  units.Choose(0);
  EXPECT_TRUE(frame->RouteCommand(109));
  EXPECT_EQ(doc->m_nUnit, 0);
  // m_nUnit is forced to 1 while the selector still shows entry 0; routing 109 again leaves it at
  // 1, because the entry already chosen changes nothing.
  doc->m_nUnit = 1;
  EXPECT_TRUE(frame->RouteCommand(109));
  EXPECT_EQ(doc->m_nUnit, 1);
  // Entry 1 is chosen and routed, so the selector and the document agree on m_nUnit 1 from here
  // on.
  units.Choose(1);
  frame->RouteCommand(109);

  // Print preview from the menu shows the report even while the tree is the active view.
  frame->SetActiveView(&tree);
  // The tree is the active view, yet 32021 opens a preview of the report, and the report becomes
  // the active view.
  EXPECT_TRUE(frame->RouteCommand(32021));
  gui::WaitForWindows(400);
  wxPreviewFrame* preview = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) preview = p;
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(frame->GetActiveView(), &frame->GetReportView());
  preview->Close(true);
  gui::WaitForWindows(200);

  gui::WaitForWindows(600);
  EXPECT_TRUE(gui::SaveWindowImage(frame->GetFrame(), CString(SCREENSHOT_DIR) + "/orvanet-main.png"));

  // Closing asks whether to save office.air; IDNO leaves the file as it was written.
  ScriptedMessageBox box;
  box.Expect("office.air への変更を保存しますか?", IDNO);
  frame->GetFrame()->Close();
  gui::WaitForWindows(200);
  // Pending events then run, so the windows are gone before the test ends.
  app.CloseMainWindow();
  gui::ProcessPendingEvents();
}

// Started with a project from a folder of its own, the program takes its data folder and its
// components as a new project does: the room is calculated with its walls' components and no
// question about the yearly file.
TEST(AppWindow, AProjectOnTheCommandLineIsCalculatedWithTheProgramsData) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder home;
  const ScopedEnv config("XDG_CONFIG_HOME", home.Path());
  const ScopedEnv dataHome("XDG_DATA_HOME", home.Path());
  const CString data = platform::JoinPath(home.File("Vostrel Lab"), "Orvanet");
  ASSERT_TRUE(platform::CreateFolders(data));
  WriteFlatKvd(platform::JoinPath(data, "Tokyo.kvd"), 32.0, 60);
  // The project sits in a folder of its own, and the program starts from a third folder, so the
  // data folder has to come from the data home.
  const CString elsewhere = home.File("projects");
  ASSERT_TRUE(platform::CreateFolders(elsewhere));
  const CString project = platform::JoinPath(elsewhere, "office.air");
  CAirconData office = OfficeRoom();
  office.m_strHeight = "2.7";
  office.m_strRoomDb = "26";
  office.m_strRoomRh = "50";
  // The shipped outer wall, with the U the project was saved with.
  office.m_WallArray.Add(WallRow("S", "OW1", "40", "2.8479", "A"));
  SaveOfficeProject(project, office);
  const CString started = home.File("started here");
  ASSERT_TRUE(platform::CreateFolders(started));
  platform::SetCurrentFolder(started);

  ScriptedMessageBox box;  // nothing is asked
  COrvanetApp app;
  app.m_args = {project};
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.GetMainFrame();
  ASSERT_NE(frame, nullptr);
  COrvanetDoc* doc = app.GetDocument();
  // The document takes the data folder from the data home and loads the wall components; OW1's U
  // matches the saved 2.8479.
  EXPECT_EQ(doc->m_strDataFolder, data);
  EXPECT_GT(doc->m_WallCompArray.GetSize(), 0);
  EXPECT_EQ(doc->GetWallCompU("OW1"), "2.8479");

  CDialog::SetModalRunner([](CDialog&) -> INT_PTR { return IDOK; });
  CTreeCtrl& ctrl = frame->GetLeftView().GetTreeCtrl();
  HTREEITEM room = ctrl.GetChildItem(ctrl.GetChildItem(ctrl.GetRootItem()));
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(ctrl.GetItemText(room), "事務室");
  CRect label;
  ASSERT_TRUE(ctrl.GetItemRect(room, &label, TRUE));
  ctrl.ClickAt(CPoint(label.left + 3, (label.top + label.bottom) / 2));
  CDialog::SetModalRunner(nullptr);
  ASSERT_EQ(doc->m_ResultArray.GetSize(), 1);
  EXPECT_EQ(doc->m_ResultArray[0].m_nStatus, 1);
  // The walls took part in the calculation: wall types were found, and the wall load summed over
  // the 24 hours at month index 7 is positive.
  EXPECT_EQ(doc->m_bWallTypesFound, 1);
  double wall = 0.0;
  for (int h = 0; h < 24; ++h) wall += doc->m_ResultArray[0].m_dWall[h][7];
  EXPECT_GT(wall, 0.0);

  box.Expect("office.air への変更を保存しますか?", IDNO);
  frame->GetFrame()->Close();
  gui::WaitForWindows(200);
  app.CloseMainWindow();
  gui::ProcessPendingEvents();
}

TEST(AppWindow, CancelledSetUpWithoutAProjectEndsTheProgramWithoutAWindow) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  setenv("XDG_CONFIG_HOME", folder.Path(), 1);
  setenv("XDG_DATA_HOME", folder.Path(), 1);
  int shown = 0;
  // With no project argument the runner cancels the start dialog, so InitInstance fails after
  // showing it exactly once and leaves no main window.
  CDialog::SetModalRunner([&](CDialog& d) -> INT_PTR {
    EXPECT_NE(dynamic_cast<CStartDlg*>(&d), nullptr);
    ++shown;
    return IDCANCEL;
  });
  COrvanetApp app;
  EXPECT_FALSE(app.InitInstance());
  CDialog::SetModalRunner(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(app.GetMainFrame(), nullptr);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  gui::ProcessPendingEvents();
}

TEST(AppWindow, AboutBoxShowsTheFreeSpaceInKilobytes) {
  EXPECT_EQ(CAboutDlg::FreeSpaceText(-1), "Unavailable");
  // 5 * 1024^3 + 2048 = 5368711168 bytes, a count that needs more than 32 bits; divided by 1024 it
  // gives 5242882 KB, shown whole.
  EXPECT_EQ(CAboutDlg::FreeSpaceText(5LL * 1024 * 1024 * 1024 + 2048), "5242882 KB Free on /:")
      << "more than 4 GB free is shown whole";
  CAboutDlg about;
  CDialog::SetModalRunner([](CDialog& d) {
    // The runner stands in for the dialog loop, so it calls OnInitDialog itself before it reads
    // the free-space text.
    d.OnInitDialog();
    EXPECT_NE(d.GetDlgItemText(CAboutDlg::IDC_FREE_SPACE).Find("KB Free on"), -1);
    return static_cast<INT_PTR>(IDOK);
  });
  about.DoModal();
  CDialog::SetModalRunner(nullptr);
}

}  // namespace
