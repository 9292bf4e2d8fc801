// libFuzzer harness of the page writer: whatever the server sent, the page the view is given keeps
// to the written bounds, measured as the view's own parser reads it (its tags, their depth, lists
// in lists, tables in tables, each table's grid and all of them), its words and bytes, and holds no
// other tags or attributes than those written, without a crash or a failed wxWidgets check. What
// the view makes of the largest pages within these bounds, and how long it takes, bench/page_bench
// measures; the harness itself needs no display and so runs a hundred and more pages a second.
#include <wx/html/htmlpars.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzScratch.h"
#include "PageWriter.h"
#include "TableGrid.h"
#include "WxChecks.h"

namespace {

const metgather::PageBounds kBounds;

// The view's parser up to its tree of tags, which it builds before laying anything out.
class TreeProbe : public wxHtmlParser {
public:
  void Measure(const wxString& text) {
    InitParser(text);
    for (wxHtmlTag* t = m_Tags; t; t = t->GetNextSibling()) Walk(t, 1, 0, 0);
    DoneParser();
    fuzz::Require(m_tags <= kBounds.maxElements + 2, "more tags than the page may have");
    fuzz::Require(m_pageSquares <= kBounds.maxPageSquares, "the tables' grids beyond the bound");
  }
  wxObject* GetProduct() override { return nullptr; }

protected:
  void AddText(const wxString&) override {}

private:
  // html and body stand around the written elements.
  void Walk(wxHtmlTag* tag, int depth, int lists, int tables) {
    ++m_tags;
    fuzz::Require(depth <= kBounds.maxDepth + 2, "tags deeper than the bound");
    const wxString name = tag->GetName();
    if (name == wxS("UL") || name == wxS("OL")) fuzz::Require(++lists <= kBounds.maxListNesting, "lists nested too deep");
    if (name == wxS("TABLE")) {
      fuzz::Require(++tables <= kBounds.maxTableNesting, "tables nested too deep");
      metgather::TableGrid grid;
      for (wxHtmlTag* row = tag->GetChildren(); row; row = row->GetNextSibling()) {
        if (row->GetName() != wxS("TR")) continue;
        grid.NextRow();
        for (wxHtmlTag* cell = row->GetChildren(); cell; cell = cell->GetNextSibling()) {
          int colspan = 1, rowspan = 1;
          cell->GetParamAsInt(wxS("COLSPAN"), &colspan);
          cell->GetParamAsInt(wxS("ROWSPAN"), &rowspan);
          fuzz::Require(colspan >= 1 && colspan <= kBounds.maxSpan && rowspan >= 1 && rowspan <= kBounds.maxSpan,
                        "a span beyond the bound");
          grid.Place(colspan, rowspan);
        }
      }
      fuzz::Require(grid.Cells() <= kBounds.maxTableSquares, "a table's grid beyond the bound");
      m_pageSquares += grid.Cells();
    }
    for (wxHtmlTag* c = tag->GetChildren(); c; c = c->GetNextSibling()) Walk(c, depth + 1, lists, tables);
  }

  long m_tags = 0;
  long long m_pageSquares = 0;
};

// Every tag of the written page is one of those written, with their attributes only; the words
// between blanks and tags are no longer than the bound.
void CheckMarkup(const std::string& html) {
  static const char* const kTags[] = {"html", "body", "h1", "h2", "h3", "h4", "h5", "h6", "p", "br", "table",
                                      "tr", "td", "th", "ul", "ol", "li", "a", "b", nullptr};
  std::size_t word = 0;
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    if (c != '<') {
      fuzz::Require(c != '>' && c != '"', "markup outside a tag");
      const std::size_t reference = c == '&' ? html.find(';', i) : std::string::npos;
      word = c == ' ' ? 0 : word + 1;  // a character reference is one character
      if (reference != std::string::npos) i = reference;
      fuzz::Require(word <= kBounds.maxWordBytes, "a word longer than the bound");
      continue;
    }
    word = 0;
    const std::size_t end = html.find('>', i);
    fuzz::Require(end != std::string::npos, "a tag without its end");
    std::string_view tag(html.data() + i + 1, end - i - 1);
    if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find(' '));
    bool known = false;
    for (const char* const* t = kTags; *t; ++t) known = known || name == *t;
    fuzz::Require(known, "a tag the writer does not write");
    for (std::size_t at = tag.find(' '); at != std::string_view::npos; at = tag.find(' ', at + 1)) {
      const std::string_view rest = tag.substr(at + 1);
      const std::string_view attr = rest.substr(0, rest.find('='));
      if (attr == "href") {
        fuzz::Require(name == "a", "an address on another tag than a link");
        const std::size_t close = rest.find('"', 6);
        const std::string_view href = rest.substr(6, close - 6);
        fuzz::Require(href.rfind("http://", 0) == 0 || href.rfind("https://", 0) == 0, "a link of another scheme");
        fuzz::Require(href.size() <= kBounds.maxLinkBytes * 6, "a link address beyond the bound");
        at += close;
        continue;
      }
      fuzz::Require(attr == "colspan" || attr == "rowspan" || attr == "align" || attr == "valign",
                    "an attribute the writer does not write");
    }
    i = end;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BreakOnWxChecks(false);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const metgather::WrittenPage page = metgather::WritePage(bytes, "http://example.invalid/dir/page.php?a=1");
  if (page.excess != metgather::PageExcess::none) return 0;
  fuzz::Require(page.html.size() <= kBounds.maxPageBytes + 32, "a written page beyond the bound");
  CheckMarkup(page.html);
  const wxString text = wxString::FromUTF8(page.html);
  fuzz::Require(!text.empty(), "a written page that is no UTF-8");
  TreeProbe().Measure(text);
  return 0;
}
