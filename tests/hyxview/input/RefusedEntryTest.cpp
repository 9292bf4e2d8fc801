// A refused entry in the chart's process dialogs, in real windows with the toolkit's own message
// box: the focus comes back into the box with its text selected, so what the user types next
// replaces the refused text.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include "CHeatDlg.h"
#include "CHyxDlg.h"
#include "Ports.h"
#include "ProgramSteps.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxPorts.h"

namespace {

using namespace window_steps;
using namespace program_steps;

// The toolkit's message box on the screen, if there is one (it runs a loop of its own, out of
// wxWidgets' sight).
GtkDialog* ShownMessageBox() {
  GtkDialog* shown = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data))) shown = GTK_DIALOG(w->data);
  g_list_free(windows);
  return shown;
}

TEST(RefusedEntry, TheRefusedTextIsSelectedSoTypingReplacesIt) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  gui::WxMessageBox realBox;
  IMessageBoxPort* previous = ports::SetMessageBox(&realBox);
  CString point = "?";
  bool messageShown = false, heatOpened = false;
  CHyxDlg chart;
  wxTheApp->CallAfter([&] {
    gui::WaitForWindows(300);
    WhenOpen<CHeatDlg>::Run([&](CHeatDlg& dlg) {
      auto* box = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(CHeatDlg::IDC_POINT)->GetWx());
      ASSERT_NE(box, nullptr);
      FocusWindow(box);
      RealType("9");
      // The chart has no point 9: the message comes up and is answered.
      wxWindow* dialog = dlg.GetWxDialog();
      WhenShown::Run([dialog] { return ShownMessageBox() ? dialog : nullptr; }, [&](wxWindow*) {
        messageShown = true;
        if (GtkDialog* shown = ShownMessageBox()) gtk_dialog_response(shown, GTK_RESPONSE_OK);
      });
      RealKey(WXK_RETURN);
      for (int i = 0; i < 100 && !messageShown; ++i) gui::WaitForWindows(25);
      gui::WaitForWindows(300);
      RealType("4");
      point = dlg.GetDlgItemText(CHeatDlg::IDC_POINT);
      ClickButton(dlg, IDCANCEL);
    }, &heatOpened);
    ClickButton(chart, CHyxDlg::IDC_HEAT);
    chart.EndDialog(IDCANCEL);
  });
  chart.DoModal();
  ports::SetMessageBox(previous);
  EXPECT_TRUE(heatOpened);
  EXPECT_TRUE(messageShown);
  EXPECT_EQ(point, "4");
}

}  // namespace
