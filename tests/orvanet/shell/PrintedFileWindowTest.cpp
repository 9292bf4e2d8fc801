// Print to a file from the program's own print command, through the toolkit's print dialog: the
// file printer proposes the project's name beside the project file, or in the documents folder
// for a project never saved, and never a file in the hidden data folder. A new project started
// after an opened one has no file of its own.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <wx/frame.h>
#include <wx/prntbase.h>

#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "CStartDlg.h"
#include "ControlIds.h"
#include "DataFolder.h"
#include "Folders.h"
#include "PrintedPages.h"
#include "ScopedHome.h"
#include "ShellIds.h"
#include "ScriptedPorts.h"
#include "ShellTestDoc.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {


// The PDF files anywhere under folder.
std::vector<std::string> PdfFilesIn(const CString& folder) {
  std::vector<std::string> found;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(platform::NativePath(folder), ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".pdf") found.push_back(it->path().string());
  return found;
}

std::string ReadBytes(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

printed_pages::ProposedPrint PrintFromTheMenu(CMainFrame& frame) {
  return printed_pages::PrintWithProposedFile([&] {
    wxCommandEvent print(wxEVT_MENU, gui::ToWxId(shell::ID_REPORT_PRINT));
    frame.GetFrame()->GetEventHandler()->ProcessEvent(print);
  });
}

// The user fills the set-up dialog of a new project with its name and ends it with OK.
void AnswerSetUp(const char* project) {
  CDialog::SetModalRunner([project](CDialog& d) -> INT_PTR {
    auto& setup = dynamic_cast<CStartDlg&>(d);
    setup.OnInitDialog();
    setup.m_cmbCountry.Choose(0);
    setup.SetDlgItemText(CStartDlg::IDC_PROJECT, project);
    setup.ClickButton(IDOK);
    return setup.GetModalResult();
  });
}

// The report shows the simple calculation list, as after the room list's simple calculation: a
// report with something to print (a project without results has nothing, and says so).
void ShowSimpleList(COrvanetApp& app) {
  app.GetDocument()->CalcSimpleList();
  gui::WaitForWindows(100);
}

void Command(CMainFrame& frame, int id) {
  wxCommandEvent command(wxEVT_MENU, gui::ToWxId(id));
  frame.GetFrame()->GetEventHandler()->ProcessEvent(command);
}

void Close(COrvanetApp& app) {
  CDialog::SetModalRunner(nullptr);
  app.GetDocument()->SetModifiedFlag(FALSE);
  app.GetMainFrame()->GetFrame()->Close();
  gui::WaitForWindows(200);
  app.CloseMainWindow();
  gui::ProcessPendingEvents();
}

TEST(PrintedFile, AProjectIsPrintedBesideItselfUnderItsOwnName) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder home;
  const ScopedHome scoped(home.Path());
  const CString projects = home.File("設計");
  ASSERT_TRUE(platform::CreateFolders(projects));
  const CString project = platform::JoinPath(projects, "office.air");
  SaveOfficeProject(project, OfficeRoom());
  const CString started = home.File("started here");
  ASSERT_TRUE(platform::CreateFolders(started));
  platform::SetCurrentFolder(started);

  COrvanetApp app;
  app.m_args = {project};
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.GetMainFrame();
  ASSERT_NE(frame, nullptr);
  gui::WaitForWindows(300);
  const CString data = platform::DataFolder();
  ASSERT_EQ(platform::GetCurrentFolder(), data) << "the program keeps its data folder current";

  ShowSimpleList(app);
  const printed_pages::ProposedPrint printed = PrintFromTheMenu(*frame);
  EXPECT_EQ(printed.file, platform::NativePath(platform::JoinPath(projects, "office.pdf")));
  EXPECT_TRUE(printed.printed) << "no PDF file at " << printed.file;
  EXPECT_TRUE(PdfFilesIn(data).empty()) << PdfFilesIn(data).front();
  EXPECT_TRUE(PdfFilesIn(started).empty());
  // The list of the project's one room takes one page.
  EXPECT_EQ(printed_pages::PdfPageCount(printed.file), 1);

  // Printed again, the same file is proposed: the toolkit's last file does not stick to it.
  std::filesystem::remove(printed.file);
  EXPECT_EQ(PrintFromTheMenu(*frame).file, printed.file);
  // The project's results file is proposed beside it too.
  EXPECT_EQ(app.GetDocument()->m_strDocFolder, projects);

  // A new project has no file: it is printed into the documents folder under its own name, and
  // a save asks where, leaving the project opened before as it was.
  const std::string before = ReadBytes(project);
  AnswerSetUp("新館");
  Command(*frame, shell::ID_FILE_NEW);
  CDialog::SetModalRunner(nullptr);
  ASSERT_EQ(app.GetDocument()->m_strProject, "新館");
  ShowSimpleList(app);
  const CString documents = home.File("Documents");
  // The print preview's print button proposes the new project's file too, not the one printed last.
  std::filesystem::remove(printed.file);
  Command(*frame, shell::ID_REPORT_PREVIEW);
  gui::WaitForWindows(300);
  wxPreviewFrame* preview = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) preview = p;
  ASSERT_NE(preview, nullptr);
  const printed_pages::ProposedPrint fromPreview = printed_pages::PrintWithProposedFile([&] {
    wxCommandEvent button(wxEVT_BUTTON, wxID_PREVIEW_PRINT);
    preview->GetControlBar()->GetEventHandler()->ProcessEvent(button);
  });
  EXPECT_EQ(fromPreview.file, platform::NativePath(platform::JoinPath(documents, "新館.pdf")));
  preview->Close(true);
  gui::WaitForWindows(200);
  std::filesystem::remove(fromPreview.file);
  EXPECT_EQ(PrintFromTheMenu(*frame).file, platform::NativePath(platform::JoinPath(documents, "新館.pdf")));
  EXPECT_EQ(app.GetDocument()->m_strDocFolder, documents);
  {
    ScriptedFileDialog saveAs;
    saveAs.Answer(IDCANCEL);
    Command(*frame, shell::ID_FILE_SAVE);
    EXPECT_EQ(saveAs.Requests().size(), 1u) << "the save asked for no file";
    if (!saveAs.Requests().empty())
      EXPECT_EQ(saveAs.Requests()[0].initialName, platform::JoinPath(documents, "新館"));
    else
      saveAs.Show(FileDialogRequest());
  }
  EXPECT_EQ(ReadBytes(project), before);
  Close(app);
}

TEST(PrintedFile, ANewProjectIsPrintedIntoTheDocumentsFolder) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder home;
  const ScopedHome scoped(home.Path());
  const CString started = home.File("started here");
  ASSERT_TRUE(platform::CreateFolders(started));
  platform::SetCurrentFolder(started);

  AnswerSetUp("新館");
  COrvanetApp app;
  ASSERT_TRUE(app.InitInstance());
  CDialog::SetModalRunner(nullptr);
  CMainFrame* frame = app.GetMainFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(app.GetDocument()->GetPathName().IsEmpty());
  gui::WaitForWindows(300);
  const CString data = platform::DataFolder();
  ShowSimpleList(app);

  const printed_pages::ProposedPrint printed = PrintFromTheMenu(*frame);
  EXPECT_EQ(printed.file, platform::NativePath(platform::JoinPath(home.File("Documents"), "新館.pdf")));
  EXPECT_TRUE(printed.printed) << "no PDF file at " << printed.file;
  EXPECT_TRUE(PdfFilesIn(data).empty()) << PdfFilesIn(data).front();
  Close(app);
}

}  // namespace
