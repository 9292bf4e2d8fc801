// The bounds a page must keep to before the view is given it.
#include <gtest/gtest.h>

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
      {"paragraphs close each other", Repeat("<p>x", 5000), PageExcess::none},
      {"rows and cells close each other", "<table>" + Repeat("<tr><td>a<td>b", 2000) + "</table>", PageExcess::none},
      {"list items close each other", "<ul>" + Repeat("<li>x", 5000) + "</ul>", PageExcess::none},
      {"void elements", Repeat("<br><img src=x><hr/>", 3000), PageExcess::none},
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

TEST(PageBounds, AnAddressIsEscapedForAPage) {
  EXPECT_EQ(metgather::EscapeHtml("http://h/x?a=<b>&c=\"d\"'"),
            "http://h/x?a=&lt;b&gt;&amp;c=&quot;d&quot;&#39;");
}

}  // namespace
