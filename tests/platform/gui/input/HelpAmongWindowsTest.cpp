// The help program's viewer among the program's windows under a window manager, with real clicks
// and keys: it is a window of another process, so a modal dialog leaves it usable (its close button
// closes it while a message waits, which then stays in front with the keys); F1 again leaves it
// where it stands; a message comes up in front of the dialog that asked and takes the keys; closing
// a dialog gives the keys back to the one under it; a click brings the window clicked in front. The
// stacking order is the window manager's own list.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/textctrl.h>

#include <functional>

#include "CFile.h"
#include "CDialog.h"
#include "DialogLayout.h"
#include "HelpViewer.h"
#include "HelpViewerPage.h"
#include "Ports.h"
#include "ProgramSteps.h"
#include "ScriptedPorts.h"
#include "WindowManager.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"
#include "ShownWindows.h"

namespace {

using namespace window_steps;
using namespace shown_windows;

constexpr int kBox = 1000;

class BoxDlg : public CDialog {
public:
  explicit BoxDlg(const char* caption, CWnd* parent = nullptr) : CDialog(0, parent), m_caption(caption) {}
  wxTextCtrl* Box() { return dynamic_cast<wxTextCtrl*>(GetDlgItem(kBox)->GetWx()); }

protected:
  void BuildControls(CDialogLayout& l) override {
    l.Caption(m_caption);
    l.BeginForm();
    l.Label("値");
    l.Edit(kBox, 12);
    l.End();
    l.OkCancel();
  }

private:
  const char* m_caption;
};

class InnerDlg : public BoxDlg {
public:
  explicit InnerDlg(CWnd* parent) : BoxDlg("コードの選択", parent) {}
};

void WriteText(const CString& path, const char* text) {
  CStdioFile f;
  ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
  f.WriteString(text);
  f.Close();
}

class HelpAmongWindows : public FramedOverMain {
protected:
  void SetUp() override {
    FramedOverMain::SetUp();
    if (!Ready()) return;
    const CString dir = folder.Path() + "/help/Heliodex";
    platform::CreateFolders(dir);
    WriteText(dir + "/Heliodex.hhp", "[OPTIONS]\nContents file=Heliodex.hhc\nDefault topic=index.htm\n"
                                     "Title=Heliodex\n\n[FILES]\nindex.htm\n");
    WriteText(dir + "/Heliodex.hhc", "<html><body><ul><li><object type=\"text/sitemap\">"
                                     "<param name=\"Name\" value=\"Index\"><param name=\"Local\" value=\"index.htm\">"
                                     "</object></ul></body></html>\n");
    WriteText(dir + "/index.htm", "<html><body><h1>Help</h1><p>text</p></body></html>\n");
  }

  // Help asked for from the window with the keys; the viewer's X window once it shows the page.
  unsigned long Help() {
    EXPECT_TRUE(gui::ShowHelp(folder.Path(), "Heliodex.chm", "index.htm"));
    EXPECT_EQ(help_viewer::WaitForPage().file, "index.htm");
    unsigned long viewer = 0;
    for (int i = 0; i < 100 && !(viewer = HelpViewerOnServer()); ++i) gui::WaitForWindows(50);
    gui::WaitForWindows(300);
    EXPECT_NE(viewer, 0u);
    return viewer;
  }

