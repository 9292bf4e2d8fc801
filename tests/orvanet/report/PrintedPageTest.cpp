// The report pages printed through the print dialog to a PDF file (under Xvfb; skipped without a
// display): every text of each page kind stands where the print preview puts it.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "Folders.h"
#include "FrameWnd.h"
#include "PrintedPages.h"
#include "ReportFixture.h"
#include "WindowSystem.h"

namespace {

std::string BuildFile(const char* name) {
  return platform::NativePath(platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), name));
}

// Prints the project's report pane from a real main window and checks every page printed.
void PrintAndCompare(ReportProject& p, int hint, const char* pdfName) {
  CFrameWnd frame;
  ASSERT_TRUE(p.ShowIn(frame));
  CObject* about = hint == -3 ? static_cast<CObject*>(&p.doc) : &p.doc.m_RoomArray[0];
  p.doc.UpdateAllViews(&p.tree, hint, about);
  gui::WaitForWindows(300);

  const std::string pdf = BuildFile(pdfName);
  ASSERT_TRUE(printed_pages::PrintThroughDialog([&] { p.view.FilePrint(); }, pdf));
  const printed_pages::PdfPages printed = printed_pages::ReadPdf(pdf);
  ASSERT_GT(printed.width, 500);
  const CSize paper(static_cast<int>(printed.width + 0.5), static_cast<int>(printed.height + 0.5));
  for (UINT page = 1; page <= static_cast<UINT>(p.view.m_nPages); ++page) {
    SCOPED_TRACE(page);
    printed_pages::ExpectPrintedAsPreviewed(printed, static_cast<int>(page), printed_pages::PreviewTexts(p.view, page, paper));
  }
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}

TEST(PrintedPage, TheRoomSheetPrintsAsPreviewed) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoomWithSouthWall();
  // Page 1: the sheet; page 2: the wall and window blocks.
  PrintAndCompare(p, 0, "printed-room-sheet.pdf");
  EXPECT_EQ(p.view.m_nPages, 2);
}

TEST(PrintedPage, TheTotalPagePrintsAsPreviewed) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoom();
  FillBuildingTotals(p.doc);
  PrintAndCompare(p, -1, "printed-total.pdf");
}

TEST(PrintedPage, TheUnitPagePrintsAsPreviewed) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoom();
  FillUnitSelection(p.doc);
  PrintAndCompare(p, -2, "printed-unit.pdf");
}

TEST(PrintedPage, TheSimpleListPrintsAsPreviewed) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.doc.m_bViewRoomSheet = 0, p.doc.m_bViewSimple = 1, p.doc.m_bDetail = 1;
  for (int i = 1; i <= 70; ++i) {
    CAirconData room;
    room.m_strFloor = "1F";
    room.m_strRoom.Format("事務室%02d", i);
    room.m_strStatus = "Done";
    room.m_strArea = "25";
    p.doc.m_RoomArray.Add(room);
    p.doc.m_SimpleSkin.Add(1200.0 + i), p.doc.m_SimpleSensible.Add(2400.0), p.doc.m_SimpleLatent.Add(600.0);
    p.doc.m_SimpleOa.Add(300.0);
  }
  PrintAndCompare(p, -3, "printed-simple.pdf");
  EXPECT_EQ(p.view.m_nPages, 2);
}

}  // namespace
