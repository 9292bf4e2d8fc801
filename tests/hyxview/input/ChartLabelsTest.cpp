// Numbers of points close together on the chart, entered in a real window (under Xvfb) with real
// keys and clicks: each number stands beside its own point, inside the drawing, and no two
// numbers cover each other, measured with the window's own fonts as the chart paints them.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ChartPainted.h"
#include "CHyxDlg.h"
#include "CHyxGraph.h"
#include "HyxTexts.h"
#include "MeasuredTexts.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"

namespace {

using namespace window_steps;

struct State {
  const char* db;  // dry bulb, deg C, as typed
  const char* rh;  // relative humidity, %, as typed
};

// A point as the user adds it: dry bulb and relative humidity typed, Enter calculates, the Y key
// adds it.
void AddPoint(CHyxDlg& dlg, const State& s) {
  for (auto [id, text] : {std::pair<int, const char*>{CHyxDlg::IDC_DB, s.db}, {CHyxDlg::IDC_RH, s.rh}}) {
    FocusWindow(dlg.GetDlgItem(id)->GetWx());
    RealType(text);
  }
  RealKey(WXK_RETURN);
  RealType("y");
}

// Pixels from p to the nearest point of box (0 inside it).
int Distance(const CRect& box, wxPoint p) {
  const int dx = std::max({box.left - p.x, 0, p.x - box.right});
  const int dy = std::max({box.top - p.y, 0, p.y - box.bottom});
  return static_cast<int>(std::lround(std::hypot(dx, dy)));
}

struct Case {
  const char* name;
  std::vector<State> points;
};

const Case kCases[] = {
    {"two points a fifth of a degree apart", {{"25", "50"}, {"25.2", "51"}}},
    {"two points at the same state", {{"25", "50"}, {"25", "50"}}},
    // Point 6 beside point 3, as "63" was seen.
    {"six points, the sixth beside the third",
     {{"10", "40"}, {"30", "40"}, {"25", "50"}, {"20", "70"}, {"35", "30"}, {"25.1", "50.5"}}},
};

TEST(ChartLabels, NumbersOfPointsCloseTogetherStandApartBesideTheirPoints) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ScriptedMessageBox box;
    box.Expect(hyxtext::kAskWriteFile, IDNO, MB_YESNO);
    CHyxDlg dlg;
    bool ran = false;
    wxTheApp->CallAfter([&] {
      ran = true;
      gui::WaitForWindows(300);
      for (const State& s : c.points) AddPoint(dlg, s);
      EXPECT_EQ(dlg.GetDataSize(), static_cast<int>(c.points.size()));
      const wxSize client = dlg.m_graph.GetWx()->GetClientSize();
      const std::vector<MeasuredText> texts = PaintMeasured(dlg, client);
      const ChartMapping& m = dlg.Graph().m_mapping;
      std::vector<CRect> numbers;
      for (int n = 1; n <= dlg.GetDataSize(); ++n) {
        SCOPED_TRACE(n);
        CString number;
        number.Format("%d", n);
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const MeasuredText& t) { return t.text == number; });
        ASSERT_NE(found, texts.end());
        const CRect& r = found->box;
        // Inside the drawing.
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, client.x);
        EXPECT_LE(r.bottom, client.y);
        // Beside its own point: no further from it than the number is tall.
        const _HYXMATH p = dlg.Get_APoint(n);
        const LogicalPoint at = m.ToLogical(p.Db, p.Xi);
        const wxPoint pixel(at.x * client.x / m.width, client.y - at.y * client.y / m.height);
        EXPECT_LE(Distance(r, pixel), r.Height()) << r.left << "," << r.top << " from " << pixel.x << "," << pixel.y;
        for (const CRect& other : numbers) {
          const bool apart = r.right <= other.left || other.right <= r.left || r.bottom <= other.top || other.bottom <= r.top;
          EXPECT_TRUE(apart) << "number " << n << " at " << r.left << "," << r.top << " covers one at " << other.left
                             << "," << other.top;
        }
        numbers.push_back(r);
      }
      EXPECT_TRUE(Screenshot(dlg, "hyxview-close-points.png"));
      ClickButton(dlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ran);
  }
}

}  // namespace
