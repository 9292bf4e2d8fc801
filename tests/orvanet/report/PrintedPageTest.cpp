// The report pages printed through the print dialog to a PDF file (under Xvfb; skipped without a
// display): every text of each page kind stands where the print preview puts it.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "CAutoCalEqDlg.h"
#include "Folders.h"
#include "FrameWnd.h"
#include "PrintedPages.h"
#include "Ports.h"
#include "ReportFixture.h"
#include "WindowSystem.h"

namespace {

std::string BuildFile(const char* name) {
  return platform::NativePath(platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), name));
}

// Prints the project's report pane from a real main window, as told of by hint, through the
// print dialog to pdfName; checks runs on the printed file while the window is still shown.
void PrintReport(ReportProject& p, int hint, const char* pdfName,
                 const std::function<void(const printed_pages::PdfPages&, const CSize&)>& checks) {
  CFrameWnd frame;
  ASSERT_TRUE(p.ShowIn(frame));
  CObject* about = hint == -3 ? static_cast<CObject*>(&p.doc)
                   : hint >= 0 ? static_cast<CObject*>(&p.doc.m_RoomArray[hint]) : &p.doc.m_RoomArray[0];
  p.doc.UpdateAllViews(&p.tree, hint, about);
  gui::WaitForWindows(300);

  const std::string pdf = BuildFile(pdfName);
  ASSERT_TRUE(printed_pages::PrintThroughDialog([&] { p.view.FilePrint(); }, pdf));
  const printed_pages::PdfPages printed = printed_pages::ReadPdf(pdf);
  ASSERT_GT(printed.width, 500);
  const CSize paper(static_cast<int>(printed.width + 0.5), static_cast<int>(printed.height + 0.5));
  checks(printed, paper);
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}

// Prints the report and checks every page printed against its preview.
void PrintAndCompare(ReportProject& p, int hint, const char* pdfName) {
  PrintReport(p, hint, pdfName, [&](const printed_pages::PdfPages& printed, const CSize& paper) {
    for (UINT page = 1; page <= static_cast<UINT>(p.view.m_nPages); ++page) {
      SCOPED_TRACE(page);
      printed_pages::ExpectPrintedAsPreviewed(printed, static_cast<int>(page), printed_pages::PreviewTexts(p.view, page, paper));
    }
  });
}

// The page's margin on either side, and above and below (where the footer stands), in points.
constexpr double kSideMargin = 36.0;
constexpr double kFootMargin = 14.0;

// Keeps every message shown, answering OK.
class KeptMessages : public IMessageBoxPort {
public:
  KeptMessages() : m_previous(ports::SetMessageBox(this)) {}
  ~KeptMessages() override { ports::SetMessageBox(m_previous); }
  int Show(const CString& text, const CString&, UINT) override {
    shown.push_back(text);
    return IDOK;
  }
  int ShowWithHelp(const CString& text, const CString& caption, UINT type, const CString&) override {
    return Show(text, caption, type);
  }
  std::vector<CString> shown;

private:
  IMessageBoxPort* m_previous;
};

// A print the printer cannot make (its file would go into a folder that does not exist) is
// reported in Japanese with the reason, never as the toolkit's English line without one. First of
// the prints: the print dialog then takes the file it is given, not the one a print before chose.
TEST(FailedPrint, IsReportedWithItsReason) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoomWithSouthWall();
  CFrameWnd frame;
  ASSERT_TRUE(p.ShowIn(frame));
  p.doc.UpdateAllViews(&p.tree, 0, &p.doc.m_RoomArray[0]);
  gui::WaitForWindows(300);
  KeptMessages messages;
  const std::string nowhere = BuildFile("no-such-folder/printed.pdf");
  EXPECT_FALSE(printed_pages::PrintThroughDialog([&] { p.view.FilePrint(); }, nowhere));
  ASSERT_EQ(messages.shown.size(), 1u);
  const CString& text = messages.shown[0];
  EXPECT_EQ(text.Find("印刷できませんでした。\n"), 0) << printed_pages::Utf8(text);
  EXPECT_NE(text.Find("出力先のフォルダがありません。"), -1) << printed_pages::Utf8(text);
  EXPECT_NE(text.Find("no-such-folder"), -1) << printed_pages::Utf8(text);
  EXPECT_EQ(text.Find("Error while printing"), -1) << printed_pages::Utf8(text);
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

