// Every column of the room list and the batch grid that the edit box lies over shows, in that
// box, the widest text the column takes whole: the box's own text area (as GTK lays it out) holds
// the text's laid-out width. Skipped without a display.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CAlloadDlg.h"
#include "CRoomDataDlg.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

// What a column may be typed: both ends of its range as numbers are written (with one decimal
// where fractions are taken), or a floor's or a name's short text.
std::vector<std::string> WidestTyped(const CGridEditDlg& dlg, int col) {
  const cellrange::Range* range = dlg.ColumnRange(col);
  if (!range) return {"3F", "B1F", "10F"};
  std::vector<std::string> texts;
  for (double bound : {range->lo, range->hi}) {
    CString t;
    t.Format(range->whole ? "%.0f" : "%.1f", bound);
    texts.push_back(t.GetString());
  }
  return texts;
}

// The width GTK gives the entry's text, and the width the text needs there.
struct EntryFit {
  int area = 0;
  int text = 0;
};

EntryFit Measure(wxTextCtrl* edit) {
  GtkEntry* entry = GTK_ENTRY(edit->GetHandle());
  GdkRectangle area{};
  gtk_entry_get_text_area(entry, &area);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &width, &height);
  return {area.width, width};
}

void ClickCell(CMSFlexGrid& grid, int row, int col) {
  auto* g = dynamic_cast<wxGrid*>(grid.GetWx());
  ASSERT_NE(g, nullptr);
  wxGridEvent e(g->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, g, row, col);
  g->GetEventHandler()->ProcessEvent(e);
  gui::ProcessPendingEvents();
}

// Walks the columns the edit box lies over in row, showing each text in the box in turn.
void ExpectEveryColumnShowsItsWidestText(CGridEditDlg& dlg, int row, const char* picture) {
  ScriptedMessageBox box;
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    auto* edit = dynamic_cast<wxTextCtrl*>(dlg.m_edit.GetWx());
    ASSERT_NE(edit, nullptr);
    for (int col = dlg.Settings().firstEditCol; col <= dlg.Settings().lastEditCol; ++col) {
      ClickCell(dlg.m_grid, row, col);
      ASSERT_EQ(dlg.m_nCurCol, col);
      ASSERT_TRUE(edit->IsShown()) << col;
      const wxString before = edit->GetValue();
      for (const std::string& text : WidestTyped(dlg, col)) {
        // Shown as typed, without the check, which may hold a column to its neighbours.
        edit->ChangeValue(gui::ToWx(text.c_str()));
        edit->SetInsertionPoint(0);
        gui::WaitForWindows(60);
        const EntryFit fit = Measure(edit);
        EXPECT_GT(fit.text, 0) << "column " << col << " " << text;
        EXPECT_LE(fit.text, fit.area) << "column " << col << " cuts " << text;
        EXPECT_LE(edit->GetSize().x, dlg.m_grid.GetColWidth(col) * dlg.m_grid.PixelsPerInchX() / 1440) << col;
      }
      if (col == dlg.Settings().firstEditCol) {
        EXPECT_TRUE(Screenshot(dlg, picture, 100));
      }
      edit->ChangeValue(before);
    }
    dlg.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_TRUE(ran);
}

TEST(EditBoxWidth, EveryRoomListColumnShowsTheWidestTextItTakes) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CRoomDataDlg rooms;
  CRoomData room;
  room.m_strFloor = "3F";
  room.m_strRoom = "事務室";
  room.m_strArea = "  120.0";
  rooms.m_arrRoomData.Add(room);
  ExpectEveryColumnShowsItsWidestText(rooms, 1, "room-list-floor.png");
}

TEST(EditBoxWidth, EveryBatchGridColumnShowsTheWidestTextItTakes) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CAlloadDlg batch;
  batch.m_arrList.SetSize(2);
  ExpectEveryColumnShowsItsWidestText(batch, 1, "batch-grid-columns.png");
}

}  // namespace
