#pragma once
// The page the view is given: written by the program from the tree that libxml2's HTML parser
// builds of what the server sent, holding only what the agency's pages use (headings,
// paragraphs, line breaks, tables, lists, links, bold and the text between them), every element
// closed. A link keeps its address (http or https), a cell its spans and alignments; nothing
// else of the page's markup gets through. The bounds below hold the written page to what the
// view lays out within a fixed time and memory (bench/page_bench measures the largest such page),
// whatever the server sent.
#include <cstddef>
#include <string>

namespace metgather {

struct PageBounds {
  std::size_t maxSourceBytes = 1024 * 1024;  // the page as sent: the parser's tree is a few times it
  std::size_t maxPageBytes = 256 * 1024;     // the written page
  long maxElements = 8000;                   // written elements
  long maxWords = 12000;                     // written pieces of text: the view measures each
  int maxDepth = 24;                         // written elements open at once; deeper ones are left out
  int maxListNesting = 3;                    // lists in lists; a list deeper in is written as lines
  int maxTableNesting = 2;                   // tables in tables; likewise
  long long maxTableSquares = 8000;          // rows times columns of one table's grid
  long long maxPageSquares = 16000;          // of all the page's tables together
  int maxSpan = 20;                          // colspan and rowspan, capped
  int maxRunItems = 100;                     // pieces of a line with nowhere to break: a line break is written
  std::size_t maxWordBytes = 600;            // a longer run of text without a blank is broken likewise
  std::size_t maxLinkBytes = 2000;           // a link's address; a longer one is no link
  long long maxLinkTextBytes = 1000000;      // each word of a link holds the address: their sum
};

// What made the written page go over a bound (it is not shown then).
// nesting: the parser stopped at its depth limit and did not read the rest of the page.
enum class PageExcess { none, bytes, elements, words, tableSquares, pageSquares, linkText, unreadable, nesting };

struct WrittenPage {
  std::string html;  // UTF-8
  PageExcess excess = PageExcess::none;
};

// bytes: the page as the server sent it, url its address (links are made absolute against it),
// contentType the server's Content-Type (its charset).
WrittenPage WritePage(const std::string& bytes, const std::string& url, const std::string& contentType = {},
                      const PageBounds& bounds = {});

// Whether the server sent nothing but blanks: a page with nothing to show.
bool IsEmptyPage(const std::string& bytes);

// text with &, <, >, " and ' as HTML character references, for a text put into a page.
std::string EscapeHtml(const std::string& text);

}  // namespace metgather
