#include "BrisanetPage.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

#include "CBrisanetTables.h"

namespace brisanet {

namespace {

struct TextStyle {
  int height;  // twips, negative as a character height
  int weight;
  UINT align;
  COLORREF colour;
};

const TextStyle kBody{-220, FW_NORMAL, TA_LEFT, RGB(0, 0, 0)};
const TextStyle kBold{-220, FW_BOLD, TA_LEFT, RGB(0, 0, 0)};
const TextStyle kTitle{-300, FW_BOLD, TA_LEFT, RGB(0, 0, 0)};
const TextStyle kHead{-220, FW_NORMAL, TA_LEFT, RGB(0, 0, 255)};
const TextStyle kValue{-220, FW_NORMAL, TA_RIGHT, RGB(0, 0, 0)};

// The style's font, alignment and colour while the object lives; the context's own come back.
class StyleScope {
 public:
  StyleScope(CDC& dc, const TextStyle& style) : m_dc(dc) {
    m_font.CreateFont(style.height, 0, 0, 0, style.weight, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "MS　Pゴシック");
    m_oldFont = dc.SelectObject(&m_font);
    m_oldAlign = dc.SetTextAlign(style.align | TA_TOP);
    m_oldColour = dc.SetTextColor(style.colour);
  }
  ~StyleScope() {
    m_dc.SetTextColor(m_oldColour);
    m_dc.SetTextAlign(m_oldAlign);
    m_dc.SelectObject(m_oldFont);
  }
  StyleScope(const StyleScope&) = delete;
  StyleScope& operator=(const StyleScope&) = delete;

 private:
  CDC& m_dc;
  CFont m_font;
  CFont* m_oldFont;
  UINT m_oldAlign;
  COLORREF m_oldColour;
};

// The line step of the selected font, in twips.
int LineStep(CDC& dc) {
  const int h = dc.GetTextExtent("Ag").cy;
  return h < 0 ? -h : h;
}

const char* const kOrientationCodes[kOrientations] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "H"};

CString Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
CString Fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  CString s;
  s.FormatV(format, args);
  va_end(args);
  return s;
}

bool IsMonth(int month) { return month >= 1 && month <= kMonths; }

using Table = double[kOrientations][kHours][kMonths];

// Rows 04:00 to 20:00 of nine orientations, right-aligned under their codes.
void DrawValues(CDC& dc, const Table& a, const Table* b, int x, int y, int month) {
  StyleScope style(dc, kValue);
  const int step = LineStep(dc);
  for (int o = 0; o < kOrientations; ++o)
    for (int i = 0; i < kShownHours; ++i) {
      const int h = i + kFirstHour;
      double v = a[o][h][month - 1] + (b ? (*b)[o][h][month - 1] : 0.0);
      dc.TextOut(x + 1000 * o + 200, y - i * step, Fmt("%6.1f", v));
    }
}

// How far a table's title stands above its first row.
constexpr int kTitleAbove = 1000;

// A table's unit, right-aligned on its title's line: clear of the place block above, whatever
// the fonts' heights.
void DrawUnit(CDC& dc, int x, int y, const char* unit) {
  StyleScope style(dc, kValue);
  dc.TextOut(x, y + kTitleAbove, unit);
}

}  // namespace

void DrawPage(CDC& dc, const CBrisanetTables& doc, int y, int month, int etd, int placeRight) {
  if (!IsMonth(month)) return;
  // The move goes in steps, so that a printer and its preview, which measure the texts a little
  // differently, put the block at the same place.
  constexpr int kShiftStep = 500;
  int shift = 0;
  if (placeRight != kNoRightEdge) {
    const int over = 9000 + PlaceValuesWidth(dc, doc, month) - placeRight;
    if (over > 0) shift = (over + kShiftStep - 1) / kShiftStep * kShiftStep;
  }
  DrawPlaceLabels(dc, 7000 - shift, y - 600);
  DrawPlaceValues(dc, doc, 9000 - shift, y - 600, month);
  DrawTableHead(dc, "[ 太陽輻射熱の計算 ]", 1000, y - 3200 + kTitleAbove);
  DrawSolarTable(dc, doc, 2200, y - 3200, month);
  if (etd != 1) return;
  if (!doc.HasEtd(month)) {
    // Asked for but not computed: said so, with no table of zeros that would pass for a result.
    StyleScope style(dc, kBody);
    dc.TextOut(1000, y - 9500 + kTitleAbove, kNoEtdNote);
    return;
  }
  DrawTableHead(dc, "[ 相当温度差(実効温度差）の計算 ]", 1000, y - 9500 + kTitleAbove);
  DrawEtdTable(dc, doc, 2200, y - 9500, month);
  DrawEtdSettings(dc, doc, 1400, y - 13900);
}

