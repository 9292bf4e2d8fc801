#include <gtest/gtest.h>

#include "BrisanetFixtures.h"
#include "CBrisaneDataWriteFile.h"
#include "CBrisanetTables.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

namespace {

const char kColumns[] =
    "      N   ,   NE   ,   E    ,    SE   ,   S   ,   SW    ,    W   ,    NW   ,    H   の順\r\n";
const char kSolarHead[] = "[ 透過熱量（日射量）]  縦軸は時間、01：00～24：00\r\n";
const char kEtdHead[] = "\r\n[ 相当外気温度差（実効温度差）] \r\n";
const char kZero[] = "    0.00,";

CString Repeat(const char* s, int n) {
  CString r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

CString ZeroRows(int n) { return Repeat(Repeat(kZero, 9) + "\r\n", n); }

CString ReadAll(const CString& path) {
  CFile f;
  if (!f.Open(path, CFile::modeRead)) return "<missing>";
  CString s;
  char buf[4096];
  for (UINT got; (got = f.Read(buf, sizeof buf)) > 0;) s += CString(buf, static_cast<int>(got));
  return s;
}

// March 21 computed alone, with a few values set by hand.
void SmallCase(CBrisanetTables& t) {
  t.m_strTitle = "Tokyo";
  t.m_bAllMonth = 0;
  t.m_nLastMonth = 3;
  t.m_nDay = 21;
  t.m_dDirect[0][0][2] = 1.25;
  t.m_dDiffuse[0][0][2] = 0.25;
  t.m_dDiffuse[8][11][2] = 1234.567;
  t.m_dEtd[8][23][2] = -3.456;
  t.m_dEtd[8][23][3] = 50;  // another month: not written
}

CString SmallCaseText() {
  return CString("               Tokyo\r\n") + kSolarHead + "  3 (月)  21 (日)\r\n" + kColumns +
         "    1.50," + Repeat(kZero, 8) + "\r\n" + ZeroRows(10) + Repeat(kZero, 8) + " 1234.57,\r\n" +
         ZeroRows(12) + kEtdHead + "  3 (月)  21 (日)\r\n" + kColumns + ZeroRows(23) + Repeat(kZero, 8) +
         "   -3.46,\r\n";
}

CString Write(const CBrisanetTables& t, const CString& path) {
  CStdioFile f;
  EXPECT_TRUE(f.Open(path, CFile::modeWrite | CFile::modeCreate | CFile::typeText));
  CBrisaneDataWriteFile().WriteFile(f, t);
  f.Close();
  return ReadAll(path);
}

TEST(SunTextFile, SingleDateByteForByte) {
  TempFolder folder;
  CBrisanetTables t;
  SmallCase(t);
  CString text = Write(t, folder.File("a.sun"));
  EXPECT_EQ(text, SmallCaseText()) << Printable(text);
}

TEST(SunTextFile, NoMonthComputedLeavesTheHeadingsOnly) {
  TempFolder folder;
  CBrisanetTables t;
  t.m_strTitle = "日本-東京26M (Ref-0.70)";  // longer than 20 bytes: written whole
  CString text = Write(t, folder.File("a.sun"));
  EXPECT_EQ(text, CString("日本-東京26M (Ref-0.70)\r\n") + kSolarHead + kEtdHead) << Printable(text);
}

TEST(SunTextFile, WholeYearWritesTwelveSectionsInEachBlock) {
  TempFolder folder;
  CBrisanetTables t;
  t.m_bAllMonth = 1;
  t.m_nLastMonth = 4;  // a year stopped early still lists every month
  t.m_nDay = 0;
  CString text = Write(t, folder.File("a.sun"));
  for (int m = 1; m <= 12; ++m) {
    CString month;
    month.Format("%3d (月)  15 (日)\r\n", m);
    int first = text.Find(month);
    ASSERT_GE(first, 0) << m;
    EXPECT_GT(text.Find(month, first + 1), first) << m;
  }
  int lines = 0;
  for (int i = 0; i < text.GetLength(); ++i) lines += text[i] == '\n';
  EXPECT_EQ(lines, 1 + 2 * (1 + 12 * 26) + 1);
}

// With ETD asked for, a month whose yearly data could not be read has no ETD section: no zeros
// that would pass for a result. Its irradiation is written.
TEST(SunTextFile, AMonthWithoutItsEtdIsLeftOutOfTheEtdBlock) {
  TempFolder folder;
  CBrisanetTables t;
  t.m_bAllMonth = 1;
  t.m_bEtd = 1;
  t.m_nLastMonth = 12;
  t.m_nEtdLastMonth = 3;
  CString text = Write(t, folder.File("a.sun"));
  const int etd = text.Find(kEtdHead);
  ASSERT_GT(etd, 0);
  EXPECT_GT(text.Find("  3 (月)  15 (日)\r\n", etd), etd);
  EXPECT_EQ(text.Find("  4 (月)  15 (日)\r\n", etd), -1);
  EXPECT_LT(text.Find(" 12 (月)  15 (日)\r\n"), etd);
  int lines = 0;
  for (int i = 0; i < text.GetLength(); ++i) lines += text[i] == '\n';
  EXPECT_EQ(lines, 1 + (1 + 12 * 26) + 1 + (1 + 3 * 26));
}

TEST(SunTextFile, ValueTooWideWidensItsFieldAndShiftsTheRow) {
  TempFolder folder;
  CBrisanetTables t;
  t.m_nLastMonth = 1;
  t.m_nDay = 15;
  t.m_dDirect[4][0][0] = 123456.789;
  CString text = Write(t, folder.File("a.sun"));
  CString row = Repeat(kZero, 4) + "123456.79," + Repeat(kZero, 4) + "\r\n";
  EXPECT_GE(text.Find(row), 0) << Printable(text);
  EXPECT_EQ(row.GetLength(), 82 + 2);
}

TEST(SunTextFile, SaveOverwritesInTheDocumentsFolderWithoutAsking) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  ScriptedFileDialog noDialog;
  CString path = home.Path() + "/Documents/Tokyo.sun";
  CBrisanetTables t;
  SmallCase(t);
  CBrisaneDataWriteFile w;
  ASSERT_EQ(w.SaveSunFile("Tokyo", &t), 1);  // the documents folder is made when missing
  t.m_dEtd[0][0][2] = 1;
  ASSERT_EQ(w.SaveSunFile("Tokyo", &t), 1);
  CString text = ReadAll(path);
  EXPECT_EQ(text.GetLength(), SmallCaseText().GetLength());
  EXPECT_GE(text.Find("\r\n    1.00," + Repeat(kZero, 8)), 0);
  EXPECT_TRUE(noDialog.Requests().empty());
}

// The title comes from a location name of the location file.
TEST(SunTextFile, ATitleFromACraftedLocationNameStaysInTheDocumentsFolder) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  ScriptedFileDialog noDialog;
  platform::CreateFolders(home.File("out"));
  CBrisanetTables t;
  SmallCase(t);
  ASSERT_EQ(CBrisaneDataWriteFile().SaveSunFile("../out/pwn26M (Ref-0.70)", &t), 1);
  EXPECT_FALSE(platform::FileExists(home.File("out/pwn26M (Ref-0.70).sun")));
  EXPECT_EQ(ReadAll(home.Path() + "/Documents/.._out_pwn26M (Ref-0.70).sun").GetLength(),
            SmallCaseText().GetLength());
}

