#pragma once
// The main program started on a saved project as a user starts it ("orvanet honsha.air"), in a
// fresh home, with every message and program start scripted: the fixture of the tests that work
// on an open project through the real windows.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>
#include <vector>

#include "HelpRequests.h"
#include "CAlloadDlg.h"
#include "CLeftView.h"
#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "CTotalDlg.h"
#include "PopupMenu.h"
#include "ProgramSteps.h"
#include "ProjectTree.h"

namespace project_session {

using namespace window_steps;
using namespace program_steps;
using namespace project_tree;

constexpr const char kProgram[] = "orvanet";

inline int Image(CTreeCtrl& tree, HTREEITEM item) {
  int image = -1, selected = -1;
  tree.GetItemImage(item, image, selected);
  return image;
}

// A two-room project at location (事務室 on floor 1 with a south wall, 会議室 on floor 2 with a
// west wall), each room changed by edit before it is saved where the user keeps it.
inline CString WriteTwoRoomProject(const CString& folder, const char* location,
                                   const std::function<void(CAirconData&)>& edit = nullptr) {
  COrvanetDoc d;
  d.m_strProject = "本社ビル";
  d.m_Location.SetCountryName(location);
  d.m_Location.SetIdod(35);
  d.m_Location.SetIdof(41);
  d.m_Location.SetKeidod(139);
  d.m_Location.SetKeidof(46);
  d.m_Location.SetOaDb(34.8);
  d.m_Location.SetOaWb(27.0);
  d.m_Location.SetOaRh(56.0);
  const struct { const char* floor; const char* name; const char* orient; const char* area; int persons; } rooms[] = {
      {"1", "事務室", "S", "20", 8}, {"2", "会議室", "W", "15", 20}};
  for (const auto& r : rooms) {
    CAirconData room;
    room.m_strFloor = r.floor;
    room.m_strRoom = r.name;
    room.m_strArea = "  100.0";
    room.m_strHeight = "  2.7";
    room.m_strRoomDb = "26";
    room.m_strRoomRh = "50";
    CWallData wall;
    wall.m_strOrient = r.orient;
    wall.m_strType = "OW1";
    wall.m_strArea = r.area;
    wall.m_strEtd = "A";
    room.m_WallArray.Add(wall);
    room.m_OtherData.m_nPersons = r.persons;
    if (edit) edit(room);
    d.m_RoomArray.Add(room);
  }
  const CString path = folder + "/honsha.air";
  d.SaveProjectFile(path);
  return path;
}

// Watches, while it lives, for a modal dialog of kind D that must not come up; one that does
// is noted and cancelled, so that the test goes on.
template <class D>
class MustNotOpen : public wxTimer {
public:
  MustNotOpen() { Start(25); }
  ~MustNotOpen() override { Stop(); }
  bool opened = false;

private:
  void Notify() override {
    if (D* d = ShownDialog<D>()) {
      opened = true;
      d->EndDialog(IDCANCEL);
    }
  }
};

class ProjectSession : public ::testing::Test {
protected:
  static void SetUpTestSuite() { gui::EnsureWindowSystem(); }
  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  }
  void TearDown() override {
    gui::SetPopupMenuRunner(nullptr);
    if (app.GetMainFrame()) {
      if (app.GetDocument()) app.GetDocument()->SetModifiedFlag(FALSE);
      Frame().GetFrame()->Close(true);
      gui::WaitForWindows(200);
    }
    app.CloseMainWindow();
    gui::ProcessPendingEvents();
  }
  // The program started as "orvanet honsha.air" from the file manager or a shell.
  void StartWithProject(const char* location, const std::function<void(CAirconData&)>& edit = nullptr) {
    app.m_args = {WriteTwoRoomProject(user.folder.Path(), location, edit)};
    ASSERT_TRUE(app.InitInstance());
    gui::WaitForWindows(300);
  }
  COrvanetDoc& Doc() { return *app.GetDocument(); }
  CMainFrame& Frame() { return *app.GetMainFrame(); }
  CTreeCtrl& Tree() { return Frame().GetLeftView().GetTreeCtrl(); }
  HTREEITEM Room(const char* floor, const char* name) {
    return FindNode(Tree(), FindNode(Tree(), Tree().GetRootItem(), floor), name);
  }
  std::vector<std::string> Report() { return DrawnTexts(Frame().GetReportView()); }

  // The batch from a right click on the project: its grid taken as it is, then the total list.
  void RunBatch() {
    bool batch = false, total = false;
    WhenOpen<CAlloadDlg>::Run([](CAlloadDlg& dlg) { RealClick(dlg.GetDlgItem(IDOK)->GetWx()); }, &batch);
    WhenOpen<CTotalDlg>::Run([](CTotalDlg& dlg) { RealClick(dlg.GetDlgItem(IDOK)->GetWx()); }, &total);
    ClickLabel(Tree(), Tree().GetRootItem(), wxMOUSE_BTN_RIGHT);
    gui::WaitForWindows(300);
    ASSERT_TRUE(batch && total);
    ASSERT_EQ(Doc().m_ResultArray.GetSize(), 2);
    ASSERT_EQ(Doc().m_ResultArray[0].m_nStatus, 1);
    ASSERT_EQ(Doc().m_ResultArray[1].m_nStatus, 1);
  }

  FreshUser user;
  StartsOnlyHelp start;  // but the help program, for F1
  ScriptedMessageBox messages;  // every message the program shows is expected
  COrvanetApp app;
};

}  // namespace project_session
