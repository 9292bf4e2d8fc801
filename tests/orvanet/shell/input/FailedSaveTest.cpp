// A save that fails on a full disk keeps the editor open with everything the user did, so the
// change can be saved again: the component registry after a deletion and the location editor
// after a changed dry bulb, both opened from the main program's menu. Real clicks and keys; the
// disk's failure injected into the file layer.
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <cerrno>
#include <set>
#include <sstream>
#include <string>

#include "CCountryDlg.h"
#include "CWallCompDlg.h"
#include "DataFolder.h"
#include "FileErrorMessage.h"
#include "FileFaults.h"
#include "Folders.h"
#include "ProjectSession.h"
#include "SaveFaults.h"
#include "ShellIds.h"
#include "WxText.h"

namespace {

using namespace project_session;
using FailedSave = ProjectSession;

// The exact text the program shows for a disk-full exception (ENOSPC) on path, so the scripted
// message box can expect it word for word.
CString FullDiskText(const CString& path) {
  return platform::SaveFailureText(CFileException(CFileException::diskFull, ENOSPC, path, ""));
}

// The code field of every line of a component file.
std::multiset<std::string> CodesIn(const std::string& bytes) {
  std::multiset<std::string> codes;
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);) {
    // The code is the text before the first comma, or the whole line if there is none. For example
    // "W01  ,..." gives "W01".
    std::string code = line.substr(0, line.find(','));
    // A line of spaces only makes find_last_not_of return npos, and npos + 1 wraps to 0, so the
    // whole code is erased and the line skipped. Repeated codes are each counted by the multiset.
    code.erase(code.find_last_not_of(' ') + 1);
    if (!code.empty()) codes.insert(code);
  }
  return codes;
}

// Focus, select all, then real key presses, so the typed text replaces the field's contents. A
// failed ASSERT here leaves only this helper, not the test.
void TypeOver(CWnd* edit, const char* text) {
  auto* t = dynamic_cast<wxTextCtrl*>(edit->GetWx());
  ASSERT_NE(t, nullptr);
  FocusWindow(t);
  t->SelectAll();
  RealType(text);
}

TEST_F(FailedSave, TheComponentRegistryStaysOpenWithTheDeletionAndSavesItOnTheNextOk) {
  StartWithProject("日本-東京");
  const CString file = platform::JoinPath(platform::DataFolder(), "Component Data.cmp");
  const std::string before = FileBytes(file);
  ASSERT_FALSE(before.empty());
  bool opened = false;
  CString deleted, second;
  int count = 0, row = 0;
  WhenOpen<CWallCompDlg>::Run([&](CWallCompDlg& dlg) {
    // The grid opens scrolled to the new code's row; the user deletes the first row shown.
    row = dlg.m_grid.GetTopRow();
    count = dlg.m_WallCompArray.GetSize();
    ASSERT_LT(row, count);
    // Grid row r shows array element r - 1, row 0 being the header. The top row's element is
    // deleted, and the next element moves up to grid row `row`.
    deleted = dlg.m_WallCompArray[row - 1].m_strCode;
    second = dlg.m_WallCompArray[row].m_strCode;
    auto* g = dynamic_cast<wxGrid*>(dlg.m_grid.GetWx());
    ASSERT_NE(g, nullptr);
    // Double-clicking the number cell of the first visible row asks " [ row ] 行を削除します。 ! ",
    // answered Yes.
    const wxRect number = g->CellToRect(1, 0);  // where the first scrolled row stands
    CString question;
    question.Format(" [ %d ] 行を削除します。 ! ", row);
    messages.Expect(question, IDYES);
    wxUIActionSimulator sim;
    sim.MouseMove(g->ClientToScreen(wxPoint(number.x + number.width / 2, number.y + number.height / 2)));
    gui::WaitForWindows(60);
    sim.MouseDblClick();
    gui::WaitForWindows(200);
    ASSERT_EQ(dlg.m_WallCompArray.GetSize(), count - 1);

    ScriptedFileDialog files;
    files.Answer(IDOK, file);
    messages.Expect(FullDiskText(file));
    // Only this save's close step fails with ENOSPC. The fault is cleared before the next OK, so
    // the second save can succeed.
    platform::InjectFileFault(platform::FileStep::Close, 1, ENOSPC);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    platform::ClearFileFaults();
    EXPECT_EQ(messages.Remaining(), 0);
    EXPECT_FALSE(dlg.IsEnded()) << "the editor closed after the failed save";
    // The failed save must leave the file's bytes exactly as they were.
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(dlg.m_WallCompArray.GetSize(), count - 1);
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(row, 1), second) << "the deletion is still shown";
    Screenshot(dlg.GetWxDialog(), kProgram, "save-01-component-registry-after-full-disk");

    files.Answer(IDOK, file);  // room on the disk again
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    EXPECT_TRUE(dlg.IsEnded());
  }, &opened);
  ChooseMenuItem(Frame().GetFrame(), shell::ID_WALL_COMP_MENU);
  ASSERT_TRUE(opened);
  // After the second OK the file is rewritten: the deleted code is gone and one code fewer is
  // listed.
  EXPECT_NE(FileBytes(file), before);
  ASSERT_EQ(Doc().m_WallCompArray.GetSize(), count - 1);
  EXPECT_EQ(Doc().m_WallCompArray[row - 1].m_strCode, second);
  EXPECT_EQ(CodesIn(FileBytes(file)).count(deleted.str()), 0u);
  EXPECT_EQ(CodesIn(FileBytes(file)).size(), static_cast<size_t>(count - 1));
}