TEST(SunTextFile, EveryFailedStepOfSaveKeepsTheFormerFileAndIsReported) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  CBrisanetTables t;
  SmallCase(t);
  ASSERT_EQ(CBrisaneDataWriteFile().SaveSunFile("Tokyo", &t), 1);
  t.m_dEtd[0][0][2] = 1;
  ExpectEveryFaultKeepsTheFile(home.Path() + "/Documents/Tokyo.sun",
                               [&] { EXPECT_EQ(CBrisaneDataWriteFile().SaveSunFile("Tokyo", &t), 0); });
}

TEST(SunTextFile, SaveAsAcceptsOnlyTheTitleAsName) {
  TempFolder home;
  ScopedHome scoped(home.Path());
  CString docs = home.Path() + "/Documents";
  CBrisanetTables t;
  SmallCase(t);
  ScriptedMessageBox box;
  box.Expect(" Not Correct File ! ", IDOK);
  ScriptedFileDialog dialog;
  dialog.Answer(IDOK, home.File("other.sun")).Answer(IDOK, home.File("Tokyo.sun"));
  ASSERT_EQ(CBrisaneDataWriteFile().SaveSunFileNew("Tokyo", &t), 1);
  ASSERT_EQ(dialog.Requests().size(), 2u);
  EXPECT_EQ(dialog.Requests()[0].initialName, docs + "/Tokyo");
  EXPECT_EQ(dialog.Requests()[0].filter, "sun Files (*.sun)|*.sun||");
  EXPECT_EQ(ReadAll(home.File("Tokyo.sun")), SmallCaseText());
  EXPECT_FALSE(platform::FileExists(home.File("other.sun")));

  dialog.Answer(IDCANCEL);
  EXPECT_EQ(CBrisaneDataWriteFile().SaveSunFileNew("Cancelled", &t), 0);
  EXPECT_FALSE(platform::FileExists(docs + "/Cancelled.sun"));
}

}  // namespace
