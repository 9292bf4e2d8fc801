// The bounds a page must keep to before the view is given it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PageBounds.h"

namespace {

using metgather::CheckPage;
using metgather::PageExcess;

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

struct Case {
  const char* what;
  std::string page;
  PageExcess expected;
};

TEST(PageBounds, EachBoundStopsThePageThatGoesOverIt) {
  const Case cases[] = {
      {"depth", Repeat("<b>", 101), PageExcess::depth},
      {"depth of closed tags", Repeat("<div>", 100) + "x" + Repeat("</div>", 100), PageExcess::none},
      {"paragraphs close each other", "<html>" + Repeat("<p>x", 5000) + "</html>", PageExcess::none},
      {"rows and cells close each other", "<table>" + Repeat("<tr><td>a<td>b", 2000) + "</table>", PageExcess::none},
      {"list items close each other", "<ul>" + Repeat("<li>x", 5000) + "</ul>", PageExcess::none},
      {"void elements", "<html>" + Repeat("<br><img src=x><hr/>", 3000) + "</html>", PageExcess::none},
      {"colspan", "<table><tr><td colspan=1001>x</table>", PageExcess::span},
      {"rowspan in hex", "<table><tr><td rowspan=0x7fffffff>x</table>", PageExcess::span},
      {"quoted span", "<table><tr><td colspan = \"  5000\">x</table>", PageExcess::span},
      {"span at the bound", "<table><tr><td colspan=1000 rowspan=100>x</table>", PageExcess::none},
      {"grid", "<table><tr><td colspan=1000 rowspan=101>x</table>", PageExcess::tableCells},
      {"rows times columns", "<table>" + Repeat("<tr><td colspan=999>x</td></tr>", 101) + "</table>",
       PageExcess::tableCells},
      {"cells held from the rows above push later cells right",
       "<table>" + Repeat("<tr><td rowspan=400>x</td></tr>", 400) + "</table>", PageExcess::tableCells},
      {"nested tables count apart", "<table><tr><td>" + Repeat("<table><tr><td colspan=900>x</td></tr></table>", 50) +
                                        "</td></tr></table>",
       PageExcess::none},
      {"elements", Repeat("<i></i>", 10001), PageExcess::elements},
      {"words", Repeat("a ", 200001), PageExcess::words},
      {"bytes", std::string(2 * 1024 * 1024 + 1, 'x'), PageExcess::bytes},
      {"comments and scripts are not elements",
       Repeat("<!-- <b> -->", 20000) + "<script>" + Repeat("<b>", 500) + "</script>", PageExcess::none},
      {"markup inside a quoted value", "<a title=\"" + Repeat("<b>", 200) + "\">x</a>", PageExcess::none},
      {"a cut-off tag", "<table><tr><td colspan=\"3", PageExcess::none},
      {"a lone angle bracket", "1 < 2 and 3 > 2", PageExcess::none},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckPage(c.page), c.expected) << c.what;
}

// The view takes any "<...>" as a tag, ends a comment at "--" and blanks before '>', reads on after
// a comment that never ends, and pairs each end tag by searching back through every earlier tag:
// the check reads the page the same way, and its bounds hold for the whole page.
TEST(PageBounds, TheCheckReadsTagsAndCommentsAsTheViewDoes) {
  const std::string hiding = "<!-- -- >";
  const Case cases[] = {
      {"names not starting with a letter nest", Repeat("<_>", 40000) + "x" + Repeat("</_>", 40000), PageExcess::elements},
      {"nested within the tag bound", Repeat("<_>", 150) + "x" + Repeat("</_>", 150), PageExcess::depth},
      {"a comment ended by blanks before '>'", hiding + Repeat("<b>", 150) + "x" + Repeat("</b>", 150) + "-->",
       PageExcess::depth},
      {"a comment that never ends", "<!--" + Repeat("<i>", 150) + "x" + Repeat("</i>", 150), PageExcess::depth},
      {"huge tables behind such a comment",
       hiding + Repeat("<table><tr><td colspan=1000 rowspan=1000>x</td></tr></table>", 200) + "-->",
       PageExcess::tableCells},
      {"tables each within the bound, too many for the page",
       "<html>" + Repeat("<table><td colspan=1000 rowspan=100>x</table>", 4900) + "</html>", PageExcess::pageCells},
      {"end tags without start tags", Repeat("<_a>", 140000) + Repeat("</_b>", 140000), PageExcess::elements},
      {"searches back within the tag bound", Repeat("<_a>", 3000) + Repeat("</_b>", 3000), PageExcess::reading},
      {"pairs far apart", Repeat("<_a>", 3000) + Repeat("</_a>", 3000), PageExcess::reading},
      {"a comment ended by dashes", "<!-- " + Repeat("<b>", 150) + " -->x", PageExcess::none},
      {"tags outside every other", Repeat("<font size=7>x</font>", 9800), PageExcess::reading},
      {"the same inside the page", "<html>" + Repeat("<font size=7>x</font>", 9800) + "</html>", PageExcess::none},
      {"lines of a preformatted text, each a tag read again", "<html><pre>" + Repeat("ab cd\n", 60000) + "</pre></html>",
       PageExcess::elements},
      {"fewer lines, each a tag outside every other", "<html><pre>" + Repeat("ab cd\n", 4000) + "</pre></html>",
       PageExcess::reading},
      {"a short preformatted text", "<html><pre>" + Repeat("ab cd\n", 500) + "</pre></html>", PageExcess::none},
      {"preformatted texts inside each other", Repeat("<pre>", 9) + "x" + Repeat("</pre>", 9), PageExcess::depth},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckPage(c.page), c.expected) << c.what;
  // Names the view would read by the locale's rules of letters and blanks.
  EXPECT_EQ(CheckPage(std::u32string(U"<b\u3000x>y</b>")), PageExcess::tagName);
  EXPECT_EQ(CheckPage(std::u32string(U"<script>a</\u017Fcript><b>x</b>")), PageExcess::tagName);
}

// The agency's pages, as the tests keep them, are within every bound.
TEST(PageBounds, TheAgencysPagesAreWithinTheBounds) {
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(METGATHER_TEST_DATA)) {
    if (entry.path().extension() != ".html") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(CheckPage(page), PageExcess::none) << entry.path();
    ++pages;
  }
  EXPECT_GT(pages, 0);
}

TEST(PageBounds, AnAddressIsEscapedForAPage) {
  EXPECT_EQ(metgather::EscapeHtml("http://h/x?a=<b>&c=\"d\"'"),
            "http://h/x?a=&lt;b&gt;&amp;c=&quot;d&quot;&#39;");
}

}  // namespace
