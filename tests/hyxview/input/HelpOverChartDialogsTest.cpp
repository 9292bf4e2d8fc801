// The help program's viewer over the chart and its dialogs under a window manager, with the host's
// main window maximised, real clicks and keys and the toolkit's own message boxes: F1 in the chart
// leaves the viewer in sight beside it, at 1280 x 1024 and at 1024 x 768; F1 in a dialog opened
// from a dialog (the reheat step of a cooling) opens the viewer beside it, the dialog keeps the
// keys; a refused point number's message comes up in front of the viewer, Enter closes it and what
// is typed next lands in the dialog's box.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/display.h>
#include <wx/uiaction.h>
#include <wx/textctrl.h>

#include <functional>

#include "CCalPointDlg.h"
#include "CHyxDlg.h"
#include "CReHeaterDlg.h"
#include "CShfDlg.h"
#include "HelpViewerPage.h"
#include "HyxTexts.h"
#include "Ports.h"
#include "ProgramSteps.h"
#include "WindowManager.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxPorts.h"
#include "WxText.h"
#include "ShownWindows.h"

namespace {

using namespace window_steps;
using namespace program_steps;
using namespace shown_windows;

bool Active(void* gtkWindow) { return gtkWindow && gtk_window_is_active(GTK_WINDOW(gtkWindow)); }

bool Overlap(const ServerRect& a, const ServerRect& b) {
  return a.width > 0 && b.width > 0 && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

wxTextCtrl* BoxOf(CDialog& dlg, int id) { return dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(id)->GetWx()); }

// F1 with the keys in the dialog, and the viewer's X window once it shows the page.
unsigned long PressF1() {
  RealKey(WXK_F1);
  if (help_viewer::WaitForPage().file.empty()) return 0;
  unsigned long viewer = 0;
  for (int i = 0; i < 100 && !(viewer = HelpViewerOnServer()); ++i) gui::WaitForWindows(50);
  gui::WaitForWindows(400);
  return viewer;
}

// A real click in the middle of the viewer.
void ClickViewer(unsigned long viewer) {
  const ServerRect r = OnServer(viewer);
  wxUIActionSimulator sim;
  sim.MouseMove(r.CentreX(), r.CentreY());
  gui::WaitForWindows(60);
  sim.MouseClick();
  gui::WaitForWindows(150);
}

// Whether the viewer stands wholly on the screen's work area.
bool OnScreen(const ServerRect& r) {
  const wxRect screen = wxDisplay(0u).GetGeometry();
  return r.width > 0 && screen.Contains(wxRect(r.x, r.y, r.width, r.height));
}

// Over the host program's main window, maximised, which the chart opens over.
class HelpOverChartDialogs : public FramedOverMain {
protected:
  void SetUp() override {
    FramedOverMain::SetUp();
    if (Ready()) previous = ports::SetMessageBox(&realBox);
  }
  void TearDown() override {
    if (previous) ports::SetMessageBox(previous);
    FramedOverMain::TearDown();
  }

  // The chart with point 1 (26 °C, 50 %) added, as the user adds it; then steps, then the chart
  // closed.
  void WithChart(const std::function<void(CHyxDlg&)>& steps) {
    CHyxDlg chart;
    bool ran = false;
    wxTheApp->CallAfter([&] {
      ran = true;
      gui::WaitForWindows(300);
      chart.GetDlgItem(CHyxDlg::IDC_DB)->SetWindowText("26");
      chart.GetDlgItem(CHyxDlg::IDC_RH)->SetWindowText("50");
      RealClick(chart.GetDlgItem(CHyxDlg::IDC_CAL)->GetWx());
      RealClick(chart.GetDlgItem(CHyxDlg::IDC_YES)->GetWx());
      EXPECT_EQ(chart.GetDataSize(), 1);
      steps(chart);
      chart.EndDialog(IDCANCEL);
    });
    chart.DoModal();
    EXPECT_TRUE(ran);
  }

