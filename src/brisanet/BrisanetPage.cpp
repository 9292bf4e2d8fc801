#include "BrisanetPage.h"

#include <cstdarg>

#include "CBrisanetTables.h"

namespace brisanet {

namespace {

const TextStyle kBody{-220, 400, Align::left, false};
const TextStyle kBold{-220, 700, Align::left, false};
const TextStyle kTitle{-300, 700, Align::left, false};
const TextStyle kHead{-220, 400, Align::left, true};
const TextStyle kValue{-220, 400, Align::right, false};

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
void DrawValues(PageSurface& dc, const Table& a, const Table* b, int x, int y, int month) {
  const int step = dc.LineStep(kValue);
  for (int o = 0; o < kOrientations; ++o)
    for (int i = 0; i < kShownHours; ++i) {
      const int h = i + kFirstHour;
      double v = a[o][h][month - 1] + (b ? (*b)[o][h][month - 1] : 0.0);
      dc.Text(x + 1000 * o + 200, y - i * step, Fmt("%6.1f", v), kValue);
    }
}

}  // namespace

void DrawPage(PageSurface& dc, const CBrisanetTables& doc, int y, int month, int etd) {
  if (!IsMonth(month)) return;
  DrawPlaceLabels(dc, 7000, y - 600);
  DrawPlaceValues(dc, doc, 9000, y - 600, month);
  DrawTableHead(dc, "[ 太陽輻射熱の計算 ]", 1000, y - 2200);
  DrawSolarTable(dc, doc, 2200, y - 3200, month);
  if (etd != 1) return;
  DrawTableHead(dc, "[ 相当温度差(実効温度差）の計算 ]", 1000, y - 8500);
  DrawEtdTable(dc, doc, 2200, y - 9500, month);
  DrawEtdSettings(dc, doc, 1400, y - 13900);
}

void DrawPlaceLabels(PageSurface& dc, int x, int y) {
  static const char* const labels[] = {"国　/　都市", "日付　（日・月・年）", "日の出予想時間",
                                       "日没予想時間", "緯度　/　経度", "海  抜  (m)"};
  const int step = dc.LineStep(kBold);
  for (int i = 0; i < 6; ++i) dc.Text(x, y - i * step, labels[i], kBold);
}

void DrawPlaceValues(PageSurface& dc, const CBrisanetTables& doc, int x, int y, int month) {
  if (!IsMonth(month)) return;
  const CItems& place = doc.m_Location;
  const int m = month - 1;
  const CString lines[] = {
      place.GetCountryName(),
      Fmt("%02d / %02d / %04d", doc.m_Date.GetDay(), month, doc.m_Date.GetYear()),
      Fmt("%02d : %02d", doc.m_nSunRiseHour[m], doc.m_nSunRiseMin[m]),
      Fmt("%02d : %02d", doc.m_nSunSetHour[m], doc.m_nSunSetMin[m]),
      Fmt("N = %02d : %02d / E = %02d : %02d", place.GetIdod(), place.GetIdof(), place.GetKeidod(),
          place.GetKeidof()),
      Fmt("%d", place.GetAlt()),
  };
  const int step = dc.LineStep(kBold);
  for (int i = 0; i < 6; ++i) dc.Text(x, y - i * step, lines[i], kBold);
}

void DrawTableHead(PageSurface& dc, const char* title, int x, int y) {
  dc.Text(x + 180, y, title, kTitle);
  const int step = dc.LineStep(kHead);
  dc.Text(x, y - 2 * step, "Time", kHead);
  for (int o = 0; o < kOrientations; ++o) dc.Text(x + 1200 + 1000 * o, y - 2 * step, kOrientationCodes[o], kHead);
  for (int i = 0; i < kShownHours; ++i) dc.Text(x, y - 1000 - i * step, Fmt("%02d:00", i + kFirstHour + 1), kHead);
}

void DrawSolarTable(PageSurface& dc, const CBrisanetTables& doc, int x, int y, int month) {
  if (!IsMonth(month)) return;
  dc.Text(x + 7000, y + 5 * dc.LineStep(kValue), doc.m_nUnit == 1 ? "Watts/㎡" : "Kcal/㎡・h", kValue);
  DrawValues(dc, doc.m_dDirect, &doc.m_dDiffuse, x, y, month);
}

void DrawEtdTable(PageSurface& dc, const CBrisanetTables& doc, int x, int y, int month) {
  if (!IsMonth(month)) return;
  dc.Text(x + 7200, y + 5 * dc.LineStep(kValue), "℃", kValue);
  DrawValues(dc, doc.m_dEtd, nullptr, x, y, month);
}

void DrawEtdSettings(PageSurface& dc, const CBrisanetTables& doc, int x, int y) {
  const int step = dc.LineStep(kBody);
  dc.Text(x, y, Fmt("設計室温 　　　 :  %02.1f (℃)", doc.m_dRoomTemp), kBody);
  dc.Text(x, y - step, Fmt("日射吸収率　　 :　%0.2f", doc.m_dAbsorp), kBody);
  dc.Text(x, y - 2 * step,
          Fmt(doc.m_nUnit == 1 ? "表面熱伝達率　:　%0.1f (W/㎡・℃)" : "表面熱伝達率　:　%0.1f (Kcal/㎡・h・℃)",
              doc.m_dAlphaO),
          kBody);
}

int MonthOfPage(const CBrisanetTables& doc, int page, int pages) {
  return pages == 1 ? doc.m_nLastMonth : page;
}

void DrawPages(PageSurface& dc, const CBrisanetTables& doc, int pages, int pageStep) {
  for (int i = 1; i <= pages; ++i) DrawPage(dc, doc, (i - 1) * pageStep, MonthOfPage(doc, i, pages), doc.m_bEtd);
}

CString PrintHeader(int day, int month, int year) {
  return Fmt("Sun Program  *****  [Printed on - %02d/%02d/%04d]", day, month, year);
}

CString PrintFooter(int page) { return Fmt("Page -- %d", page); }

}  // namespace brisanet
