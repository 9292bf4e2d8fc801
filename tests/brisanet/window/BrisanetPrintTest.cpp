// The solar tables printed from the program's own print command, through the print dialog to a
// PDF file (under Xvfb; skipped without a display): each page as the print preview shows it.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>

#include "StartedSun.h"
#include "../BrisanetFixtures.h"
#include "CBrisanetApp.h"
#include "CBrisanetDoc.h"
#include "CBrisanetView.h"
#include "FileNameText.h"
#include "Folders.h"
#include "PrintedPages.h"
#include "BrisanetCommands.h"
#include "BrisanetPage.h"
#include "CBrisanetTables.h"
#include "MeasuredTexts.h"
#include "ProgramSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

#include <algorithm>
#include <wx/image.h>
#include <wx/scrolwin.h>

namespace {

TEST(BrisanetPrint, EveryMonthsTablePrintsAsPreviewed) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  StartedSun sun(/*allMonths=*/true);
  ASSERT_TRUE(sun.Started());
  CBrisanetApp& app = sun.App();
  wxFrame* frame = sun.Frame();

  const std::string pdf =
      platform::NativePath(platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), "printed-solar.pdf"));
  ASSERT_TRUE(printed_pages::PrintThroughDialog(
      [&] {
        wxCommandEvent print(wxEVT_MENU, brisanet::ID_FILE_PRINT);
        frame->GetEventHandler()->ProcessEvent(print);
      },
      pdf));
  const printed_pages::PdfPages printed = printed_pages::ReadPdf(pdf);
  ASSERT_GT(printed.width, 500);
  const CSize paper(static_cast<int>(printed.width + 0.5), static_cast<int>(printed.height + 0.5));
  EXPECT_EQ(app.GetView()->m_nPages, 12);
  for (UINT page : {1u, 7u, 12u}) {
    SCOPED_TRACE(page);
    printed_pages::ExpectPrintedAsPreviewed(printed, static_cast<int>(page),
                                            printed_pages::PreviewTexts(*app.GetView(), page, paper));
  }
}

// The place block of a printed page ends as far from the paper's right edge as the header
// begins from its left one: a printer prints nothing nearer its edges.
TEST(BrisanetPrint, ThePlaceBlockStaysInsideThePrintedMargins) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  StartedSun sun;
  ASSERT_TRUE(sun.Started());
  CBrisanetApp& app = sun.App();
  const std::string pdf =
      platform::NativePath(platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), "printed-solar-margins.pdf"));
  ASSERT_TRUE(printed_pages::PrintThroughDialog(
      [&] {
        wxCommandEvent print(wxEVT_MENU, brisanet::ID_FILE_PRINT);
        sun.Frame()->GetEventHandler()->ProcessEvent(print);
      },
      pdf));
  const printed_pages::PdfPages printed = printed_pages::ReadPdf(pdf);
  ASSERT_GT(printed.width, 500);
  const CSize paper(static_cast<int>(printed.width + 0.5), static_cast<int>(printed.height + 0.5));
  // The header's 30 points on either side; above and below, the header and footer's own.
  printed_pages::ExpectInsideMargins(printed, 1, 29.0, 10.0);
  printed_pages::ExpectPrintedAsPreviewed(printed, 1, printed_pages::PreviewTexts(*app.GetView(), 1, paper));
  bool placeShown = false;
  for (const printed_pages::PdfWord& w : printed.words) placeShown = placeShown || w.text == "139";
  EXPECT_TRUE(placeShown) << "the place's longitude was not printed";
}

// What the screen shows of the view's window, as a picture read back from the X server.
wxImage ScreenOf(CBrisanetView& view, const char* name) {
  gui::WaitForWindows(300);
  const CString path = platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), name);
  if (!gui::SaveWindowImage(view.GetWx(), path)) return wxImage();
  return wxImage(gui::ToWx(path), wxBITMAP_TYPE_PNG);
}

// Each text the view draws on the screen with its place.
std::vector<std::string> PlacedTexts(CBrisanetView& view) {
  CRecordingSurface surface;
  CDC dc(surface);
  view.OnPrepareDC(&dc);
  view.OnDraw(&dc);
  std::vector<std::string> placed;
  for (const DrawOp& op : surface.Texts())
    placed.push_back(op.text.str() + " @" + std::to_string(op.logical[0].x) + "," + std::to_string(op.logical[0].y));
  return placed;
}

