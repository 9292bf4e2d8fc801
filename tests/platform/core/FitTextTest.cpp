#include <gtest/gtest.h>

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

}  // namespace
