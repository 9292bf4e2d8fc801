// The chart dialog under a standard window manager on the screen the program runs on (the test
// program runs on a 1280 x 1024 screen, and again on one of 1024 x 768): every control lies on
// the screen, where the user can reach it, and none is drawn over another.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>

#include <string>
#include <vector>

#include "CHyxDlg.h"
#include "ScriptedPorts.h"
#include "WindowManager.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

class ChartOnScreen : public ::testing::Test {
protected:
  static void SetUpTestSuite() { SuiteWindowManager::Start(); }
  static void TearDownTestSuite() { SuiteWindowManager::Stop(); }
};

// The controls of a window: its shown descendants that hold no shown window of their own.
void CollectControls(wxWindow* w, std::vector<wxWindow*>& out) {
  bool parent = false;
  for (wxWindow* child : w->GetChildren()) {
    if (!child->IsShown() || child->IsTopLevel()) continue;
    parent = true;
    CollectControls(child, out);
  }
  if (!parent && !w->IsTopLevel()) out.push_back(w);
}

std::string NameOf(wxWindow* w) {
  wxString text = w->GetLabel();
  if (text.empty()) text = w->GetName();
  return std::string(text.utf8_str()) + " #" + std::to_string(w->GetId());
}

TEST_F(ChartOnScreen, EveryControlLiesOnTheScreenAndOverlapsNoOther) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ASSERT_TRUE(SuiteWindowManager::Framing());
  ScriptedMessageBox box;
  CHyxDlg dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(600);
    wxDialog* top = dlg.GetWxDialog();
    const wxRect screen = wxDisplay(top).GetGeometry();
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    const ServerRect inside = OnServer(top);
    ASSERT_GT(inside.width, 0);
    // Laid out at no less than the size its controls need: none squeezed over another.
    const wxSize least = top->GetSizer()->GetMinSize();
    EXPECT_GE(inside.width, least.x);
    EXPECT_GE(inside.height, least.y);
    std::vector<wxWindow*> controls;
    CollectControls(top, controls);
    EXPECT_GT(controls.size(), 30u);
    std::vector<wxRect> rects;
    for (wxWindow* w : controls) {
      const wxPoint at = top->ScreenToClient(w->GetScreenPosition());
      const wxRect r(inside.x + at.x, inside.y + at.y, w->GetSize().x, w->GetSize().y);
      EXPECT_TRUE(screen.Contains(r)) << NameOf(w) << " at " << r.x << "," << r.y << " " << r.width << "x"
                                      << r.height << " is not wholly on the screen";
      rects.push_back(r);
    }
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(rects[i].Intersects(rects[j])) << NameOf(controls[i]) << " overlaps " << NameOf(controls[j]);
    Screenshot(dlg, ("hyxview-on-" + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".png").c_str(),
               300);
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
}

}  // namespace
