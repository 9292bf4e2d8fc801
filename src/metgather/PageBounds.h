#pragma once
// What a page may ask of the HTML view. The view builds a cell for every tag and word, a grid
// for every table (rows times columns) and recurses once per open element, so a small page can
// ask for gigabytes or a stack deeper than the thread has. A page is shown only within these
// bounds; the agency's pages stay far below them.
#include <string>

namespace metgather {

struct PageBounds {
  std::size_t maxBytes = 2 * 1024 * 1024;
  int maxDepth = 100;           // elements open at once
  long maxElements = 20000;     // tags
  long maxWords = 200000;       // runs of text between blanks
  long maxSpan = 1000;          // colspan or rowspan of one cell
  long long maxTableCells = 100000;  // rows times columns of one table
};

enum class PageExcess { none, bytes, depth, elements, words, span, tableCells };

// The first bound the page goes over, scanning it once (a tokenizer, not a parser: it follows
// what the view's parser does closely enough to count what it would build).
PageExcess CheckPage(const std::string& html, const PageBounds& bounds = {});

// text with &, <, > and " as HTML character references, for a text put into a page.
std::string EscapeHtml(const std::string& text);

}  // namespace metgather
