// The total simulation page (D): the building's components at its peak and minimum hour, their
// totals with the pump and fan allowance, the hours of the peak month and the included rooms.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CDate.h"
#include "COrvanetView.h"
#include "CSectionPainter.h"
#include "ReportTables.h"
#include "ReportUnits.h"

using report::At;
using report::Fmt;
using report::Nci;

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr int kComponents = 6;  // skin, lighting, people, machine, infiltration, outdoor air
// Lines taken by the component table (labels and values) and by the hours of the peak month.
constexpr int kValueLines = 18;
constexpr int kHourLines = 32;

struct Components {
  double v[kComponents] = {};
  double Sum() const {
    double s = 0;
    for (double x : v) s += x;
    return s;
  }
};

// Each table value rounded down, people as its two rounded halves.
Components RoundedAt(const COrvanetDoc& d, int h, int m) {
  Components c;
  c.v[0] = std::floor(At(d.m_dTotalSkin, h, m));
  c.v[1] = std::floor(At(d.m_dTotalLight, h));
  c.v[2] = std::floor(At(d.m_dTotalPeopleSensible, h)) + std::floor(At(d.m_dTotalPeopleLatent, h));
  c.v[3] = std::floor(At(d.m_dTotalMachine, h));
  c.v[4] = std::floor(At(d.m_dTotalInfilt, h, m));
  c.v[5] = std::floor(At(d.m_dTotalOa, h, m));
  return c;
}

Components HourAt(const COrvanetDoc& d, int h, int m) {
  Components c;
  c.v[0] = At(d.m_dTotalSkin, h, m);
  c.v[1] = At(d.m_dTotalLight, h);
  c.v[2] = At(d.m_dTotalPeopleSensible, h) + At(d.m_dTotalPeopleLatent, h);
  c.v[3] = At(d.m_dTotalMachine, h);
  c.v[4] = At(d.m_dTotalInfilt, h, m);
  c.v[5] = At(d.m_dTotalOa, h, m);
  return c;
}

CString Kcal(double v) { return Fmt("%10s Kcal/h /", Nci(0, v).GetString()); }
CString Kw(double v) { return Fmt("%8s kW", Nci(3, v / report::kKcalPerKw).GetString()); }

CString Tons(double v) { return Fmt("(%8s RT)", Nci(2, v / report::kKcalPerTon).GetString()); }

// A peak of 0 has nothing to change from: 0 %, never the division's nan.
CString Change(double peak, double min) {
  return Fmt("%4s (%%)", Nci(2, peak == 0 ? 0.0 : (peak - min) / peak * 100.0).GetString());
}

// The changes of the components but the outdoor air (lines 5 to 9), then of the total (line 14).
std::vector<CString> Changes(const Components& peak, const Components& min) {
  std::vector<CString> changes;
  for (int i = 0; i < kComponents - 1; ++i)
    // A component that vanishes at the minimum shows no change rather than a full one.
    changes.push_back(min.v[i] == 0 ? Fmt("%4s (%%)", Nci(2, 0).GetString()) : Change(peak.v[i], min.v[i]));
  changes.push_back(Change(peak.Sum(), min.Sum()));
  return changes;
}

// The texts of the value columns of lines 5 to 18 and the right edges they end at: the page's
// columns, each moved right where a face wider than the one they were set for would run a text
// into the one before it.
struct ValueColumns {
  Components peak, min;
  double peakTotal, minTotal;
  std::vector<CString> changes, tons;  // tons: lines 16 and 18
  int peakKcal, peakKw, tonsAt, minKcal, minKw, changeAt;

