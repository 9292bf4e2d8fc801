// The component registry editor without a window: the grid from the component file, a new
// component from a scripted layer calculation, refused codes and clicks, deletion, and the file
// written through the scripted save dialog.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "CWallCompDlg.h"
#include "ComponentFile.h"
#include "FileErrorMessage.h"
#include "Folders.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

namespace {

const char kNoNew[] = "空白のデータ行若しくは、応答係数が計算されていません、「熱貫流詳細」ボタンで計算してください。";
const char kCodeTaken[] = "コード名が重複、若しくは入力されていません。";

CWallCompData Comp(const char* code, const char* name, const char* u) {
  CWallCompData c;
  c.m_strCode = code;
  c.m_strName = name;
  c.m_strU = u;
  c.m_dFactor[0] = 1.0;
  return c;
}

// A folder with a component file of two components.
struct Folder {
  TempFolder temp;
  CString path = temp.File("Component Data.cmp");
  Folder() {
    CWallCompArray list;
    list.Add(Comp("W1", "普通コンクリート150", "3.1898"));
    list.Add(Comp("R2", "屋根ALC100", "0.9000"));
    CStdioFile f;
    EXPECT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    wallcomp::WriteComponents(f, list);
  }
  CWallCompArray Read() {
    CWallCompArray list;
    CStdioFile f;
    EXPECT_TRUE(f.Open(path, CFile::modeRead | CFile::typeText));
    wallcomp::ReadComponents(f, list);
    return list;
  }
};

// Runs the real layer calculation in place of its window: 150 mm of concrete, Calc, the text, OK
// (an empty text cancels).
struct ScriptedLayerCalc {
  CString text;
  CString shownU;  // the calculator's U as the user saw it
  int calls = 0;
  CDialog::ModalRunner previous;
  explicit ScriptedLayerCalc(const char* composition) : text(composition) {
    previous = CDialog::SetModalRunner([this](CDialog& d) -> INT_PTR {
      ++calls;
      auto& dlg = dynamic_cast<CThermalTransDlg&>(d);
      dlg.OnInitDialog();
      if (text.IsEmpty()) return IDCANCEL;
      dlg.m_comboMaterial[1].Choose(2);
      dlg.m_editThick.Type("150");
      dlg.SendKey(VK_RETURN);
      dlg.ClickButton(CThermalTransDlg::IDC_CALC);
      shownU = dlg.GetDlgItemText(CThermalTransDlg::IDC_U_VALUE);
      dlg.SetDlgItemText(CThermalTransDlg::IDC_COMPOSITION, text);
      dlg.ClickButton(IDOK);
      return dlg.GetModalResult();
    });
  }
  ~ScriptedLayerCalc() { CDialog::SetModalRunner(previous); }
};

struct RegistryDlg : CWallCompDlg {
  RegistryDlg(const CString& folder, int unit = 0) {
    m_strDataFolder = folder;
    m_nUnit = unit;
    OnInitDialog();
  }
  CString Cell(int row, int col) { return m_grid.GetTextMatrix(row, col); }
  bool CalcEnabled() { return GetDlgItem(IDC_THERMAL_TRANS)->IsWindowEnabled() != FALSE; }
};

TEST(WallCompDlg, OpensWithTheComponentsOfTheFile) {
  Folder folder;
  struct Case {
    int unit;
    const char* header;
    const char* u;
  };
  // A unit selection other than 0 is SI, in the heading as in the values.
  for (const Case& c : {Case{0, "U(Kcal/h㎡℃)", "   3.190"}, Case{1, "U(W/㎡K)", "   3.709"}, Case{2, "U(W/㎡K)", "   3.709"}}) {
    RegistryDlg dlg(folder.temp.Path(), c.unit);
    EXPECT_EQ(dlg.GetWindowText(), "壁等の材質登録");
    EXPECT_EQ(dlg.m_grid.GetRows(), 14);
    EXPECT_EQ(dlg.Cell(0, 1), "コード");
    EXPECT_EQ(dlg.m_grid.CellAlignmentAt(0, 1), flexAlignLeftTop);
    EXPECT_EQ(dlg.Cell(0, 2), "組合せ材料");
    EXPECT_EQ(dlg.Cell(0, 3), c.header);
    EXPECT_EQ(dlg.m_grid.GetColWidth(2), 3500);
    EXPECT_EQ(dlg.Cell(1, 1), "W1");
    EXPECT_EQ(dlg.Cell(1, 2), "普通コンクリート150" + CString(' ', 11));
    EXPECT_EQ(dlg.Cell(1, 3), c.u);
    EXPECT_EQ(dlg.m_grid.CellAlignmentAt(1, 3), flexAlignLeftTop);
    EXPECT_EQ(dlg.Cell(2, 1), "R2");
    EXPECT_EQ(dlg.m_grid.GetBackColorFixed(), 0xE6E6E6u);
    EXPECT_EQ(dlg.m_nCurRow, 3);
    EXPECT_EQ(dlg.m_nCurCol, 1);
    EXPECT_TRUE(dlg.CalcEnabled());
  }
}

TEST(WallCompDlg, AMissingFileOpensAnEmptyRegistry) {
  TempFolder temp;
  ScriptedMessageBox box;
  box.Expect("Can not find a file (Component Data.cmp Files ), Serch other folder ?", IDNO);
  RegistryDlg dlg(temp.Path());
  EXPECT_EQ(dlg.m_WallCompArray.GetSize(), 0);
  EXPECT_EQ(dlg.m_nCurRow, 1);
}

TEST(WallCompDlg, OkWithoutCalculationOrDeletionStaysOpenAndCancelWritesNothing) {
  Folder folder;
  RegistryDlg dlg(folder.temp.Path());
  ScriptedMessageBox box;
  box.Expect(kNoNew, IDOK, MB_ICONEXCLAMATION);
  dlg.m_edit.Type("N1");
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  dlg.ClickButton(IDCANCEL);
  EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
  EXPECT_EQ(folder.Read().GetSize(), 2);
}

TEST(WallCompDlg, ANewComponentIsStoredInKcalWithTheCalculatedFactors) {
  struct Case {
    int unit;
    const char* shown;
    const char* stored;
  };
  // The calculated U is stored as calculated, whatever unit showed it.
  for (const Case& c : {Case{0, "   3.190", "3.1898"}, Case{1, "   3.709", "3.1898"}}) {
    Folder folder;
    RegistryDlg dlg(folder.temp.Path(), c.unit);
    {
      ScriptedLayerCalc calc("RC150 外壁");
      dlg.ClickButton(CWallCompDlg::IDC_THERMAL_TRANS);
      EXPECT_EQ(calc.calls, 1);
      EXPECT_EQ(calc.shownU, c.shown);  // the calculator and the registry show the same digits
    }
    EXPECT_EQ(dlg.Cell(3, 2), "RC150 外壁");
    EXPECT_EQ(dlg.Cell(3, 3), c.shown);
    EXPECT_EQ(dlg.m_nNewComp, 1);
    dlg.m_edit.Type("o");
    dlg.m_edit.Type("ow9");
    EXPECT_EQ(dlg.Cell(3, 1), "OW9");
    ScriptedFileDialog files;
    files.Answer(IDOK, folder.path);
    dlg.ClickButton(IDOK);
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_FALSE(files.Requests()[0].open);
    const CWallCompArray stored = folder.Read();
    ASSERT_EQ(stored.GetSize(), 3);
    EXPECT_EQ(stored[2].m_strCode, "OW9");
    EXPECT_EQ(stored[2].m_strU, c.stored);
    EXPECT_EQ(stored[2].m_strName, "RC150 外壁" + CString(' ', 20));
    EXPECT_NEAR(stored[2].m_dFactor[1], 0.117, 1e-9);
    ASSERT_EQ(dlg.m_WallCompArray.GetSize(), 3);
    EXPECT_EQ(dlg.m_WallCompArray[2].m_strU, c.stored);
    EXPECT_NEAR(dlg.m_WallCompArray[2].m_dFactor[1], 0.1172, 5e-5);
  }
}

TEST(WallCompDlg, ATakenOrEmptyCodeIsRefusedAndTheLayersWaitForAGoodOne) {
  Folder folder;
  RegistryDlg dlg(folder.temp.Path());
  ScriptedLayerCalc calc("RC150");
  dlg.ClickButton(CWallCompDlg::IDC_THERMAL_TRANS);
  const CWallComposition computed = dlg.m_Composition;
  ScriptedMessageBox box;
  box.Expect(kCodeTaken, IDOK, MB_ICONEXCLAMATION);
  dlg.ClickButton(IDOK);  // no code yet
  EXPECT_FALSE(dlg.IsEnded());
  dlg.m_edit.Type("w1");
  box.Expect(kCodeTaken, IDOK, MB_ICONEXCLAMATION);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(dlg.m_nCurRow, 3);
  EXPECT_EQ(dlg.m_nCurCol, 1);
  EXPECT_EQ(dlg.Cell(3, 2), "RC150") << "the calculated composition stays in its row";
  dlg.m_edit.Type("W8");
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.path);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(calc.calls, 1) << "the layers are not typed again";
  const CWallCompArray stored = folder.Read();
  ASSERT_EQ(stored.GetSize(), 3);
  EXPECT_EQ(stored[2].m_strCode, "W8");
  EXPECT_EQ(CString(stored[2].m_strName).Trim(), "RC150");
  for (int h = 0; h < 24; ++h) EXPECT_NEAR(stored[2].m_dFactor[h], computed.m_dFactor[h], 1e-3) << h;
}

