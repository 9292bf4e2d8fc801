#pragma once
// How the HTML view reads a page before it lays anything out, step for step: its tag cache (every
// "<...>" that is not a comment, end tags paired with the nearest open start tag of their name,
// script and style bodies skipped) and the tree it builds from that cache. The page check runs
// these on the text the view is given, so it counts exactly what the view will build and how long
// the view's own reading takes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace metgather::markup {

using Text = std::u32string_view;

// at is on a '<'. True when a comment starts there; at then stands on the comment's closing '>',
// or on the start's last '-' when it never closes (the view reads on after "<!--").
bool SkipComment(Text s, std::size_t& at);

struct CachedTag {
  std::size_t at = 0;      // its '<'
  std::size_t close = 0;   // its '>'
  std::u32string name;     // upper case, an end tag's with its '/'
  bool end = false;
  bool paired = false;     // a start tag with an end tag
  std::size_t end1 = 0;    // the pair's '<' and one past its '>'
  std::size_t end2 = 0;
};

struct Limits {
  long maxTags = 0;
  long long maxSteps = 0;  // the view's own searches: pairing, cache look-ups, attribute reading
  int maxDepth = 0;
};

struct TagCache {
  std::vector<CachedTag> tags;
  long long steps = 0;
  bool overTags = false;
  bool overSteps = false;
  bool foreignName = false;  // a name the view would read by the locale's letter rules
};
TagCache ReadTagCache(Text s, const Limits& limits);

// A start tag the view builds, or the end of one (its pair, or an end tag it steps over), in the
// order of the page.
struct TreeEvent {
  bool end = false;
  std::size_t at = 0;      // the '<'
  std::size_t begin = 0;   // one past the start tag's '>'
  std::u32string name;     // upper case, as the view names the tag
  std::size_t end1 = 0;    // a start tag's inside ends here (its pair, or where its parent ends)
};

// The inside of a preformatted element as the view reads it again, a document of its own: each
// line break outside a tag becomes "<br>".
std::u32string LineBreaksAsTags(Text inside);

struct Tree {
  std::vector<TreeEvent> events;
  long tags = 0;
  int depth = 0;           // tags inside tags, the outermost at 1
  long words = 0;
  long long steps = 0;     // the cache's steps and the tree's
  bool overTags = false;
  bool overSteps = false;
  bool overDepth = false;
};
// The tree as the view builds it from the cache (its recursion, here a loop).
Tree ReadTree(Text s, const TagCache& cache, const Limits& limits);

}  // namespace metgather::markup
