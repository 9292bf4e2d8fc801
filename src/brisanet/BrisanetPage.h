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

// The clear edge a printed page keeps on either side: the header's distance from the left edge.
constexpr int kPrintSideMargin = 600;
// No right edge for the place block: it stands where the page's layout puts it.
constexpr int kNoRightEdge = 1 << 30;

// In place of the ETD table of a month whose yearly outdoor data could not be read.
constexpr const char* kNoEtdNote = "（年間温湿度データを読めなかったため、この月の相当温度差は計算していません。）";
// Nothing is drawn for a month outside 1 to 12 (no month computed). The place block moves left,
// labels and values together, as far as its widest value needs to end by placeRight.
void DrawPage(CDC& dc, const CBrisanetTables& doc, int y, int month, int etd, int placeRight = kNoRightEdge);
void DrawPlaceLabels(CDC& dc, int x, int y);
// The width of the widest place value of the month, in the values' font.
int PlaceValuesWidth(CDC& dc, const CBrisanetTables& doc, int month);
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
