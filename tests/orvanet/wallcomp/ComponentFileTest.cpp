#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentFile.h"
#include "Cp932.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

namespace {

using wallcomp::FormatComponentLine;
using wallcomp::ParseComponentLine;
using wallcomp::ReadComponents;
using wallcomp::WriteComponents;

CWallCompData Component(const char* code, const char* name, const char* u, double first = 0.0117) {
  CWallCompData c;
  c.m_strCode = code;
  c.m_strName = name;
  c.m_strU = u;
  double rest = 1.0 - first;
  for (int j = 0; j < 24; ++j) c.m_dFactor[j] = j == 0 ? first : rest / 23.0;
  return c;
}

std::string ReadAll(const CString& path) {
  CFile f;
  EXPECT_TRUE(f.Open(path, CFile::modeRead));
  std::string bytes(static_cast<size_t>(f.GetLength()), '\0');
  if (!bytes.empty()) f.Read(&bytes[0], static_cast<UINT>(bytes.size()));
  return bytes;
}

void WriteAll(const CString& path, const std::string& bytes) {
  CFile f;
  ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
  if (!bytes.empty()) f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

void WriteList(const CString& path, const CWallCompArray& list) {
  CStdioFile f;
  ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
  WriteComponents(f, list);
}

int ReadList(const CString& path, CWallCompArray& list) {
  CStdioFile f;
  EXPECT_TRUE(f.Open(path, CFile::modeRead | CFile::typeText));
  return ReadComponents(f, list);
}

TEST(ComponentFile, LineLayout) {
  CWallCompData c = Component("W1", "普通コンクリート150", "3.1898");
  c.m_dFactor[23] = 0.0012;
  const CString line = FormatComponentLine(c);
  ASSERT_EQ(line.GetLength(), 191);
  EXPECT_EQ(line.Left(47), "W1   ," + CString("普通コンクリート150") + CString(' ', 11) + ",3.1898   ,");
  EXPECT_EQ(line.Mid(47, 6), CString("0.012,"));
  EXPECT_EQ(line.Right(6), CString("0.001,"));
}

TEST(ComponentFile, LongTextsAreCutToTheirFields) {
  const CString line = FormatComponentLine(
      Component("ABCDEFG", "123456789012345678901234567890XYZ", "3.18981234567"));
  EXPECT_EQ(line.Left(47), CString("ABCDE,123456789012345678901234567890,3.1898123,"));
  // A double-byte character that would be split stops the cut; a blank keeps the width.
  const CString kanji = FormatComponentLine(Component("AB外壁", "外壁外壁外壁外壁外壁外壁外壁外壁", "1.0"));
  EXPECT_EQ(kanji.Left(37), CString("AB外 ,外壁外壁外壁外壁外壁外壁外壁外,"));
  EXPECT_EQ(kanji.GetLength(), 191);
}

TEST(ComponentFile, RoundTrip) {
  TempFolder folder;
  CWallCompArray list;
  list.Add(Component("W1", "普通コンクリート150", "3.1898", 0.01172));
  list.Add(Component("ROOF-12", "屋根 断熱あり", "0.5123", 0.00049));
  list.Add(Component("F 2", "", "", 0.0));
  WriteList(folder.File("Component Data.cmp"), list);

  const std::string bytes = ReadAll(folder.File("Component Data.cmp"));
  ASSERT_EQ(bytes.size(), 3u * 193u);
  EXPECT_EQ(bytes.substr(191, 2), "\r\n");

  CWallCompArray back;
  back.Add(Component("OLD", "old", "1"));
  EXPECT_EQ(ReadList(folder.File("Component Data.cmp"), back), 0);
  ASSERT_EQ(back.GetSize(), 3);
  EXPECT_EQ(back[0].m_strCode, CString("W1"));
  EXPECT_EQ(back[0].m_strName, CString("普通コンクリート150") + CString(' ', 11));
  EXPECT_EQ(back[0].m_strName.GetLength(), 30);
  EXPECT_EQ(back[0].m_strU, CString("3.1898"));
  EXPECT_EQ(back[0].m_dFactor[0], 0.012);
  EXPECT_EQ(back[1].m_strCode, CString("ROOF-"));
  EXPECT_EQ(back[1].m_dFactor[0], 0.0);
  EXPECT_NEAR(back[1].m_dFactor[5], 0.043, 1e-15);
  EXPECT_EQ(back[2].m_strCode, CString("F"));  // the first word only
  EXPECT_EQ(back[2].m_strName, CString(' ', 30));
  EXPECT_EQ(back[2].m_strU, CString(""));
}

TEST(ComponentFile, EmptyListAndEmptyFile) {
  TempFolder folder;
  WriteList(folder.File("Component Data.cmp"), CWallCompArray());
  EXPECT_EQ(ReadAll(folder.File("Component Data.cmp")), "");
  CWallCompArray list;
  list.Add(Component("X", "x", "1"));
  EXPECT_EQ(ReadList(folder.File("Component Data.cmp"), list), 0);
  EXPECT_EQ(list.GetSize(), 0);
}

// Lines edited by hand or written with factors outside 0 to 10 are read by their line ends, so a
// bad line never moves the reading of the next one.
TEST(ComponentFile, IrregularLines) {
  const std::string good = FormatComponentLine(Component("G1", "good", "2.0")).str();
  CWallCompData big = Component("BIG", "large factor", "1.0");
  big.m_dFactor[3] = 12.3456;
  big.m_dFactor[4] = -0.25;
  const std::string bigLine = FormatComponentLine(big).str();
  std::string badNumber = good;
  badNumber.replace(47, 5, "0.0x2");
  std::string shortLine = good.substr(0, 150);
  std::string twoRecords = good + good;
  std::string nan = good;
  nan.replace(47, 5, "nan  ");
  std::string hexFactor = good;
  hexFactor.replace(47, 5, "0x1p3");
  std::string comma = good;
  comma[10] = ',';
  auto withU = [&good](const char* u) {
    std::string line = good;
    line.replace(37, 9, (std::string(u) + "         ").substr(0, 9));
    return line;
  };

  struct Case { const char* what; std::string line; bool taken; };
  const Case cases[] = {
      {"a factor of 10 or more, and a negative one", bigLine, true},
      {"a line end only LF", good + "\n", true},  // the CR LF is added below; this leaves an empty line
      {"a malformed number", badNumber, false},
      {"a line shorter than 191", shortLine, false},
      {"two records without a line end", twoRecords, false},
      {"a factor that is not a number", nan, false},
      {"a comma inside the name", comma, false},
      {"a U that is not a number", withU("nan"), false},
      {"an infinite U", withU("inf"), false},
      {"a U too large for a number", withU("1e999"), false},
      {"an absurd U", withU("1e300"), false},
      {"a negative U", withU("-0.5"), false},
      {"a U with text after it", withU("0.5x"), false},
      // what the C library reads and the calculation's reader does not
      {"a hexadecimal U", withU("0x1A"), false},
      {"a hexadecimal factor", hexFactor, false},
      {"an empty U", withU(""), true},
      {"blanks only", "      ", false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const CString path = folder.File("Component Data.cmp");
    WriteAll(path, good + "\r\n" + c.line + "\r\n" + good + "\r\n");
    CWallCompArray list;
    const int skipped = ReadList(path, list);
    ASSERT_EQ(list.GetSize(), c.taken ? 3 : 2) << c.what;
    EXPECT_EQ(list[0].m_strCode, CString("G1")) << c.what;
    EXPECT_EQ(list[list.GetSize() - 1].m_strCode, CString("G1")) << c.what;
    EXPECT_EQ(list[list.GetSize() - 1].m_strName, CString("good                          ")) << c.what;
    const bool blank = c.line.find_first_not_of(' ') == std::string::npos;
    EXPECT_EQ(skipped, c.taken || blank ? 0 : 1) << c.what;
  }
}

TEST(ComponentFile, LargeFactorsComeBack) {
  CWallCompData big = Component("BIG", "large factor", "1.0");
  big.m_dFactor[3] = 12.3456;
  big.m_dFactor[4] = -0.25;
  const CString line = FormatComponentLine(big);
  EXPECT_EQ(line.GetLength(), 193);  // one more character for each of the two
  CWallCompData back;
  ASSERT_TRUE(ParseComponentLine(line, back));
  EXPECT_EQ(back.m_dFactor[3], 12.346);
  EXPECT_EQ(back.m_dFactor[4], -0.25);
}

TEST(ComponentFile, LastLineWithoutLineEndAndBinaryJunk) {
  TempFolder folder;
  const std::string good = FormatComponentLine(Component("G1", "good", "2.0")).str();
  WriteAll(folder.File("a.cmp"), good + "\r\n" + std::string("\0\x01\xff,,", 5) + "\r\n" + good);
  CWallCompArray list;
  EXPECT_EQ(ReadList(folder.File("a.cmp"), list), 1);
  EXPECT_EQ(list.GetSize(), 2);
}

TEST(ComponentFile, ParseLeavesTheRecordOnARefusedLine) {
  CWallCompData c = Component("KEEP", "kept", "9.9");
  EXPECT_FALSE(ParseComponentLine("", c));
  EXPECT_FALSE(ParseComponentLine("W1   ,name,3.0,", c));
  EXPECT_EQ(c.m_strCode, CString("KEEP"));
  EXPECT_EQ(c.m_dFactor[0], 0.0117);
}

TEST(ComponentFile, ThroughTheOpener) {
  TempFolder folder;
  CWallCompArray list;
  list.Add(Component("W1", "普通コンクリート150", "3.1898"));
  {
    ScriptedFileDialog dialog;
    dialog.Answer(IDOK, folder.File("Component Data.cmp"));
    EXPECT_TRUE(wallcomp::WriteComponentFile(folder.Path(), list));
    ASSERT_EQ(dialog.Requests().size(), 1u);
    EXPECT_EQ(dialog.Requests()[0].filter, CString("cmp Files (*.cmp)|*.cmp||"));
  }
  {
    ScriptedFileDialog dialog;
    dialog.Answer(IDCANCEL);
    CWallCompArray other;
    other.Add(Component("X", "x", "1"));
    EXPECT_FALSE(wallcomp::WriteComponentFile(folder.Path(), other));
  }
  CWallCompArray back;
  int skipped = -1;
  EXPECT_EQ(wallcomp::ReadComponentFile(folder.Path(), back, &skipped), 1);
  EXPECT_EQ(skipped, 0);
  ASSERT_EQ(back.GetSize(), 1);
  EXPECT_EQ(back[0].m_strU, CString("3.1898"));

  // Missing, and the user declines to look for it: the list stays.
  TempFolder empty;
  ScriptedMessageBox box;
  box.Expect("Can not find a file (Component Data.cmp Files ), Serch other folder ?", IDNO);
  EXPECT_EQ(wallcomp::ReadComponentFile(empty.Path(), back), 0);
  EXPECT_EQ(back.GetSize(), 1);
}

// Each line left out is told with its number and the value that was not taken.
TEST(ComponentFile, LinesLeftOutAreToldWithTheirValue) {
  CWallCompArray list;
  for (int i = 0; i < 16; ++i) list.Add(Component("W1", "普通コンクリート150", "3.1898"));
  std::string text;
  for (int i = 0; i < 16; ++i) text += std::string(FormatComponentLine(list[i]).GetString()) + "\n";
  const size_t line = 192;  // 191 characters and the line end
  auto replaceIn = [&](int index, size_t at, const std::string& bytes) { text.replace(index * line + at, bytes.size(), bytes); };
  replaceIn(4, 37, "nan      ");   // line 5: U
  replaceIn(8, 47 + 6 * 2, "abc  ");  // line 9: factor 3
  replaceIn(11, 37, "1e9      ");  // line 12: an absurd U
  text += "W2   ,short,\n";           // line 17: fields missing
  TempFolder folder;
  const CString path = folder.File("Component Data.cmp");
  WriteAll(path, text);
  CStdioFile f;
  ASSERT_TRUE(f.Open(path, CFile::modeRead | CFile::typeText));
  std::vector<wallcomp::LeftOutLine> leftOut;
  CWallCompArray read;
  EXPECT_EQ(ReadComponents(f, read, &leftOut), 4);
  EXPECT_EQ(read.GetSize(), 13);
  ASSERT_EQ(leftOut.size(), 4u);
  const struct { int line; const char* why; } expected[] = {
      {5, "U値「nan」が読めません"},
      {9, "応答係数 3「abc」が読めません"},
      {12, "U値「1e9」が読めません"},
      {17, "コンマで区切られた欄が 27 個ではありません"},
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(leftOut[i].line, expected[i].line);
    EXPECT_EQ(leftOut[i].why, CString(expected[i].why));
  }
  f.Close();

  // Through the opener the user is told which file, lines and values were not taken.
  ScriptedMessageBox box;
  box.Expect("「" + path + "」の次の行は読めないため、部材の一覧に取り込みませんでした。" +
                 "\n5 行目: U値「nan」が読めません。\n9 行目: 応答係数 3「abc」が読めません。" +
                 "\n12 行目: U値「1e9」が読めません。\n17 行目: コンマで区切られた欄が 27 個ではありません。",
             IDOK, MB_OK | MB_ICONEXCLAMATION);
  int skipped = 0;
  EXPECT_EQ(wallcomp::ReadComponentFile(folder.Path(), read, &skipped), 1);
  EXPECT_EQ(skipped, 4);
  EXPECT_EQ(read.GetSize(), 13);
}

TEST(ComponentFile, AtMostEightLinesAreNamedInTheMessage) {
  std::vector<wallcomp::LeftOutLine> leftOut;
  for (int i = 1; i <= 11; ++i) leftOut.push_back({i, "U値「x」が読めません"});
  const CString text = wallcomp::DescribeLeftOut("a.cmp", leftOut);
  EXPECT_NE(text.Find("8 行目"), -1);
  EXPECT_EQ(text.Find("9 行目"), -1);
  EXPECT_EQ(text.Right(12), CString("\nほか 3 行。"));
}

TEST(ComponentFile, EveryFailedStepOfASaveKeepsTheFormerFileAndIsReported) {
  TempFolder folder;
  const CString path = folder.File("Component Data.cmp");
  CWallCompArray list;
  for (int i = 0; i < 16; ++i) list.Add(Component("W1", "普通コンクリート150", "3.1898"));
  WriteList(path, list);
  list.Add(Component("W2", "new", "1.0000"));
  ExpectEveryFaultKeepsTheFile(path, [&] {
    ScriptedFileDialog dialog;
    dialog.Answer(IDOK, path);
    EXPECT_FALSE(wallcomp::WriteComponentFile(folder.Path(), list));
  });
}

TEST(ComponentFile, ANulByteInANameLosesNoComponentOnTheNextSave) {
  TempFolder folder;
  const CString path = folder.File("Component Data.cmp");
  CWallCompArray list;
  list.Add(Component("A", "first", "1.0"));
  list.Add(Component("B", "second", "2.0"));
  list.Add(Component("C", "third", "3.0"));
  WriteList(path, list);
  std::string bytes = ReadAll(path);
  const size_t at = bytes.find("second");
  ASSERT_NE(at, std::string::npos);
  bytes[at + 3] = '\0';
  bytes[at + 4] = '\x1b';
  WriteAll(path, bytes);

  CWallCompArray read;
  EXPECT_EQ(ReadList(path, read), 0);
  ASSERT_EQ(read.GetSize(), 3);
  EXPECT_EQ(read[1].m_strName.str(), std::string("sec  d") + std::string(24, ' '));
  {
    ScriptedFileDialog dialog;
    dialog.Answer(IDOK, path);
    ASSERT_TRUE(wallcomp::WriteComponentFile(folder.Path(), read));
  }
  CWallCompArray back;
  EXPECT_EQ(ReadList(path, back), 0);
  ASSERT_EQ(back.GetSize(), 3);
  EXPECT_EQ(back[2].m_strCode, CString("C"));
}

TEST(ComponentFile, ANulByteWrittenByLengthKeepsItsLine) {
  TempFolder folder;
  const CString path = folder.File("c.cmp");
  CWallCompArray list;
  list.Add(Component("A", "first", "1.0"));
  list.Add(Component("B", "", "2.0"));
  list.Add(Component("C", "third", "3.0"));
  list[1].m_strName = CString(std::string("x\0y", 3));
  WriteList(path, list);
  CWallCompArray back;
  EXPECT_EQ(ReadList(path, back), 0);
  EXPECT_EQ(back.GetSize(), 3);
}

TEST(WallCompData, CopiesEverything) {
  CWallCompData a = Component("W1", "name", "3.1");
  a.m_dFactor[23] = 0.5;
  CWallCompData b;
  b = a;
  CWallCompData c(a);
  for (const CWallCompData* x : {&b, &c}) {
    EXPECT_EQ(x->m_strCode, a.m_strCode);
    EXPECT_EQ(x->m_strName, a.m_strName);
    EXPECT_EQ(x->m_strU, a.m_strU);
    for (int j = 0; j < 24; ++j) EXPECT_EQ(x->m_dFactor[j], a.m_dFactor[j]);
  }
  CWallCompData empty;
  EXPECT_TRUE(empty.m_strCode.IsEmpty());
  EXPECT_EQ(empty.m_dFactor[0], 0.0);
}

}  // namespace

namespace {

std::string FileOf(int components, const char* lineEnd) {
  std::string text;
  for (int i = 0; i < components; ++i)
    text += std::string(FormatComponentLine(Component(("W" + std::to_string(i)).c_str(), "壁", "3.1898")).GetString()) +
            lineEnd;
  return text;
}

}  // namespace

// Every line end (CR LF as written, LF, CR alone) ends a line, and a line of 100 kB after line 2
// is named as a damaged line, once, while every other component is read (a 10 MB line makes a file
// over the size bound, named as such: see below).
TEST(ComponentFile, AnOverLongLineIsNamedAndEveryOtherLineRead) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    TempFolder folder;
    const CString path = folder.File("Component Data.cmp");
    std::string text = FileOf(5, end);
    const size_t afterSecond = text.find(end, text.find(end) + 1) + std::string(end).size();
    text.insert(afterSecond, std::string(100 * 1000, 'x') + end);
    WriteAll(path, text);
    ScriptedMessageBox box;
    box.Expect("「" + path + "」の次の行は読めないため、部材の一覧に取り込みませんでした。\n3 行目: 4096 バイトを超える長さです。",
               IDOK, MB_OK | MB_ICONEXCLAMATION);
    for (int reading = 0; reading < 2; ++reading) {  // told once, however often it is read
      CWallCompArray read;
      int skipped = 0;
      EXPECT_EQ(wallcomp::ReadComponentFile(folder.Path(), read, &skipped), 1);
      EXPECT_EQ(skipped, 1);
      ASSERT_EQ(read.GetSize(), 5);
      for (int i = 0; i < 5; ++i) EXPECT_EQ(read[i].m_strCode, CString(("W" + std::to_string(i)).c_str()));
    }
  }
}

