// Document and view without windows: updates reach every view but the sender, the modified flag,
// saving and opening through the archive; the list control's rows.
#include <gtest/gtest.h>

#include "CArchive.h"
#include "DocView.h"
#include "Folders.h"
#include "ListCtrl.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

namespace {

// Records each OnUpdate's hint and object in call order; the sender argument is ignored.
class NoteView : public CView {
public:
  std::vector<std::pair<LPARAM, CObject*>> updates;
  void OnUpdate(CView*, LPARAM hint, CObject* object) override { updates.emplace_back(hint, object); }
  void OnDraw(CDC* dc) override { dc->TextOut(0, 0, "表示"); }
};

// One string saved and read through the archive; DeleteContents empties it.
class NoteDoc : public CDocument {
public:
  CString m_text = "初期";
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) ar << m_text;
    else ar >> m_text;
  }
  void DeleteContents() override { m_text.Empty(); }
};

// The view passed as sender gets no call, and with nullptr as sender every view gets one. So tree
// has only the second update, while report has both in order, with the object pointer passed
// through.
TEST(DocView, UpdateAllViewsSkipsTheSender) {
  NoteDoc doc;
  NoteView tree, report;
  doc.AddView(&tree);
  doc.AddView(&report);
  NoteDoc object;
  doc.UpdateAllViews(&tree, 3, &object);
  doc.UpdateAllViews(nullptr, -1);
  EXPECT_EQ(tree.updates.size(), 1u);
  ASSERT_EQ(report.updates.size(), 2u);
  EXPECT_EQ(report.updates[0], (std::pair<LPARAM, CObject*>(3, &object)));
  EXPECT_EQ(report.updates[1].first, -1);
  EXPECT_EQ(report.updates[1].second, nullptr);
  // AddView sets the document that a view returns.
  EXPECT_EQ(report.GetDocument(), &doc);
}

// SaveModified asks with the title. IDYES on a document with no path opens the file dialog for
// saving (open is false), writes the chosen file, clears the modified flag and keeps the path; a
// second document then reads the file back.
TEST(DocView, SaveAsAndOpenGoThroughTheArchiveAndTheFileDialog) {
  TempFolder folder;
  NoteDoc doc;
  doc.SetFileType("Note Files (*.nte)|*.nte||", "nte");
  doc.SetTitle("メモ");
  doc.m_text = "計算データ";
  doc.SetModifiedFlag();
  ScriptedFileDialog files;
  files.Answer(IDOK, folder.File("メモ.nte"));
  ScriptedMessageBox box;
  box.Expect("メモ への変更を保存しますか?", IDYES);
  EXPECT_TRUE(doc.SaveModified());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetPathName(), folder.File("メモ.nte"));
  EXPECT_FALSE(files.Requests().front().open);
  NoteDoc other;
  ASSERT_TRUE(other.OnOpenDocument(folder.File("メモ.nte")));
  EXPECT_EQ(other.m_text, "計算データ");
}

// The title is the project's name as the user or a project file gave it; a new document is
// proposed in the documents folder, an opened one beside its file, never in the current folder.
TEST(DocView, SaveAsProposesTheTitleAsAFileNameBesideTheDocument) {
  // HOME and XDG_CONFIG_HOME point into a temporary folder, so the documents folder is its
  // Documents subfolder.
  TempFolder home;
  ScopedEnv env("HOME", home.Path());
  ScopedEnv config("XDG_CONFIG_HOME", home.File(".config"));
  const struct {
    const char* title;
    const char* proposed;
  } cases[] = {{"メモ", "メモ"}, {"../../計画", ".._.._計画"}, {"ビル:1期", "ビル_1期"}, {"/tmp/x", "_tmp_x"}};
  for (const auto& c : cases) {
    NoteDoc doc;
    doc.SetFileType("Note Files (*.nte)|*.nte||", "nte");
    doc.SetTitle(c.title);
    ScriptedFileDialog files;
    // Cancel makes DoSave return false once the dialog request is recorded.
    files.Answer(IDCANCEL);
    EXPECT_FALSE(doc.DoSave(nullptr));
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(Printable(files.Requests()[0].initialName), Printable(home.File("Documents/") + c.proposed));
  }
  TempFolder projects;
  const CString path = projects.File("メモ.nte");
  NoteDoc saved;
  // DoSave with a path writes there without asking.
  ASSERT_TRUE(saved.DoSave(path));
  NoteDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(path));
  // Once the document has a path, the proposal is that full path rather than the documents folder.
  doc.SetPathName(path, FALSE);
  ScriptedFileDialog files;
  files.Answer(IDCANCEL);
  EXPECT_FALSE(doc.DoSave(nullptr));
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(Printable(files.Requests()[0].initialName), Printable(projects.File("メモ.nte")));
}

