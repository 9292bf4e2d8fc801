// Each of the chart's small dialogs opened in a real window from the chart (under Xvfb) and
// closed again.
#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include "CAirChangeDlg.h"
#include "CAutoEQC_ResultDlg.h"
#include "CHyxDlg.h"
#include "CHyxmathApp.h"
#include "CReHeaterDlg.h"
#include "Folders.h"
#include "ToolDlgTestSupport.h"
#include "WindowSystem.h"

namespace {

struct WindowChart : CHyxDlg {
  using CHyxDlg::DisplayData;
  using CHyxDlg::RunAirChangeDialog;
  using CHyxDlg::RunReheatDialog;
};

// The modal dialog shown over the chart, if any.
CDialog* DialogOver(const CHyxDlg& chart) {
  for (wxWindow* w : wxTopLevelWindows) {
    auto* d = dynamic_cast<wxDialog*>(w);
    if (!d || d == chart.GetWxDialog() || !d->IsModal() || !d->IsShown()) continue;
    return static_cast<CDialog*>(d->GetClientData());
  }
  return nullptr;
}

struct Seen {
  CString caption;
  bool placed = false;
  bool owned = false;
};

// Once the next dialog runs its loop: notes what it is, saves a picture when asked, closes it.
void CloseNextDialog(WindowChart& chart, Seen& seen, const char* picture = nullptr) {
  wxTheApp->CallAfter([&chart, &seen, picture] {
    gui::ProcessPendingEvents();
    CDialog* d = DialogOver(chart);
    if (!d) return ADD_FAILURE() << "no dialog opened";
    seen.caption = d->GetWindowText();
    const wxPoint at = d->GetWxDialog()->GetScreenPosition();
    seen.placed = at == chart.m_graph.GetWx()->GetScreenPosition();
    seen.owned = d->GetWxDialog()->GetParent() == chart.GetWxDialog();
    if (picture) {
      gui::WaitForWindows(300);
      const CString path = platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), picture);
      EXPECT_TRUE(gui::SaveWindowImage(d->GetWxDialog(), path));

    }
    d->SendCommand(IDCANCEL, BN_CLICKED);
  });
}

TEST(ToolDlgWindow, EachDialogOpensFromTheChartAndCloses) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  RecordingMessageBox box(IDNO);
  WindowChart chart;
  chart.m_nUnit = 0;
  struct Command { const char* caption; std::function<void()> open; bool placed; const char* picture; };
  const Command commands[] = {
      {"Cooling (SHF)", [&] { chart.ClickButton(CHyxDlg::IDC_SHF); }, true, nullptr},
      {"Mix Point", [&] { chart.ClickButton(CHyxDlg::IDC_MIX); }, true, nullptr},
      {"Heating", [&] { chart.ClickButton(CHyxDlg::IDC_HEAT); }, true, nullptr},
      {"Slope", [&] { chart.ClickButton(CHyxDlg::IDC_SLOPE); }, true, nullptr},
      {"Humidifyer", [&] { chart.ClickButton(CHyxDlg::IDC_HH); }, true, nullptr},
      {"Points Difference", [&] { chart.ClickButton(CHyxDlg::IDC_DLT); }, true, nullptr},
      {"Coil Capacity", [&] { chart.ClickButton(CHyxDlg::IDC_CAP); }, true, nullptr},
      {"CP", [&] { chart.ClickButton(CHyxDlg::IDC_CP); }, true, nullptr},
      {"EQC ダイアログ", [&] { chart.ClickButton(CHyxDlg::IDC_EQC); }, false, "hyxview-eqc.png"},
      {"Calculator", [&] { chart.OnMenuCommand(CHyxDlg::ID_CALCULATOR); }, true, nullptr},
      {"GraphView Range", [&] { chart.OnMenuCommand(CHyxDlg::ID_RANGE_OPTION); }, false, nullptr},
      {"", [&] { int m; double t; chart.RunReheatDialog(12, m, t); }, true, nullptr},
      {"", [&] {
         AirChangeRequest r;
         r.room = CHyxmathApp().cal_DBRH(26, 50, 1013.25);
         chart.RunAirChangeDialog(r);
       }, true, nullptr},
      {"空調機選定ダイアログ", [&] { chart.DisplayData(CAutoCal_Ret()); }, true, nullptr},
  };
  int closed = 0;
  wxTheApp->CallAfter([&] {
    gui::ProcessPendingEvents();
    for (const Command& c : commands) {
      SCOPED_TRACE(c.caption);
      Seen seen;
      CloseNextDialog(chart, seen, c.picture);
      c.open();
      EXPECT_EQ(seen.caption, c.caption);
      EXPECT_TRUE(seen.owned);
      if (c.placed) { EXPECT_TRUE(seen.placed); }
      ++closed;
    }
    chart.ClickButton(IDOK);
  });
  EXPECT_EQ(chart.DoModal(), IDOK);
  EXPECT_EQ(closed, 14);
  EXPECT_EQ(chart.GetDataSize(), 0);
  EXPECT_EQ(chart.m_bAutoMode, 0);
}

}  // namespace
