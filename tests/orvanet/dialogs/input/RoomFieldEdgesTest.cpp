// The room's number fields typed on the keyboard into the room list and the batch grid at the
// edges of the ranges the room's table gives them: taken, saved in a project and read back as
// they were, without a word from the reader; a key past an edge is refused with a message naming
// the range. Real keys under Xvfb; skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CAlloadDlg.h"
#include "CCheckData.h"
#include "CRoomDataDlg.h"
#include "CellRanges.h"
#include "Folders.h"
#include "ProjectFile.h"
#include "RoomFields.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

// The members the project file reads and writes.
struct ProjectDoc {
  CString m_strProject = "境界", m_strAuthor, m_strLocation;
  CItems m_Location;
  CArray<CAirconData, CAirconData> m_RoomArray;
  CWallCompArray m_WallCompArray;
  int m_bViewRoomSheet = 0, m_bViewEquip = 0, m_bViewTotal = 0, m_bPrintRoomSheet = 0;
  int m_bViewSimple = 0, m_bDetail = 0, m_bLoaded = 0;
  void AnnounceLoadedRoom(int) {}
  void SetModifiedFlag(BOOL) {}
};

// The grid's number columns and the fields of the room's table they edit.
struct Column {
  int col;
  const roomfield::Field& field;
};

std::vector<Column> NumberColumns() {
  return {{CRoomDataDlg::kAreaCol, roomfield::FloorArea()},
          {CRoomDataDlg::kHeightCol, roomfield::CeilingHeight()},
          {CRoomDataDlg::kDbCol, roomfield::RoomDb()},
          {CRoomDataDlg::kRhCol, roomfield::RoomRh()}};
}

CString Edge(double v) {
  CString text;
  text.Format("%g", v);
  return text;
}

// 0 ℃ lies inside the room temperature's range, but no person's heat is calculated at it: the
// lowest room typed is 1 ℃ there.
CString LowEdge(const Column& c) { return c.col == CRoomDataDlg::kDbCol ? CString("1") : Edge(c.field.range.lo); }

// Types a room into the first empty row, cell by cell, and ends the row with Enter.
void TypeRoom(const char* name, const std::vector<CString>& numbers) {
  RealType("1");
  RealKey(WXK_RIGHT);
  RealType(name);
  for (const CString& n : numbers) {
    RealKey(WXK_RIGHT);
    RealType(n.GetString());
  }
  RealKey(WXK_RETURN);
}

TEST(RoomFieldEdges, TheRoomListTakesEachEdgeAndTheProjectReadsItBackAsTyped) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CRoomDataDlg dlg;
  ASSERT_EQ(RunShown(dlg, [&] {
    FocusWindow(dlg.m_edit.GetWx());
    ScriptedMessageBox box;  // any message fails the test
    std::vector<CString> high, low;
    for (const Column& c : NumberColumns()) {
      high.push_back(Edge(c.field.range.hi));
      low.push_back(LowEdge(c));
    }
    TypeRoom("HIGH", high);
    TypeRoom("LOW", low);
    EXPECT_TRUE(Screenshot(dlg, "room-list-edges.png", 300));
    ClickButton(dlg, IDOK);
  }), IDOK);
  ASSERT_EQ(dlg.m_arrRoomData.GetSize(), 2);

  TempFolder folder;
  ProjectDoc typed;
  for (int i = 0; i < 2; ++i) typed.m_RoomArray.Add(CAirconData());
  for (int i = 0; i < 2; ++i) typed.m_RoomArray[i] = dlg.m_arrRoomData[i];
  {
    CFile file;
    ASSERT_TRUE(file.Open("edges.air", CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    orvanet::StoreProject(ar, typed);
    ar.Close();
    file.Close();
  }
  ProjectDoc back;
  CFile file;
  ASSERT_TRUE(file.Open("edges.air", CFile::modeRead));
  CArchive ar(&file, CArchive::load);
  const std::vector<CString> said = orvanet::LoadProject(ar, back);
  EXPECT_TRUE(said.empty()) << (said.empty() ? "" : said[0].GetString());
  ASSERT_EQ(back.m_RoomArray.GetSize(), 2);
  const char* names[2] = {"HIGH", "LOW"};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(back.m_RoomArray[i].m_strRoom, names[i]);
    for (const Column& c : NumberColumns()) {
      SCOPED_TRACE(c.field.range.what);
      EXPECT_TRUE(roomfield::Same(c.field, typed.m_RoomArray[i], back.m_RoomArray[i]));
      const double edge = i == 0 ? c.field.range.hi : CCheckData().atof_e(LowEdge(c));
      EXPECT_EQ(roomfield::NumberOf(c.field, back.m_RoomArray[i]), edge);
    }
  }
}