// A change made to the file by another program since it was opened or saved is never overwritten
// without a word.
TEST(DocView, ASaveAsksBeforeOverwritingAChangeMadeElsewhere) {
  TempFolder folder;
  const CString path = folder.File("メモ.nte");
  {
    NoteDoc first;
    first.m_text = "元";
    ASSERT_TRUE(first.DoSave(path));
  }
  NoteDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(path));
  doc.SetPathName(path, FALSE);
  doc.m_text = "ここでの変更";
  ASSERT_TRUE(doc.DoFileSave());  // nothing changed on disk: no question
  NoteDoc other;
  other.m_text = "よそでの変更";
  // A second document writes the same path and stands for the other program.
  ASSERT_TRUE(other.OnSaveDocument(path));
  // The bytes are kept to show that answering IDNO leaves the file as it was.
  const std::string changed = FileBytes(path);
  {
    ScriptedMessageBox box;
    box.Expect("「" + path + "」は、開いた後でほかのプログラムによって変更されています。\n上書きしますか?", IDNO);
    EXPECT_FALSE(doc.DoFileSave());
  }
  EXPECT_EQ(FileBytes(path), changed);
  {
    ScriptedMessageBox box;
    box.Expect("「" + path + "」は、開いた後でほかのプログラムによって変更されています。\n上書きしますか?", IDYES);
    EXPECT_TRUE(doc.DoFileSave());
  }
  // After IDYES the file holds this document's text.
  NoteDoc back;
  ASSERT_TRUE(back.OnOpenDocument(path));
  EXPECT_EQ(back.m_text, "ここでの変更");
  EXPECT_TRUE(doc.DoFileSave()) << "after its own save the file is known again";
}

// IDCANCEL to the save question makes SaveModified return false, so the document stays open. Three
// bytes that the archive cannot read give the "not a valid file" message and a failed open.
TEST(DocView, CancelledQuestionKeepsTheDocumentOpenAndABadFileIsReported) {
  TempFolder folder;
  NoteDoc doc;
  doc.SetModifiedFlag();
  ScriptedMessageBox box;
  box.Expect("無題 への変更を保存しますか?", IDCANCEL);
  EXPECT_FALSE(doc.SaveModified());
  CStdioFile f;
  ASSERT_TRUE(f.Open(folder.File("bad.nte"), CFile::modeCreate | CFile::modeWrite));
  f.Write("\xFF\xFF\xFF", 3);
  f.Close();
  box.Expect(folder.File("bad.nte") + " は正しいファイルではありません。", IDOK);
  EXPECT_FALSE(doc.OnOpenDocument(folder.File("bad.nte")));
}

// A document that reads into itself and fails part-way has lost what it held: it becomes a new
// untitled one, so that a save asks for a name and never writes the remains over the file it came
// from. One that reads the whole file before it takes it stays as it was.
class TwoNoteDoc : public NoteDoc {
public:
  // Starts non-empty so that a read which leaves it unchanged can be told apart.
  CString m_second = "二";
  bool readsFirst = false;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_text << m_second;
      return;
    }
    ar >> m_text >> m_second;
  }
  void DeleteContents() override {
    NoteDoc::DeleteContents();
    m_second.Empty();
  }