// A component file larger than the bound (a 10 MB line after line 2, or components enough) is
// named once and not read; the list stays as it was.
TEST(ComponentFile, AFileLargerThanTheBoundIsNamedOnceAndNotRead) {
  TempFolder folder;
  const CString path = folder.File("Component Data.cmp");
  const std::string one = FileOf(1, "\r\n");
  for (const std::string& big : {one + one + std::string(10 * 1000 * 1000, 'x') + "\r\n" + one, std::string()}) {
    std::string text = big;
    while (static_cast<long long>(text.size()) <= wallcomp::kMaxComponentFileBytes) text += one;
    WriteAll(path, text);
    ScriptedMessageBox box;
    box.Expect("「" + path + "」は部材データファイルとして大きすぎるため、読み込めません。", IDOK, MB_OK | MB_ICONEXCLAMATION);
    for (int reading = 0; reading < 2; ++reading) {
      CWallCompArray list;
      list.Add(Component("K1", "前の一覧", "1.0"));
      EXPECT_EQ(wallcomp::ReadComponentFile(folder.Path(), list), -1);
      ASSERT_EQ(list.GetSize(), 1);
      EXPECT_EQ(list[0].m_strCode, CString("K1"));
    }
  }
  std::string text;
  while (static_cast<long long>(text.size()) <= wallcomp::kMaxComponentFileBytes) text += one;
  // Within the bound it is read whole.
  text.resize(static_cast<size_t>(wallcomp::kMaxComponentFileBytes) / one.size() * one.size());
  WriteAll(path, text);
  CWallCompArray list;
  EXPECT_EQ(wallcomp::ReadComponentFile(folder.Path(), list), 1);
  EXPECT_EQ(list.GetSize(), static_cast<int>(text.size() / one.size()));
}

