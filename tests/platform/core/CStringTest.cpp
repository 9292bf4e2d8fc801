#include <gtest/gtest.h>

#include "CArray.h"
#include "CString.h"
#include "Cp932.h"

TEST(Charset, NarrowLiteralIsStoredInCp932) {
  CString s = "計算";
  ASSERT_EQ(s.GetLength(), 4);
  const unsigned char expected[] = {0x8C, 0x76, 0x8E, 0x5A};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<unsigned char>(s[i]), expected[i]) << i;
}

TEST(CStringTest, SearchesNeverMatchATrailByte) {
  // "ソ" is 83 5C: its trail byte is '\\'. "表" is 95 5C.
  CString s = "ソ表\\x";
  EXPECT_EQ(s.Find('\\'), 4);
  EXPECT_EQ(s.ReverseFind('\\'), 4);
  CString r = s;
  EXPECT_EQ(r.Replace('\\', '/'), 1);
  EXPECT_EQ(r, CString("ソ表/x"));
  CString up = "aソb";  // ASCII letters inside double-byte characters stay as they are
  EXPECT_EQ(CString("ｱabcア").MakeUpper(), CString("ｱABCア"));
  EXPECT_EQ(up.MakeUpper(), CString("AソB"));
}

TEST(CStringTest, MidLeftRightAndTrimFollowTheClassLibrary) {
  CString s = "  abc def  ";
  EXPECT_EQ(CString(s).Trim(), CString("abc def"));
  EXPECT_EQ(CString(s).TrimLeft(), CString("abc def  "));
  EXPECT_EQ(CString(s).TrimRight(), CString("  abc def"));
  EXPECT_EQ(CString("abcdef").Mid(2, 3), CString("cde"));
  EXPECT_EQ(CString("abcdef").Mid(10), CString());
  EXPECT_EQ(CString("abcdef").Left(10), CString("abcdef"));
  EXPECT_EQ(CString("abcdef").Right(2), CString("ef"));
  EXPECT_EQ(CString("1,234,5").Remove(','), 2);
  CString f;
  f.Format("%-6.6s|%5.1f", "計算", 3.14159);
  EXPECT_EQ(f, CString("計算  |  3.1"));
}

TEST(CStringTest, TokenizeSplitsOnDelimiters) {
  CString s = " 1.0, 2.5 ,x";
  int pos = 0;
  EXPECT_EQ(s.Tokenize(", ", pos), CString("1.0"));
  EXPECT_EQ(s.Tokenize(", ", pos), CString("2.5"));
  EXPECT_EQ(s.Tokenize(", ", pos), CString("x"));
  EXPECT_EQ(s.Tokenize(", ", pos), CString());
  EXPECT_EQ(pos, -1);
}

TEST(CStringTest, LoadStringReadsTheRegisteredTable) {
  RegisterString(42000, "データが入力されていません。");
  CString s;
  EXPECT_TRUE(s.LoadString(42000));
  EXPECT_EQ(s, CString("データが入力されていません。"));
  EXPECT_FALSE(s.LoadString(42001));
  EXPECT_TRUE(s.IsEmpty());
}

TEST(Cp932Test, CutNeverSplitsADoubleByteCharacter) {
  struct Case { const char* in; size_t n; const char* out; };
  const Case cases[] = {
      {"abc", 5, "abc"}, {"abcdef", 3, "abc"}, {"a計算", 2, "a "}, {"a計算", 3, "a計"}, {"計算", 4, "計算"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp932::CutBytes(c.in, c.n), std::string(c.out)) << c.in << " " << c.n;
}

TEST(Cp932Test, ConversionRoundTripAndLossReport) {
  bool ok = false;
  std::string utf8 = cp932::ToUtf8(CString("東京～㎡").str(), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(utf8, std::string(u8"東京～㎡"));  // u8 literals stay UTF-8
  EXPECT_EQ(cp932::FromUtf8(utf8, &ok), CString("東京～㎡").str());
  EXPECT_TRUE(ok);
  cp932::FromUtf8("\xF0\x9F\x98\x80", &ok);  // an emoji has no CP932 form
  EXPECT_FALSE(ok);
}

TEST(CArrayDeathTest, IndexOutOfRangeStopsTheProgram) {
  CArray<int, int> a;
  a.Add(1);
  EXPECT_DEATH(a[1], "out of range");
  EXPECT_DEATH(a.RemoveAt(0, 2), "out of range");
  EXPECT_DEATH(CString("ab").GetAt(-1), "out of range");
}

TEST(CArrayTest, EditsKeepOrder) {
  CArray<CString, const CString&> a;
  a.Add("a");
  a.Add("c");
  a.InsertAt(1, "b");
  EXPECT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a[1], CString("b"));
  a.RemoveAt(0);
  EXPECT_EQ(a.GetAt(0), CString("b"));
  CArray<CString, const CString&> b;
  b.Copy(a);
  a.SetAt(0, "z");
  EXPECT_EQ(b[0], CString("b"));
}
