// Keys pressed through the X server in the main window: F1 brings up the help book's first page
// rendered in Japanese, and the caps lock pane follows the key.
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "HelpViewerPage.h"
#include "ShellTestDoc.h"
#include "ScriptedPorts.h"
#include "ShellWindow.h"
#include "WxText.h"

namespace {

using ShellKeys = ShellWindow;

wxString FirstPageTitle() { return gui::ToWx("Orvanet ヘルプ"); }

TEST_F(ShellKeys, F1ShowsTheBooksFirstPage) {
  frame->Raise();
  frame->SetFocus();
  gui::WaitForWindows(200);
  wxUIActionSimulator keys;
  keys.Char(WXK_F1);
  gui::WaitForWindows(600);
  const ShownPage shown = ShownHelpText();
  EXPECT_EQ(shown.file, "index.htm");
  EXPECT_EQ(shown.title, FirstPageTitle());
  EXPECT_TRUE(shown.text.Contains(gui::ToWx("作業の流れ"))) << shown.text;
}

TEST_F(ShellKeys, StatusBarCapsPaneFollowsTheKey) {
  wxStatusBar* status = frame->GetStatusBar();
  ASSERT_NE(status, nullptr);
  ASSERT_EQ(status->GetFieldsCount(), 4);
  frame->Raise();
  gui::WaitForWindows(200);
  const bool before = wxGetKeyState(WXK_CAPITAL);
  wxUIActionSimulator sim;
  sim.KeyDown(WXK_CAPITAL);
  sim.KeyUp(WXK_CAPITAL);
  gui::WaitForWindows(300);
  wxWakeUpIdle();
  gui::WaitForWindows(100);
  EXPECT_EQ(status->GetStatusText(1), before ? wxString() : wxString("CAP"));
  sim.KeyDown(WXK_CAPITAL);
  sim.KeyUp(WXK_CAPITAL);
  gui::WaitForWindows(300);
  wxWakeUpIdle();
  gui::WaitForWindows(100);
  EXPECT_EQ(status->GetStatusText(1), before ? wxString("CAP") : wxString());
}

// Cancels whatever toolkit dialog comes up (the print dialog), so that a test that expects none
// fails instead of waiting.
gboolean CancelShownDialogs(gpointer data) {
  auto* cancelled = static_cast<int*>(data);
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data))) {
      ++*cancelled;
      gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
    }
  g_list_free(windows);
  return G_SOURCE_CONTINUE;
}

// Ctrl+P on a project whose sheet has nothing calculated tells the user so: no print dialog,
// no page with only its header.
TEST_F(ShellKeys, PrintingWithoutResultsSaysThereIsNothingToPrint) {
  ScriptedMessageBox box;
  box.Expect("印刷する計算結果がありません。部屋の負荷計算をしてから印刷してください。", IDOK, MB_OK | MB_ICONINFORMATION);
  int cancelled = 0;
  const guint source = g_timeout_add(1000, CancelShownDialogs, &cancelled);
  frame->Raise();
  frame->SetFocus();
  gui::WaitForWindows(200);
  wxUIActionSimulator keys;
  keys.Char('P', wxMOD_CONTROL);
  gui::WaitForWindows(1500);
  g_source_remove(source);
  EXPECT_EQ(box.Remaining(), 0);
  EXPECT_EQ(cancelled, 0) << "a print dialog came up";
}

}  // namespace
