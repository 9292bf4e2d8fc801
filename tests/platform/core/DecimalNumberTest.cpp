// The one reader of decimal numbers: what it takes and what it refuses, whatever the locale.
#include "DecimalNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <string>
#include <string_view>

#include "CString.h"

namespace {

struct Case {
  const char* text;
  bool taken;
  double value;
};

const Case kCases[] = {
    {"26", true, 26.0},
    {"  -3.5 ", true, -3.5},
    {"+0.25", true, 0.25},
    {".5", true, 0.5},
    {"5.", true, 5.0},
    {"1e3", true, 1000.0},
    {"2.5E-1", true, 0.25},
    {"1e308", true, 1e308},
    {"-1e308", true, -1e308},
    {"1234567890123456789012345678901234567890", true, 1234567890123456789012345678901234567890.0},
    {"nan", false, 0},
    {"NaN", false, 0},
    {"-nan", false, 0},
    {"inf", false, 0},
    {"-Infinity", false, 0},
    {"0x10", false, 0},
    {"0x1p3", false, 0},
    {"1e309", false, 0},
    {"-1e400", false, 0},
    {"12abc", false, 0},
    {"1,000", false, 0},
    {"1.2.3", false, 0},
    {"", false, 0},
    {"   ", false, 0},
    {"-", false, 0},
    {".", false, 0},
    {"e5", false, 0},
    {"1e", false, 0},
    {"1 2", false, 0},
};

TEST(DecimalNumber, TakesOnlyOneFiniteDecimalNumber) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    double v = -7;
    EXPECT_EQ(platform::ReadDecimal(c.text, v), c.taken);
    if (c.taken) EXPECT_DOUBLE_EQ(v, c.value);
    else EXPECT_EQ(v, -7) << "a refused text leaves the value alone";
  }
}

// As atof reads a fixed-width field: the number at the start, 0 where there is none; never a
// value that is not finite, never hexadecimal.
TEST(DecimalNumber, LeadingNumberIsDecimalAndFinite) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"26.0", 26.0}, {" 12.5 next", 12.5}, {"-3", -3.0}, {"7e2x", 700.0}, {"1e", 1.0},
               {"abc", 0.0}, {"", 0.0}, {"nan", 0.0}, {"inf", 0.0}, {"-infinity", 0.0},
               {"0x10", 0.0}, {"1e999", 0.0}, {"1,5", 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const double v = platform::LeadingDecimal(c.text);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_DOUBLE_EQ(v, c.value);
  }
  EXPECT_EQ(platform::LeadingDecimal(nullptr), 0.0);
}

// A data file's field: no number there is 0; what the C library reads besides a decimal number,
// or a number that overflows, is refused.
TEST(DecimalNumber, LeadingNumberOfAFieldRefusesOnlyAnOverflow) {
  const struct {
    const char* text;
    bool read;
    double value;
  } cases[] = {{"26.5 ", true, 26.5}, {"", true, 0.0}, {"  ", true, 0.0}, {"abc", true, 0.0}, {"1e", true, 1.0},
               {"-", true, 0.0}, {"nan", false, 0.0}, {"-INF ", false, 0.0}, {"0x10", false, 0.0},
               {"1e999", false, 0.0}, {"-2e400,", false, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double v = -7;
    EXPECT_EQ(platform::ReadLeadingDecimal(c.text, v), c.read);
    if (c.read) EXPECT_DOUBLE_EQ(v, c.value);
  }
}

// A window layer that sets a locale with a decimal comma does not change what is read.
TEST(DecimalNumber, ReadsThePointWhateverTheLocale) {
  const char* set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  double v = 0;
  EXPECT_TRUE(platform::ReadDecimal("1.5", v));
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_DOUBLE_EQ(platform::LeadingDecimal("2.25"), 2.25);
  if (set) std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

namespace {

// Every form reads the same texts; the forms that know their length refuse a zero byte anywhere
// in the field, where the C-string form stops at it.
TEST(DecimalNumber, EveryFormReadsAlikeAndTheSizedFormsRefuseAZeroByte) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    double fromView = -7, fromString = -7;
    EXPECT_EQ(platform::ReadDecimal(std::string_view(c.text), fromView), c.taken);
    EXPECT_EQ(platform::ReadDecimal(CString(c.text), fromString), c.taken);
    if (c.taken) EXPECT_DOUBLE_EQ(fromView, c.value);
    else EXPECT_EQ(fromView, -7);
    EXPECT_EQ(fromString, fromView);
  }
  using namespace std::string_literals;
  for (const std::string& bytes : {"12\0"s, "\0"s "12", "1\0"s "2", "12 \0"s, " \0"s, "12\0"s "abc", "-\0"s "5"}) {
    SCOPED_TRACE(testing::Message() << "bytes " << testing::PrintToString(bytes));
    double v = -7;
    EXPECT_FALSE(platform::ReadDecimal(std::string_view(bytes), v));
    EXPECT_FALSE(platform::ReadDecimal(CString(bytes), v));
    EXPECT_EQ(v, -7);
  }
}

}  // namespace

