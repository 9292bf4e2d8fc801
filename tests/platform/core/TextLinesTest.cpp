// The one line reader of the data files, in memory and on a stream (CStdioFile::ReadString).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CFile.h"
#include "ScriptedPorts.h"
#include "TextLines.h"

namespace {

struct Line {
  std::string text;
  bool tooLong;
  bool ended;
};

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

std::vector<Line> OnStream(const std::string& bytes, size_t maxLine) {
  std::vector<Line> lines;
  std::FILE* stream = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  if (bytes.empty()) stream = std::tmpfile();
  for (platform::TextLine line; platform::ReadStreamLine(stream, line, maxLine);)
    lines.push_back({line.text, line.tooLong, line.ended});
  std::fclose(stream);
  return lines;
}

}  // namespace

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
      ASSERT_EQ(lines.size(), c.lines.size());
      for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, c.lines[i].text) << i;
        EXPECT_EQ(lines[i].tooLong, c.lines[i].tooLong) << i;
        EXPECT_EQ(lines[i].ended, c.lines[i].ended) << i;
      }
    }
  }
}

TEST(StdioFileTest, ReadsLinesEndedByCrAlone) {
  TempFolder folder;
  const CString path = folder.File("cr.txt");
  {
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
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