namespace {

// A UTF-8 mark an editor put at the start is no part of the first code: its walls find it.
TEST(ComponentFile, AUtf8MarkAtTheStartIsNoPartOfTheFirstCode) {
  TempFolder folder;
  WriteAll(folder.File("Component Data.cmp"), "\xEF\xBB\xBF" + FileOf(3, "\r\n"));
  CWallCompArray read;
  ASSERT_EQ(wallcomp::ReadComponentFile(folder.Path(), read), 1);
  ASSERT_EQ(read.GetSize(), 3);
  EXPECT_EQ(read[0].m_strCode, CString("W0"));
}

// A component file saved again in UTF-8 gives no garbled names: it is named once as a file in
// another encoding and read as none, the list as it was.
TEST(ComponentFile, AFileInAnotherEncodingIsNamedOnceAndNotRead) {
  for (const char* mark : {"", "\xEF\xBB\xBF"}) {
    TempFolder folder;
    const CString path = folder.File("Component Data.cmp");
    WriteAll(path, mark + cp932::ToUtf8(FileOf(3, "\r\n")));
    ScriptedMessageBox box;
    box.Expect("「" + path + "」は日本語の文字コード（シフト JIS）ではなく、UTF-8 などほかの文字コードで保存されているため、"
               "部材データとして読み込めません。シフト JIS で保存し直してください。", IDOK, MB_OK | MB_ICONEXCLAMATION);
    for (int reading = 0; reading < 2; ++reading) {
      CWallCompArray list;
      list.Add(Component("K1", "前の一覧", "1.0"));
      EXPECT_EQ(wallcomp::ReadComponentFile(folder.Path(), list), -1);
      ASSERT_EQ(list.GetSize(), 1);
      EXPECT_EQ(list[0].m_strCode, CString("K1"));
    }
  }
}

}  // namespace