  TempFolder folder;
};

// A real click on the close button of the window manager's frame around X window xid.
void ClickCloseButton(unsigned long xid) {
  const ServerRect r = OnServer(xid);
  const int title = TitleBarHeight(xid);
  ASSERT_GT(title, 0);
  wxUIActionSimulator sim;
  sim.MouseMove(r.x + r.width - title / 2 - 2, r.y - title / 2);
  gui::WaitForWindows(60);
  sim.MouseClick();
  gui::WaitForWindows(150);
}

// The set-up and batch dialogs' case: F1, a message while the viewer is up, then the viewer's close
// button. The viewer goes; the message stays in front of everything with the keys, Enter answers
// it, and the keys come back to the dialog.
TEST_F(HelpAmongWindows, ViewerClosesByItsCloseButtonWhileAMessageWaitsAndLeavesTheMessageInFront) {
  bool opened = false, messageSeen = false, messageAboveDialog = false, viewerGone = false;
  bool messageOnTop = false, messageActive = false, enterClosed = false, viewerBeside = false;
  wxString typed;
  program_steps::WhenOpen<BoxDlg>::Run([&](BoxDlg& dlg) {
    const unsigned long viewer = Help();
    const ServerRect v = OnServer(viewer), d = OnServer(dlg.GetWxDialog());
    viewerBeside = v.width > 0 && !wxRect(v.x, v.y, v.width, v.height).Intersects(wxRect(d.x, d.y, d.width, d.height));
    program_steps::WhenShown::Run(
        [] { return ShownMessage() ? wxTheApp->GetTopWindow() : nullptr; },
        [&](wxWindow*) {
          messageSeen = true;
          messageAboveDialog = Settled([&] { return StandsAbove(ShownMessage(), GtkWindowOf(dlg.GetWxDialog())); });
          ClickCloseButton(viewer);
          viewerGone = Settled([] { return HelpViewerOnServer() == 0; });
          gui::WaitForWindows(300);
          messageOnTop = Settled([] { return StandsOnTop(ShownMessage()); });
          messageActive = Settled([] { return gtk_window_is_active(GTK_WINDOW(ShownMessage())) != FALSE; });
          // Enter, as the user closes it; the box goes once this step has returned to its loop.
          GtkWidget* m = ShownMessage();
          int answer = GTK_RESPONSE_NONE;
          const gulong heard = g_signal_connect(m, "response", G_CALLBACK(+[](GtkDialog*, int r, gpointer to) {
            *static_cast<int*>(to) = r;
          }), &answer);
          RealKey(WXK_RETURN);
          enterClosed = Settled([&] { return answer != GTK_RESPONSE_NONE; });
          g_signal_handler_disconnect(m, heard);
          if (!enterClosed) gtk_dialog_response(GTK_DIALOG(m), GTK_RESPONSE_OK);
        });
    AfxMessageBox("有効でないポイント番号を指定しました　！", MB_OK | MB_ICONEXCLAMATION);
    gui::WaitForWindows(300);
    RealType("99");
    typed = dlg.Box()->GetValue();
    dlg.EndDialog(IDCANCEL);
  }, &opened);
  BoxDlg dlg("ポイント");
  dlg.DoModal();
  ASSERT_TRUE(opened);
  EXPECT_TRUE(viewerBeside) << "the viewer came up over the dialog";
  EXPECT_TRUE(messageSeen);
  EXPECT_TRUE(messageAboveDialog) << "the message opened under its dialog";
  EXPECT_TRUE(viewerGone) << "the viewer's close button did not close it while the dialog was modal";
  EXPECT_TRUE(messageOnTop) << "a window covered the message";
  EXPECT_TRUE(messageActive) << "the message did not keep the keys";
  EXPECT_TRUE(enterClosed) << "Enter did not reach the message";
  EXPECT_EQ(typed, "99") << "the keys did not come back to the dialog";
}

// F1 pressed again and again in a dialog (the wall materials dialog's case): the viewer stays where
// it came up, on the screen, and the dialog keeps the keys.
TEST_F(HelpAmongWindows, F1PressedThirtyTimesLeavesTheViewerWhereItStands) {
  bool opened = false;
  ServerRect first, last;
  int moved = 0;
  wxString typed;
  program_steps::WhenOpen<BoxDlg>::Run([&](BoxDlg& dlg) {
    FocusWindow(dlg.Box());
    RealKey(WXK_F1);
    EXPECT_EQ(help_viewer::WaitForPage().file, "yeartemp.htm");
    unsigned long viewer = 0;
    for (int i = 0; i < 100 && !(viewer = HelpViewerOnServer()); ++i) gui::WaitForWindows(50);
    // Where the viewer settles once the window manager has framed it.
    first = OnServer(viewer);
    for (int i = 0; i < 20; ++i) {
      gui::WaitForWindows(300);
      const ServerRect now = OnServer(viewer);
      if (now.x == first.x && now.y == first.y) break;
      first = now;
    }
    for (int i = 0; i < 30; ++i) {
      RealKey(WXK_F1);
      gui::WaitForWindows(100);
      const ServerRect now = OnServer(HelpViewerOnServer());
      if (now.x != first.x || now.y != first.y) ++moved;
    }
    gui::WaitForWindows(500);
    last = OnServer(HelpViewerOnServer());
    RealType("7");
    typed = dlg.Box()->GetValue();
    dlg.EndDialog(IDCANCEL);
  }, &opened);
  BoxDlg dlg("壁等の材質登録");
  dlg.SetHelpPath("Heliodex.chm::/年間外気温度ファイル.htm");
  dlg.DoModal();
  ASSERT_TRUE(opened);
  ASSERT_GT(first.width, 0) << "no viewer came up";
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(last.x, first.x);
  EXPECT_EQ(last.y, first.y);
  const wxRect screen = wxDisplay(0u).GetGeometry();
  EXPECT_TRUE(screen.Contains(wxRect(last.x, last.y, last.width, last.height))) << "the viewer left the screen";
  EXPECT_EQ(typed, "7") << "the dialog lost the keys to the viewer";
}

// The wall dialog's case: F1, a dialog opened from it, F1 there, that dialog closed; then clicks.
TEST_F(HelpAmongWindows, ClosingADialogFromADialogGivesTheKeysBackAndLeavesTheViewer) {
  bool opened = false, innerOpened = false, viewerAboveInnersOpener = false;
  bool viewerAboveMain = false, dialogAboveViewerOnClick = false, viewerAboveOnClick = false;
  unsigned long viewer = 0;
  wxString typed, clickedTyped;
  program_steps::WhenOpen<BoxDlg>::Run([&](BoxDlg& dlg) {
    Help();
    program_steps::WhenOpen<InnerDlg>::Run([&](InnerDlg& inner) {
      viewer = Help();
      viewerAboveInnersOpener = Settled([&] { return StandsAbove(viewer, dlg.GetWxDialog()); });
      // The user reads the help (the viewer has the keys last), then picks in the inner dialog.
      const ServerRect v = OnServer(viewer);
      wxUIActionSimulator sim;
      sim.MouseMove(v.x + v.width / 2, v.y + v.height / 2);
      gui::WaitForWindows(60);
      sim.MouseClick();
      gui::WaitForWindows(150);
      RealClick(inner.GetDlgItem(IDOK)->GetWx());
    }, &innerOpened);
    InnerDlg inner(&dlg);
    inner.DoModal();
    gui::WaitForWindows(300);
    RealType("12");
    typed = dlg.Box()->GetValue();
    ASSERT_EQ(HelpViewerOnServer(), viewer) << "the viewer went away with the inner dialog";
    viewerAboveMain = Settled([&] { return StandsAbove(viewer, main); });
    const ServerRect v = OnServer(viewer);
    wxUIActionSimulator sim;
    sim.MouseMove(v.x + v.width / 2, v.y + v.height / 2);
    gui::WaitForWindows(60);
    sim.MouseClick();
    gui::WaitForWindows(150);
    viewerAboveOnClick = Settled([&] { return StandsAbove(viewer, dlg.GetWxDialog()); });
    RealClick(dlg.Box(), wxPoint(4, dlg.Box()->GetClientSize().y / 2));
    dialogAboveViewerOnClick = Settled([&] { return StandsAbove(dlg.GetWxDialog(), viewer); });
    RealKey(WXK_END);
    RealType("3");
    clickedTyped = dlg.Box()->GetValue();
    program_steps::Screenshot(main, "platform", "help-among-windows");
    dlg.EndDialog(IDCANCEL);
  }, &opened);
  BoxDlg dlg("壁");
  dlg.DoModal();
  // With no dialog left, a click on the main window brings it in front of the viewer.
  gui::WaitForWindows(300);
  ASSERT_EQ(HelpViewerOnServer(), viewer);
  RealClick(main, wxPoint(20, main->GetClientSize().y - 20));
  EXPECT_TRUE(Settled([&] { return StandsAbove(main, viewer); })) << "the viewer stayed above the main window clicked";
  ASSERT_TRUE(opened);
  ASSERT_TRUE(innerOpened);
  EXPECT_TRUE(viewerAboveInnersOpener) << "the viewer came up under the dialogs";
  EXPECT_EQ(typed, "12") << "the keys did not come back to the dialog under the closed one";
  EXPECT_TRUE(viewerAboveMain) << "the viewer went behind the main window";
  EXPECT_TRUE(viewerAboveOnClick) << "a click on the viewer did not bring it in front";
  EXPECT_TRUE(dialogAboveViewerOnClick) << "a click on the dialog did not bring it in front of the viewer";
  EXPECT_EQ(clickedTyped, "123") << "the keys did not follow the click into the dialog's box";
}

}  // namespace
