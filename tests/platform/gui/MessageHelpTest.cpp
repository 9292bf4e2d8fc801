// A message with a help page: F1 in the box opens the page of the book beside the program, and the
// box stays until it is answered.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/msgdlg.h>
// After msgdlg.h, which declares the base class.
#include <wx/generic/msgdlgg.h>

#include "HelpViewerPage.h"
#include "ProgramSteps.h"
#include "WindowSystem.h"
#include "WxPorts.h"
#include "WxText.h"

namespace {

wxDialog* ShownMessageBox() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* d = dynamic_cast<wxGenericMessageDialog*>(w); d && d->IsShown()) return d;
  return nullptr;
}

TEST(MessageHelp, F1OnTheMissingOutdoorDataMessageOpensItsPage) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const CString text = "外気温度データがないか破損しています、計算を中断します。";
  ShownPage shown;
  bool boxStayed = false;
  program_steps::WhenShown::Run(ShownMessageBox, [&](wxWindow* box) {
    wxKeyEvent f1(wxEVT_CHAR_HOOK);
    f1.m_keyCode = WXK_F1;
    f1.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(f1);
    // The viewer opened from the box comes up beside it: read it, then close it.
    shown = ShownHelpText();
    boxStayed = box->IsShown();
    static_cast<wxDialog*>(box)->EndModal(wxID_OK);
  });
  gui::WxMessageBox port;
  EXPECT_EQ(port.ShowWithHelp(text, CString(), MB_ICONEXCLAMATION, "Orvanet.chm::/yeardata.htm"), IDOK);
  EXPECT_TRUE(boxStayed);
  EXPECT_EQ(shown.file, "yeardata.htm");
  EXPECT_EQ(shown.title, gui::ToWx("年間外気データファイル"));
  EXPECT_TRUE(shown.text.Contains(gui::ToWx("Metgather"))) << shown.text;
}

}  // namespace
