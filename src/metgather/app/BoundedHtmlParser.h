#pragma once
// The page view's parser, kept within the page bounds while it lays a page out: it stops when the
// elements or lists it is inside at once, a table's grid or all the tables' grids would go past
// them, or when the page has taken longer than its time. The view then shows a notice instead of the page,
// and its thread is never held longer than about that time.
#include <wx/html/winpars.h>

#include <chrono>
#include <vector>

#include "PageBounds.h"
#include "TableGrid.h"

class BoundedHtmlParser : public wxHtmlWinParser {
public:
  BoundedHtmlParser(wxHtmlWindowInterface* window, const metgather::PageBounds& bounds);

  void InitParser(const wxString& source) override;
  // The bound the last page went over (none when it was laid out whole).
  metgather::PageExcess Excess() const { return m_excess; }

protected:
  void AddTag(const wxHtmlTag& tag) override;
  void AddText(const wxString& text) override;

private:
  metgather::PageExcess CellExcess(const wxHtmlTag& tag);
  void Stop(metgather::PageExcess excess);
  bool OutOfTime();

  const metgather::PageBounds& m_bounds;
  std::chrono::steady_clock::time_point m_deadline;
  metgather::PageExcess m_excess = metgather::PageExcess::none;
  int m_nesting = 0;
  int m_lists = 0;
  std::vector<metgather::TableGrid> m_tables;  // those the parser is inside
  long long m_pageCells = 0;
};
