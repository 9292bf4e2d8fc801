// Help paths, the books beside the program, and the help call of a dialog.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/html/helpfrm.h>

#include <memory>

#include "CFile.h"
#include "Folders.h"
#include "HelpViewer.h"
#include "HelpViewerPage.h"
#include "ProgramSteps.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"
#include "ShownWindows.h"

namespace {
using namespace shown_windows;

void WriteFile(const CString& path, const char* text) {
  platform::CreateFolders(platform::FolderOf(path));
  CStdioFile f;
  ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
  f.WriteString(text);
  f.Close();
}

TEST(HelpViewer, HelpPathNamesTheBookAndThePage) {
  const gui::HelpTarget a = gui::SplitHelpPath("Hyxview.chm::/SHFボタン.htm");
  EXPECT_EQ(a.file, "Hyxview.chm");
  EXPECT_EQ(a.page, "SHFボタン.htm");
  const gui::HelpTarget b = gui::SplitHelpPath("Heliodex.chm");
  EXPECT_EQ(b.file, "Heliodex.chm");
  EXPECT_EQ(b.page, "");
}

TEST(HelpViewer, BookIsFoundBesideTheProgramOrInItsHelpFolder) {
  TempFolder folder;
  EXPECT_EQ(gui::FindHelpBook(folder.Path(), "Hyxview.chm"), "");
  WriteFile(folder.Path() + "/help/Hyxview/Hyxview.hhp", "[OPTIONS]\n");
  EXPECT_EQ(gui::FindHelpBook(folder.Path(), "Hyxview.chm"), folder.Path() + "/help/Hyxview/Hyxview.hhp");
  WriteFile(folder.Path() + "/Hyxview.zip", "");
  EXPECT_EQ(gui::FindHelpBook(folder.Path(), "Hyxview.chm"), folder.Path() + "/Hyxview.zip");
}

TEST(HelpViewer, MenuRequestSucceedsAndAMissingBookFailsWithoutAMessage) {
  ScriptedMessageBox noMessages;
  HELPINFO menu;
  menu.iContextType = HELPINFO_MENUITEM;
  EXPECT_TRUE(gui::HandleHelpRequest(&menu, "Hyxview.chm::/index.htm"));
  HELPINFO window;
  EXPECT_FALSE(gui::HandleHelpRequest(&window, "NoSuchBook.chm::/index.htm"));
}

// A book "Heliodex" of one page, index.htm, in folder's help folder.
void WriteSmallBook(const CString& folder) {
  const CString dir = folder + "/help/Heliodex";
  WriteFile(dir + "/Heliodex.hhp",
            "[OPTIONS]\nContents file=Heliodex.hhc\nDefault topic=index.htm\nTitle=Heliodex\n\n[FILES]\nindex.htm\n");
  WriteFile(dir + "/Heliodex.hhc",
            "<html><body><ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Index\">"
            "<param name=\"Local\" value=\"index.htm\"></object></ul></body></html>\n");
  WriteFile(dir + "/index.htm", "<html><body><h1>Help</h1></body></html>\n");
}

TEST(HelpViewer, PageOfABookOpensInTheViewer) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  WriteSmallBook(folder.Path());
  ScriptedMessageBox noMessages;
  EXPECT_TRUE(gui::ShowHelp(folder.Path(), "Heliodex.chm", ""));
  EXPECT_TRUE(gui::ShowHelp(folder.Path(), "Heliodex.chm", "index.htm"));
  gui::ProcessPendingEvents();
  bool shown = false;
  for (wxWindow* w : wxTopLevelWindows)
    if (dynamic_cast<wxHtmlHelpFrame*>(w) && w->IsShown()) {
      shown = true;
      w->Close(true);
    }
  EXPECT_TRUE(shown);
  gui::ProcessPendingEvents();
}

// Asked for from a modal dialog, the viewer holds the input in an event loop of its own until the
// user closes it, and wxWidgets uses the viewer's window once more when that loop ends: closing
// must not destroy the window under that call. The next request shows the viewer again.
TEST(HelpViewer, ViewerOpenedFromAModalDialogOutlivesItsClosing) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  WriteSmallBook(folder.Path());
  ScriptedMessageBox noMessages;
  // Shared with the window's destroy handler, which may run after the test.
  auto inCall = std::make_shared<bool>(false);
  auto destroyedInCall = std::make_shared<bool>(false);
  int shown = 0;
  wxDialog dlg(nullptr, wxID_ANY, "modal");
  wxTheApp->CallAfter([&] {
    for (int i = 0; i < 2; ++i) {
      program_steps::WhenShown::Run(ShownViewer, [&](wxWindow* viewer) {
        ++shown;
        viewer->Bind(wxEVT_DESTROY, [inCall, destroyedInCall](wxWindowDestroyEvent& e) {
          e.Skip();
          if (*inCall) *destroyedInCall = true;
        });
        viewer->Close();  // the user closes the viewer
        gui::WaitForWindows(100);
      });
      *inCall = true;
      EXPECT_TRUE(gui::ShowHelp(folder.Path(), "Heliodex.chm", "index.htm"));
      *inCall = false;
      gui::WaitForWindows(100);
    }
    dlg.EndModal(wxID_OK);
  });
  dlg.ShowModal();
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(*destroyedInCall);
  EXPECT_EQ(ShownViewer(), nullptr);
}

// A ".htm" page is HTML whatever the desktop's type table says, and its UTF-8 Japanese text
// comes out as written.
TEST(HelpViewer, PageIsRenderedAsHtmlInJapanese) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  const CString dir = folder.Path() + "/help/Sample";
  WriteFile(dir + "/Sample.hhp",
            "[OPTIONS]\nContents file=Sample.hhc\nIndex file=Sample.hhk\nDefault topic=index.htm\n"
            "Title=Sample\n\n[FILES]\nindex.htm\nshf.htm\n");
  const char* sitemap =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body><ul>"
      "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"index.htm\">"
      "<param name=\"Local\" value=\"index.htm\"></object>"
      "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"SHF\xe3\x83\x9c\xe3\x82\xbf\xe3\x83\xb3.htm\">"
      "<param name=\"Local\" value=\"shf.htm\"></object></ul></body></html>\n";
  WriteFile(dir + "/Sample.hhc", sitemap);
  WriteFile(dir + "/Sample.hhk", sitemap);
  WriteFile(dir + "/index.htm",
            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
            "<title>\xe7\x9b\xae\xe6\xac\xa1</title></head><body><h2>\xe7\x9b\xae\xe6\xac\xa1</h2></body></html>\n");
  WriteFile(dir + "/shf.htm",
            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
            "<title>SHF\xe3\x83\x9c\xe3\x82\xbf\xe3\x83\xb3</title></head>"
            "<body><h2>\xe9\xa1\xaf\xe7\x86\xb1\xe6\xaf\x94</h2><p>SHF</p></body></html>\n");
  ScriptedMessageBox noMessages;
  ASSERT_TRUE(gui::ShowHelp(folder.Path(), "Sample.chm", "SHFボタン.htm"));
  gui::ProcessPendingEvents();
  const ShownPage shown = ShownHelpText();
  EXPECT_EQ(shown.title, wxString::FromUTF8("SHF\xe3\x83\x9c\xe3\x82\xbf\xe3\x83\xb3"));
  EXPECT_TRUE(shown.text.Contains(wxString::FromUTF8("\xe9\xa1\xaf\xe7\x86\xb1\xe6\xaf\x94"))) << shown.text;
  EXPECT_FALSE(shown.text.Contains("<h2>")) << shown.text;
}

}  // namespace
