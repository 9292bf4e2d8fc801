// The report pane in a real window (under Xvfb; skipped without a display): a calculated room
// on screen, then its print preview, with screenshots in the build folder.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/print.h>
#include <wx/dcmemory.h>
#include <wx/scrolwin.h>

#include "Folders.h"
#include "FrameWnd.h"
#include "ReportFixture.h"
#include "WindowSystem.h"
#include "WxSurface.h"

namespace {

CString BuildFile(const char* name) {
  return platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), name);
}

TEST(ReportWindow, ShowsACalculatedRoomAndItsPrintPreview) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoomWithSouthWall();

  CFrameWnd frame;
  ASSERT_TRUE(p.ShowIn(frame));
  // The calculation's announcement after the first painting, as in the program.
  p.doc.UpdateAllViews(&p.tree, 0, &p.doc.m_RoomArray[0]);
  gui::WaitForWindows(300);

  auto* canvas = dynamic_cast<wxScrolledCanvas*>(p.view.GetWx());
  ASSERT_NE(canvas, nullptr);
  EXPECT_GT(canvas->GetVirtualSize().y, canvas->GetClientSize().y);
  // Wheel towards the user: a page down before the usual scrolling.
  canvas->Scroll(0, 0);
  p.view.OnMouseWheel(-120);
  EXPECT_GT(canvas->GetViewStart().y, 0);
  canvas->Scroll(0, 0);
  gui::WaitForWindows(200);
  EXPECT_TRUE(gui::SaveWindowImage(frame.GetFrame(), BuildFile("report-view.png")));
  // The screen drawing left the page list the printout uses.
  EXPECT_EQ(p.view.m_PageList.GetSize(), 2);

  p.view.FilePrintPreview();
  gui::WaitForWindows(800);
  wxPreviewFrame* preview = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* f = dynamic_cast<wxPreviewFrame*>(w)) preview = f;
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(p.view.m_nPages, 2);  // the sheet, then one page of rows
  // Page 1 as the printout draws it, on a 100 dpi bitmap of an A4 page.
  wxBitmap page(827, 1169, 24);
  {
    wxMemoryDC dc(page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CWxSurface surface(dc, CSize(100, 100), CSize(827, 1169), true);
    CPrintInfo info;
    ASSERT_TRUE(p.view.PrintPage(surface, info));
  }
  EXPECT_TRUE(page.SaveFile(wxString::FromUTF8(platform::NativePath(BuildFile("report-page1.png")).c_str()),
                            wxBITMAP_TYPE_PNG));
  preview->Close(true);
  gui::ProcessPendingEvents();
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}

// A room calculated without August's humidities: the sheet drawn on a page names the file and
// the month below the outdoor air, clear of the lines around it.
TEST(ReportWindow, TheSheetNamesTheMonthWithoutHumidities) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoomWithSouthWall();
  p.doc.m_Location.m_strCountryName = "日本-東京";
  p.doc.m_bOaRhMissing[7] = 1;
  p.doc.m_nOaRh[13][7] = 57;
  CFrameWnd frame;
  ASSERT_TRUE(p.ShowIn(frame));
  p.doc.UpdateAllViews(&p.tree, 0, &p.doc.m_RoomArray[0]);
  gui::WaitForWindows(300);
  wxBitmap page(827, 1169, 24);
  {
    wxMemoryDC dc(page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CWxSurface surface(dc, CSize(100, 100), CSize(827, 1169), true);
    CPrintInfo info;
    ASSERT_TRUE(p.view.PrintPage(surface, info));
  }
  EXPECT_TRUE(page.SaveFile(wxString::FromUTF8(platform::NativePath(BuildFile("report-humidity-note.png")).c_str()),
                            wxBITMAP_TYPE_PNG));
  CRecordingSurface recorded;
  {
    CPrintInfo info;
    ASSERT_TRUE(p.view.PrintPage(recorded, info));
  }
  EXPECT_NE(recorded.FindText("外気湿度データがないため（日本-東京.kvd の 8月）、設計外気湿度で算出しています。"), nullptr);
  EXPECT_NE(recorded.FindText("(DB = 32.4)(RH = 57%)"), nullptr);
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}

}  // namespace
