// The project tree: nodes from the room hints, and the clicks on their labels.
#include "CGlassDlg.h"
#include "CAlloadDlg.h"
#include "COperateDlg.h"
#include "CWallDlg.h"
#include "ShellTestDoc.h"

namespace {

using TreeView = ProjectFixture;

// Scripted answer for any dialog a test does not expect: it fails the test and returns IDCANCEL,
// so the code under test goes on as if the user cancelled.
INT_PTR NoDialog(CDialog& d) {
  ADD_FAILURE() << "unexpected dialog " << d.GetTemplateId();
  return IDCANCEL;
}

// Floor nodes are sorted by text, so floor "10" comes before floor "2". The two rooms on floor "2"
// share one floor node. The item data of a data node is its room's index in m_RoomArray: 会議室 is 0
// and 応接室, the third room added, is 2.
TEST_F(TreeView, NewProjectShowsOnlyTheProjectAndRoomHintsAddSortedFloorsAndRooms) {
  EXPECT_EQ(Tree().GetCount(), 1u);
  EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), "事務所ビル");
  AddRoom("2", "会議室");
  AddRoom("10", "倉庫");
  AddRoom("2", "応接室");
  Announce();
  HTREEITEM project = Tree().GetRootItem();
  EXPECT_EQ(Children(project), (std::vector<CString>{"10 FL", "2 FL"}));
  HTREEITEM floor2 = Child(project, "2 FL");
  EXPECT_EQ(Tree().GetItemState(floor2, TVIS_EXPANDED), UINT{TVIS_EXPANDED});
  EXPECT_EQ(Children(floor2).size(), 2u);
  HTREEITEM room = Child(floor2, "会議室");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(Tree().GetItemState(room, TVIS_EXPANDED), 0u) << "rooms are inserted collapsed";
  EXPECT_EQ(Children(room), (std::vector<CString>{"1 Wall", "2 Glass", "3 Other"}));
  EXPECT_EQ(Tree().GetItemData(Child(room, "2 Glass")), 0u);
  EXPECT_EQ(Tree().GetItemData(Child(Child(floor2, "応接室"), "3 Other")), 2u);
  EXPECT_EQ(Image(room), CLeftView::kRoomImage);
  // m_TreeArray holds one entry per floor, here two.
  ASSERT_EQ(doc.m_TreeArray.GetSize(), 2);
  // m_TreeArray keeps floors in the order they were first seen, "2" before "10", unlike the sorted
  // tree.
  EXPECT_EQ(doc.m_TreeArray[0].m_strFloor, "2") << "the floor text without \" FL\"";
}

// "2F" twice shares one floor node, while "2f" gets its own. That gives two floors under the
// project and two rooms under "2F FL".
TEST_F(TreeView, FloorsAreMatchedByExactText) {
  AddRoom("2F", "a");
  AddRoom("2F", "b");
  AddRoom("2f", "c");
  Announce();
  EXPECT_EQ(Children(Tree().GetRootItem()).size(), 2u);
  EXPECT_EQ(Children(Child(Tree().GetRootItem(), "2F FL")).size(), 2u);
}

// Neither a hint without a room (nullptr) nor a room hint whose sender is the tree itself inserts
// a node. Only the project node stays.
TEST_F(TreeView, HintsFromTheTreeItselfOrWithoutARoomAddNothing) {
  AddRoom("1", "a");
  CAirconData copy = doc.m_RoomArray[0];
  doc.UpdateAllViews(nullptr, 0, nullptr);
  tree.OnUpdate(&tree, 0, &copy);
  EXPECT_EQ(Tree().GetCount(), 1u);
}

// Fifty wide characters exceed the 79-byte label. The character that would be split at the cut is
// dropped and a space fills the last byte, so the length is exactly 79.
TEST_F(TreeView, LabelsAreCutTo79BytesWithoutSplittingACharacter) {
  CString longName;
  for (int i = 0; i < 50; ++i) longName += "室";
  AddRoom("1", longName);
  Announce();
  const CString label = Children(Child(Tree().GetRootItem(), "1 FL")).front();
  EXPECT_EQ(label.GetLength(), 79);
  EXPECT_EQ(label.Right(1), " ");
}