TEST(WallCompDlg, ACancelledCalculationDropsThePendingComposition) {
  Folder folder;
  RegistryDlg dlg(folder.temp.Path());
  {
    ScriptedLayerCalc calc("RC150");
    dlg.ClickButton(CWallCompDlg::IDC_THERMAL_TRANS);
  }
  ScriptedLayerCalc cancel("");
  dlg.ClickButton(CWallCompDlg::IDC_THERMAL_TRANS);
  EXPECT_EQ(dlg.m_nNewComp, 0);
  dlg.m_edit.Type("N1");
  ScriptedMessageBox box;
  box.Expect(kNoNew);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
}

// Codes longer than the wall dialog takes, or that the file would split, are refused with what a
// code may be; the cell goes back to what it held before the entry (empty).
TEST(WallCompDlg, CodesTheWallDialogOrTheFileCannotTakeAreRefused) {
  Folder folder;
  RegistryDlg dlg(folder.temp.Path());
  dlg.m_edit.Type("abcd");
  EXPECT_EQ(dlg.Cell(3, 1), "ABCD");
  ScriptedMessageBox box;
  for (const char* text : {"abcde", "A,B", "A B", "外壁1"}) {
    box.Expect("コードは半角 4 文字以内で、空白とカンマを含めずに入力してください。", IDOK, MB_ICONEXCLAMATION);
    dlg.m_edit.Type(text);
    EXPECT_EQ(dlg.Cell(3, 1), "") << text;
    EXPECT_EQ(dlg.m_edit.GetWindowText(), "") << text;
  }
  dlg.m_edit.Type("外壁");  // four bytes
  EXPECT_EQ(dlg.Cell(3, 1), "外壁");
}

