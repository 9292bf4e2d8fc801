// The help viewer among the program's windows under a window manager, with real clicks and keys:
// the newest modal window (a message, a dialog opened from a dialog) comes up in front of the
// viewer and takes the keys; closing it gives the keys back to the dialog under it and leaves the
// viewer shown above the maximised main window; a click on the dialog brings it in front of a
// viewer that covers it, a click on the viewer brings the viewer in front. The stacking order is
// the window manager's own list.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/html/helpfrm.h>
#include <wx/textctrl.h>

#include <functional>

#include "CFile.h"
#include "CDialog.h"
#include "DialogLayout.h"
#include "HelpViewer.h"
#include "Ports.h"
#include "ProgramSteps.h"
#include "ScriptedPorts.h"
#include "WindowManager.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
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

class HelpAmongWindows : public ::testing::Test {
protected:
  static void SetUpTestSuite() { SuiteWindowManager::Start(); }
  static void TearDownTestSuite() { SuiteWindowManager::Stop(); }

  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(SuiteWindowManager::Framing());
    const CString dir = folder.Path() + "/help/Heliodex";
    platform::CreateFolders(dir);
    WriteText(dir + "/Heliodex.hhp", "[OPTIONS]\nContents file=Heliodex.hhc\nDefault topic=index.htm\n"
                                     "Title=Heliodex\n\n[FILES]\nindex.htm\n");
    WriteText(dir + "/Heliodex.hhc", "<html><body><ul><li><object type=\"text/sitemap\">"
                                     "<param name=\"Name\" value=\"Index\"><param name=\"Local\" value=\"index.htm\">"
                                     "</object></ul></body></html>\n");
    WriteText(dir + "/index.htm", "<html><body><h1>Help</h1><p>text</p></body></html>\n");
    main = new wxFrame(nullptr, wxID_ANY, "main");
    wxTheApp->SetTopWindow(main);
    main->Maximize();
    main->Show();
    gui::WaitForWindows(400);
  }
  void TearDown() override {
    if (wxWindow* v = ShownViewer()) v->Close();
    if (main) main->Destroy();
    gui::WaitForWindows(200);
  }

  void Help() {
    ASSERT_TRUE(gui::ShowHelp(folder.Path(), "Heliodex.chm", "index.htm"));
    for (int i = 0; i < 40 && !ShownViewer(); ++i) gui::WaitForWindows(25);
    gui::WaitForWindows(300);
    ASSERT_NE(ShownViewer(), nullptr);
  }

  TempFolder folder;
  wxFrame* main = nullptr;
};

// The chart's case: a wrong number in a dialog, its message while the viewer is up.
TEST_F(HelpAmongWindows, MessageComesUpInFrontOfTheViewerTakesTheKeysAndGivesThemBack) {
  bool opened = false, messageSeen = false, messageAbove = false, messageAboveDialog = false;
  bool viewerAboveMain = false, messageActive = false, enterClosed = false;
  wxString typed;
  program_steps::WhenOpen<BoxDlg>::Run([&](BoxDlg& dlg) {
    Help();
    program_steps::WhenShown::Run(
        [] { return ShownMessage() ? wxTheApp->GetTopWindow() : nullptr; },
        [&](wxWindow*) {
          messageSeen = true;
          messageAbove = Settled([&] { return StandsAbove(ShownMessage(), GtkWindowOf(ShownViewer())); });
          messageAboveDialog = StandsAbove(ShownMessage(), GtkWindowOf(dlg.GetWxDialog()));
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
    viewerAboveMain = ShownViewer() && StandsAbove(ShownViewer(), main);
    dlg.EndDialog(IDCANCEL);
  }, &opened);
  BoxDlg dlg("ポイント");
  dlg.DoModal();
  ASSERT_TRUE(opened);
  EXPECT_TRUE(messageSeen);
  EXPECT_TRUE(messageAbove) << "the message opened under the help viewer";
  EXPECT_TRUE(messageAboveDialog);
  EXPECT_TRUE(messageActive) << "the message did not take the keys";
  EXPECT_TRUE(enterClosed) << "Enter did not reach the message";
  EXPECT_EQ(typed, "99") << "the keys did not come back to the dialog";
  EXPECT_TRUE(viewerAboveMain);
}

// The wall dialog's case: F1, a dialog opened from it, F1 there, that dialog closed.
TEST_F(HelpAmongWindows, ClosingADialogFromADialogGivesTheKeysBackAndLeavesTheViewer) {
  bool opened = false, innerOpened = false, innerAboveViewer = false;
  bool viewerAboveMain = false, dialogAboveViewerOnClick = false, viewerAboveOnClick = false;
  wxString typed, clickedTyped;
  program_steps::WhenOpen<BoxDlg>::Run([&](BoxDlg& dlg) {
    Help();
    program_steps::WhenOpen<InnerDlg>::Run([&](InnerDlg& inner) {
      Help();
      innerAboveViewer = Settled([&] { return StandsAbove(inner.GetWxDialog(), ShownViewer()); });
      // The user reads the help (the viewer has the keys last), then picks in the inner dialog.
      RealClick(ShownViewer());
      RealClick(inner.GetDlgItem(IDOK)->GetWx());
    }, &innerOpened);
    InnerDlg inner(&dlg);
    inner.DoModal();
    gui::WaitForWindows(300);
    RealType("12");
    typed = dlg.Box()->GetValue();
    wxWindow* viewer = ShownViewer();
    ASSERT_NE(viewer, nullptr) << "the viewer went away with the inner dialog";
    viewerAboveMain = Settled([&] { return StandsAbove(viewer, main); });
    // Where there is no room beside the dialog: the viewer over its right half.
    const wxRect d = dlg.GetWxDialog()->GetScreenRect();
    viewer->SetSize(d.x + d.width / 2, d.y, d.width, d.height);
    gui::WaitForWindows(300);
    RealClick(viewer);
    viewerAboveOnClick = Settled([&] { return StandsAbove(viewer, dlg.GetWxDialog()); });
    RealClick(dlg.Box(), wxPoint(4, dlg.Box()->GetClientSize().y / 2));
    dialogAboveViewerOnClick = Settled([&] { return StandsAbove(dlg.GetWxDialog(), viewer); }) &&
                               StandsAbove(viewer, main);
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
  wxWindow* viewer = ShownViewer();
  ASSERT_NE(viewer, nullptr);
  RealClick(main, wxPoint(20, main->GetClientSize().y - 20));
  EXPECT_TRUE(Settled([&] { return StandsAbove(main, viewer); })) << "the viewer stayed above the main window clicked";
  ASSERT_TRUE(opened);
  ASSERT_TRUE(innerOpened);
  EXPECT_TRUE(innerAboveViewer);
  EXPECT_EQ(typed, "12") << "the keys did not come back to the dialog under the closed one";
  EXPECT_TRUE(viewerAboveMain) << "the viewer went behind the main window";
  EXPECT_TRUE(viewerAboveOnClick) << "a click on the viewer did not bring it in front";
  EXPECT_TRUE(dialogAboveViewerOnClick) << "a click on the dialog did not bring it in front of the viewer";
  EXPECT_EQ(clickedTyped, "123") << "the keys did not follow the click into the dialog's box";
}

}  // namespace