// Only the label area reacts. A click on the icon selects nothing, and NoDialog fails the test if
// any dialog opens.
TEST_F(TreeView, ClickOnTheIconInsteadOfTheLabelDoesNothing) {
  AddRoom("1", "a");
  Announce();
  ScriptDialogs(NoDialog);
  HTREEITEM room = RoomNode("1 FL", "a");
  tree.OnLButtonDown(0, IconPoint(room));
  tree.OnRButtonDown(0, IconPoint(Tree().GetRootItem()));
  EXPECT_EQ(Tree().GetSelectedItem(), nullptr);
}

// Cancelling the wall dialog still selects the node but keeps the result (status 1) and the
// calculated icon. Confirming it resets status to 0 and the icon to the plain room.
TEST_F(TreeView, ConfirmedWallEditTurnsACalculatedRoomBackAndCancelKeepsIt) {
  AddRoom("1", "a");
  MarkCalculated(0);
  Announce();
  HTREEITEM room = RoomNode("1 FL", "a");
  EXPECT_EQ(Image(room), CLeftView::kCalculatedImage);
  HTREEITEM walls = DataNode("1 FL", "a", "1 Wall");
  ScriptDialogs([](CDialog& d) { return dynamic_cast<CWallDlg*>(&d) ? static_cast<int>(IDCANCEL) : NoDialog(d); });
  tree.OnLButtonDown(0, LabelPoint(walls));
  EXPECT_EQ(Image(room), CLeftView::kCalculatedImage);
  EXPECT_EQ(Tree().GetSelectedItem(), walls);
  EXPECT_EQ(doc.m_ResultArray[0].m_nStatus, 1);
  ScriptDialogs([](CDialog& d) { return dynamic_cast<CWallDlg*>(&d) ? static_cast<int>(IDOK) : NoDialog(d); });
  tree.OnLButtonDown(0, LabelPoint(walls));
  EXPECT_EQ(Image(room), CLeftView::kRoomImage);
  EXPECT_EQ(doc.m_ResultArray[0].m_nStatus, 0);
}

// The outdoor data file for Tokyo is written first, so the recalculation has its input. The
// operating dialog must open exactly once.
TEST_F(TreeView, LeftClickOnACalculatedRoomRecalculatesIt) {
  WriteFlatKvd(folder.File("Tokyo.kvd"), 32.0, 60);
  AddRoom("1", "a");
  MarkCalculated(0);
  Announce();
  doc.m_ResultArray[0].m_nStartHour = 99;  // a stale mark the calculation replaces
  int shown = 0;
  ScriptDialogs([&](CDialog& d) {
    if (!dynamic_cast<COperateDlg*>(&d)) return NoDialog(d);
    ++shown;
    return static_cast<INT_PTR>(IDOK);
  });
  HTREEITEM room = RoomNode("1 FL", "a");
  tree.OnLButtonDown(0, LabelPoint(room));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(doc.m_ResultArray[0].m_nStatus, 1);
  // 8 is the start hour the recalculation writes in place of the stale 99.
  EXPECT_EQ(doc.m_ResultArray[0].m_nStartHour, 8);
  EXPECT_EQ(Image(room), CLeftView::kCalculatedImage);
  ASSERT_FALSE(report.updates.empty());
  // The refresh after recalculating is sent with the tree as sender.
  EXPECT_EQ(report.updates.back().sender, &tree);
}

// Right clicks on a floor label and on an uncalculated room's label neither select a node nor open
// a dialog.
TEST_F(TreeView, RightClicksOnFloorsAndUncalculatedRoomsDoNothing) {
  AddRoom("1", "a");
  Announce();
  ScriptDialogs(NoDialog);
  tree.OnRButtonDown(0, LabelPoint(Child(Tree().GetRootItem(), "1 FL")));
  tree.OnRButtonDown(0, LabelPoint(RoomNode("1 FL", "a")));
  EXPECT_EQ(Tree().GetSelectedItem(), nullptr);
}

