// Help paths, the books beside the program, and the help call of a dialog.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>


#include "CFile.h"
#include "Folders.h"
#include "HelpViewer.h"
#include "HelpViewerPage.h"
#include "ProgramSteps.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"

namespace {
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

TEST(HelpViewer, PageOfABookOpensInTheHelpProgramWhichTheNextRequestReuses) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  WriteSmallBook(folder.Path());
  ScriptedMessageBox noMessages;
  EXPECT_TRUE(gui::ShowHelp(folder.Path(), "Heliodex.chm", ""));
  EXPECT_EQ(help_viewer::WaitForPage().file, "index.htm");
  EXPECT_TRUE(gui::ShowHelp(folder.Path(), "Heliodex.chm", "index.htm"));
  gui::WaitForWindows(500);
  EXPECT_EQ(ShownHelpPage(), "index.htm");
  EXPECT_EQ(help_viewer::Ask().file, "") << "the viewer stays after it was closed";
}

// F1 hands the help program the book, the page and the asking window's frame, as arguments of the
// program beside the running one; a help program that cannot be started is no message, and the
// request reports that nothing came up.
TEST(HelpViewer, RequestNamesBookPageAndAskerAndAFailedStartIsNoMessage) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  WriteSmallBook(folder.Path());
  ScriptedMessageBox noMessages;
  ScriptedProgramStart start;
  start.Answer(0);
  EXPECT_FALSE(gui::ShowHelp(folder.Path(), "Heliodex.chm", "index.htm"));
  ASSERT_EQ(start.Calls().size(), 1u);
  const ScriptedProgramStart::Call& call = start.Calls()[0];
  EXPECT_EQ(call.program, platform::JoinPath(platform::ProgramFolder(), "vostrelhelp"));
  ASSERT_EQ(call.args.size(), 7u);
  EXPECT_EQ(call.args[0], folder.Path() + "/help/Heliodex/Heliodex.hhp");
  EXPECT_EQ(call.args[1], "index.htm");
  EXPECT_FALSE(call.waited);
}

// The help program is a process of its own: asked for from a modal dialog, the request returns at
// once, the dialog still runs, and the viewer comes up with the page meanwhile.
TEST(HelpViewer, ViewerComesUpWhileTheModalDialogThatAskedRuns) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  WriteSmallBook(folder.Path());
  ScriptedMessageBox noMessages;
  ShownPage shown;
  bool stillModal = false;
  wxDialog dlg(nullptr, wxID_ANY, "modal");
  wxTheApp->CallAfter([&] {
    EXPECT_TRUE(gui::ShowHelp(folder.Path(), "Heliodex.chm", "index.htm"));
    shown = help_viewer::WaitForPage();
    stillModal = dlg.IsModal() && dlg.IsShown();
    help_viewer::Close();
    dlg.EndModal(wxID_OK);
  });
  dlg.ShowModal();
  EXPECT_EQ(shown.file, "index.htm");
  EXPECT_TRUE(stillModal);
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
  const ShownPage shown = ShownHelpText();
  EXPECT_EQ(shown.title, wxString::FromUTF8("SHF\xe3\x83\x9c\xe3\x82\xbf\xe3\x83\xb3"));
  EXPECT_TRUE(shown.text.Contains(wxString::FromUTF8("\xe9\xa1\xaf\xe7\x86\xb1\xe6\xaf\x94"))) << shown.text;
  EXPECT_FALSE(shown.text.Contains("<h2>")) << shown.text;
}

}  // namespace
