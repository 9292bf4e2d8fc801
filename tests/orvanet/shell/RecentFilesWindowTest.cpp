// The recent-file list of the running main window across a restart, for names that are not text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <wx/menu.h>

#include "ControlIds.h"
#include "Folders.h"
#include "ShellWindow.h"
#include "WxText.h"

namespace {

// One run of the main program on the given command line, with the settings of folder.
class ProgramRun {
public:
  ProgramRun(const TempFolder& folder, const CString& file) {
    setenv("XDG_CONFIG_HOME", folder.Path(), 1);
    setenv("XDG_DATA_HOME", folder.Path(), 1);
    app.m_args = {file};
    EXPECT_TRUE(app.InitInstance());
    frame = app.GetMainFrame()->GetFrame();
    gui::WaitForWindows(300);
  }
  ~ProgramRun() {
    frame->Close(true);
    gui::WaitForWindows(100);
    app.CloseMainWindow();
    gui::ProcessPendingEvents();
  }
  void Command(int id) {
    wxCommandEvent click(wxEVT_MENU, gui::ToWxId(id));
    click.SetEventObject(frame);
    frame->ProcessWindowEvent(click);
    gui::ProcessPendingEvents();
  }
  // What the file menu shows for recent file number n (from 1), as the user reads it.
  wxString RecentLabel(int n) {
    wxMenu* fileMenu = frame->GetMenuBar()->GetMenu(0);
    wxMenuEvent opening(wxEVT_MENU_OPEN, 0, fileMenu);
    frame->ProcessWindowEvent(opening);
    wxMenuItem* recent = fileMenu->FindItem(wxID_FILE1 + n - 1);
    return recent ? recent->GetItemLabelText() : wxString();
  }
  // The user opens the file menu and takes recent file number n (from 1).
  wxString ChooseRecentFile(int n) {
    wxMenu* fileMenu = frame->GetMenuBar()->GetMenu(0);
    wxMenuEvent opening(wxEVT_MENU_OPEN, 0, fileMenu);
    frame->ProcessWindowEvent(opening);
    wxMenuItem* recent = fileMenu->FindItem(wxID_FILE1 + n - 1);
    if (!recent) return wxString();
    const wxString label = recent->GetItemLabelText();
    fileMenu->SendEvent(wxID_FILE1 + n - 1);
    gui::WaitForWindows(300);
    return label;
  }
  ScriptedProgramStart start;
  COrvanetApp app;
  wxFrame* frame = nullptr;
};

TEST(RecentFiles, ANameThatIsNotTextOpensAsItselfAfterARestart) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  const std::string nativeFolder = platform::NativePath(folder.Path());
  const CString bad = platform::FromNativePath(nativeFolder + "/bad\xff\xfe.air");
  const CString other = WriteSmallProject(folder.Path());
  {
    COrvanetDoc d;
    d.m_strProject = "BAD";
    d.SaveProjectFile(bad);
  }
  {
    ProgramRun first(folder, bad);
    COrvanetDoc* doc = first.app.GetDocument();
    ASSERT_EQ(doc->m_strProject, "BAD");
    doc->m_strAuthor = "設計部";
    doc->SetModifiedFlag();
    ScriptedMessageBox noMessages;
    first.Command(57603);  // 上書き保存
    EXPECT_FALSE(doc->IsModified());
  }
  ProgramRun second(folder, other);
  ASSERT_EQ(second.app.GetRecentFileCount(), 2);
  EXPECT_EQ(second.app.GetRecentFile(1), bad);
  ScriptedMessageBox noMessages;
  const wxString label = second.ChooseRecentFile(2);
  EXPECT_NE(gui::FromWx(label).Find("bad"), -1) << label;
  COrvanetDoc* doc = second.app.GetDocument();
  EXPECT_EQ(doc->GetPathName(), bad);
  EXPECT_EQ(doc->m_strProject, "BAD");
  EXPECT_EQ(doc->m_strAuthor, "設計部");
  // Nothing was written under another name.
  for (const auto& e : std::filesystem::directory_iterator(nativeFolder))
    EXPECT_EQ(e.path().filename().string().find("\xEE"), std::string::npos) << e.path();
}

// The recent files the user opened, in the file menu as they are: an '&' is no mnemonic, a tab
// no accelerator, and a path that would fill the screen loses its middle, not its name.
TEST(RecentFiles, TheMenuShowsEachNameAsItIsShortenedInTheMiddle) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  std::string deep = platform::NativePath(folder.Path());
  while (deep.size() < 3900) deep += "/" + std::string(200, 'd');
  std::filesystem::create_directories(deep);
  const CString names[] = {folder.File("R&D_x.air"), folder.File("a\tb.air"),
                           platform::FromNativePath(deep) + "/長い.air"};
  ProgramRun run(folder, WriteSmallProject(folder.Path()));
  for (const CString& n : names) run.app.AddToRecentFileList(n);
  gui::WaitForWindows(300);  // the menu takes the list while the program is idle
  const wxString deepLabel = run.RecentLabel(1);
  EXPECT_LE(deepLabel.length(), 2u + 72u) << deepLabel;
  EXPECT_TRUE(deepLabel.StartsWith("1 " + gui::ToWx(folder.Path()).Left(10))) << deepLabel;
  EXPECT_TRUE(deepLabel.EndsWith(gui::ToWx("/長い.air"))) << deepLabel;
  EXPECT_NE(deepLabel.Find(wxUniChar(0x2026)), wxNOT_FOUND) << deepLabel;
  EXPECT_EQ(run.RecentLabel(2).AfterLast('/'), "a" + wxString(wxUniChar(0x2409)) + "b.air");
  EXPECT_EQ(run.RecentLabel(3).AfterLast('/'), "R&D_x.air");
}

}  // namespace