TEST(WallCompDlg, OnlyTheNewCodeCellTakesClicksAndTyping) {
  Folder folder;
  RegistryDlg dlg(folder.temp.Path());
  ScriptedMessageBox box;
  for (int col : {1, 2, 3}) {
    box.Expect("「新規コード番号」以外は手動でのデータ入力ができません！", IDOK, MB_ICONEXCLAMATION);
    dlg.m_grid.MouseDownAt(1, col);
    EXPECT_EQ(dlg.m_nCurRow, 3);
    EXPECT_EQ(dlg.m_nCurCol, 1);
    EXPECT_TRUE(dlg.CalcEnabled());
  }
  box.Expect("「新規コード番号」以外は手動でのデータ入力ができません！");
  dlg.m_grid.MouseDownAt(3, 2);
  dlg.m_grid.MouseDownAt(4, 1);  // below the first empty row: nothing
  dlg.m_grid.MouseDownAt(1, 1, flexRightButton);
  EXPECT_EQ(dlg.m_nCurRow, 3);
  dlg.m_grid.MouseDownAt(2, 0);  // a row number, before a deletion
  EXPECT_EQ(dlg.m_nCurRow, 2);
  EXPECT_EQ(dlg.m_nCurCol, 0);
  EXPECT_FALSE(dlg.CalcEnabled());
  dlg.m_edit.Type("ZZ");
  EXPECT_EQ(dlg.Cell(2, 0), "02");
  EXPECT_EQ(dlg.Cell(2, 1), "R2");
  for (UINT key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) EXPECT_TRUE(dlg.SendKey(key));
  EXPECT_EQ(dlg.m_nCurRow, 2);
  dlg.m_grid.MouseDownAt(3, 1);
  EXPECT_TRUE(dlg.CalcEnabled());
  for (UINT key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) dlg.SendKey(key);
  EXPECT_EQ(dlg.m_nCurRow, 3);
  EXPECT_EQ(dlg.m_nCurCol, 1);
  EXPECT_TRUE(dlg.SendKey(VK_RETURN));
  EXPECT_FALSE(dlg.IsEnded());
}

