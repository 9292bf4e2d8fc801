#include "PageBounds.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace metgather {

namespace {

bool IsVoid(const std::string& name) {
  static const char* const kVoid[] = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
                                      "meta", "param", "source", "track", "wbr"};
  return std::any_of(std::begin(kVoid), std::end(kVoid), [&](const char* v) { return name == v; });
}

// A table's grid as the view lays it out: a cell takes the first free column of its row, and a
// cell reaching down holds its columns in the rows below.
struct TableGrid {
  long rows = 0;
  long column = 0;               // where the next cell of the row may start
  long rowsReached = 0;          // the last row a cell reaches down to
  std::vector<long> heldRows;    // per column: rows still held by a cell above, this one included
  long long Cells() const {
    return static_cast<long long>(std::max(rows, rowsReached)) * static_cast<long long>(heldRows.size());
  }
  void NextRow() {
    if (rows > 0)
      for (long& held : heldRows) held = std::max(held - 1, 0L);
    ++rows;
    column = 0;
  }
  void Place(long colspan, long rowspan) {
    if (rows == 0) NextRow();
    auto size = static_cast<long>(heldRows.size());
    while (column < size && heldRows[static_cast<std::size_t>(column)] > 0) ++column;
    if (column + colspan > size) heldRows.resize(static_cast<std::size_t>(column + colspan), 0);
    for (long c = column; c < column + colspan; ++c) heldRows[static_cast<std::size_t>(c)] = rowspan;
    column += colspan;
    rowsReached = std::max(rowsReached, rows - 1 + rowspan);
  }
};

struct Tag {
  std::string name;
  bool end = false;
  bool selfClosing = false;
  long colspan = 1, rowspan = 1;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Reads the tag whose name starts at i (after "<" or "</"); returns the index after its ">".
std::size_t ReadTag(const std::string& s, std::size_t i, Tag& tag) {
  const std::size_t n = s.size();
  while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == ':'))
    tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++])));
  while (i < n) {
    while (i < n && IsSpace(s[i])) ++i;
    if (i >= n) break;
    if (s[i] == '>') return i + 1;
    if (s[i] == '/') {
      tag.selfClosing = i + 1 < n && s[i + 1] == '>';
      ++i;
      continue;
    }
    std::string attr;
    while (i < n && !IsSpace(s[i]) && s[i] != '=' && s[i] != '>' && s[i] != '/')
      attr += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++])));
    if (attr.empty()) {  // a stray quote or '=': step over it
      ++i;
      continue;
    }
    while (i < n && IsSpace(s[i])) ++i;
    if (i >= n || s[i] != '=') continue;
    ++i;
    while (i < n && IsSpace(s[i])) ++i;
    std::string value;
    if (i < n && (s[i] == '"' || s[i] == '\'')) {
      const char quote = s[i++];
      const std::size_t close = s.find(quote, i);
      const std::size_t stop = close == std::string::npos ? n : close;
      value = s.substr(i, stop - i);
      i = stop == n ? n : stop + 1;
    } else {
      while (i < n && !IsSpace(s[i]) && s[i] != '>') value += s[i++];
    }
    if (attr == "colspan" || attr == "rowspan") {
      // As the view reads them ("%i"): decimal, octal or hex, blanks first.
      long v = std::strtol(value.c_str(), nullptr, 0);
      (attr == "colspan" ? tag.colspan : tag.rowspan) = std::max(v, 1L);
    }
  }
  return n;
}

std::size_t FindNoCase(const std::string& s, const std::string& what, std::size_t from) {
  auto it = std::search(s.begin() + static_cast<std::ptrdiff_t>(std::min(from, s.size())), s.end(), what.begin(),
                        what.end(), [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                        });
  return it == s.end() ? std::string::npos : static_cast<std::size_t>(it - s.begin());
}

class Scan {
public:
  explicit Scan(const PageBounds& bounds) : m_bounds(bounds) {}