// The screen keeps its own pages whatever paper a print used: after a print the window shows the
// same picture, the pages lie as far apart as before and the last month can still be reached.
TEST(BrisanetPrint, TheScreenKeepsItsPagesAfterAPrint) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  StartedSun sun(/*allMonths=*/true);
  ASSERT_TRUE(sun.Started());
  CBrisanetApp& app = sun.App();
  CBrisanetView& view = *app.GetView();
  const CSize total = view.GetTotalSize();
  const std::vector<std::string> texts = PlacedTexts(view);
  const wxImage before = ScreenOf(view, "solar-screen-before-print.png");
  ASSERT_TRUE(before.IsOk());

  const std::string pdf =
      platform::NativePath(platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), "printed-solar-screen.pdf"));
  ASSERT_TRUE(printed_pages::PrintThroughDialog(
      [&] {
        wxCommandEvent print(wxEVT_MENU, brisanet::ID_FILE_PRINT);
        sun.Frame()->GetEventHandler()->ProcessEvent(print);
      },
      pdf));
  view.GetWx()->Refresh();
  const wxImage after = ScreenOf(view, "solar-screen-after-print.png");
  ASSERT_TRUE(after.IsOk());
  EXPECT_EQ(PlacedTexts(view), texts);
  // A later calculation updates the view: its pages keep their size.
  app.GetDocument()->UpdateAllViews(nullptr);
  EXPECT_EQ(view.GetTotalSize(), total);
  EXPECT_EQ(view.GetTotalSize(), CSize(brisanet::kPageWidth, 12 * brisanet::kPageHeight));
  ASSERT_EQ(after.GetSize(), before.GetSize());
  EXPECT_TRUE(std::equal(before.GetData(), before.GetData() + before.GetWidth() * before.GetHeight() * 3,
                         after.GetData()))
      << "the window's picture changed; see solar-screen-*-print.png";
}

// A new calculation is shown from its top (the place block first), wherever the user had scrolled
// the tables before.
TEST(BrisanetPrint, ANewCalculationIsShownFromItsTop) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  StartedSun sun(/*allMonths=*/true);
  ASSERT_TRUE(sun.Started());
  CBrisanetView& view = *sun.App().GetView();
  auto* canvas = dynamic_cast<wxScrolledCanvas*>(view.GetWx());
  ASSERT_NE(canvas, nullptr);
  canvas->Scroll(0, 400);
  gui::WaitForWindows(100);
  ASSERT_GT(canvas->GetViewStart().y, 0);
  sun.App().GetDocument()->UpdateAllViews(nullptr);
  gui::WaitForWindows(100);
  EXPECT_EQ(canvas->GetViewStart(), wxPoint(0, 0));
}

// The tables belong to no file: Print to File proposes their title in the documents folder (made
// when missing), never a file in the data folder the program keeps current.
TEST(BrisanetPrint, PrintToFileProposesTheTitleInTheDocumentsFolder) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  StartedSun sun;
  ASSERT_TRUE(sun.Started());
  CBrisanetApp& app = sun.App();
  wxFrame* frame = sun.Frame();
  const CString title = app.GetDocument()->GetTitle();
  ASSERT_FALSE(title.IsEmpty());
  ASSERT_EQ(platform::GetCurrentFolder(), app.GetDocument()->m_strDataFolder);

  const printed_pages::ProposedPrint printed = printed_pages::PrintWithProposedFile([&] {
    wxCommandEvent print(wxEVT_MENU, brisanet::ID_FILE_PRINT);
    frame->GetEventHandler()->ProcessEvent(print);
  });
  const CString documents = platform::JoinPath(sun.Home(), "Documents");
  EXPECT_EQ(printed.file, platform::NativePath(platform::JoinPath(documents, platform::ToFileNameText(title) + ".pdf")));
  EXPECT_TRUE(printed.printed) << "no PDF file at " << printed.file;
  EXPECT_FALSE(platform::FileExists(platform::JoinPath(app.GetDocument()->m_strDataFolder, "output.pdf")));
}

struct SetupScript {
  GtkPageOrientation orientation;
  bool pageSetupShown = false, printDialogShown = false;
  int ticks = 0;
};