TEST(WallCompDlg, DeletingAComponentAndOkWritesTheFileWithoutIt) {
  Folder folder;
  RegistryDlg dlg(folder.temp.Path());
  ScriptedMessageBox box;
  box.Expect(" [ 1 ] 行を削除します。 ! ", IDYES, MB_YESNO);
  dlg.m_grid.DblClickAt(1, 0);
  ASSERT_EQ(dlg.m_WallCompArray.GetSize(), 1);
  EXPECT_EQ(dlg.m_nDelete, 1);
  EXPECT_EQ(dlg.Cell(1, 0), "01");
  EXPECT_EQ(dlg.Cell(1, 1), "R2");
  EXPECT_EQ(dlg.Cell(2, 1), "");
  EXPECT_EQ(dlg.m_nCurRow, 2);
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.path);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  const CWallCompArray stored = folder.Read();
  ASSERT_EQ(stored.GetSize(), 1);
  EXPECT_EQ(stored[0].m_strCode, "R2");
}

TEST(WallCompDlg, ACancelledSaveStillClosesWithTheList) {
  Folder folder;
  RegistryDlg dlg(folder.temp.Path());
  ScriptedMessageBox box;
  box.Expect(" [ 2 ] 行を削除します。 ! ", IDYES);
  dlg.m_grid.DblClickAt(2, 0);
  ScriptedFileDialog files;
  files.Answer(IDCANCEL);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_WallCompArray.GetSize(), 1);
  EXPECT_EQ(folder.Read().GetSize(), 2);
}

TEST(WallCompDlg, LinesThatCouldNotBeReadAreToldBeforeOkRewritesTheFile) {
  Folder folder;
  const std::string good = FileBytes(folder.path);
  WriteFileBytes(folder.path, good + "broken line\r\n" + "W9   ,short,\r\n");
  const std::string before = FileBytes(folder.path);
  ScriptedMessageBox box;
  box.Expect("「" + folder.path + "」の次の行は読めないため、部材の一覧に取り込みませんでした。" +
                 "\n3 行目: コンマで区切られた欄が 27 個ではありません。\n4 行目: コンマで区切られた欄が 27 個ではありません。",
             IDOK, MB_OK | MB_ICONEXCLAMATION);
  RegistryDlg dlg(folder.temp.Path());
  EXPECT_EQ(box.Remaining(), 0) << "the lines left out are told as the list is shown";
  ASSERT_EQ(dlg.m_WallCompArray.GetSize(), 2);
  const char question[] = "コンポネントデータの 2 行は読めなかったため、保存するとその行は失われます。保存しますか？";
  box.Expect(" [ 1 ] 行を削除します。 ! ", IDYES).Expect(question, IDCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION);
  dlg.m_grid.DblClickAt(1, 0);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(FileBytes(folder.path), before);

  box.Expect(" [ 1 ] 行を削除します。 ! ", IDYES).Expect(question, IDOK);
  dlg.m_grid.DblClickAt(1, 0);
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.path);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(folder.Read().GetSize(), 0);
}

TEST(WallCompDlg, AFailedSaveIsToldAndKeepsTheFile) {
  Folder folder;
  const std::string before = FileBytes(folder.path);
  RegistryDlg dlg(folder.temp.Path());
  ScriptedMessageBox box;
  box.Expect(" [ 1 ] 行を削除します。 ! ", IDYES);
  dlg.m_grid.DblClickAt(1, 0);
  box.Expect(platform::SaveFailureText(CFileException(CFileException::diskFull, ENOSPC, folder.path, "")));
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.path);
  platform::InjectFileFault(platform::FileStep::Close, 1, ENOSPC);
  dlg.ClickButton(IDOK);
  platform::ClearFileFaults();
  EXPECT_EQ(FileBytes(folder.path), before);
  EXPECT_EQ(FolderListing(folder.temp.Path()), "Component Data.cmp\n");
}

TEST(WallCompDlg, AComponentAddedAfterADeletionTakesTheFreedRow) {
  Folder folder;
  RegistryDlg dlg(folder.temp.Path());
  ScriptedLayerCalc calc("RC150");
  dlg.ClickButton(CWallCompDlg::IDC_THERMAL_TRANS);
  dlg.m_edit.Type("N1");
  ScriptedMessageBox box;
  box.Expect(" [ 1 ] 行を削除します。 ! ", IDYES);
  dlg.m_grid.DblClickAt(1, 0);
  EXPECT_EQ(dlg.Cell(2, 1), "N1");  // the pending row moved up with the others
  EXPECT_EQ(dlg.Cell(2, 2), "RC150");
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.path);
  dlg.ClickButton(IDOK);
  const CWallCompArray stored = folder.Read();
  ASSERT_EQ(stored.GetSize(), 2);
  EXPECT_EQ(stored[0].m_strCode, "R2");
  EXPECT_EQ(stored[1].m_strCode, "N1");
}

}  // namespace