// Two right clicks meet the two scripted questions in order. After No the result stays; after Yes
// status drops to 0, the room icon returns and m_bViewRoomSheet becomes 1.
TEST_F(TreeView, RightClickOnACalculatedRoomAsksAndClearsItsResult) {
  AddRoom("1", "a");
  MarkCalculated(0);
  Announce();
  HTREEITEM room = RoomNode("1 FL", "a");
  ScriptedMessageBox box;
  box.Expect("計算データを初期化しますか？", IDNO, MB_YESNO | MB_ICONEXCLAMATION);
  box.Expect("計算データを初期化しますか？", IDYES, MB_YESNO | MB_ICONEXCLAMATION);
  tree.OnRButtonDown(0, LabelPoint(room));
  EXPECT_EQ(Image(room), CLeftView::kCalculatedImage);
  tree.OnRButtonDown(0, LabelPoint(room));
  EXPECT_EQ(Image(room), CLeftView::kRoomImage);
  EXPECT_EQ(doc.m_ResultArray[0].m_nStatus, 0);
  EXPECT_EQ(doc.m_bViewRoomSheet, 1);
}

// The batch dialog lists one row per room. Cancelling it leaves both results calculated.
TEST_F(TreeView, RightClickOnTheProjectStartsTheBatchWhoseCancelKeepsTheResults) {
  AddRoom("1", "a");
  AddRoom("2", "b");
  MarkCalculated(0);
  MarkCalculated(1);
  Announce();
  int rows = 0;
  ScriptDialogs([&](CDialog& d) {
    auto* batch = dynamic_cast<CAlloadDlg*>(&d);
    if (!batch) return NoDialog(d);
    rows = batch->m_arrList.GetSize();
    EXPECT_EQ(batch->m_arrList[1].m_strRoom, "b");
    EXPECT_EQ(batch->m_arrList[1].m_nStartMonth, 5);
    return static_cast<INT_PTR>(IDCANCEL);
  });
  tree.OnRButtonDown(0, LabelPoint(Tree().GetRootItem()));
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(doc.m_ResultArray[0].m_nStatus, 1);
  EXPECT_EQ(doc.m_ResultArray[1].m_nStatus, 1);
  EXPECT_EQ(Image(RoomNode("1 FL", "a")), CLeftView::kCalculatedImage);
}

struct MenuScript {
  std::vector<std::vector<PopupMenuItem>> shown;
  std::vector<UINT> answers;
  MenuScript() {
    gui::SetPopupMenuRunner([this](const std::vector<PopupMenuItem>& items, CPoint) {
      shown.push_back(items);
      // With an empty queue the answer is 0.
      const UINT a = answers.empty() ? 0 : answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      return a;
    });
  }
};