TEST_F(FailedSave, TheLocationEditorStaysOpenWithTheTypedDryBulbAndSavesItOnTheNextOk) {
  StartWithProject("日本-東京");
  const CString file = platform::JoinPath(platform::DataFolder(), "countrydata.cty");
  const std::string before = FileBytes(file);
  ASSERT_FALSE(before.empty());
  bool opened = false;
  WhenOpen<CCountryDlg>::Run([&](CCountryDlg& dlg) {
    auto* combo = dynamic_cast<wxItemContainer*>(dlg.m_cmbCountry.GetWx());
    ASSERT_NE(combo, nullptr);
    // The Tokyo station must be among the combo's entries before it can be picked.
    const int tokyo = combo->FindString(gui::ToWx("日本-東京"));
    ASSERT_NE(tokyo, wxNOT_FOUND);
    PickItem(dlg.m_cmbCountry, tokyo);
    TypeOver(dlg.GetDlgItem(CCountryDlg::IDC_OADB), "36.5");

    ScriptedFileDialog files;
    files.Answer(IDOK, file);
    messages.Expect(FullDiskText(file));
    platform::InjectFileFault(platform::FileStep::Close, 1, ENOSPC);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    platform::ClearFileFaults();
    EXPECT_EQ(messages.Remaining(), 0);
    EXPECT_FALSE(dlg.IsEnded()) << "the editor closed after the failed save";
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(dlg.GetDlgItemText(CCountryDlg::IDC_OADB), "36.5");
    EXPECT_EQ(dlg.m_strCountry, "日本-東京");
    Screenshot(dlg.GetWxDialog(), kProgram, "save-02-location-editor-after-full-disk");

    files.Answer(IDOK, file);
    RealClick(dlg.GetDlgItem(IDOK)->GetWx());
    EXPECT_TRUE(dlg.IsEnded());
  }, &opened);
  ChooseMenuItem(Frame().GetFrame(), shell::ID_COUNTRY_MENU);
  ASSERT_TRUE(opened);
  const std::string after = FileBytes(file);
  // The file keeps its length, so the dry bulb lands in a fixed-width field. It is looked for as
  // ",36.5 ," within 65 bytes after the station's name.
  ASSERT_EQ(after.size(), before.size());
  const size_t at = after.find("日本-東京");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(after.substr(at, 65).find(",36.5 ,"), std::string::npos) << after.substr(at, 65);
}

}  // namespace