// A room without floor area: its printed sheet shows dashes for the loads per square metre (the
// preview's texts), never a number that is none.
TEST(PrintedPage, ARoomWithoutFloorAreaPrintsDashesNotNumbers) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoomWithSouthWall().m_strArea = "0";
  PrintReport(p, 0, "printed-no-area.pdf", [&](const printed_pages::PdfPages& printed, const CSize& paper) {
    printed_pages::ExpectPrintedAsPreviewed(printed, 1, printed_pages::PreviewTexts(p.view, 1, paper));
    for (const printed_pages::PdfWord& w : printed.words) {
      if (w.page != 1) continue;
      EXPECT_EQ(w.text.find("nan"), std::string::npos) << w.text;
      EXPECT_EQ(w.text.find("inf"), std::string::npos) << w.text;
    }
  });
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

// A room name of 97 characters: the room sheet, the total page's room list, the simple list and
// the footer cut it with an ellipsis inside the margins; the footer keeps the project's name
// and the page number whole, and every page still prints as its preview shows it.
CString LongRoomName() {
  CString name;
  while (name.GetLength() < 97 * 2) name += "南側第一営業部事務室";
  return name.Left(97 * 2);
}

void ExpectFittedPages(ReportProject& p, int hint, const char* pdfName, bool footerNamesRoom) {
  PrintReport(p, hint, pdfName, [&](const printed_pages::PdfPages& printed, const CSize& paper) {
    ASSERT_GE(p.view.m_nPages, 1);
    for (int page = 1; page <= p.view.m_nPages; ++page) {
      SCOPED_TRACE(page);
      printed_pages::ExpectInsideMargins(printed, page, kSideMargin, kFootMargin);
      printed_pages::ExpectPrintedAsPreviewed(printed, page, printed_pages::PreviewTexts(p.view, static_cast<UINT>(page), paper));
      const std::string footer = printed_pages::LowestLine(printed, page);
      EXPECT_EQ(footer.rfind(printed_pages::Utf8("本社ビル "), 0), 0u) << footer;
      const std::string number = " - Page " + std::to_string(page);
      EXPECT_EQ(footer.substr(footer.size() - std::min(footer.size(), number.size())), number) << footer;
      EXPECT_EQ(footer.find(printed_pages::Utf8("南側第一営業部")) != std::string::npos, footerNamesRoom) << footer;
      if (footerNamesRoom) {
        EXPECT_NE(footer.find(printed_pages::Utf8("… - 3 ]")), std::string::npos) << footer;
      }
    }
    // The room's name appears cut, never whole, wherever it is printed.
    bool cut = false;
    for (const printed_pages::PdfWord& w : printed.words) {
      EXPECT_EQ(w.text.find(printed_pages::Utf8(LongRoomName())), std::string::npos);
      cut = cut || (w.text.rfind(printed_pages::Utf8("南側第一営業部"), 0) == 0 &&
                    w.text.find(printed_pages::Utf8("…")) != std::string::npos);
    }
    EXPECT_TRUE(cut) << "the room's name printed nowhere";
  });
}

TEST(PrintedPage, ALongRoomNameStaysInsideTheMarginsOfTheRoomSheet) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoomWithSouthWall();
  p.doc.m_RoomArray[0].m_strRoom = LongRoomName();
  p.doc.m_strRoom = LongRoomName(), p.doc.m_strFloor = "3";
  ExpectFittedPages(p, 0, "printed-long-room-sheet.pdf", true);
}

TEST(PrintedPage, ALongRoomNameStaysInsideTheMarginsOfTheTotalPage) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoom(LongRoomName());
  FillBuildingTotals(p.doc);
  p.doc.m_bDetail = 1;  // as after a total: the room list prints on the second page
  p.doc.m_strRoom = LongRoomName(), p.doc.m_strFloor = "3";
  ExpectFittedPages(p, -1, "printed-long-total.pdf", false);
  EXPECT_EQ(p.view.m_nPages, 2);
}

