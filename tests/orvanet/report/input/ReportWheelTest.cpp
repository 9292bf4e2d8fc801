// A wheel notch over the report pane as the X server delivers it: the pane moves a page and then
// the toolkit's usual wheel lines (no further than the page's ends), and is painted once for the
// notch; a sideways notch leaves the pane where it stands.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/scrolwin.h>

#include <algorithm>

#include "FrameWnd.h"
#include "ReportFixture.h"
#include "WheelNotch.h"
#include "WindowSystem.h"

namespace {

constexpr int kWheelLines = 3;  // the toolkit's scroll units per notch

struct Case {
  const char* name;
  bool down;
  // Where the pane stands before the notch: startPages pages from the top (-1: at the end), then
  // offset scroll units further.
  int startPages;
  int offset;
};

// The report pane of a 400-room total page in the main frame, on screen.
struct ShownReport {
  ReportProject p;
  CFrameWnd frame;
  wxScrolledCanvas* canvas = nullptr;
  int page = 0;  // scroll units
  int last = 0;  // the furthest scroll position

  void Show() {
    for (int i = 0; i < 400; ++i) {
      CString name;
      name.Format("室 %03d", i + 1);
      p.AddRoom(name);
    }
    p.doc.m_bViewTotal = 1;
    ASSERT_TRUE(p.ShowIn(frame));
    p.doc.UpdateAllViews(&p.tree, -1, &p.doc.m_RoomArray[0]);
    canvas = dynamic_cast<wxScrolledCanvas*>(p.view.GetWx());
    ASSERT_NE(canvas, nullptr);
    int unitX = 0, unitY = 0;
    canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
    ASSERT_GT(unitY, 0);
    page = canvas->GetClientSize().y / unitY;
    last = canvas->GetScrollRange(wxVERTICAL) - canvas->GetScrollThumb(wxVERTICAL);
    ASSERT_GT(last, 5 * page);
  }
  ~ShownReport() {
    if (frame.GetFrame()) frame.GetFrame()->Destroy();
    gui::ProcessPendingEvents();
  }
};

class ReportWheel : public ::testing::TestWithParam<Case> {};

TEST_P(ReportWheel, ANotchMovesAPageAndTheWheelLinesWithOnePaint) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const Case& c = GetParam();
  ShownReport r;
  ASSERT_NO_FATAL_FAILURE(r.Show());
  wxScrolledCanvas* canvas = r.canvas;
  wheel_notch::PaintCounter counter(canvas);
  wheel_notch::Wheel wheel;
  ASSERT_TRUE(wheel.Ready());
  canvas->Scroll(0, (c.startPages < 0 ? r.last : c.startPages * r.page) + c.offset);
  wheel.MoveTo(canvas, wxPoint(canvas->GetClientSize().x / 2, canvas->GetClientSize().y / 2));
  wheel_notch::RunUntilQuiet(counter);
  // The pane as it stands now: a window manager that already ran may have sized the frame anew
  // since it was shown.
  int unitX = 0, unitY = 0;
  canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
  const int page = canvas->GetClientSize().y / unitY;
  const int last = canvas->GetScrollRange(wxVERTICAL) - canvas->GetScrollThumb(wxVERTICAL);
  const int start = canvas->GetViewStart().y;
  const int paintsBefore = counter.paints;
  wheel.Notch(c.down);
  wheel_notch::RunUntilQuiet(counter, true);

  const int moved = page + kWheelLines;
  EXPECT_EQ(canvas->GetViewStart().y, c.down ? std::min(start + moved, last) : std::max(start - moved, 0));
  EXPECT_EQ(counter.paints - paintsBefore, 1);
}

INSTANTIATE_TEST_SUITE_P(Notches, ReportWheel,
                         ::testing::Values(Case{"down_from_the_top", true, 0, 0}, Case{"up_from_further_down", false, 3, 0},
                                           Case{"down_near_the_end", true, -1, -2}, Case{"up_near_the_top", false, 0, 2}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ReportWheelSideways, ASidewaysNotchLeavesThePaneWhereItStands) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ShownReport r;
  ASSERT_NO_FATAL_FAILURE(r.Show());
  wheel_notch::PaintCounter counter(r.canvas);
  wheel_notch::Wheel wheel;
  ASSERT_TRUE(wheel.Ready());
  r.canvas->Scroll(0, 2 * r.page);
  wheel.MoveTo(r.canvas, wxPoint(r.canvas->GetClientSize().x / 2, r.canvas->GetClientSize().y / 2));
  wheel_notch::RunUntilQuiet(counter);
  for (const bool right : {true, false}) {
    wheel.SidewaysNotch(right);
    wheel_notch::RunUntilQuiet(counter);
    EXPECT_EQ(r.canvas->GetViewStart().y, 2 * r.page) << (right ? "right" : "left");
  }
}

}  // namespace