  gui::WxMessageBox realBox;
  IMessageBoxPort* previous = nullptr;
};

// Cooling at SHF 0.5 asks for reheat; F1 in the reheat dialog (a dialog opened from the cooling
// dialog, both over the chart's corner).
TEST_F(HelpOverChartDialogs, ReheatDialogStaysInSightInFrontAndTakesTheKeysBesideTheViewer) {
  bool reheatOpened = false, asked = false, viewerUp = false, beside = false, inFront = false;
  bool keys = false, clickedFront = false;
  CString question, typed, clickedTyped;
  WithChart([&](CHyxDlg& chart) {
    WhenOpen<CShfDlg>::Run([&](CShfDlg& shf) {
      FocusWindow(BoxOf(shf, CShfDlg::IDC_POINT));
      RealType("1");
      FocusWindow(BoxOf(shf, CShfDlg::IDC_SHF));
      BoxOf(shf, CShfDlg::IDC_SHF)->SelectAll();
      RealType("0.5");
      RealKey(WXK_RETURN);  // 計算開始: the cooling is drawn once the dialog has closed
    });
    WhenShown::Run([&] { return ShownMessage() ? main : nullptr; }, [&](wxWindow*) {
      asked = true;
      question = MessageText(ShownMessage());
      RealKey(WXK_RETURN);
    });
    WhenOpen<CReHeaterDlg>::Run([&](CReHeaterDlg& reheat) {
      wxWindow* dialog = reheat.GetWxDialog();
      const unsigned long viewer = PressF1();
      viewerUp = viewer != 0;
      if (!viewer) return reheat.EndDialog(IDCANCEL);
      beside = !Overlap(OnServer(viewer), OnServer(dialog)) &&
               Settled([&] { return StandsAbove(viewer, chart.GetWxDialog()); });
      inFront = Settled([&] { return StandsAbove(dialog, chart.GetWxDialog()); });
      keys = Settled([&] { return Active(GtkWindowOf(dialog)); });
      // The keys go where the dialog put them: its supply temperature box, text selected.
      RealType("18");
      typed = reheat.GetDlgItemText(CReHeaterDlg::IDC_SA_TEMP);
      Screenshot(main, "hyxview", "help-over-reheat");
      // A click on the viewer takes the keys there; one on the dialog's box brings them back.
      ClickViewer(viewer);
      wxTextCtrl* box = BoxOf(reheat, CReHeaterDlg::IDC_SA_TEMP);
      RealClick(box, wxPoint(box->GetClientSize().x - 4, box->GetClientSize().y / 2));
      clickedFront = Settled([&] { return Active(GtkWindowOf(dialog)); });
      RealKey(WXK_END);
      RealType("5");
      clickedTyped = reheat.GetDlgItemText(CReHeaterDlg::IDC_SA_TEMP);
      reheat.EndDialog(IDCANCEL);
    }, &reheatOpened);
    RealClick(chart.GetDlgItem(CHyxDlg::IDC_SHF)->GetWx());
  });
  EXPECT_TRUE(asked);
  EXPECT_EQ(question, hyxtext::kReheatNeeded);
  ASSERT_TRUE(reheatOpened);
  ASSERT_TRUE(viewerUp);
  EXPECT_TRUE(beside) << "the viewer covers the reheat dialog or is hidden behind the chart";
  EXPECT_TRUE(inFront) << "the reheat dialog is not in front";
  EXPECT_TRUE(keys) << "the reheat dialog does not have the keys";
  EXPECT_EQ(typed, "18") << "the typed keys went elsewhere";
  EXPECT_TRUE(clickedFront) << "a click on the reheat dialog did not give it the keys";
  EXPECT_EQ(clickedTyped, "185");
}

// CP with the viewer up: 99 and Enter; the message in front takes Enter; the next keys land in the
// dialog's box.
TEST_F(HelpOverChartDialogs, RefusedPointsMessageInFrontTakesEnterAndTheBoxTakesTheNextKeys) {
  bool opened = false, viewerUp = false, messageSeen = false, messageAbove = false, messageKeys = false;
  bool messageClosed = false, dialogKeysBack = false, viewerInSight = false;
  CString shownText, typed;
  WithChart([&](CHyxDlg& chart) {
    WhenOpen<CCalPointDlg>::Run([&](CCalPointDlg& cp) {
      const unsigned long viewer = PressF1();
      viewerUp = viewer != 0;
      if (!viewer) return;
      // In sight: not behind the chart that opened the dialog.
      viewerInSight = Settled([&] { return StandsAbove(viewer, chart.GetWxDialog()); });
      WhenShown::Run([&] { return ShownMessage() ? main : nullptr; }, [&](wxWindow*) {
        messageSeen = true;
        GtkWidget* message = ShownMessage();
        shownText = MessageText(message);
        messageAbove = Settled([&] { return StandsAbove(message, viewer); }) &&
                       StandsAbove(message, GtkWindowOf(cp.GetWxDialog()));
        messageKeys = Settled([&] { return Active(message); });
        Screenshot(main, "hyxview", "help-with-refused-point");
        // The box goes once this step has returned to its loop: the answer Enter gave is read.
        int answer = GTK_RESPONSE_NONE;
        const gulong heard = g_signal_connect(message, "response", G_CALLBACK(+[](GtkDialog*, int r, gpointer to) {
          *static_cast<int*>(to) = r;
        }), &answer);
        RealKey(WXK_RETURN);
        messageClosed = Settled([&] { return answer != GTK_RESPONSE_NONE; });
        g_signal_handler_disconnect(message, heard);
        if (!messageClosed) gtk_dialog_response(GTK_DIALOG(message), GTK_RESPONSE_OK);
      });
      RealType("99");
      RealKey(WXK_RETURN);
      for (int i = 0; i < 100 && !messageSeen; ++i) gui::WaitForWindows(25);
      dialogKeysBack = Settled([&] { return Active(GtkWindowOf(cp.GetWxDialog())); });
      RealType("1");
      typed = cp.GetDlgItemText(CCalPointDlg::IDC_POINT);
      cp.EndDialog(IDCANCEL);
    }, &opened);
    RealClick(chart.GetDlgItem(CHyxDlg::IDC_CP)->GetWx());
  });
  ASSERT_TRUE(opened);
  ASSERT_TRUE(viewerUp);
  EXPECT_TRUE(viewerInSight) << "the viewer opened hidden behind the chart";
  ASSERT_TRUE(messageSeen);
  EXPECT_EQ(shownText, "有効でないポイント番号を指定しました　！");
  EXPECT_TRUE(messageAbove) << "the message opened under the viewer";
  EXPECT_TRUE(messageKeys) << "the message does not have the keys";
  EXPECT_TRUE(messageClosed) << "Enter did not reach the message";
  EXPECT_TRUE(dialogKeysBack) << "the keys did not come back to the dialog";
  EXPECT_EQ(typed, "1") << "the next keys did not land in the dialog's box";
}

// F1 in the chart itself (a dialog of 1,126 pixels over the maximised main window): the viewer
// comes up on the screen, in front of the chart and the main window, beside the chart where the
// screen has room and over the least of it where it has none; its page is shown whole.
TEST_F(HelpOverChartDialogs, F1InTheChartLeavesTheViewerInSight) {
  bool viewerUp = false, onScreen = false, aboveChart = false, aboveMain = false, besideOrLeast = false;
  ShownPage page;
  WithChart([&](CHyxDlg& chart) {
    FocusWindow(chart.GetDlgItem(CHyxDlg::IDC_RH)->GetWx());
    const unsigned long viewer = PressF1();
    viewerUp = viewer != 0;
    if (!viewer) return;
    const ServerRect v = OnServer(viewer), c = OnServer(chart.GetWxDialog());
    onScreen = OnScreen(v);
    aboveChart = Settled([&] { return StandsAbove(viewer, chart.GetWxDialog()); });
    aboveMain = StandsAbove(viewer, main);
    // Beside the chart, else on the side with more room, covering no more of the chart than the
    // viewer's width needs.
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const int left = c.x - screen.x, right = screen.GetRight() - (c.x + c.width - 1);
    // (the window manager's frame edge lies outside the viewer's inside).
    constexpr int kEdge = 8;
    besideOrLeast = !Overlap(v, c) || (right >= left ? v.x + v.width - 1 >= screen.GetRight() - kEdge : v.x <= screen.x + kEdge);
    Screenshot(main, "hyxview", wxString::Format("help-over-chart-%d", screen.width).utf8_str());
    page = help_viewer::Ask();
  });
  ASSERT_TRUE(viewerUp);
  EXPECT_TRUE(onScreen) << "the viewer is partly off the screen";
  EXPECT_TRUE(aboveChart) << "the viewer is behind the chart";
  EXPECT_TRUE(aboveMain) << "the viewer is behind the main window";
  EXPECT_TRUE(besideOrLeast) << "the viewer covers the chart where it need not";
  EXPECT_EQ(page.file, "index.htm");
  EXPECT_LE(page.content, page.visible) << "the page is cut";
}

}  // namespace
