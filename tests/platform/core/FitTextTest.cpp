#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FitText.h"
#include "ScriptedPorts.h"

namespace {

// Each byte one unit wide: a double-byte character takes two, "…" two.
int Bytes(const CString& text) { return text.GetLength(); }

TEST(FitText, CutsWholeCharactersAndEndsWithAnEllipsis) {
  const struct {
    const char* text;
    int width;
    const char* shown;
  } cases[] = {
      {"会議室", 6, "会議室"},          {"会議室", 100, "会議室"},     {"会議室A", 6, "会議…"},
      {"会議室A", 5, "会…"},            {"会議室A", 4, "会…"},         {"会議室A", 3, "…"},
      {"abcdef", 5, "abc…"},            {"aあbい", 5, "aあ…"},        {"あ", 1, "…"},
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    const CString shown = platform::FitText(c.text, c.width, Bytes);
    EXPECT_EQ(Printable(shown), Printable(c.shown)) << Printable(c.text) << " in " << c.width;
  }
}

// However long the text, no more is measured than about twice what the line shows: a name of
// megabytes is fitted as fast as a short one.
TEST(FitText, MeasuresNoMoreThanTheLineCanShow) {
  const struct {
    size_t bytes;
    int width;
  } cases[] = {{4 << 20, 40}, {4 << 20, 2000}, {300, 40}, {5000, 4990}};
  for (const auto& c : cases) {
    std::string text;
    while (text.size() < c.bytes) text += "会議a";
    size_t longest = 0;
    int measures = 0;
    const CString shown = platform::FitText(CString(text.c_str()), c.width, [&](const CString& t) {
      longest = std::max(longest, static_cast<size_t>(t.GetLength()));
      ++measures;
      return t.GetLength();
    });
    EXPECT_LE(shown.GetLength(), c.width) << c.bytes;
    EXPECT_GE(shown.GetLength(), c.width - 3) << c.bytes;
    EXPECT_LE(longest, std::max<size_t>(2 * static_cast<size_t>(c.width) + 16, 512)) << c.bytes;
    EXPECT_LE(measures, 40) << c.bytes;
  }
}

}  // namespace