  PageExcess Take(const Tag& tag) {
    if (++m_elements > m_bounds.maxElements) return PageExcess::elements;
    return tag.end ? Close(tag.name) : Open(tag);
  }

private:
  bool Top(const char* name) const { return !m_open.empty() && m_open.back() == name; }
  void PopIf(const char* name) {
    if (Top(name)) m_open.pop_back();
  }

  // The ends a start tag implies, as every parser of sloppy pages closes them.
  void ImpliedEnds(const std::string& name) {
    if (name == "p" || name == "li" || name == "option" || name == "dt" || name == "dd") {
      PopIf(name.c_str());
      if (name == "dt") PopIf("dd");
      if (name == "dd") PopIf("dt");
    } else if (name == "td" || name == "th") {
      PopIf("td");
      PopIf("th");
    } else if (name == "tr") {
      PopIf("td");
      PopIf("th");
      PopIf("tr");
    }
  }

  PageExcess Open(const Tag& tag) {
    ImpliedEnds(tag.name);
    if (tag.name == "table") m_tables.emplace_back();
    if (!m_tables.empty()) {
      TableGrid& grid = m_tables.back();
      if (tag.name == "tr") {
        grid.NextRow();
      } else if (tag.name == "td" || tag.name == "th") {
        if (tag.colspan > m_bounds.maxSpan || tag.rowspan > m_bounds.maxSpan) return PageExcess::span;
        // Checked before the cell is placed, so the grid kept here never goes past the bound.
        const long long columns = static_cast<long long>(std::max<std::size_t>(grid.heldRows.size(), 1)) +
                                  tag.colspan;
        const long long rows = std::max({grid.rows, grid.rowsReached, 1L}) + tag.rowspan;
        if (columns * rows > 4 * m_bounds.maxTableCells) return PageExcess::tableCells;
        grid.Place(tag.colspan, tag.rowspan);
        if (grid.Cells() > m_bounds.maxTableCells) return PageExcess::tableCells;
      }
    }
    if (tag.selfClosing || IsVoid(tag.name)) return PageExcess::none;
    m_open.push_back(tag.name);
    return static_cast<int>(m_open.size()) > m_bounds.maxDepth ? PageExcess::depth : PageExcess::none;
  }

  PageExcess Close(const std::string& name) {
    for (std::size_t k = m_open.size(); k-- > 0;)
      if (m_open[k] == name) {
        m_open.resize(k);
        break;
      }
    if (name == "table" && !m_tables.empty()) m_tables.pop_back();
    return PageExcess::none;
  }

  const PageBounds& m_bounds;
  long m_elements = 0;
  std::vector<std::string> m_open;
  std::vector<TableGrid> m_tables;
};

}  // namespace

PageExcess CheckPage(const std::string& html, const PageBounds& bounds) {
  if (html.size() > bounds.maxBytes) return PageExcess::bytes;
  Scan scan(bounds);
  long words = 0;
  bool inWord = false;
  const std::size_t n = html.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = html[i];
    if (c == '<' && i + 1 < n) {
      const char next = html[i + 1];
      if (html.compare(i, 4, "<!--") == 0) {
        const std::size_t close = html.find("-->", i + 4);
        i = close == std::string::npos ? n : close + 3;
        inWord = false;
        continue;
      }
      if (next == '!' || next == '?') {
        const std::size_t close = html.find('>', i);
        i = close == std::string::npos ? n : close + 1;
        inWord = false;
        continue;
      }
      const bool end = next == '/';
      const std::size_t nameAt = i + 1 + (end ? 1 : 0);
      if (nameAt < n && std::isalpha(static_cast<unsigned char>(html[nameAt]))) {
        Tag tag;
        tag.end = end;
        i = ReadTag(html, nameAt, tag);
        inWord = false;
        if (const PageExcess excess = scan.Take(tag); excess != PageExcess::none) return excess;
        if (!end && (tag.name == "script" || tag.name == "style")) {
          const std::size_t close = FindNoCase(html, "</" + tag.name, i);
          i = close == std::string::npos ? n : close;
        }
        continue;
      }
    }
    if (IsSpace(c)) {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      if (++words > bounds.maxWords) return PageExcess::words;
    }
    ++i;
  }
  return PageExcess::none;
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
