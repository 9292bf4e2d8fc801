// The report pages in a real window (under Xvfb), their texts measured with the screen's own
// fonts: no text of a line runs into the next one. Skipped without a display.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>

#include <algorithm>

#include "Folders.h"
#include "EquipDiagram.h"
#include "FrameWnd.h"
#include "MeasuredTexts.h"
#include "ReportFixture.h"
#include "WindowSystem.h"

namespace {

CString BuildFile(const char* name) {
  return platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), name);
}

// The view's drawing measured on a bitmap with the screen's resolution and fonts.
struct Measured {
  std::vector<MeasuredText> texts;
  std::vector<CRect> images;
};
Measured DrawMeasured(ReportProject& p) {
  const wxSize ppi = wxScreenDC().GetPPI();
  wxBitmap page(1100, 1600, 24);
  wxMemoryDC dc(page);
  MeasuringSurface surface(dc, CSize(ppi.x, ppi.y), CSize(1100, 1600));
  p.view.DrawOn(surface);
  return Measured{surface.Texts(), surface.Images()};
}

// No two texts that begin on the same line (the same top) come closer than a narrow blank.
void ExpectLinesClear(const std::vector<MeasuredText>& texts) {
  constexpr int kGap = 3;
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const MeasuredText &a = texts[i], &b = texts[j];
      if (a.ink.top != b.ink.top || a.ink.Width() <= 0 || b.ink.Width() <= 0) continue;
      const bool apart = a.ink.right + kGap <= b.ink.left || b.ink.right + kGap <= a.ink.left;
      EXPECT_TRUE(apart) << "\"" << Printable(a.text) << "\" " << a.ink.left << ".." << a.ink.right << " and \""
                         << Printable(b.text) << "\" " << b.ink.left << ".." << b.ink.right;
    }
}

// Shows the project in the report pane of a real main window, keeps its picture, closes it.
void ShowInWindow(ReportProject& p, int hint, const char* picture) {
  CFrameWnd frame;
  ASSERT_TRUE(p.ShowIn(frame));
  p.doc.UpdateAllViews(&p.tree, hint, &p.doc.m_RoomArray[0]);
  frame.GetFrame()->Refresh();
  frame.GetFrame()->Update();
  gui::WaitForWindows(600);
  EXPECT_TRUE(gui::SaveWindowImage(frame.GetFrame(), BuildFile(picture)));
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}

TEST(ReportLayoutWindow, TheChangeColumnOfTheTotalPageKeepsClearOfTheKilowatts) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoom();
  FillBuildingTotals(p.doc);
  ShowInWindow(p, -1, "report-total.png");
  for (int points : {10, 8}) {
    SCOPED_TRACE(points);
    if (points == 8) p.view.OnFont8();
    const std::vector<MeasuredText> texts = DrawMeasured(p).texts;
    for (const char* shown : {"73.47 (%)", "   0.439 kW", "(  148.25 RT)"})
      EXPECT_NE(std::find_if(texts.begin(), texts.end(), [&](const MeasuredText& t) { return t.text == shown; }),
                texts.end()) << shown;
    ExpectLinesClear(texts);
  }
}

TEST(ReportLayoutWindow, TheUnitPage) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoom();
  FillUnitSelection(p.doc);
  ShowInWindow(p, -2, "report-equip.png");
  for (int points : {10, 8}) {
    SCOPED_TRACE(points);
    if (points == 8) p.view.OnFont8();
    const Measured m = DrawMeasured(p);
    ASSERT_NE(std::find_if(m.texts.begin(), m.texts.end(), [](const MeasuredText& t) { return t.text == "熱源選定注意！"; }),
              m.texts.end());
    ExpectLinesClear(m.texts);
    // The unit's picture: its letters tall enough to read, over no text of the page.
    ASSERT_EQ(m.images.size(), 1u);
    const CRect diagram = m.images[0];
    const platform::Bitmap& picture = report::EquipDiagramBitmap();
    EXPECT_GE(report::kDiagramLetterHeight * diagram.Height() / picture.height, 8);
    for (const MeasuredText& t : m.texts) {
      const bool covered = t.ink.left < diagram.right && diagram.left < t.ink.right && t.ink.top < diagram.bottom &&
                           diagram.top < t.ink.bottom;
      EXPECT_FALSE(covered) << Printable(t.text);
    }
  }
}

}  // namespace
