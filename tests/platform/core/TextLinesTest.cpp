// The one line reader of the data files, in memory and on a stream (CStdioFile::ReadString).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CFile.h"
#include "ScriptedPorts.h"
#include "TextLines.h"

namespace {

// The three facts compared for each line: its text without the line end, whether it was cut at the
// bound, and whether a line end followed it (false for a last line that runs to the end of the
// input).
struct Line {
  std::string text;
  bool tooLong;
  bool ended;
};

// Collects the lines LineReader gives for bytes held in memory, stopping when Next returns false.
std::vector<Line> InMemory(const std::string& bytes, size_t maxLine) {
  std::vector<Line> lines;
  platform::LineReader reader(bytes, maxLine);
  int number = 0;
  for (platform::TextLine line; reader.Next(line);) {
    EXPECT_EQ(line.number, ++number);
    lines.push_back({line.text, line.tooLong, line.ended});
  }
  return lines;
}

// Reads the same bytes through ReadStreamLine on a C stream, so both readers are held to one table
// of cases.
std::vector<Line> OnStream(const std::string& bytes, size_t maxLine) {
  std::vector<Line> lines;
  std::FILE* stream = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  // An empty case reads an empty temporary file in place of the memory stream.
  if (bytes.empty()) stream = std::tmpfile();
  for (platform::TextLine line; platform::ReadStreamLine(stream, line, maxLine);)
    lines.push_back({line.text, line.tooLong, line.ended});
  std::fclose(stream);
  return lines;
}

}  // namespace

// Each case runs with a bound of 5 through both readers. "a\n\rb" gives three lines: the LF ends
// "a", the CR right after it ends an empty line, and "b" has no end. "12345" fills the bound
// exactly and is not marked, while "123456789" keeps its first five bytes, is marked, and its last
// four are dropped up to the CR LF.
TEST(LineReader, EveryLineEndEndsALineAndALongLineIsCutAndMarked) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<Line> lines;
  } cases[] = {
      {"CR LF", "ab\r\ncd\r\n", {{"ab", false, true}, {"cd", false, true}}},
      {"LF", "ab\ncd\n", {{"ab", false, true}, {"cd", false, true}}},
      {"CR", "ab\rcd\r", {{"ab", false, true}, {"cd", false, true}}},
      {"mixed, empty lines kept", "a\r\rb\n\r\nc", {{"a", false, true}, {"", false, true}, {"b", false, true},
                                                    {"", false, true}, {"c", false, false}}},
      {"LF CR is two ends", "a\n\rb", {{"a", false, true}, {"", false, true}, {"b", false, false}}},
      {"a NUL stays in its line", std::string("a\0b\n", 4), {{std::string("a\0b", 3), false, true}}},
      {"empty", "", {}},
      {"longer than the bound", "123456789\r\nab\r\n", {{"12345", true, true}, {"ab", false, true}}},
      {"as long as the bound", "12345\n", {{"12345", false, true}}},
      {"long without an end", "1234567", {{"12345", true, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& lines : {InMemory(c.bytes, 5), OnStream(c.bytes, 5)}) {
      // The sizes are checked first so the checks below never index past either list.
      ASSERT_EQ(lines.size(), c.lines.size());
      for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, c.lines[i].text) << i;
        EXPECT_EQ(lines[i].tooLong, c.lines[i].tooLong) << i;
        EXPECT_EQ(lines[i].ended, c.lines[i].ended) << i;
      }
    }
  }
}

// CStdioFile::ReadString takes a lone CR as a line end and CR LF as a single end, gives the last
// line though nothing ends it, and returns false once nothing is left.
TEST(StdioFileTest, ReadsLinesEndedByCrAlone) {
  TempFolder folder;
  const CString path = folder.File("cr.txt");
  {
    // The inner scope closes the writer before the reader opens the file.
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
    // 14 is the byte count of the text: 3 + 1 + 3 + 2 + 5.
    f.Write("one\rtwo\r\nthree", 14);
    f.Close();
  }
  CStdioFile f;
  ASSERT_TRUE(f.Open(path, CFile::modeRead));
  CString line;
  for (const char* expected : {"one", "two", "three"}) {
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(line, CString(expected));
  }
  EXPECT_FALSE(f.ReadString(line));
}

// A UTF-8 mark at the start is no part of the first line; one anywhere else is text.
TEST(LineReader, PassesOverAUtf8MarkAtTheStart) {
  // A whole mark at the start is dropped, a mark alone gives no line, and a mark followed by CR LF
  // leaves an empty first line; after the first line the three bytes stay in the text, and two of
  // them alone at the start are not a mark and stay as text.
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"\xEF\xBB\xBF" "OW1,a\r\nOW2,b\r\n", {"OW1,a", "OW2,b"}},
      {"\xEF\xBB\xBF", {}},
      {"\xEF\xBB\xBF\r\nx", {"", "x"}},
      {"a\r\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},
      {"\xEF\xBB" "c", {"\xEF\xBB" "c"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    // A bound of 100 keeps every line in these cases whole.
    for (const Line& line : InMemory(c.bytes, 100)) lines.push_back(line.text);
    EXPECT_EQ(lines, c.lines) << Printable(c.bytes.c_str());
  }
}

// Text in UTF-8 beyond ASCII (with its mark or without) or in UTF-16 is another encoding; the
// data files' own text, Japanese in the code page or plain ASCII, is not.
TEST(LineReader, TellsTextInAnotherEncoding) {
  // The last three cases are malformed UTF-8 (a cut sequence, an overlong form, a surrogate) and
  // are not taken for UTF-8; empty input is not another encoding either.
  const struct {
    const char* what;
    std::string bytes;
    bool other;
  } cases[] = {
      {"ASCII", "OW1  ,abc,0.5000,\r\n", false},
      {"ASCII with a mark", "\xEF\xBB\xBF" "OW1,\r\n", false},
      {"empty", "", false},
      {"Japanese in CP932", "\x93\xfa\x96\x7b-\x93\x8c\x8b\x9e,35,\r\n", false},
      {"half-width katakana in CP932", "\xba\xdd\xce\xdf\xc8\xdd\xc4,\r\n", false},
      {"Japanese in UTF-8", "\xe6\x97\xa5\xe6\x9c\xac-\xe6\x9d\xb1\xe4\xba\xac,35,\r\n", true},
      {"Japanese in UTF-8 with a mark", "\xEF\xBB\xBF\xe6\x97\xa5\xe6\x9c\xac,\r\n", true},
      {"UTF-16 LE", std::string("\xFF\xFEO\0W\0", 6), true},
      {"UTF-16 BE", std::string("\xFE\xFF\0O\0W", 6), true},
      {"cut UTF-8 sequence", "\xe6\x97", false},
      {"overlong form", "\xc0\xaf", false},
      {"surrogate", "\xed\xa0\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::IsOtherEncoding(c.bytes), c.other) << c.what;
}