  ValueColumns(const CSectionPainter& p, const Components& atPeak, const Components& atMin)
      : peak(atPeak), min(atMin), peakTotal(atPeak.Sum()), minTotal(atMin.Sum()), changes(Changes(atPeak, atMin)),
        tons{Tons(0.1 * peakTotal), Tons(peakTotal - minTotal)} {
    std::vector<CString> peakKws, minKcals, minKws;
    for (int i = 0; i <= kComponents; ++i) {
      const double a = i < kComponents ? peak.v[i] : peakTotal, b = i < kComponents ? min.v[i] : minTotal;
      peakKws.push_back(Kw(a));
      minKcals.push_back(Kcal(b));
      minKws.push_back(Kw(b));
    }
    peakKws.push_back(Kw(0.1 * peakTotal));
    peakKws.push_back(Kw(peakTotal - minTotal));
    peakKcal = p.Col(21);
    peakKw = p.ClearRightEdge(p.Col(27), peakKcal, peakKws);
    tonsAt = p.ClearRightEdge(p.Col(33), peakKw, tons);
    minKcal = p.ClearRightEdge(p.Col(38), peakKw, minKcals);
    minKw = p.ClearRightEdge(p.Col(44), minKcal, minKws);
    // Line 14 has the tons under both kilowatt columns.
    minKw = p.ClearRightEdge(minKw, peakKw, {Tons(minTotal)});
    changeAt = p.ClearRightEdge(p.Col(49), minKw, changes);
  }
};

CString MonthHour(int month, int hour) {
  return Fmt("%s - %02d:00", CDate().GetMonthNo_to_Char(month).GetString(), hour);
}

}  // namespace

CPoint COrvanetView::DrawTotalPage(CDC* dc, CPoint pos) {
  const COrvanetDoc& doc = *GetDocument();
  CPoint next = DrawTotalTitle(dc, pos);
  if (doc.m_bViewTotal != 1 || doc.m_ResultArray.GetSize() < 1) return next;
  // A table outside the exposed area is passed over: measuring its columns and formatting its
  // values costs more than drawing the lines that are seen.
  if (LinesMeetClip(dc, next.y, kValueLines)) {
    DrawTotalLabels(dc, next);
    DrawTotalValues(dc, next);
  }
  next.y -= kValueLines * m_nLineHeight;
  if (LinesMeetClip(dc, next.y, kHourLines)) DrawPeakMonthHours(dc, next);
  next.y -= kHourLines * m_nLineHeight;
  return next;
}

CPoint COrvanetView::DrawTotalTitle(CDC* dc, CPoint pos) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  p.Font(CSectionPainter::kTitle);
  p.Left(0, 1, "(D) 総合負荷計算シミュレーション");
  p.Font(CSectionPainter::kBody);
  p.Left(2, 3, "プロジェクト名　：");
  p.LeftWithin(12, 3, doc.m_strProject, p.TextRight());
  p.Left(2, 4, "国／都市　 名　：");
  p.LeftWithin(12, 4, doc.m_Location.m_strCountryName, p.TextRight());
  return p.Below(4);
}

CPoint COrvanetView::DrawTotalLabels(CDC* dc, CPoint pos) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  p.Font(CSectionPainter::kBold);
  p.Left(17, 2, "最大負荷");
  p.Left(34, 2, doc.m_bYearMinimum == 1 ? "最小負荷（年間）" : "最小負荷（最大負荷と同じ月）");
  p.Font(CSectionPainter::kBody);
  p.Left(17, 3, MonthHour(doc.m_nTotalPeakMonth, doc.m_nTotalPeakHour));
  p.Left(34, 3, MonthHour(doc.m_nTotalMinMonth, doc.m_nTotalMinHour));
  const char* rows[kComponents] = {"スキンロード", "照明負荷", "人間負荷", "機械負荷", "隙間風負荷", "外気負荷"};
  for (int i = 0; i < kComponents; ++i) p.Left(2, 5 + i, rows[i]);
  p.Font(CSectionPainter::kBold);
  p.Left(2, 13, "合　　計");
  p.Left(2, 16, "ポンプ・ファン(10%)");
  p.Left(2, 18, "最大と最小の差");
  return pos;
}