// Turns the paper in the page setup dialog and ends it with OK; a print dialog in its place is
// cancelled.
gboolean ChooseOrientation(gpointer data) {
  auto* script = static_cast<SetupScript*>(data);
  if (++script->ticks > 300) return G_SOURCE_REMOVE;
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* shown = nullptr;
  for (GList* w = windows; w; w = w->next)
    if ((GTK_IS_PAGE_SETUP_UNIX_DIALOG(w->data) || GTK_IS_PRINT_UNIX_DIALOG(w->data)) &&
        gtk_widget_get_visible(GTK_WIDGET(w->data)))
      shown = GTK_WIDGET(w->data);
  g_list_free(windows);
  if (!shown) return G_SOURCE_CONTINUE;
  if (GTK_IS_PRINT_UNIX_DIALOG(shown)) {
    script->printDialogShown = true;
    gtk_dialog_response(GTK_DIALOG(shown), GTK_RESPONSE_CANCEL);
    return G_SOURCE_REMOVE;
  }
  script->pageSetupShown = true;
  auto* dialog = GTK_PAGE_SETUP_UNIX_DIALOG(shown);
  GtkPageSetup* setup = gtk_page_setup_copy(gtk_page_setup_unix_dialog_get_page_setup(dialog));
  gtk_page_setup_set_orientation(setup, script->orientation);
  gtk_page_setup_unix_dialog_set_page_setup(dialog, setup);
  g_object_unref(setup);
  gtk_dialog_response(GTK_DIALOG(shown), GTK_RESPONSE_OK);
  return G_SOURCE_REMOVE;
}

// The printer settings command sets up the paper the print command then prints on: it is the
// page setup, not a second print dialog whose choices no print ever sees.
TEST(BrisanetPrint, ThePrinterSettingsChooseThePaperOfThePrint) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  StartedSun sun;
  ASSERT_TRUE(sun.Started());
  wxFrame* frame = sun.Frame();

  auto setUpPaper = [&](GtkPageOrientation orientation) {
    SetupScript script{orientation};
    const guint source = g_timeout_add(100, ChooseOrientation, &script);
    wxCommandEvent setup(wxEVT_MENU, brisanet::ID_FILE_PAGE_SETUP);
    frame->GetEventHandler()->ProcessEvent(setup);
    if (!script.pageSetupShown && !script.printDialogShown) g_source_remove(source);
    EXPECT_TRUE(script.pageSetupShown);
    EXPECT_FALSE(script.printDialogShown);
  };
  setUpPaper(GTK_PAGE_ORIENTATION_LANDSCAPE);

  const printed_pages::ProposedPrint printed = printed_pages::PrintWithProposedFile([&] {
    wxCommandEvent print(wxEVT_MENU, brisanet::ID_FILE_PRINT);
    frame->GetEventHandler()->ProcessEvent(print);
  });
  ASSERT_TRUE(printed.printed) << printed.file;
  const printed_pages::PdfPages pages = printed_pages::ReadPdf(printed.file);
  EXPECT_GT(pages.width, pages.height) << "the page is not landscape";
  setUpPaper(GTK_PAGE_ORIENTATION_PORTRAIT);  // the settings outlive the window
}

// A month's page drawn with the screen's fonts: the table's unit keeps a clear line from every
// other text, the place block's last line above it first.
TEST(BrisanetPrint, TheUnitStandsClearOfThePlaceBlock) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CBrisanetTables t;
  TempFolder folder;
  t.CalcAll(TokyoOn(21, 6, 2024), folder.Path());
  t.m_nUnit = 1;
  for (int points : {96, 144}) {
    SCOPED_TRACE(points);
    wxBitmap bitmap(1200, 1600, 24);
    wxMemoryDC dc(bitmap);
    MeasuringSurface surface(dc, CSize(points, points), CSize(1200, 1600));
    CDC cdc(surface);
    cdc.SetMapMode(MM_TWIPS);
    brisanet::DrawPage(cdc, t, 0, 6, 1);
    const MeasuredText* unit = surface.Find("Watts/㎡");
    ASSERT_NE(unit, nullptr);
    for (const MeasuredText& other : surface.Texts()) {
      if (&other == unit || other.ink.Width() <= 0) continue;
      const bool apartX = other.ink.right + 3 <= unit->ink.left || unit->ink.right + 3 <= other.ink.left;
      const bool apartY = other.ink.bottom + 2 <= unit->ink.top || unit->ink.bottom + 2 <= other.ink.top;
      EXPECT_TRUE(apartX || apartY) << Printable(other.text) << " touches the unit";
    }
  }
}

}  // namespace