TEST(PrintedPage, ALongRoomNameStaysInsideTheMarginsOfTheSimpleList) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.doc.m_bViewRoomSheet = 0, p.doc.m_bViewSimple = 1, p.doc.m_bDetail = 1;
  CAirconData room;
  room.m_strFloor = "3", room.m_strRoom = LongRoomName(), room.m_strStatus = "Done", room.m_strArea = "25";
  p.doc.m_RoomArray.Add(room);
  p.doc.m_SimpleSkin.Add(1200.0), p.doc.m_SimpleSensible.Add(2400.0), p.doc.m_SimpleLatent.Add(600.0);
  p.doc.m_SimpleOa.Add(300.0);
  p.doc.m_strRoom = LongRoomName(), p.doc.m_strFloor = "3";
  ExpectFittedPages(p, -3, "printed-long-simple.pdf", false);
}

// The unit page is about the room of the selection, not the room calculated last.
TEST(PrintedPage, TheUnitPageFooterNamesTheSelectedRoom) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoom("西事務室");
  p.AddRoom("南事務室");
  p.doc.m_RoomArray[0].m_strFloor = "1F";
  FillUnitSelection(p.doc);
  p.doc.m_EquipResult.m_nRoom = 1;
  p.doc.m_strRoom = "西事務室", p.doc.m_strFloor = "1F";
  PrintReport(p, -2, "printed-unit-footer.pdf", [&](const printed_pages::PdfPages& printed, const CSize&) {
    EXPECT_EQ(printed_pages::LowestLine(printed, 1), printed_pages::Utf8("本社ビル [ 南事務室 - 3 ] - Page 1"));
    printed_pages::ExpectInsideMargins(printed, 1, kSideMargin, kFootMargin);
  });
}

// 完了 in the chart without its automatic calculation: no unit page, and the pane shows what Print
// prints, the selected room's sheet, never a blank pane beside a printed page.
TEST(EquipWithoutAutomaticRun, ThePaneShowsWhatIsPrinted) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ReportProject p;
  p.AddRoom();
  p.AddRoom("受付");
  CFrameWnd frame;
  ASSERT_TRUE(p.ShowIn(frame));
  p.doc.m_bViewRoomSheet = 1, p.doc.m_bPrintRoomSheet = 1;
  p.doc.UpdateAllViews(&p.tree, 0, &p.doc.m_RoomArray[0]);
  gui::WaitForWindows(200);
  KeptMessages messages;
  const CDialog::ModalRunner former = CDialog::SetModalRunner([](CDialog& d) -> INT_PTR {
    if (auto* options = dynamic_cast<CAutoCalEqDlg*>(&d)) options->m_nRoom = 1;
    return IDOK;  // the chart closed with 完了 before 自動計算
  });
  p.doc.OnEquipSelect();
  CDialog::SetModalRunner(former);
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back(), CString("自動計算ボタンが押されていません。"));
  gui::WaitForWindows(300);

  p.surface.Clear();
  p.view.OnDraw(&p.dc);
  std::set<std::string> shown;
  for (const DrawOp& op : p.Texts()) {
    // The printed words are read without blanks, the ideographic one included.
    std::string text = printed_pages::Utf8(op.text);
    for (const std::string blank : {" ", "\xE3\x80\x80"})
      for (std::size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at)) text.erase(at, blank.size());
    if (!text.empty()) shown.insert(text);
  }
  const std::string pdf = BuildFile("equip-without-auto.pdf");
  ASSERT_TRUE(printed_pages::PrintThroughDialog([&] { p.view.FilePrint(); }, pdf));
  std::string printed;
  for (const printed_pages::PdfWord& w : printed_pages::ReadPdf(pdf).words)
    if (w.page == 1) printed += w.text;
  EXPECT_NE(printed.find(printed_pages::Utf8("受付")), std::string::npos) << "the selected room's sheet is printed";
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& t) {
    return t.rfind(printed_pages::Utf8("受付-----"), 0) == 0;
  })) << "and shown";
  for (const std::string& text : shown) EXPECT_NE(printed.find(text), std::string::npos) << "shown, not printed: " << text;
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}

}  // namespace