struct PastEdge {
  int col;
  const char* typed;  // key by key; its last key is the one refused
  const char* message;
};

TEST(RoomFieldEdges, AKeyPastAnEdgeOfTheRoomListIsRefusedWithItsRange) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const PastEdge cases[] = {
      {CRoomDataDlg::kAreaCol, "100001", "床面積は 0 から 100,000 ㎡ までの数値を入力してください。"},
      {CRoomDataDlg::kHeightCol, "101", "天井高は 0 から 100 m までの数値を入力してください。"},
      {CRoomDataDlg::kDbCol, "51", "室温は 0 から 50 ℃ までの数値を入力してください。"},
      {CRoomDataDlg::kDbCol, "-", "室温は 0 から 50 ℃ までの数値を入力してください。"},
      {CRoomDataDlg::kDbCol, "0", "室温 0 ℃ では在室者の発熱が計算できません。0 ℃ 以外の温度を入力して下さい。"},
      {CRoomDataDlg::kRhCol, "101", "室内の相対湿度は 0 から 100 % までの数値を入力してください。"},
      {CRoomDataDlg::kRhCol, "-", "室内の相対湿度は 0 から 100 % までの数値を入力してください。"},
  };
  for (const PastEdge& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.col));
    CRoomDataDlg dlg;
    bool ran = false;
    wxTheApp->CallAfter([&] {
      ran = true;
      gui::WaitForWindows(300);
      FocusWindow(dlg.m_edit.GetWx());
      for (int i = CRoomDataDlg::kFloorCol; i < c.col; ++i) RealKey(WXK_RIGHT);
      ASSERT_EQ(dlg.m_nCurCol, c.col);
      ScriptedMessageBox box;  // any other message fails the test
      box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
      RealType(c.typed);
      EXPECT_EQ(box.Remaining(), 0) << "not refused";
      const CString cell = dlg.m_grid.GetTextMatrix(dlg.m_nCurRow, c.col);
      for (const Column& n : NumberColumns()) {
        if (n.col != c.col || cell.IsEmpty()) continue;
        const double v = CCheckData().atof_e(cell);
        EXPECT_TRUE(roomfield::Holds(n.field.range, v)) << Printable(cell);
      }
      ClickButton(dlg, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(ran);
  }
}

// The batch grid's elevation takes what the room's own operating dialog takes, 0 to 1,000 m.
TEST(RoomFieldEdges, TheBatchGridsElevationTakesTheRoomsOwnRange) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const char kMessage[] = "海抜は 0 から 1,000 m までの整数を入力してください。";
  const struct {
    const char* typed;
    bool refused;
    int alt;  // the room's elevation afterwards
  } cases[] = {{"1000", false, 1000}, {"0", false, 0}, {"1001", true, 10}, {"-", true, 10}, {"5000", true, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CAlloadDlg dlg;
    dlg.m_arrList.SetSize(1);
    bool ran = false;
    wxTheApp->CallAfter([&] {
      ran = true;
      gui::WaitForWindows(300);
      FocusWindow(dlg.m_edit.GetWx());
      while (dlg.m_nCurCol < CAlloadDlg::kAltCol) {
        const int before = dlg.m_nCurCol;
        RealKey(WXK_RIGHT);
        ASSERT_GT(dlg.m_nCurCol, before);
      }
      ScriptedMessageBox box;  // any other message fails the test
      if (c.refused) box.Expect(kMessage, IDOK, MB_ICONEXCLAMATION);
      RealType(c.typed);
      EXPECT_EQ(box.Remaining(), 0);
      EXPECT_EQ(dlg.m_arrList[0].m_nAlt, c.alt);
      auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
      ASSERT_NE(g, nullptr);
      // Shown as "%2.0d": 0 is a blank cell.
      EXPECT_EQ(std::atoi(g->GetCellValue(1, CAlloadDlg::kAltCol).utf8_str()), c.alt);
      if (c.refused && c.typed[1] == '0') {
        EXPECT_TRUE(Screenshot(dlg, "batch-elevation-refused.png", 300));
      }
      ClickButton(dlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.m_arrList[0].m_nAlt, c.alt);
  }
}

}  // namespace
