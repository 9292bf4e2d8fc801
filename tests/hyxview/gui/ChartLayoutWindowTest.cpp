// The chart dialog's layout in a real window (under Xvfb): the drawing is a square beside the
// controls, and every text of the chart, measured with the window's own fonts, lies inside the
// drawing whatever the range. Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>

#include "ChartPainted.h"
#include "CHyxDlg.h"
#include "CHyxGraph.h"
#include "MeasuredTexts.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"

namespace {

using namespace window_steps;

wxRect RectIn(wxWindow* w, wxWindow* top) {
  return wxRect(top->ScreenToClient(w->GetScreenPosition()), w->GetSize());
}

TEST(ChartLayoutWindow, TheDrawingIsASquareAndEveryTextLiesInsideIt) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ScriptedMessageBox box;
  CHyxDlg dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(200);
    wxWindow* canvas = dlg.m_graph.GetWx();
    ASSERT_NE(canvas, nullptr);
    const wxSize client = canvas->GetClientSize();
    EXPECT_LE(std::abs(client.x - client.y), 1) << client.x << " x " << client.y;
    EXPECT_GE(client.x, 500);
    // As tall as the dialog, and so as the controls beside it, less its margins.
    EXPECT_GE(canvas->GetSize().y, dlg.GetWxDialog()->GetClientSize().y - 2 * 4 - 1);
    // Beside the controls, not under them.
    wxDialog* top = dlg.GetWxDialog();
    const wxRect chart = RectIn(canvas, top);
    EXPECT_TRUE(wxRect(top->GetClientSize()).Contains(chart));
    for (int id : {int(CHyxDlg::IDC_PRESSURE), int(CHyxDlg::IDC_DN), int(IDOK)})
      EXPECT_FALSE(chart.Intersects(RectIn(dlg.GetDlgItem(id)->GetWx(), top))) << id;
    const char* ranges[] = {"L", "M", "H"};
    for (int range = 0; range < 3; ++range) {
      SCOPED_TRACE(ranges[range]);
      PickItem(*dlg.GetDlgItem(CHyxDlg::IDC_RANGE), range);
      const std::vector<MeasuredText> texts = PaintMeasured(dlg, client);
      int titles = 0;
      for (const MeasuredText& t : texts) {
        titles += t.text == "絶対湿度 (Kg/Kg)(DA)" || t.text == "温度 （℃）";
        EXPECT_GE(t.box.left, 0) << Printable(t.text);
        EXPECT_GE(t.box.top, 0) << Printable(t.text);
        EXPECT_LE(t.box.right, client.x) << Printable(t.text);
        EXPECT_LE(t.box.bottom, client.y) << Printable(t.text);
      }
      EXPECT_EQ(titles, 2);
      EXPECT_GT(texts.size(), 20u);
    }
    EXPECT_TRUE(Screenshot(dlg, "hyxview-layout.png"));
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
}

}  // namespace
