// A message of a popup opened from a dialog, with the help program's viewer up, under a window
// manager and over the maximised main window, with real keys: the message stands over the popup it
// is about, the popup over the dialog that opened it, that dialog over the main window; the
// viewer, asked for from the popup, stands beside it in sight.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "COrientDlg.h"
#include "CWallDlg.h"
#include "HelpViewerPage.h"
#include "ProgramSteps.h"
#include "ScopedHome.h"
#include "ScriptedPorts.h"
#include "ShownWindows.h"
#include "WindowManager.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxPorts.h"
#include "WxText.h"

namespace {

using namespace window_steps;
using namespace shown_windows;

class MessageOverNestedPopup : public FramedOverMain {
protected:
  void SetUp() override {
    FramedOverMain::SetUp();
    if (Ready()) previous = ports::SetMessageBox(&realBox);
  }
  void TearDown() override {
    if (previous) ports::SetMessageBox(previous);
    FramedOverMain::TearDown();
  }
  TempFolder home;
  ScopedHome scopedHome{home.Path()};
  gui::WxMessageBox realBox;
  IMessageBoxPort* previous = nullptr;
};

// 壁のデータ, Space in the orientation cell opens the 方位 popup over it, F1 there, then Enter with
// no orientation chosen.
TEST_F(MessageOverNestedPopup, MessageStandsOverThePopupOverItsOpenerOverTheMainWindow) {
  CWallDlg dlg;
  bool ran = false, popupOpened = false, viewerUp = false, viewerInSight = false, messageSeen = false;
  bool messageOverPopup = false, popupOverDialog = false, dialogOverMain = false, messageKeys = false;
  CString text;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    ASSERT_EQ(dlg.m_nCurCol, CWallDlg::kOrientCol);
    program_steps::WhenOpen<COrientDlg>::Run([&](COrientDlg& popup) {
      wxWindow* popupWindow = popup.GetWxDialog();
      RealKey(WXK_F1);
      viewerUp = !help_viewer::WaitForPage().file.empty();
      unsigned long viewer = 0;
      for (int i = 0; i < 100 && viewerUp && !(viewer = HelpViewerOnServer()); ++i) gui::WaitForWindows(50);
      gui::WaitForWindows(400);
      viewerInSight = viewer && Settled([&] { return StandsAbove(viewer, dlg.GetWxDialog()); });
      program_steps::WhenShown::Run([&] { return ShownMessage() ? main : nullptr; }, [&](wxWindow*) {
        messageSeen = true;
        GtkWidget* message = ShownMessage();
        text = MessageText(message);
        messageOverPopup = Settled([&] { return StandsAbove(message, GtkWindowOf(popupWindow)); });
        popupOverDialog = StandsAbove(popupWindow, dlg.GetWxDialog());
        dialogOverMain = StandsAbove(dlg.GetWxDialog(), main);
        messageKeys = Settled([&] { return gtk_window_is_active(GTK_WINDOW(message)) != FALSE; });
        program_steps::Screenshot(main, "orvanet", "message-over-nested-popup");
        RealKey(WXK_RETURN);
      });
      RealKey(WXK_RETURN);
      for (int i = 0; i < 100 && !messageSeen; ++i) gui::WaitForWindows(25);
      gui::WaitForWindows(300);
      if (popup.GetWxDialog() && popup.GetWxDialog()->IsModal()) popup.EndDialog(IDCANCEL);
    }, &popupOpened);
    FocusWindow(dlg.m_edit.GetWx());
    RealKey(WXK_SPACE);
    gui::WaitForWindows(300);
    ClickButton(dlg, IDCANCEL);
  });
  dlg.DoModal();
  ASSERT_TRUE(ran);
  ASSERT_TRUE(popupOpened) << "Space in the orientation cell opened no popup";
  EXPECT_TRUE(viewerUp);
  EXPECT_TRUE(viewerInSight) << "the viewer is behind the wall dialog";
  ASSERT_TRUE(messageSeen);
  EXPECT_EQ(text, "方位を選定してください　！");
  EXPECT_TRUE(messageOverPopup) << "the message is under the popup it is about";
  EXPECT_TRUE(popupOverDialog) << "the popup went under the dialog that opened it";
  EXPECT_TRUE(dialogOverMain);
  EXPECT_TRUE(messageKeys) << "the message does not have the keys";
}

}  // namespace