// Four right clicks. Copy on a's walls, where paste is disabled in the menu. Paste on b's glass is
// refused. Paste on b's walls is confirmed. The last menu, answered 0, again shows paste disabled,
// so the copy was used up.
TEST_F(TreeView, PasteOfAnotherKindIsRefusedAndTheCopyStaysForItsOwnKind) {
  CAirconData& a = AddRoom("1", "a");
  CWallData wall;
  wall.m_strType = "W1";
  a.m_WallArray.Add(wall);
  AddRoom("2", "b");
  Announce();
  MenuScript menu;
  menu.answers = {CLeftView::ID_DATA_COPY, CLeftView::ID_DATA_PASTE, CLeftView::ID_DATA_PASTE};
  ScriptedMessageBox box;
  tree.OnRButtonDown(0, LabelPoint(DataNode("1 FL", "a", "1 Wall")));
  ASSERT_EQ(menu.shown.size(), 1u);
  EXPECT_FALSE(menu.shown[0][1].enabled) << "nothing to paste before a copy";
  box.Expect("貼り付けデータが違う種類です。", IDOK, MB_ICONINFORMATION);
  tree.OnRButtonDown(0, LabelPoint(DataNode("2 FL", "b", "2 Glass")));
  EXPECT_EQ(doc.m_RoomArray[1].m_WallArray.GetSize(), 0);
  // The copy remembers its kind as the image number of the copied node, so it still pastes onto a
  // walls node after the refusal.
  EXPECT_EQ(tree.m_nCopyKind, CLeftView::kWallsImage);
  box.Expect("1 FL a を 2 FL b に WallData のコピーをします。", IDYES, MB_YESNO | MB_ICONINFORMATION);
  tree.OnRButtonDown(0, LabelPoint(DataNode("2 FL", "b", "1 Wall")));
  ASSERT_EQ(doc.m_RoomArray[1].m_WallArray.GetSize(), 1);
  EXPECT_EQ(doc.m_RoomArray[1].m_WallArray[0].m_strType, "W1");
  tree.OnRButtonDown(0, LabelPoint(DataNode("2 FL", "b", "1 Wall")));
  ASSERT_EQ(menu.shown.size(), 4u);
  EXPECT_FALSE(menu.shown[3][1].enabled) << "a copy is pasted once";
}

// Answering No to the copy question leaves room b untouched (persons 0). The copy stays, and room
// c then receives 12 persons.
TEST_F(TreeView, RefusedPasteKeepsTheCopiedRoom) {
  CAirconData& a = AddRoom("1", "a");
  COtherData other;
  other.m_nPersons = 12;
  a.m_OtherData = other;
  AddRoom("1", "b");
  AddRoom("1", "c");
  Announce();
  MenuScript menu;
  menu.answers = {CLeftView::ID_DATA_COPY, CLeftView::ID_DATA_PASTE, CLeftView::ID_DATA_PASTE};
  ScriptedMessageBox box;
  box.Expect("1 FL a を 1 FL b に OtherData のコピーをします。", IDNO);
  box.Expect("1 FL a を 1 FL c に OtherData のコピーをします。", IDYES);
  tree.OnRButtonDown(0, LabelPoint(DataNode("1 FL", "a", "3 Other")));
  tree.OnRButtonDown(0, LabelPoint(DataNode("1 FL", "b", "3 Other")));
  EXPECT_EQ(doc.m_RoomArray[1].m_OtherData.m_nPersons, 0);
  tree.OnRButtonDown(0, LabelPoint(DataNode("1 FL", "c", "3 Other")));
  EXPECT_EQ(doc.m_RoomArray[2].m_OtherData.m_nPersons, 12);
}

TEST_F(TreeView, LoadedTreeStaysAndTheNextRoomListRebuildsIt) {
  AddRoom("1", "a");
  AddRoom("2", "b");
  Announce();
  // A set m_bLoaded makes OnInitialUpdate keep the existing nodes, clear the flag and empty
  // m_TreeArray.
  doc.m_bLoaded = 1;
  tree.OnInitialUpdate();
  EXPECT_EQ(doc.m_bLoaded, 0);
  EXPECT_EQ(doc.m_TreeArray.GetSize(), 0);
  EXPECT_EQ(Children(Tree().GetRootItem()).size(), 2u) << "the nodes stay";
  CAirconData copy = doc.m_RoomArray[1];
  doc.UpdateAllViews(&report, 1, &copy);
  // The first room hint after that rebuilds the tree from scratch, so only room b's floor "2 FL"
  // remains.
  EXPECT_EQ(Children(Tree().GetRootItem()), (std::vector<CString>{"2 FL"})) << "rebuilt from the first hint";
}

// Without the loaded flag, the initial update clears every node and titles the project node with
// the current project name.
TEST_F(TreeView, NewProjectInitialUpdateEmptiesTheTree) {
  AddRoom("1", "a");
  Announce();
  doc.m_strProject = "新";
  tree.OnInitialUpdate();
  EXPECT_EQ(Tree().GetCount(), 1u);
  EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), "新");
}

}  // namespace
