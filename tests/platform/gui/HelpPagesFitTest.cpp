// Every page of the four help books as shipped, opened in the help program's viewer the ways the
// user opens one (F1 in a modal dialog, a link in the viewer), is shown whole: the page laid out is
// no wider than the viewer's page area, also beside a narrow dialog. Where the screen is too narrow for a page, a horizontal scroll bar
// lets it be read.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CFile.h"
#include "Folders.h"
#include "AskingWindow.h"
#include "HelpViewer.h"
#include "HelpWindow.h"
#include "WxText.h"
#include "ProgramSteps.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"
#include "ShownWindows.h"

namespace {

namespace fs = std::filesystem;
using namespace shown_windows;

// The size wxWidgets' help viewer opens with when nothing is remembered.
const wxSize kViewerDefault(700, 480);


// Every viewer there is, shown or hidden, back at the size it opens with.
void ViewersToDefaultSize() {
  for (wxWindow* w : wxTopLevelWindows)
    if (dynamic_cast<wxHtmlHelpFrame*>(w)) w->SetSize(kViewerDefault);
}

struct Measured {
  wxString page;     // the page the viewer shows
  int content = 0;   // width of the page laid out, pixels
  int visible = 0;   // width of the viewer's page area, pixels
  bool horizontalBar = false;
  int frameRight = 0, screenRight = 0;
};

Measured Measure(wxWindow* viewer) {
  Measured m;
  wxHtmlWindow* html = static_cast<wxHtmlHelpFrame*>(viewer)->GetHelpWindow()->GetHtmlWindow();
  m.page = html->GetOpenedPage().AfterLast('/');
  if (const wxHtmlContainerCell* cell = html->GetInternalRepresentation()) m.content = cell->GetWidth();
  m.visible = html->GetClientSize().x;
  m.horizontalBar = html->HasScrollbar(wxHORIZONTAL) && html->GetScrollRange(wxHORIZONTAL) > html->GetScrollThumb(wxHORIZONTAL);
  m.frameRight = viewer->GetRect().GetRight();
  const int display = wxDisplay::GetFromWindow(viewer);
  m.screenRight = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea().GetRight();
  return m;
}

// The help program's viewer, in the test's process, asked for page of the book for file in folder
// from the window that asks (as F1 there asks the help program).
bool ShowInViewer(help::HelpWindow& viewer, const CString& folder, const CString& file, const CString& page) {
  const CString book = gui::FindHelpBook(folder, file);
  wxWindow* asker = gui::AskingWindow();
  return !book.IsEmpty() &&
         viewer.Show(wxString::FromUTF8(platform::NativePath(book).c_str()), gui::ToWx(page),
                     asker && asker->IsShown() ? asker->GetRect() : wxRect());
}

// Runs each ask inside a modal dialog (of width wide when given), as F1 there asks for help.
void FromAModalDialog(const std::vector<std::function<void()>>& asks, int wide = 0) {
  wxDialog dlg(nullptr, wxID_ANY, "modal");
  if (wide) {
    dlg.SetSize(wide, 400);
    dlg.Centre();
  }
  wxTheApp->CallAfter([&] {
    for (const auto& ask : asks) ask();
    dlg.EndModal(wxID_OK);
  });
  dlg.ShowModal();
}

// Runs step on the viewer once it is on the screen, then closes the viewer as the user does. The
// request returns at once, the dialog staying usable: the next ask waits until the viewer is
// closed (WaitForViewerStep).
bool g_viewerStepDone = false;
void OnViewer(const std::function<void(wxWindow*)>& step) {
  g_viewerStepDone = false;
  program_steps::WhenShown::Run([] { return static_cast<wxWindow*>(ShownViewer()); },
                                [step](wxWindow* viewer) {
                                  step(viewer);
                                  viewer->Close();
                                  gui::WaitForWindows(50);
                                  g_viewerStepDone = true;
                                });
}
void WaitForViewerStep() {
  for (int i = 0; i < 600 && !g_viewerStepDone; ++i) gui::WaitForWindows(25);
  EXPECT_TRUE(g_viewerStepDone);
}

struct BookPage {
  std::string book;  // "Orvanet"
  std::string page;  // "startdlg.htm"
};

std::vector<BookPage> ShippedPages() {
  std::vector<BookPage> pages;
  for (const char* book : {"Orvanet", "Brisanet", "Hyxview", "Heliodex"})
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(HELP_BOOKS_DIR) / book))
      if (e.path().extension() == ".htm") pages.push_back({book, e.path().filename().string()});
  return pages;
}

// A copy of the shipped books in folder's help folder, where the viewer looks beside a program.
void CopyShippedBooks(const CString& folder) {
  fs::copy(fs::path(HELP_BOOKS_DIR), fs::path(platform::NativePath(folder)) / "help", fs::copy_options::recursive);
}

class HelpPagesFitBeside : public ::testing::TestWithParam<int> {};

