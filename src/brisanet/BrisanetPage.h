#pragma once
// One page of the solar gain tables, in twips from the page's left edge with y growing
// upwards: the place block, the irradiation table and, with the ETD, its table and settings.
// The device context is in twips (MM_TWIPS): the screen, the printer or a recording in tests.
#include "CDC.h"
#include "CString.h"

class CBrisanetTables;

namespace brisanet {

constexpr int kPageWidth = 11568;    // twips
constexpr int kPageHeight = 15876;
constexpr int kFirstHour = 3;        // the first row shown is hour index 3, 04:00
constexpr int kShownHours = 17;      // 04:00 to 20:00

// Nothing is drawn for a month outside 1 to 12 (no month computed).
void DrawPage(CDC& dc, const CBrisanetTables& doc, int y, int month, int etd);
void DrawPlaceLabels(CDC& dc, int x, int y);
void DrawPlaceValues(CDC& dc, const CBrisanetTables& doc, int x, int y, int month);
void DrawTableHead(CDC& dc, const char* title, int x, int y);
void DrawSolarTable(CDC& dc, const CBrisanetTables& doc, int x, int y, int month);
void DrawEtdTable(CDC& dc, const CBrisanetTables& doc, int x, int y, int month);
void DrawEtdSettings(CDC& dc, const CBrisanetTables& doc, int x, int y);

// The month of page i (from 1): the last month computed when there is only one page.
int MonthOfPage(const CBrisanetTables& doc, int page, int pages);
// Every page below the one before, pageStep twips apart (negative: downwards).
void DrawPages(CDC& dc, const CBrisanetTables& doc, int pages, int pageStep);

// The printed page's header and footer texts; a date that cannot be read is 0/0/0.
CString PrintHeader(int day, int month, int year);
CString PrintFooter(int page);

}  // namespace brisanet