CPoint COrvanetView::DrawTotalValues(CDC* dc, CPoint pos) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  const ValueColumns c(p, RoundedAt(doc, doc.m_nTotalPeakHour, doc.m_nTotalPeakMonth),
                       RoundedAt(doc, doc.m_nTotalMinHour, doc.m_nTotalMinMonth));
  auto both = [&](int line, double peak, double min) {
    p.RightAtX(c.peakKcal, line, Kcal(peak));
    p.RightAtX(c.peakKw, line, Kw(peak));
    p.RightAtX(c.minKcal, line, Kcal(min));
    p.RightAtX(c.minKw, line, Kw(min));
  };
  for (int i = 0; i < kComponents; ++i) {
    both(5 + i, c.peak.v[i], c.min.v[i]);
    if (i < kComponents - 1) p.RightAtX(c.changeAt, 5 + i, c.changes[static_cast<size_t>(i)]);
  }
  if (doc.m_bHumidityRead == 0) p.Right(48, 11, "外気湿度データがないため、設計外気湿度（一定）で算出しています。");
  p.Colour(kBlue);
  both(13, c.peakTotal, c.minTotal);
  p.DefaultColour();
  p.RightAtX(c.peakKw, 14, Tons(c.peakTotal));
  p.RightAtX(c.minKw, 14, Tons(c.minTotal));
  p.RightAtX(c.changeAt, 14, c.changes.back());
  for (int k = 0; k < 2; ++k) {
    const double v = k == 0 ? 0.1 * c.peakTotal : c.peakTotal - c.minTotal;
    p.RightAtX(c.peakKcal, 16 + 2 * k, Kcal(v));
    p.RightAtX(c.peakKw, 16 + 2 * k, Kw(v));
    p.RightAtX(c.tonsAt, 16 + 2 * k, c.tons[static_cast<size_t>(k)]);
  }
  return p.Below(kValueLines);
}

CPoint COrvanetView::DrawPeakMonthHours(CDC* dc, CPoint pos) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  const bool kcal = !loadcalc::IsSiUnit(doc.m_nUnit);
  p.Font(CSectionPainter::kBold);
  p.Left(2, 4, "最大負荷の時間当たりの変化量");
  p.Right(50, 4, kcal ? "Kcal 単位" : "SI (kW) 単位");
  const int cols[] = {1, 7, 14, 21, 28, 35, 42, 49};
  const char* heads[] = {"（時）", "スキン", "照明", "人間", "機械", "隙間風", "外気", "合計"};
  // The hour column ends where its head, right-aligned, begins at the page's margin.
  const int hourEdge = std::max(p.Col(cols[0]), p.Start().x + p.Width(heads[0]));
  p.RightAtX(hourEdge, 6, heads[0]);
  for (int i = 1; i < 8; ++i) p.Right(cols[i], 6, heads[i]);
  auto shown = [kcal](double v) { return kcal ? Nci(0, v) : Nci(3, v * 0.001162790698); };
  CRect clip;
  dc->GetClipBox(&clip);
  for (int h = 1; h <= 24; ++h) {
    const int line = 6 + h;
    if (!LineMeetsClip(clip, p.Line(line))) continue;  // an hour outside the exposed area
    const Components c = HourAt(doc, h, doc.m_nTotalPeakMonth);
    p.Font(CSectionPainter::kBold);
    p.RightAtX(hourEdge, line, Fmt("%02d", h));
    p.Font(CSectionPainter::kBody);
    for (int i = 0; i < kComponents; ++i) p.Right(cols[i + 1], line, Fmt("%8s", shown(c.v[i]).GetString()));
    p.Right(49, line, Fmt("%10s", shown(c.Sum()).GetString()));
  }
  return p.Below(kHourLines);
}

CPoint COrvanetView::DrawPlantLine(CDC* dc, CPoint pos, int item) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (item == 1) {
    p.Font(CSectionPainter::kBold);
    p.Left(2, 1, "運転時間帯のパターン");
    p.Left(4, 3, "熱源プラント");
    p.Font(CSectionPainter::kBody);
    p.Left(17, 3, Fmt("%5s  ～  %5s", Nci(2, doc.m_nTotalStartHour).GetString(), Nci(2, doc.m_nTotalEndHour).GetString()));
  }
  if (item < 1 || item > doc.m_ResultArray.GetSize()) return pos;
  const CResultData& r = doc.m_ResultArray[item - 1];
  if (r.m_nStatus != 1) return pos;
  // Long floor and room names are cut short of the next column.
  p.LeftWithin(4, item + 4, Fmt("%3s", r.m_strFloor.GetString()), p.Col(6) - p.Blank());
  p.LeftWithin(6, item + 4, Fmt("- %s", r.m_strRoom.GetString()), p.Col(17) - p.Blank());
  p.Left(17, item + 4, Fmt("%5s  ～  %5s", Nci(2, r.m_nStartHour).GetString(), Nci(2, r.m_nEndHour).GetString()));
  return pos;
}
