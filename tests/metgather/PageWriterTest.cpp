// The page the view is given (UTF-8, so its texts here are u8 literals): written from the parser's tree of what the server sent, with only
// what the agency's pages use, within the written bounds whatever the page's shape, and decoded
// by its declared or detected charset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PageText.h"
#include "PageWriter.h"

namespace {

using metgather::PageExcess;
using metgather::WritePage;

const char kUrl[] = "https://www.example.jp/obd/stats/etrn/index.php";

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

long Count(const std::string& text, const std::string& what) {
  long n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The most elements of one name open at once in a written page.
int Nesting(const std::string& html, const std::string& name) {
  int open = 0, most = 0;
  for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    if (html.compare(at + 1, name.size() + 1, name + ">") == 0) most = std::max(most, ++open);
    if (html.compare(at + 1, name.size() + 2, "/" + name + ">") == 0) --open;
  }
  return most;
}

std::string Fixture(const char* name) {
  std::ifstream in(std::filesystem::path(METGATHER_TEST_DATA) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The agency's pages come through with their headings, tables (spans kept), line breaks and text;
// their classes and styles do not.
TEST(PageWriter, TheAgencysPagesKeepTheirHeadingsTablesAndTexts) {
  for (const char* name : {"hourly_full.html", "hourly_long.html", "hourly_missing_row.html", "hourly_no_rows.html",
                           "hourly_other_columns.html", "hourly_short.html", "hourly_styled_cells.html"}) {
    SCOPED_TRACE(name);
    const metgather::WrittenPage page = WritePage(Fixture(name), kUrl);
    ASSERT_EQ(page.excess, PageExcess::none);
    EXPECT_NE(page.html.find(u8"<h3>東京（東京都）"), std::string::npos) << page.html.substr(0, 400);
    EXPECT_NE(page.html.find(u8"<th rowspan=\"2\">時</th>"), std::string::npos) << page.html.substr(0, 600);
    EXPECT_NE(page.html.find(u8"<th colspan=\"2\">気圧(hPa)</th>"), std::string::npos);
    EXPECT_NE(page.html.find(u8"降水量<br>(mm)"), std::string::npos);
    EXPECT_EQ(page.html.find("class="), std::string::npos);
    EXPECT_EQ(page.html.find("style="), std::string::npos);
    EXPECT_EQ(page.html.find(u8"気象庁｜"), std::string::npos);  // the title is the window's, not the page's
  }
  const std::string full = WritePage(Fixture("hourly_full.html"), kUrl).html;
  // The rows' and cells' alignments given by their styles, as the view shows them.
  EXPECT_NE(full.find("<tr align=\"right\"><td>5</td><td>1007.5</td>"), std::string::npos) << full;
  EXPECT_NE(full.find(u8"<td align=\"center\">北北西</td>"), std::string::npos) << full;
  EXPECT_EQ(Count(full, "<tr>") + Count(full, "<tr align=\"right\">"), 26);
}

struct Shape {
  const char* what;
  std::string page;
  PageExcess excess;
  std::string holds;     // in the written page
  std::string lacks;     // not in it
};

// The shapes that froze the view or took gigabytes, and others of their kind: each is written
// within the bounds (or refused) at once.
TEST(PageWriter, EveryShapeIsWrittenWithinTheBounds) {
  const metgather::PageBounds bounds;
  const std::string longAddress = "http://h/" + std::string(1000000, 'a');
  const Shape shapes[] = {
      {"lists ten deep holding thousands of items", Repeat("<ul><li>a", 10) + Repeat("<li>x", 5000), PageExcess::none, "x<br>x", ""},
      {"19,000 items in lists ten deep", Repeat("<ul><li>a", 10) + Repeat("<li>x", 19000), PageExcess::elements, "", ""},
      {"cells outside any table", Repeat("<td>x", 5000), PageExcess::none, "x<br>x", "<td"},
      {"items outside any list", Repeat("<li>x", 5000), PageExcess::none, "x<br>x", "<li"},
      {"rows outside any table", Repeat("<tr><td>x", 5000), PageExcess::none, "x<br>x", "<tr"},
      {"a long address around many words", "<a href=\"" + longAddress + "\">" + Repeat("word ", 1000) + "</a>",
       PageExcess::none, "word word", "<a"},
      {"an address at the bound around many words", "<a href=\"http://h/" + std::string(1990, 'a') + "\">" + Repeat("w ", 1000) + "</a>",
       PageExcess::linkText, "", ""},
      {"attributes of one tag", "<p" + Repeat(" a", 400000) + ">x", PageExcess::none, "<p>x</p>", " a"},
      {"attributes past the page's bytes", "<p" + Repeat(" a", 999000) + ">x", PageExcess::bytes, "", ""},
      {"distinct attributes", "<p" + [] { std::string s; for (int i = 0; i < 100000; ++i) s += " a" + std::to_string(i); return s; }() + ">x",
       PageExcess::none, "<p>x</p>", " a"},
      {"fonts with attributes", Repeat("<font" + Repeat(" size=7", 1400) + ">", 100) + "x", PageExcess::none, "x", "font"},
      // Nested past the parser's depth: what follows that depth would be lost, so none is shown.
      {"bold 20,000 deep", Repeat("<b>", 20000) + "x" + Repeat("</b>", 20000), PageExcess::nesting, "", ""},
      {"divs 10,000 deep", Repeat("<div>", 10000) + "x", PageExcess::nesting, "", ""},
      {"tables 10,000 deep", Repeat("<table><tr><td>", 10000) + "x", PageExcess::nesting, "", ""},
      {"divs 300 deep", Repeat("<div>", 300) + "x" + Repeat("</div>", 300) + "after", PageExcess::nesting, "", ""},
      {"tables 5,000 deep", Repeat("<table>", 5000) + "x", PageExcess::nesting, "", ""},
      {"divs 200 deep", Repeat("<div>", 200) + "x" + Repeat("</div>", 200) + "after", PageExcess::none, "x<br>after", "div"},
      {"huge spans", "<table><tr><td colspan=1000000 rowspan=0x7fffffff>x</td></tr></table>", PageExcess::none,
       "<td colspan=\"20\">x</td>", "rowspan"},
      {"a grid past the bound", "<table>" + Repeat("<tr>" + Repeat("<td colspan=20>x", 20) + "</tr>", 25) + "</table>",
       PageExcess::tableSquares, "", ""},
      {"grids past the page's bound", Repeat("<table>" + Repeat("<tr>" + Repeat("<td colspan=20>x", 20) + "</tr>", 20) + "</table>", 3),
       PageExcess::pageSquares, "", ""},
      {"a million line breaks", Repeat("<br>", 250000), PageExcess::none, "<br><br>", "<br><br><br>"},
      {"a word of a megabyte", std::string(1000000, 'w'), PageExcess::bytes, "", ""},
      {"a line with nowhere to break", Repeat("<font size=7>x</font>", 9800), PageExcess::none, "x<br>x", ""},
      {"elements past the bound", Repeat("<p>x</p>", 9000), PageExcess::elements, "", ""},
      {"more than a megabyte", std::string(bounds.maxSourceBytes + 1, ' '), PageExcess::bytes, "", ""},
      {"entity floods", Repeat("&amp;&lt;&#12354;", 15000), PageExcess::none, u8"&amp;&lt;あ", "&#"},
      {"scripts and styles", u8"<script>var a = '<b>秘密';</script><style>p{}</style><p>見える", PageExcess::none, u8"<p>見える</p>", u8"秘密"},
      {"images, frames, refreshes", u8"<meta http-equiv=refresh content=\"0;url=http://x/\"><img src=x alt=画像><iframe src=http://x/>枠</iframe>本文",
       PageExcess::none, u8"本文", "img"},
      {"links of other schemes", "<a href=\"javascript:alert(1)\">j</a><a href=\"file:///etc/passwd\">f</a><a href=\"data:,x\">d</a>",
       PageExcess::none, "jfd", "<a"},
      {"a relative link is made absolute", u8"<a href=\"select/prefecture.php?prec_no=44\">東京都</a>", PageExcess::none,
       u8"<a href=\"https://www.example.jp/obd/stats/etrn/select/prefecture.php?prec_no=44\">東京都</a>", ""},
      {"an address with markup", "<a href='http://h/\"><b>x'>y</a>", PageExcess::none, "href=\"http://h/&quot;&gt;&lt;b&gt;x\"", "<b>"},
      {"alignments", "<table><tr align=RIGHT valign=top><td align=center width=900 bgcolor=red>1</td></tr></table>",
       PageExcess::none, "<tr align=\"right\" valign=\"top\"><td align=\"center\">1</td>", "width"},
      {"alignments by style", "<table><tr style=\"color:red; text-align : Center;\"><td style=\"text-align:justify\">1</td></tr></table>",
       PageExcess::none, "<tr align=\"center\"><td>1</td>", "style"},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.what);
    // How long each shape takes is bench/page_bench's to measure; here, what is written.
    const metgather::WrittenPage page = WritePage(s.page, kUrl);
    EXPECT_EQ(page.excess, s.excess);
    if (page.excess != PageExcess::none) {
      EXPECT_TRUE(page.html.empty());
      continue;
    }
    EXPECT_LE(page.html.size(), bounds.maxPageBytes + 32);
    EXPECT_LE(Nesting(page.html, "ul") + Nesting(page.html, "ol"), bounds.maxListNesting);
    EXPECT_LE(Nesting(page.html, "table"), bounds.maxTableNesting);
    EXPECT_LE(Count(page.html, "<") / 2, bounds.maxElements + 2);
    if (!s.holds.empty()) {
      EXPECT_NE(page.html.find(s.holds), std::string::npos) << page.html.substr(0, 300);
    }
    if (!s.lacks.empty()) {
      EXPECT_EQ(page.html.find(s.lacks), std::string::npos) << page.html.substr(0, 300);
    }
  }
}

const std::string kReplacement = "\xEF\xBF\xBD";

struct Decoding {
  const char* what;
  std::string bytes;
  std::string contentType;
  std::string text;  // what the written page holds
};

// The page is decoded by the charset it declares or, without one, by what its bytes are; only
// bytes that do not decode become U+FFFD, and so do references beyond Unicode and NUL.
TEST(PageWriter, APageIsDecodedByItsCharsetReplacingOnlyWhatDoesNotDecode) {
  const Decoding cases[] = {
      {"UTF-8 declared, one stray byte", u8"<meta charset=\"utf-8\"><p>東京\x81都の気温</p>", "", u8"東京" + kReplacement + u8"都の気温"},
      {"UTF-8 undeclared, one stray byte", u8"<p>東京都の気温と湿度\xFF</p>", "", u8"東京都の気温と湿度" + kReplacement},
      {"UTF-16 with its byte-order mark", std::string("\xFF\xFE<\0p\0>\0\x71\x67\xAC\x4E", 12), "", u8"東京"},
      {"UTF-16 big-endian", std::string("\xFE\xFF\0<\0p\0>\x67\x71\x4E\xAC", 12), "", u8"東京"},
      {"Shift_JIS by its meta", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\"><p>\x93\x8C\x8B\x9E</p>", "", u8"東京"},
      {"Shift_JIS undeclared", "<p>\x93\x8C\x8B\x9E\x93\x73</p>", "", u8"東京都"},
      {"the server's charset before the meta", "<meta charset=utf-8><p>\x93\x8C\x8B\x9E</p>", "text/html; charset=Shift_JIS", u8"東京"},
      {"EUC-JP", "<meta charset=euc-jp><p>\xC5\xEC\xB5\xFE</p>", "", u8"東京"},
      {"a NUL byte", std::string(u8"<p>前\0後</p>", 12), "", u8"前" + kReplacement + u8"後"},
      {"references beyond Unicode", "<p>a&#99999999999;b&#x110000;c&#xD800;d&#0;e</p>", "",
       "a" + kReplacement + "b" + kReplacement + "c" + kReplacement + "d" + kReplacement + "e"},
      {"references within it", "<p>&#x6771;&#20140;&#x1F600;</p>", "", u8"東京\xF0\x9F\x98\x80"},
      // A meta read as ASCII cannot name a charset whose ASCII is other bytes: it is not obeyed.
      {"EBCDIC by its meta", u8"<meta charset=\"IBM037\"><p>東京の気温</p>", "", u8"東京の気温"},
      {"UTF-7 by its meta", u8"<meta charset=\"UTF-7\"><p>a+b 東京</p>", "", u8"a+b 東京"},
      {"UTF-32 by its meta", "<meta charset=utf-32><p>\x93\x8C\x8B\x9E</p>", "", u8"東京"},
  };
  for (const Decoding& c : cases) {
    SCOPED_TRACE(c.what);
    const metgather::WrittenPage page = WritePage(c.bytes, kUrl, c.contentType);
    ASSERT_EQ(page.excess, PageExcess::none);
    EXPECT_NE(page.html.find(c.text), std::string::npos) << page.html;
  }
}

TEST(PageWriter, AnAddressIsEscapedForAPage) {
  EXPECT_EQ(metgather::EscapeHtml("http://h/x?a=<b>&c=\"d\"'"),
            "http://h/x?a=&lt;b&gt;&amp;c=&quot;d&quot;&#39;");
}

}  // namespace
