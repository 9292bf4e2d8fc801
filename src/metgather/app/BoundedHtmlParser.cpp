#include "BoundedHtmlParser.h"

#include <algorithm>

namespace {
constexpr std::chrono::milliseconds kAskEvery{20};
constexpr std::size_t kTextPiece = 4096;
}

BoundedHtmlParser::BoundedHtmlParser(wxHtmlWindowInterface* window, const metgather::PageBounds& bounds)
    : wxHtmlWinParser(window), m_bounds(bounds) {}

// The page's time starts before the parser reads its tags.
void BoundedHtmlParser::InitParser(const wxString& source) {
  const auto now = std::chrono::steady_clock::now();
  m_deadline = now + std::chrono::milliseconds(m_bounds.layoutMilliseconds);
  m_nextAsk = now + kAskEvery;
  m_excess = metgather::PageExcess::none;
  m_cancelled = false;
  m_nesting = 0;
  m_lists = 0;
  m_run = 0;
  m_tables.clear();
  m_pageCells = 0;
  wxHtmlWinParser::InitParser(source);
}

void BoundedHtmlParser::Stop(metgather::PageExcess excess) {
  if (m_excess == metgather::PageExcess::none) m_excess = excess;
  StopParsing();
}

bool BoundedHtmlParser::Interrupted() {
  if (m_cancelled) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now >= m_deadline) {
    Stop(metgather::PageExcess::time);
    return true;
  }
  if (!m_asked || now < m_nextAsk) return false;
  m_nextAsk = now + kAskEvery;
  if (!m_asked()) return false;
  m_cancelled = true;
  StopParsing();
  return true;
}

// A cell as the table's grid takes it, checked before the view makes room for it.
metgather::PageExcess BoundedHtmlParser::CellExcess(const wxHtmlTag& tag) {
  if (m_tables.empty()) return metgather::PageExcess::none;
  metgather::TableGrid& grid = m_tables.back();
  const wxString name = tag.GetName();
  if (name == "TR") {
    grid.NextRow();
    return metgather::PageExcess::none;
  }
  if (name != "TD" && name != "TH") return metgather::PageExcess::none;
  int colspan = 1, rowspan = 1;
  tag.GetParamAsInt("COLSPAN", &colspan);
  tag.GetParamAsInt("ROWSPAN", &rowspan);
  colspan = std::max(colspan, 1);
  rowspan = std::max(rowspan, 1);
  if (colspan > m_bounds.maxSpan || rowspan > m_bounds.maxSpan) return metgather::PageExcess::span;
  if (grid.CellsWith(colspan, rowspan) > 4 * m_bounds.maxTableCells) return metgather::PageExcess::tableCells;
  const long long before = grid.Cells();
  grid.Place(colspan, rowspan);
  if (grid.Cells() > m_bounds.maxTableCells) return metgather::PageExcess::tableCells;
  m_pageCells += grid.Cells() - before;
  return m_pageCells > m_bounds.maxPageCells ? metgather::PageExcess::pageCells : metgather::PageExcess::none;
}

namespace {

// Tags that end the line, or start a box of their own.
bool BreaksLine(const wxString& name) {
  static const char* const kBreaking[] = {"BR", "P", "DIV", "TABLE", "TR", "TD", "TH", "LI", "UL", "OL", "DL", "DT",
                                          "DD", "H1", "H2", "H3", "H4", "H5", "H6", "HR", "PRE", "CENTER",
                                          "BLOCKQUOTE", "ADDRESS", "TITLE"};
  return std::any_of(std::begin(kBreaking), std::end(kBreaking), [&](const char* b) { return name == b; });
}

}  // namespace

// cells more in the current run (0: the line may break here).
bool BoundedHtmlParser::RunTooLong(long cells) {
  m_run = cells == 0 ? 0 : m_run + cells;
  if (m_run <= m_bounds.maxUnbrokenRun) return false;
  Stop(metgather::PageExcess::unbroken);
  return true;
}

// Every element the view goes into passes here, its inside parsed within this call.
void BoundedHtmlParser::AddTag(const wxHtmlTag& tag) {
  if (m_excess != metgather::PageExcess::none || Interrupted()) return;
  if (m_nesting >= m_bounds.maxNesting) return Stop(metgather::PageExcess::nesting);
  if (const metgather::PageExcess excess = CellExcess(tag); excess != metgather::PageExcess::none)
    return Stop(excess);
  if (RunTooLong(BreaksLine(tag.GetName()) ? 0 : 1)) return;
  const bool table = tag.GetName() == "TABLE";
  const bool list = tag.GetName() == "UL" || tag.GetName() == "OL";
  if (list && m_lists >= m_bounds.maxListNesting) return Stop(metgather::PageExcess::lists);
  if (table) m_tables.emplace_back();
  ++m_nesting;
  m_lists += list ? 1 : 0;
  wxHtmlWinParser::AddTag(tag);
  m_lists -= list ? 1 : 0;
  --m_nesting;
  if (table) m_tables.pop_back();
}

// A long text goes in pieces that end after a blank, so that no word is cut and the clock and the
// Stop key are looked at between them.
void BoundedHtmlParser::AddText(const wxString& text) {
  const std::size_t n = text.length();
  for (std::size_t from = 0; from < n;) {
    if (m_excess != metgather::PageExcess::none || Interrupted()) return;
    std::size_t to = std::min(n, from + kTextPiece);
    if (to < n) {
      const std::size_t blank = text.find_last_of(" \t\r\n", to - 1);
      if (blank != wxString::npos && blank >= from) to = blank + 1;
    }
    const wxString piece = text.Mid(from, to - from);
    const bool blank = piece.find_first_of(" \t\r\n") != wxString::npos;
    if (RunTooLong(blank ? 0 : 1)) return;
    wxHtmlWinParser::AddText(piece);
    from = to;
  }
}
