// The batch calculation's grid in a real window (under Xvfb in CI): a room's end hour is never
// taken at or before its start hour, and a month outside 1 to 12 typed on the keyboard leaves
// the month as it was. Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include "CAlloadDlg.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

void ClickCell(CMSFlexGrid& grid, int row, int col) {
  auto* g = dynamic_cast<wxGrid*>(grid.GetWx());
  ASSERT_NE(g, nullptr);
  wxGridEvent e(g->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, g, row, col);
  g->GetEventHandler()->ProcessEvent(e);
  gui::ProcessPendingEvents();
}

void TypeInto(CEdit& edit, const char* text) {
  auto* t = dynamic_cast<wxTextCtrl*>(edit.GetWx());
  ASSERT_NE(t, nullptr);
  t->SetValue(gui::ToWx(text));  // what the window reports when the user types
  gui::ProcessPendingEvents();
}

const char kEndNotAfterEight[] = "終了(h) は 1 から 24 までの、開始(h)（8）より後の整数を入力してください。";
const char kStartNotBeforeEighteen[] = "開始(h) は 1 から 24 までの、終了(h)（18）より前の整数を入力してください。";

TEST(BatchGridWindow, AnEndHourNotAfterTheStartIsRefused) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CAlloadDlg dlg;
  dlg.m_arrList.SetSize(2);  // 8 to 18 each
  ScriptedMessageBox box;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::ProcessPendingEvents();
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(g, nullptr);
    ClickCell(dlg.m_grid, 2, CAlloadDlg::kEndHourCol);
    ASSERT_EQ(dlg.m_nCurCol, CAlloadDlg::kEndHourCol);
    // No further digit makes these later than 8: refused as they are typed.
    for (const char* typed : {"5", "8", "08"}) {
      box.Expect(kEndNotAfterEight, IDOK, MB_ICONEXCLAMATION);
      TypeInto(dlg.m_edit, typed);
      EXPECT_EQ(g->GetCellValue(2, CAlloadDlg::kEndHourCol), "18") << typed;
      EXPECT_EQ(dlg.m_arrList[1].m_nEndHour, 18) << typed;
    }
    // "1" may still become "17"; left so, OK refuses it and the grid stays open on that cell.
    TypeInto(dlg.m_edit, "1");
    EXPECT_EQ(dlg.m_arrList[1].m_nEndHour, 1);
    box.Expect("[ 2 ] 行目の開始(h) が終了(h) と同じか後になっています。終了(h) は開始(h) より後にして下さい。",
               IDOK, MB_ICONEXCLAMATION);
    ClickButton(dlg, IDOK);
    ASSERT_NE(dlg.GetWxDialog(), nullptr);
    EXPECT_TRUE(dlg.GetWxDialog()->IsShown());
    EXPECT_EQ(dlg.m_nCurRow, 2);
    EXPECT_EQ(dlg.m_nCurCol, CAlloadDlg::kEndHourCol);
    TypeInto(dlg.m_edit, "17");
    // A start typed at or after the end is refused too.
    ClickCell(dlg.m_grid, 1, CAlloadDlg::kStartHourCol);
    box.Expect(kStartNotBeforeEighteen, IDOK, MB_ICONEXCLAMATION);
    TypeInto(dlg.m_edit, "18");
    EXPECT_EQ(dlg.m_arrList[0].m_nStartHour, 8);
    ClickButton(dlg, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_EQ(dlg.m_arrList[1].m_nStartHour, 8);
  EXPECT_EQ(dlg.m_arrList[1].m_nEndHour, 17);
  EXPECT_EQ(dlg.m_arrList[0].m_nEndHour, 18);
}

// Keys typed into a month cell: the first, "1", is a month, the second makes it none; the cell
// and the room's period keep the month from before the entry.
TEST(BatchGridWindow, AMonthOutsideOneToTwelveLeavesTheMonthAsItWas) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const struct {
    int rightKeys;  // from the start month
    const char* typed;
    const char* message;
    int start, end;  // the room's months afterwards
  } cases[] = {
      {0, "13", "開始月は 1 から 12 までの整数を入力してください。", 5, 9},
      {0, "0", "開始月は 1 から 12 までの整数を入力してください。", 5, 9},
      {1, "15", "終了月は 1 から 12 までの整数を入力してください。", 5, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CAlloadDlg dlg;
    dlg.m_arrList.SetSize(1);  // May to September
    bool ran = false;
    wxTheApp->CallAfter([&] {
      ran = true;
      gui::WaitForWindows(300);
      FocusWindow(dlg.m_edit.GetWx());
      for (int i = 0; i < c.rightKeys; ++i) RealKey(WXK_RIGHT);
      const int col = dlg.m_nCurCol;
      ScriptedMessageBox box;  // any other message fails the test
      box.Expect(c.message, IDOK, MB_ICONEXCLAMATION);
      RealType(c.typed);
      EXPECT_EQ(box.Remaining(), 0) << "not refused";
      auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->GetCellValue(1, col).Strip(wxString::both), wxString::Format("%d", col == CAlloadDlg::kStartMonthCol ? c.start : c.end));
      EXPECT_EQ(dlg.m_arrList[0].m_nStartMonth, c.start);
      EXPECT_EQ(dlg.m_arrList[0].m_nEndMonth, c.end);
      if (c.rightKeys == 0 && c.typed[1]) {
        EXPECT_TRUE(Screenshot(dlg, "batch-month-refused.png", 300));
      }
      ClickButton(dlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.m_arrList[0].m_nStartMonth, c.start);
    EXPECT_EQ(dlg.m_arrList[0].m_nEndMonth, c.end);
  }
}

}  // namespace
