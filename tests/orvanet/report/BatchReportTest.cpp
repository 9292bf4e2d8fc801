// The report of rooms calculated by the batch command: each room's own figures, and while the
// batch runs only figures a run has published.
#include <gtest/gtest.h>
#include <wx/timer.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <wx/scrolwin.h>

#include "CAlloadDlg.h"
#include "Folders.h"
#include "FrameWnd.h"
#include "KvdFiles.h"
#include "ReportFixture.h"
#include "RoomRows.h"

namespace {

// Runs fn every few milliseconds whenever the event loop turns (as it does while the batch
// keeps the windows alive).
class Every : public wxTimer {
public:
  explicit Every(std::function<void()> fn) : m_fn(std::move(fn)) { Start(3); }
  void Notify() override { m_fn(); }

private:
  std::function<void()> m_fn;
};

struct BatchReport : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<FixedClock> clock;  // set after the window system, which sets the system's
  ScriptedMessageBox box;
  ReportProject p;

  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
    clock = std::make_unique<FixedClock>(LocalTime{2026, 7, 1, 10, 0, 0});
    p.doc.m_strDataFolder = folder.Path();
    SetTokyo(p.doc.m_Location, "日本-東京");
    WriteKvdFile(
        folder.File("日本-東京.kvd"), [](int m, int h) { return 20.0 + m + (h > 8 && h < 18 ? 6.0 : 0.0); },
        [](int, int) { return 60; });
    p.AddComponent("W1");
  }
  void TearDown() override { CDialog::SetModalRunner(nullptr); }

  CAirconData& AddRoom(const char* name, int glass, int rows = 1) {
    CAirconData& room = p.AddRoom(name);
    room.m_nGlassType = glass;
    for (int i = 0; i < rows; ++i) {
      room.m_WallArray.Add(WallRow("S", "W1", "20", "2", "A"));
      room.m_GlassArray.Add(WindowRow("S", "0.7", "3", "1.5"));
    }
    return room;
  }

  // The batch command with every room over the months given; the total's list is cancelled.
  void Batch(int startMonth, int endMonth) {
    CDialog::SetModalRunner([=](CDialog& d) {
      auto* list = dynamic_cast<CAlloadDlg*>(&d);
      if (!list) return static_cast<INT_PTR>(IDCANCEL);
      for (int i = 0; i < list->m_arrList.GetSize(); ++i) {
        list->m_arrList[i].m_nStartMonth = startMonth;
        list->m_arrList[i].m_nEndMonth = endMonth;
      }
      return static_cast<INT_PTR>(IDOK);
    });
    p.doc.CalcAllRooms();
  }

  // The room sheet of room r in detail, as the report view paints it.
  std::vector<CString> Painted() {
    p.surface.Clear();
    p.view.OnDraw(&p.dc);
    std::vector<CString> texts;
    for (const DrawOp& op : p.Texts()) texts.push_back(op.text);
    return texts;
  }
  void ShowSheet(int r) {
    p.doc.m_bViewRoomSheet = 1, p.doc.m_bPrintRoomSheet = 1, p.doc.m_bDetail = 1;
    p.doc.m_bViewTotal = 0, p.doc.m_bViewEquip = 0, p.doc.m_bViewSimple = 0;
    p.doc.UpdateAllViews(&p.tree, r, &p.doc.m_RoomArray[r]);
  }
};

bool Shows(const std::vector<CString>& texts, const char* text) {
  for (const CString& t : texts)
    if (t.Find(text) >= 0) return true;
  return false;
}

// Single glass (5.16 kcal/h㎡℃, 6.000 W/㎡K) beside double glass (3.2, 3.721): after the batch
// each room's window block names its own glass.
TEST_F(BatchReport, EachRoomShowsTheUOfItsOwnGlass) {
  p.doc.m_nUnit = 1;
  AddRoom("単板", 0);
  AddRoom("複層", 2);
  Batch(5, 9);
  ASSERT_EQ(p.doc.m_ResultArray[0].m_nStatus, 1);
  const char* shown[] = {"「ガラス」の熱貫流率 = 6.000 (W/㎡・K)", "「ガラス」の熱貫流率 = 3.721 (W/㎡・K)"};
  for (int r = 0; r < 2; ++r) {
    ShowSheet(r);
    EXPECT_TRUE(Shows(Painted(), shown[r])) << r;
  }
  // The first room's sheet in a real window, scrolled to its window block, for the eye.
  CFrameWnd frame;
  ASSERT_TRUE(p.ShowIn(frame));
  ShowSheet(0);
  gui::WaitForWindows(300);
  auto* canvas = dynamic_cast<wxScrolledCanvas*>(p.view.GetWx());
  ASSERT_NE(canvas, nullptr);
  int unitX = 1, unitY = 1;
  canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
  // The pane reserves blank lines below the last row: the view stops 400 pixels short of its end.
  canvas->Scroll(0, (canvas->GetVirtualSize().y - canvas->GetClientSize().y - 400) / std::max(unitY, 1));
  gui::WaitForWindows(300);
  const CString shot = platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), "batch-own-glass.png");
  EXPECT_TRUE(gui::SaveWindowImage(frame.GetFrame(), shot));
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}

// A room sheet on screen while a full-year batch of many rooms runs: every painting meanwhile
// shows the figures of the batch before, whole, and the new ones come only at the end.
TEST_F(BatchReport, ABatchRunningPaintsOnlyPublishedFigures) {
  for (int i = 0; i < 4000; ++i) AddRoom("事務室", i % 5, 12);
  Batch(5, 9);
  ShowSheet(0);
  const std::vector<CString> published = Painted();
  ASSERT_TRUE(Shows(published, "May"));
  int paints = 0;
  std::vector<CString> differing;
  {
    Every painter([&] {
      ++paints;
      const std::vector<CString> now = Painted();
      if (now != published && differing.empty()) differing = now;
    });
    Batch(1, 12);
  }
  RecordProperty("paints", paints);
  EXPECT_GT(paints, 0) << "the batch ended before the window was painted";
  EXPECT_TRUE(differing.empty()) << "a painting during the batch showed other figures";
  ShowSheet(0);
  const std::vector<CString> after = Painted();
  EXPECT_TRUE(Shows(after, "January"));
  EXPECT_TRUE(Shows(after, "December"));
}

}  // namespace
