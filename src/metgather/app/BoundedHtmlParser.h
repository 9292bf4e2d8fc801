#pragma once
// The page view's parser, kept within the page bounds while it lays a page out: it stops when the
// elements or lists it is inside at once, a table's grid or all the tables' grids, or a line with
// nowhere to break would go past them, or when the page has taken longer than its time. The view then shows a notice instead of the page,
// and its thread is never held longer than about that time.
#include <wx/html/winpars.h>

#include <chrono>
#include <functional>
#include <vector>

#include "PageBounds.h"
#include "TableGrid.h"

class BoundedHtmlParser : public wxHtmlWinParser {
public:
  BoundedHtmlParser(wxHtmlWindowInterface* window, const metgather::PageBounds& bounds);

  void InitParser(const wxString& source) override;
  // The bound the last page went over (none when it was laid out whole).
  metgather::PageExcess Excess() const { return m_excess; }
  // Asked every few hundredths of a second while a page is laid out: true stops it, as the user's
  // Stop. Nothing (the default) lets every page run to its end.
  void SetStopAsked(std::function<bool()> asked) { m_asked = std::move(asked); }
  bool Cancelled() const { return m_cancelled; }

protected:
  void AddTag(const wxHtmlTag& tag) override;
  void AddText(const wxString& text) override;

private:
  metgather::PageExcess CellExcess(const wxHtmlTag& tag);
  void Stop(metgather::PageExcess excess);
  bool Interrupted();
  bool RunTooLong(long cells);

  const metgather::PageBounds& m_bounds;
  std::chrono::steady_clock::time_point m_deadline;
  std::chrono::steady_clock::time_point m_nextAsk;
  std::function<bool()> m_asked;
  bool m_cancelled = false;
  metgather::PageExcess m_excess = metgather::PageExcess::none;
  int m_nesting = 0;
  int m_lists = 0;
  long m_run = 0;  // cells since the last place the line may break
  std::vector<metgather::TableGrid> m_tables;  // those the parser is inside
  long long m_pageCells = 0;
};
