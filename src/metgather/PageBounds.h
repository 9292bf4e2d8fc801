#pragma once
// What a page may ask of the HTML view. The view pairs every end tag with a start tag by searching
// back through all earlier tags, builds a tree of the tags by recursion, a cell for every tag and
// word and a grid for every table (rows times columns), and recurses once per element it opens, so
// a small page can ask for minutes, gigabytes or a stack deeper than the thread has. A page is
// shown only within these bounds; the agency's pages stay far below them.
#include <cstddef>
#include <string>
#include <string_view>

namespace metgather {

struct PageBounds {
  std::size_t maxBytes = 2 * 1024 * 1024;  // also characters of the decoded text
  int maxDepth = 100;           // elements open at once, and tags within tags in the view's tree
  long maxElements = 20000;     // tags
  long maxWords = 200000;       // runs of text between blanks
  long maxSpan = 1000;          // colspan or rowspan of one cell
  long long maxTableCells = 100000;  // rows times columns of one table
  long long maxPageCells = 200000;   // of all the page's tables together
  long long maxReadingSteps = 5000000;  // the view's searches while it reads the tags
  // While the view lays the page out:
  int maxNesting = 1000;        // elements it is inside at once (its recursion)
  int maxListNesting = 10;      // lists inside lists: each level lays the ones inside out again
  long maxUnbrokenRun = 2000;   // cells in a row with nowhere to break the line: each new one
                                // makes the view look back along all of them
  long layoutMilliseconds = 800;  // what is left of a second goes to placing what it built
};

enum class PageExcess { none, bytes, depth, elements, words, span, tableCells, pageCells, reading, tagName, nesting, lists, unbroken, time };

// The first bound the page goes over, reading its tags as the view does (MarkupReading.h). text is
// what the view is given; the bytes' form takes UTF-8 (a byte that is not is read as a character
// of its own).
PageExcess CheckPage(std::u32string_view text, const PageBounds& bounds = {});
PageExcess CheckPage(const std::string& html, const PageBounds& bounds = {});

// The tree the view builds of a page within the bounds: its tags and how deep they go.
struct PageTree {
  long tags = 0;
  int depth = 0;
};
PageTree ReadPageTree(std::u32string_view text, const PageBounds& bounds = {});

// text with &, <, > and " as HTML character references, for a text put into a page.
std::string EscapeHtml(const std::string& text);

}  // namespace metgather