// A typed number takes commas only where they group thousands; whatever is taken reads back, by
// every later reading, as the same value.
TEST(DecimalNumber, TypedNumberTakesCommasOnlyInThousandsPlaces) {
  struct Typed {
    const char* text;
    bool taken;
    const char* plain;
  };
  const Typed cases[] = {
      {"1,013.25", true, "1013.25"},  {"-12,345", true, "-12345"},   {" +1,000,000 ", true, "+1000000"},
      {"999", true, "999"},           {"2.50", true, "2.50"},       {"1,0", false, ""},
      {"0,5", false, ""},             {"17,4", false, ""},          {"1,2345", false, ""},
      {"12,34,567", false, ""},       {",5", false, ""},            {"1,", false, ""},
      {"1,000.5,0", false, ""},       {"1000,000", false, ""},      {"1.000,5", false, ""},
      {",", false, ""},               {".", false, ""},             {"+", false, ""},
      {"-", false, ""},               {"", false, ""},              {"0x1A", false, ""},
      {"1,0e3", false, ""},           {"1,000e3", true, "1000e3"},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    double v = -7;
    std::string plain = "untouched";
    EXPECT_EQ(platform::ReadTypedNumber(c.text, v, &plain), c.taken);
    if (!c.taken) {
      EXPECT_EQ(v, -7);
      EXPECT_EQ(plain, "untouched");
      continue;
    }
    EXPECT_EQ(plain, c.plain);
    double again = 0;
    ASSERT_TRUE(platform::ReadDecimal(std::string_view(plain), again));
    EXPECT_EQ(again, v);
    EXPECT_EQ(std::atof(plain.c_str()), v) << "a later reading by the C library reads the same value";
  }
}

TEST(DecimalNumber, TypedNumberLongerThanTheReaderTakesIsRefusedNotCut) {
  double v = -7;
  const std::string zeros(platform::kMaxNumberText - 2, '0');
  EXPECT_TRUE(platform::ReadTypedNumber(zeros + "55", v));
  EXPECT_EQ(v, 55);
  EXPECT_FALSE(platform::ReadTypedNumber(std::string(298, '0') + "55", v));
  EXPECT_EQ(v, 55);
}

TEST(DecimalNumber, ExactTextReadsBackAsTheSameValue) {
  const double values[] = {0.999, 1.25, 1.05, 55.5, -0.1, 1013.25, 1e300, -2.5e-300, 1.0 / 3, 0};
  for (double x : values) {
    const std::string text = platform::ExactNumberText(x);
    SCOPED_TRACE(text);
    double back = -7;
    ASSERT_TRUE(platform::ReadDecimal(std::string_view(text), back));
    EXPECT_EQ(back, x);
  }
  EXPECT_EQ(platform::ExactNumberText(0.999), "0.999");
  EXPECT_EQ(platform::ExactNumberText(1.25), "1.25");
}

// A number being typed: what can still become one is judged when the field is left; what cannot
// is told at once.
TEST(DecimalNumber, ATextThatCanStillBecomeANumberIsBegun) {
  const struct {
    const char* text;
    bool begun;
  } cases[] = {
      {"", true},     {"-", true},    {"+", true},    {".", true},    {"-.", true},  {"1e", true},
      {"1.5e-", true}, {"1,", true},  {"1,0", true},  {" -", true},   {"x", false},  {"-x", false},
      {"0x", false},  {"1e5e", false}, {"1,0000", false}, {"--", false}, {"nan", false}, {"1.2.", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::IsTypedNumberBegun(c.text), c.begun) << '"' << c.text << '"';
  EXPECT_FALSE(platform::IsTypedNumberBegun(std::string(platform::kMaxNumberText, '1') + "e"));
}