protected:
  // With readsFirst false, the base ReadDocument fills the members directly. Otherwise both
  // strings go into locals, and the members change only after both reads return.
  void ReadDocument(CArchive& ar) override {
    if (!readsFirst) return CDocument::ReadDocument(ar);
    CString text, second;
    ar >> text >> second;
    m_text = text;
    m_second = second;
  }
  // Reporting true makes a failed open keep the path, the modified flag and the contents, as the
  // readsFirst branch checks.
  BOOL ReadsWholeFileFirst() const override { return readsFirst; }
};

TEST(DocView, AReadThatFailsPartWayLeavesANewUntitledDocumentOrTheOneThatWas) {
  TempFolder folder;
  const CString path = folder.File("memo.nte");
  TwoNoteDoc written;
  written.m_text = "メモ";
  ASSERT_TRUE(written.OnSaveDocument(path));
  const std::string whole = FileBytes(path);
  // The cut file is the saved one without its last two bytes, so its second string is short.
  WriteFileBytes(folder.File("cut.nte"), whole.substr(0, whole.size() - 2));
  for (bool readsFirst : {false, true}) {
    SCOPED_TRACE(readsFirst);
    TwoNoteDoc doc;
    doc.readsFirst = readsFirst;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.SetPathName(path, FALSE);
    doc.SetModifiedFlag(TRUE);
    ScriptedMessageBox box;
    box.Expect(folder.File("cut.nte") + " は正しいファイルではありません。", IDOK);
    EXPECT_FALSE(doc.OnOpenDocument(folder.File("cut.nte")));
    // Reading first, the members, path and modified flag stay as they were before the failed open.
    if (readsFirst) {
      EXPECT_EQ(doc.m_text, "メモ");
      EXPECT_EQ(doc.m_second, "二");
      EXPECT_EQ(doc.GetPathName(), path);
      EXPECT_TRUE(doc.IsModified());
      continue;
    }
    // Otherwise the document is emptied, untitled and unmodified. The next DoFileSave asks for a
    // name through the file dialog, and cancelling leaves the original file byte for byte.
    EXPECT_EQ(doc.m_text, "");
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_EQ(doc.GetTitle(), "");
    EXPECT_FALSE(doc.IsModified());
    ScriptedFileDialog files;
    files.Answer(IDCANCEL);
    EXPECT_FALSE(doc.DoFileSave()) << "a save asks for a name";
    EXPECT_EQ(files.Remaining(), 0);
    EXPECT_EQ(FileBytes(path), whole);
  }
}

// Selection and item data follow their rows: row 1 is selected, and deleting row 0 moves it to row
// 0; the old third row, with data 12, becomes row 1.
TEST(ListControl, RowsColumnsSelectionAndNotifications) {
  CListCtrl list;
  list.InsertColumn(0, "部屋", LVCFMT_LEFT, 120);
  list.InsertColumn(1, "負荷", LVCFMT_RIGHT, 80);
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP);
  for (int i = 0; i < 3; ++i) {
    CString name;
    name.Format("室%d", i + 1);
    const int item = list.InsertItem(list.GetItemCount(), name);
    list.SetItemText(item, 1, "100");
    list.SetItemData(item, 10 + i);
  }
  // -2 marks a callback not yet called, distinct from -1.
  int clicked = -2, activated = -2;
  list.OnClick = [&](int item) { clicked = item; };
  list.OnDblClick = [&](int item) { activated = item; };
  list.ClickItem(1);
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  list.DeleteItem(0);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
  EXPECT_EQ(list.GetItemText(0, 0), "室2");
  EXPECT_EQ(list.GetItemData(1), 12u);
  list.DblClickItem(1);
  EXPECT_EQ(activated, 1);
  EXPECT_EQ(list.GetColumnHeading(1), "負荷");
}

}  // namespace