void DrawPlaceLabels(CDC& dc, int x, int y) {
  static const char* const labels[] = {"国　/　都市", "日付　（日・月・年）", "日の出予想時間",
                                       "日没予想時間", "緯度　/　経度", "海  抜  (m)"};
  StyleScope style(dc, kBold);
  const int step = LineStep(dc);
  for (int i = 0; i < 6; ++i) dc.TextOut(x, y - i * step, labels[i]);
}

namespace {

std::vector<CString> PlaceValues(const CBrisanetTables& doc, int month) {
  const CItems& place = doc.m_Location;
  const int m = month - 1;
  return {
      place.GetCountryName(),
      Fmt("%02d / %02d / %04d", doc.m_Date.GetDay(), month, doc.m_Date.GetYear()),
      Fmt("%02d : %02d", doc.m_nSunRiseHour[m], doc.m_nSunRiseMin[m]),
      Fmt("%02d : %02d", doc.m_nSunSetHour[m], doc.m_nSunSetMin[m]),
      Fmt("N = %02d : %02d / E = %02d : %02d", place.GetIdod(), place.GetIdof(), place.GetKeidod(),
          place.GetKeidof()),
      Fmt("%d", place.GetAlt()),
  };
}

}  // namespace

int PlaceValuesWidth(CDC& dc, const CBrisanetTables& doc, int month) {
  if (!IsMonth(month)) return 0;
  StyleScope style(dc, kBold);
  int widest = 0;
  for (const CString& v : PlaceValues(doc, month)) widest = std::max(widest, dc.GetTextExtent(v).cx);
  return widest;
}

void DrawPlaceValues(CDC& dc, const CBrisanetTables& doc, int x, int y, int month) {
  if (!IsMonth(month)) return;
  const std::vector<CString> lines = PlaceValues(doc, month);
  StyleScope style(dc, kBold);
  const int step = LineStep(dc);
  for (size_t i = 0; i < lines.size(); ++i) dc.TextOut(x, y - static_cast<int>(i) * step, lines[i]);
}

void DrawTableHead(CDC& dc, const char* title, int x, int y) {
  {
    StyleScope style(dc, kTitle);
    dc.TextOut(x + 180, y, title);
  }
  StyleScope style(dc, kHead);
  const int step = LineStep(dc);
  dc.TextOut(x, y - 2 * step, "Time");
  for (int o = 0; o < kOrientations; ++o) dc.TextOut(x + 1200 + 1000 * o, y - 2 * step, kOrientationCodes[o]);
  for (int i = 0; i < kShownHours; ++i) dc.TextOut(x, y - 1000 - i * step, Fmt("%02d:00", i + kFirstHour + 1));
}

void DrawSolarTable(CDC& dc, const CBrisanetTables& doc, int x, int y, int month) {
  if (!IsMonth(month)) return;
  DrawUnit(dc, x + 7000, y, doc.m_nUnit == 1 ? "Watts/㎡" : "Kcal/㎡・h");
  DrawValues(dc, doc.m_dDirect, &doc.m_dDiffuse, x, y, month);
}

void DrawEtdTable(CDC& dc, const CBrisanetTables& doc, int x, int y, int month) {
  if (!IsMonth(month)) return;
  DrawUnit(dc, x + 7200, y, "℃");
  DrawValues(dc, doc.m_dEtd, nullptr, x, y, month);
}

void DrawEtdSettings(CDC& dc, const CBrisanetTables& doc, int x, int y) {
  StyleScope style(dc, kBody);
  const int step = LineStep(dc);
  dc.TextOut(x, y, Fmt("設計室温 　　　 :  %02.1f (℃)", doc.m_dRoomTemp));
  dc.TextOut(x, y - step, Fmt("日射吸収率　　 :　%0.2f", doc.m_dAbsorp));
  dc.TextOut(x, y - 2 * step,
             Fmt(doc.m_nUnit == 1 ? "表面熱伝達率　:　%0.1f (W/㎡・℃)" : "表面熱伝達率　:　%0.1f (Kcal/㎡・h・℃)",
                 doc.m_dAlphaO));
}

int MonthOfPage(const CBrisanetTables& doc, int page, int pages) {
  return pages == 1 ? doc.m_nLastMonth : page;
}

void DrawPages(CDC& dc, const CBrisanetTables& doc, int pages, int pageStep) {
  for (int i = 1; i <= pages; ++i) DrawPage(dc, doc, (i - 1) * pageStep, MonthOfPage(doc, i, pages), doc.m_bEtd);
}

CString PrintHeader(int day, int month, int year) {
  return Fmt("Sun Program  *****  [Printed on - %02d/%02d/%04d]", day, month, year);
}

CString PrintFooter(int page) { return Fmt("Page -- %d", page); }

}  // namespace brisanet
