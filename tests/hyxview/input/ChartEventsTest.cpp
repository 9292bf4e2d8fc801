// The chart in a real window, used with real clicks and keys (through the X server under Xvfb):
// N and Y typed into the names or answering, letters in the number boxes, the WB box's selection
// and the context menu.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <functional>

#include "CHyxDlg.h"
#include "HyxTexts.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"

namespace {

using namespace window_steps;

wxTextCtrl* TextOf(CHyxDlg& dlg, int id) { return dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(id)->GetWx()); }

// Runs steps while the chart is open, then closes it with OK (answering No to the file question,
// which comes only when a point was added).
void WithOpenChart(const std::function<void(CHyxDlg&)>& steps, bool pointsAdded = false) {
  ScriptedMessageBox box;
  if (pointsAdded) box.Expect(hyxtext::kAskWriteFile, IDNO, MB_YESNO);
  CHyxDlg dlg;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    steps(dlg);
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
}

// Names hold the letters N and Y: typed into the name boxes they are text and answer nothing.
TEST(ChartEvents, NAndYAreTypedIntoTheNameBoxes) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  int points = -1;
  CString name, system, db;
  WithOpenChart([&](CHyxDlg& dlg) {
    dlg.GetDlgItem(CHyxDlg::IDC_DB)->SetWindowText("25");
    dlg.GetDlgItem(CHyxDlg::IDC_RH)->SetWindowText("50");
    RealClick(dlg.GetDlgItem(CHyxDlg::IDC_CAL)->GetWx());
    FocusWindow(TextOf(dlg, CHyxDlg::IDC_POINT_NAME));
    RealType("SUNNY");
    name = dlg.GetDlgItemText(CHyxDlg::IDC_POINT_NAME);
    FocusWindow(TextOf(dlg, CHyxDlg::IDC_SYSTEM));
    TextOf(dlg, CHyxDlg::IDC_SYSTEM)->SelectAll();
    RealType("Rooftop-Y");
    system = dlg.GetDlgItemText(CHyxDlg::IDC_SYSTEM);
    points = dlg.GetDataSize();
    db = dlg.GetDlgItemText(CHyxDlg::IDC_DB);
  });
  EXPECT_EQ(name, "SUNNY");
  EXPECT_EQ(system, "Rooftop-Y");
  EXPECT_EQ(points, 0);
  EXPECT_FALSE(db.IsEmpty()) << "N answered No: the pending point was dropped";
}

// Where no box takes letters (a button, a number box), Y adds the pending point and N drops it.
TEST(ChartEvents, YAndNAnswerWhereNoBoxTakesLetters) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  struct Case {
    const char* key;
    int points;
  };
  for (const Case& c : {Case{"y", 1}, Case{"n", 0}}) {
   for (int focus : {int(CHyxDlg::IDC_CAL), int(CHyxDlg::IDC_RH)}) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(focus));
    int points = -1;
    CString db = "?";
    WithOpenChart([&](CHyxDlg& dlg) {
      dlg.GetDlgItem(CHyxDlg::IDC_DB)->SetWindowText("25");
      dlg.GetDlgItem(CHyxDlg::IDC_RH)->SetWindowText("50");
      RealClick(dlg.GetDlgItem(CHyxDlg::IDC_CAL)->GetWx());
      FocusWindow(dlg.GetDlgItem(focus)->GetWx());
      RealType(c.key);
      points = dlg.GetDataSize();
      db = dlg.GetDlgItemText(CHyxDlg::IDC_DB);
    }, c.points > 0);
    EXPECT_EQ(points, c.points);
    EXPECT_TRUE(db.IsEmpty()) << "the boxes are cleared for the next point";
   }
  }
}

TEST(ChartEvents, LettersAreNotTypedIntoTheNumberBoxes) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CString db, system;
  WithOpenChart([&](CHyxDlg& dlg) {
    FocusWindow(TextOf(dlg, CHyxDlg::IDC_DB));
    RealType("2a5");
    db = dlg.GetDlgItemText(CHyxDlg::IDC_DB);
    FocusWindow(TextOf(dlg, CHyxDlg::IDC_SYSTEM));
    TextOf(dlg, CHyxDlg::IDC_SYSTEM)->SetInsertionPointEnd();
    RealType("a");
    system = dlg.GetDlgItemText(CHyxDlg::IDC_SYSTEM);
  });
  EXPECT_EQ(db, "25");
  EXPECT_EQ(system, "System 1a");
}

TEST(ChartEvents, TheWbBoxSelectsItsFirstThreeCharactersOnFocus) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  long from = -1, to = -1;
  WithOpenChart([&](CHyxDlg& dlg) {
    dlg.GetDlgItem(CHyxDlg::IDC_WB)->SetWindowText("19.50");
    FocusWindow(TextOf(dlg, CHyxDlg::IDC_DB));
    RealKey(WXK_TAB);
    TextOf(dlg, CHyxDlg::IDC_WB)->GetSelection(&from, &to);
  });
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 3);
}

TEST(ChartEvents, RightClickMenuCommandReachesTheChart) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  bool dbLocked = false;
  CString wb = "?";
  WithOpenChart([&](CHyxDlg& dlg) {
    dlg.GetDlgItem(CHyxDlg::IDC_DB)->SetWindowText("30");
    dlg.GetDlgItem(CHyxDlg::IDC_WB)->SetWindowText("20");
    // Once the menu is open the user goes down to "乾球温度一定" (the fourth command) and takes it.
    wxWindow* w = dlg.GetWxDialog();
    bool opened = false;
    w->Bind(wxEVT_MENU_OPEN, [&opened, w](wxMenuEvent& e) {
      e.Skip();
      if (opened) return;
      opened = true;
      w->CallAfter([] {
        gui::WaitForWindows(200);
        for (int i = 0; i < 4; ++i) RealKey(WXK_DOWN);
        RealKey(WXK_RETURN);
      });
    });
    RealClick(dlg.m_graph.GetWx(), wxDefaultPosition, wxMOUSE_BTN_RIGHT);
    gui::WaitForWindows(200);
    dbLocked = dynamic_cast<CEdit*>(dlg.GetDlgItem(CHyxDlg::IDC_DB))->IsReadOnly();
    wb = dlg.GetDlgItemText(CHyxDlg::IDC_WB);
  });
  EXPECT_TRUE(dbLocked);
  EXPECT_TRUE(wb.IsEmpty());
}

}  // namespace