namespace {

// A new component whose save fails on a full disk is not registered, and the editor keeps the
// row with its calculated layers and its code: the next OK saves it without calculating again.
TEST(WallCompDlg, ANewComponentWhoseSaveFailedIsSavedByTheNextOk) {
  Folder folder;
  const std::string before = FileBytes(folder.path);
  RegistryDlg dlg(folder.temp.Path());
  ScriptedLayerCalc calc("RC150");
  dlg.ClickButton(CWallCompDlg::IDC_THERMAL_TRANS);
  ASSERT_EQ(calc.calls, 1);
  dlg.m_edit.Type("N1");
  ScriptedMessageBox box;
  box.Expect(platform::SaveFailureText(CFileException(CFileException::diskFull, ENOSPC, folder.path, "")));
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.path);
  platform::InjectFileFault(platform::FileStep::Close, 1, ENOSPC);
  dlg.ClickButton(IDOK);
  platform::ClearFileFaults();
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(FileBytes(folder.path), before);
  EXPECT_EQ(dlg.m_WallCompArray.GetSize(), 2) << "nothing registered by the failed save";
  EXPECT_EQ(dlg.Cell(3, 1), "N1");
  EXPECT_EQ(dlg.Cell(3, 2), "RC150");

  files.Answer(IDOK, folder.path);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(calc.calls, 1) << "no second layer calculation";
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  const CWallCompArray stored = folder.Read();
  ASSERT_EQ(stored.GetSize(), 3);
  EXPECT_EQ(stored[2].m_strCode, "N1");
  EXPECT_EQ(stored[2].m_strName.Left(5), "RC150");
}

// A deletion whose save failed stays done in the editor and is written by the next OK.
TEST(WallCompDlg, ADeletionWhoseSaveFailedIsSavedByTheNextOk) {
  Folder folder;
  RegistryDlg dlg(folder.temp.Path());
  ScriptedMessageBox box;
  box.Expect(" [ 1 ] 行を削除します。 ! ", IDYES);
  dlg.m_grid.DblClickAt(1, 0);
  box.Expect(platform::SaveFailureText(CFileException(CFileException::diskFull, ENOSPC, folder.path, "")));
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.path);
  platform::InjectFileFault(platform::FileStep::Close, 1, ENOSPC);
  dlg.ClickButton(IDOK);
  platform::ClearFileFaults();
  EXPECT_FALSE(dlg.IsEnded());
  files.Answer(IDOK, folder.path);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  const CWallCompArray stored = folder.Read();
  ASSERT_EQ(stored.GetSize(), 1);
  EXPECT_EQ(stored[0].m_strCode, "R2");
}

}  // namespace

namespace {

// A component file the save cannot even open (read-only) is a failed save, not a Cancel: the
// new component is not registered, the editor keeps it with its layers, and the next OK saves it.
TEST(WallCompDlg, AFileThatCannotBeOpenedForSavingKeepsTheNewComponent) {
  Folder folder;
  const std::string before = FileBytes(folder.path);
  ASSERT_EQ(chmod(platform::NativePath(folder.path).c_str(), 0444), 0);
  RegistryDlg dlg(folder.temp.Path());
  ScriptedLayerCalc calc("RC150");
  dlg.ClickButton(CWallCompDlg::IDC_THERMAL_TRANS);
  dlg.m_edit.Type("N1");
  ScriptedMessageBox box;
  box.Expect(platform::SaveFailureText(CFileException(CFileException::accessDenied, EACCES, folder.path, "")));
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.path);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(FileBytes(folder.path), before);
  EXPECT_EQ(dlg.m_WallCompArray.GetSize(), 2) << "nothing registered by the failed save";
  EXPECT_EQ(dlg.Cell(3, 1), "N1");

  ASSERT_EQ(chmod(platform::NativePath(folder.path).c_str(), 0644), 0);
  files.Answer(IDOK, folder.path);
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  ASSERT_EQ(folder.Read().GetSize(), 3);
}

TEST(WallCompDlg, ADeletionWhoseFileCannotBeOpenedKeepsTheEditor) {
  Folder folder;
  ASSERT_EQ(chmod(platform::NativePath(folder.path).c_str(), 0444), 0);
  RegistryDlg dlg(folder.temp.Path());
  ScriptedMessageBox box;
  box.Expect(" [ 1 ] 行を削除します。 ! ", IDYES);
  dlg.m_grid.DblClickAt(1, 0);
  box.Expect(platform::SaveFailureText(CFileException(CFileException::accessDenied, EACCES, folder.path, "")));
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.path);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(folder.Read().GetSize(), 2);
}

}  // namespace