// Beside a dialog of the default size and beside the narrowest and the widest of the programs'
// dialogs, which a viewer of the width left beside them would cut.
INSTANTIATE_TEST_SUITE_P(DialogWidths, HelpPagesFitBeside, ::testing::Values(0, 337, 549));

TEST_P(HelpPagesFitBeside, EveryShippedPageOpenedByF1OrALinkIsShownWhole) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  help::HelpWindow helpViewer;
  TempFolder folder;
  CopyShippedBooks(folder.Path());
  ScriptedMessageBox noMessages;
  const std::vector<BookPage> pages = ShippedPages();
  ASSERT_GT(pages.size(), 40u);
  enum Way { f1, link };
  struct Result {
    BookPage asked;
    Way way;
    Measured shown;
  };
  std::vector<Result> results;
  std::vector<std::function<void()>> asks;
  for (const BookPage& p : pages) {
    const CString file = CString(p.book.c_str()) + ".chm";
    // F1: the dialog's help path names the page.
    asks.push_back([&, p, file] {
      ViewersToDefaultSize();
      OnViewer([&, p](wxWindow* viewer) { results.push_back({p, f1, Measure(viewer)}); });
      EXPECT_TRUE(ShowInViewer(helpViewer, folder.Path(), file, p.page.c_str())) << p.book << "/" << p.page;
      WaitForViewerStep();
    });
    // A link of the book's first page followed in the viewer, which stands at its default size.
    if (p.page == "index.htm") continue;
    asks.push_back([&, p, file] {
      OnViewer([&, p](wxWindow* viewer) {
        const wxRect screen = wxDisplay(0u).GetClientArea();
        viewer->SetSize(std::min(viewer->GetPosition().x, screen.GetRight() + 1 - kViewerDefault.x),
                        viewer->GetPosition().y, kViewerDefault.x, kViewerDefault.y);
        gui::WaitForWindows(60);
        wxHtmlWindow* html = static_cast<wxHtmlHelpFrame*>(viewer)->GetHelpWindow()->GetHtmlWindow();
        html->OnLinkClicked(wxHtmlLinkInfo(wxString::FromUTF8(p.page.c_str())));
        gui::WaitForWindows(160);
        results.push_back({p, link, Measure(viewer)});
      });
      EXPECT_TRUE(ShowInViewer(helpViewer, folder.Path(), file, "index.htm")) << p.book << "/" << p.page;
      WaitForViewerStep();
    });
  }
  FromAModalDialog(asks, GetParam());
  ASSERT_EQ(results.size(), asks.size());
  for (const Result& r : results) {
    SCOPED_TRACE(r.asked.book + "/" + r.asked.page + (r.way == f1 ? " by F1" : " by a link"));
    EXPECT_EQ(r.shown.page, wxString::FromUTF8(r.asked.page.c_str()));
    EXPECT_GT(r.shown.content, 0);
    EXPECT_LE(r.shown.content, r.shown.visible);
    EXPECT_LE(r.shown.frameRight, r.shown.screenRight);
  }
}

// A page wider than any screen: the viewer grows to the screen's width, no further, and a
// horizontal scroll bar lets the rest be read.
TEST(HelpPagesFit, APageWiderThanTheScreenCanBeScrolledAcross) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  help::HelpWindow helpViewer;
  TempFolder folder;
  const fs::path dir = fs::path(platform::NativePath(folder.Path())) / "help" / "Wide";
  fs::create_directories(dir);
  auto write = [&](const char* name, const std::string& text) {
    CStdioFile f;
    ASSERT_TRUE(f.Open(platform::FromNativePath((dir / name).string()), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    f.WriteString(text.c_str());
    f.Close();
  };
  write("Wide.hhp", "[OPTIONS]\nContents file=Wide.hhc\nDefault topic=index.htm\nTitle=Wide\n\n[FILES]\nindex.htm\n");
  write("Wide.hhc",
        "<html><body><ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Wide\">"
        "<param name=\"Local\" value=\"index.htm\"></object></ul></body></html>\n");
  write("index.htm", "<html><body><h2>Wide</h2><table border=\"1\" width=\"4000\"><tr><td>A</td><td>B</td></tr></table>"
                     "</body></html>\n");
  ScriptedMessageBox noMessages;
  Measured shown;
  FromAModalDialog({[&] {
    OnViewer([&](wxWindow* viewer) { shown = Measure(viewer); });
    EXPECT_TRUE(ShowInViewer(helpViewer, folder.Path(), "Wide.chm", "index.htm"));
    WaitForViewerStep();
  }});
  EXPECT_EQ(shown.page, "index.htm");
  EXPECT_GE(shown.content, 4000);
  EXPECT_TRUE(shown.horizontalBar);
  EXPECT_LE(shown.frameRight, shown.screenRight);
  const wxRect screen = wxDisplay(0u).GetClientArea();
  EXPECT_GT(shown.visible, screen.width / 2);
}

}  // namespace
