#include "PageBounds.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "MarkupReading.h"
#include "TableGrid.h"

namespace metgather {

namespace {

using markup::TreeEvent;

bool IsVoid(const std::u32string& name) {
  static const char32_t* const kVoid[] = {U"AREA", U"BASE", U"BR", U"COL", U"EMBED", U"HR", U"IMG", U"INPUT",
                                          U"LINK", U"META", U"PARAM", U"SOURCE", U"TRACK", U"WBR"};
  // "<!DOCTYPE ...>" and "<?xml ...?>" are tags to the view, but never open.
  if (!name.empty() && (name[0] == U'!' || name[0] == U'?')) return true;
  return std::any_of(std::begin(kVoid), std::end(kVoid), [&](const char32_t* v) { return name == v; });
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f'; }
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

// colspan and rowspan of the tag between from (after its name) and to (its '>'), read as the
// largest number they could mean ("%i": decimal, octal or hex, blanks first).
void ReadSpans(std::u32string_view s, std::size_t i, std::size_t to, long& colspan, long& rowspan) {
  while (i < to) {
    while (i < to && (IsSpace(s[i]) || s[i] == U'/')) ++i;
    std::u32string attr;
    while (i < to && !IsSpace(s[i]) && s[i] != U'=' && s[i] != U'/') attr += Lower(s[i++]);
    if (attr.empty()) {  // a stray quote or '='
      ++i;
      continue;
    }
    while (i < to && IsSpace(s[i])) ++i;
    if (i >= to || s[i] != U'=') continue;
    ++i;
    while (i < to && IsSpace(s[i])) ++i;
    std::string value;
    if (i < to && (s[i] == U'"' || s[i] == U'\'')) {
      const char32_t quote = s[i++];
      while (i < to && s[i] != quote) value += s[i] < 0x80 ? static_cast<char>(s[i++]) : (++i, '?');
      ++i;
    } else {
      while (i < to && !IsSpace(s[i])) value += s[i] < 0x80 ? static_cast<char>(s[i++]) : (++i, '?');
    }
    if (attr == U"colspan" || attr == U"rowspan")
      (attr == U"colspan" ? colspan : rowspan) = std::max(std::strtol(value.c_str(), nullptr, 0), 1L);
  }
}

// Elements open at once and the tables' grids, over the tags in the order of the page.
class Scan {
public:
  Scan(std::u32string_view text, const PageBounds& bounds, long long& pageCells)
      : m_text(text), m_bounds(bounds), m_pageCells(pageCells) {}

  PageExcess Take(const TreeEvent& tag) { return tag.end ? Close(tag.name) : Open(tag.name, tag); }

private:
  bool Top(const char32_t* name) const { return !m_open.empty() && m_open.back() == name; }
  void PopIf(const char32_t* name) {
    if (Top(name)) m_open.pop_back();
  }

  // The ends a start tag implies, as every parser of sloppy pages closes them.
  void ImpliedEnds(const std::u32string& name) {
    if (name == U"P" || name == U"LI" || name == U"OPTION" || name == U"DT" || name == U"DD") {
      PopIf(name.c_str());
      if (name == U"DT") PopIf(U"DD");
      if (name == U"DD") PopIf(U"DT");
    } else if (name == U"TD" || name == U"TH") {
      PopIf(U"TD");
      PopIf(U"TH");
    } else if (name == U"TR") {
      PopIf(U"TD");
      PopIf(U"TH");
      PopIf(U"TR");
    }
  }

  PageExcess Open(const std::u32string& name, const TreeEvent& tag) {
    ImpliedEnds(name);
    if (name == U"TABLE") m_tables.emplace_back();
    if (!m_tables.empty()) {
      TableGrid& grid = m_tables.back();
      if (name == U"TR") {
        grid.NextRow();
      } else if (name == U"TD" || name == U"TH") {
        long colspan = 1, rowspan = 1;
        ReadSpans(m_text, tag.at + 1 + tag.name.size(), tag.begin, colspan, rowspan);
        if (colspan > m_bounds.maxSpan || rowspan > m_bounds.maxSpan) return PageExcess::span;
        // Checked before the cell is placed, so the grid kept here never goes past the bound.
        if (grid.CellsWith(colspan, rowspan) > 4 * m_bounds.maxTableCells) return PageExcess::tableCells;
        const long long before = grid.Cells();
        grid.Place(colspan, rowspan);
        if (grid.Cells() > m_bounds.maxTableCells) return PageExcess::tableCells;
        m_pageCells += grid.Cells() - before;
        if (m_pageCells > m_bounds.maxPageCells) return PageExcess::pageCells;
      }
    }
    if (IsVoid(name)) return PageExcess::none;
    m_open.push_back(name);
    return static_cast<int>(m_open.size()) > m_bounds.maxDepth ? PageExcess::depth : PageExcess::none;
  }

  PageExcess Close(const std::u32string& name) {
    for (std::size_t k = m_open.size(); k-- > 0;)
      if (m_open[k] == name) {
        m_open.resize(k);
        break;
      }
    if (name == U"TABLE" && !m_tables.empty()) m_tables.pop_back();
    return PageExcess::none;
  }

  std::u32string_view m_text;
  const PageBounds& m_bounds;
  std::vector<std::u32string> m_open;
  std::vector<TableGrid> m_tables;
  long long& m_pageCells;  // every table's squares, those closed included
};

markup::Limits LimitsOf(const PageBounds& bounds) {
  return {bounds.maxElements, bounds.maxReadingSteps, bounds.maxDepth};
}

// UTF-8 to characters; a byte that does not belong to a sequence stands for itself.
std::u32string Decode(const std::string& bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : 0;
    char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : b & 0x1F;
    bool whole = extra > 0 && i + static_cast<std::size_t>(extra) < bytes.size();
    for (int k = 1; whole && k <= extra; ++k) {
      const auto t = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      whole = (t & 0xC0) == 0x80;
      c = (c << 6) | (t & 0x3F);
    }
    if (whole) {
      out += c;
      i += static_cast<std::size_t>(extra) + 1;
    } else {
      out += static_cast<char32_t>(b);
      ++i;
    }
  }
  return out;
}

}  // namespace

namespace {

// What the page and the documents read again inside it take together.
struct Totals {
  long tags = 0;
  long long steps = 0;
  long words = 0;
  std::size_t characters = 0;
  long long pageCells = 0;
};

constexpr int kPreformattedNesting = 8;

// One document: the page, or the inside of a preformatted element, which the view reads again as
// a document of its own (and so once more for each such element inside).
PageExcess CheckDocument(std::u32string_view text, const PageBounds& bounds, Totals& totals, int nesting) {
  totals.characters += text.size();
  if (totals.characters > 2 * bounds.maxBytes) return PageExcess::bytes;
  if (nesting > kPreformattedNesting) return PageExcess::depth;
  markup::Limits limits = LimitsOf(bounds);
  limits.maxTags -= totals.tags;
  limits.maxSteps -= totals.steps;
  const markup::TagCache cache = markup::ReadTagCache(text, limits);
  if (cache.overTags) return PageExcess::elements;
  if (cache.overSteps) return PageExcess::reading;
  if (cache.foreignName) return PageExcess::tagName;
  const markup::Tree tree = markup::ReadTree(text, cache, limits);
  if (tree.overDepth) return PageExcess::depth;
  if (tree.overTags) return PageExcess::elements;
  if (tree.overSteps) return PageExcess::reading;
  totals.tags += static_cast<long>(cache.tags.size());
  totals.steps += tree.steps;
  totals.words += tree.words;
  if (totals.words > bounds.maxWords) return PageExcess::words;
  Scan scan(text, bounds, totals.pageCells);
  for (const TreeEvent& tag : tree.events)
    if (const PageExcess excess = scan.Take(tag); excess != PageExcess::none) return excess;
  for (const TreeEvent& tag : tree.events) {
    if (tag.end || tag.name != U"PRE" || tag.end1 <= tag.begin) continue;
    const std::u32string inside = markup::LineBreaksAsTags(text.substr(tag.begin, tag.end1 - tag.begin));
    if (const PageExcess excess = CheckDocument(inside, bounds, totals, nesting + 1); excess != PageExcess::none)
      return excess;
  }
  return PageExcess::none;
}

}  // namespace

PageExcess CheckPage(std::u32string_view text, const PageBounds& bounds) {
  if (text.size() > bounds.maxBytes) return PageExcess::bytes;
  Totals totals;
  return CheckDocument(text, bounds, totals, 0);
}

PageExcess CheckPage(const std::string& html, const PageBounds& bounds) {
  if (html.size() > bounds.maxBytes) return PageExcess::bytes;
  return CheckPage(std::u32string_view(Decode(html)), bounds);
}

PageTree ReadPageTree(std::u32string_view text, const PageBounds& bounds) {
  const markup::Limits limits = LimitsOf(bounds);
  const markup::Tree tree = markup::ReadTree(text, markup::ReadTagCache(text, limits), limits);
  return {tree.tags, tree.depth};
}

std::string EscapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace metgather
