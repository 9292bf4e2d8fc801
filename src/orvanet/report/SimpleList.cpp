// The simple calculation list (S): one row per room whose simple data are complete, then the
// building total in the display unit and in refrigeration tons. Drawn one entry at a time, so
// printed pages show only their own rows.
#include <cstdlib>

#include "COrvanetView.h"
#include "CSectionPainter.h"
#include "DecimalNumber.h"
#include "ReportUnits.h"

using report::Fmt;
using report::Nci;

namespace {

struct SimpleValues {
  double skin = 0, sensible = 0, latent = 0, oa = 0;
  double Total() const { return skin + sensible + latent + oa; }
};

bool IsDone(const CAirconData& room) { return room.m_strStatus == "Done"; }

// Rooms whose four values are missing (arrays out of step with the rooms) count as 0.
SimpleValues ValuesOf(const COrvanetDoc& doc, int i) {
  const double f = report::UnitFactor(doc.m_nUnit);
  auto at = [i, f](const CArray<double, double>& a) { return i < a.GetSize() ? a[i] * f : 0.0; };
  return {at(doc.m_SimpleSkin), at(doc.m_SimpleSensible), at(doc.m_SimpleLatent), at(doc.m_SimpleOa)};
}

CString Whole(const char* format, double v) { return Fmt(format, Nci(0, v).GetString()); }

// A room without any load has no sensible heat factor: it shows a dash, not a number.
CString Shf(const SimpleValues& v) {
  const double all = v.sensible + v.skin + v.latent;
  if (all == 0) return Fmt("%6s", "-");
  return Fmt("%6s", Nci(3, (v.sensible + v.skin) / all).GetString());
}

}  // namespace

CPoint COrvanetView::DrawSimpleRow(CDC* dc, CPoint& pos, int item, int count) {
  const COrvanetDoc& doc = *GetDocument();
  if (doc.m_bViewSimple != 1 || item == 0) return CPoint(0, 0);
  if (item == 1) {
    // The title in the metrics the user chose, on every drawing alike: a repaint of a part of
    // the pane puts it where the first drawing did.
    SetFontMetrics(m_chosenMetrics.size, m_chosenMetrics.lineHeight, m_chosenMetrics.columnWidth);
    const CPoint title = DrawSimpleTitle(dc, pos);
    SetFontMetrics(9, 225, 180);
    pos = DrawSimpleHeader(dc, title);
  } else {
    SetFontMetrics(9, 225, 180);
  }
  if (item >= 1 && item <= doc.m_RoomArray.GetSize() && IsDone(doc.m_RoomArray[item - 1]))
    pos = DrawSimpleLine(dc, pos, item);
  if (item == count) DrawSimpleTotal(dc, pos);
  return pos;
}

CPoint COrvanetView::DrawSimpleTitle(CDC* dc, CPoint pos) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  p.Font(CSectionPainter::kTitle);
  p.Left(0, 1, "(S) 簡易負荷計算プログラム");
  p.Font(CSectionPainter::kBody);
  p.Left(2, 3, "プロジェクト名　：");
  p.LeftWithin(12, 3, Fmt("%s / %s", doc.m_strProject.GetString(), doc.m_Location.m_strCountryName.GetString()),
               p.TextRight());
  return p.Below(3);
}

CPoint COrvanetView::DrawSimpleHeader(CDC* dc, CPoint pos) {
  const int unit = GetDocument()->m_nUnit;
  CSectionPainter p(dc, *this, pos);
  if (unit == 0) p.Left(48, 2, "単位 (Kcal/h)");
  if (unit == 1) p.Left(48, 2, "単位 (W)");
  p.Font(CSectionPainter::kBold);
  p.Right(35, 3, "内部負荷");
  p.Left(0, 4, "階数");
  p.Left(5, 4, "部屋名");
  const int cols[] = {16, 24, 30, 37, 43, 49, 56};
  const char* heads[] = {"面積(㎡)", "スキンロード", "顕熱", "潜熱", "SHF", "外気", "合計"};
  for (int i = 0; i < 7; ++i) p.Right(cols[i], 4, heads[i]);
  return p.Below(5);
}

CPoint COrvanetView::DrawSimpleLine(CDC* dc, CPoint pos, int item) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (item < 1 || item > doc.m_RoomArray.GetSize()) return p.Below(1);
  const CAirconData& room = doc.m_RoomArray[item - 1];
  const SimpleValues v = ValuesOf(doc, item - 1);
  const CString area = Whole("%6s", platform::LeadingDecimal(room.m_strArea));
  // Long floor and room names are cut short of the next column.
  p.LeftWithin(1, 1, room.m_strFloor, p.Col(3) - p.Blank());
  p.LeftWithin(3, 1, room.m_strRoom, p.Col(16) - p.Width(CString(area).TrimLeft()) - p.Blank());
  p.Right(16, 1, area);
  p.Right(23, 1, Whole("%8s", v.skin));
  p.Right(30, 1, Whole("%8s", v.sensible));
  p.Right(37, 1, Whole("%8s", v.latent));
  p.Right(43, 1, Shf(v));
  p.Right(49, 1, Whole("%8s", v.oa));
  p.Right(56, 1, Whole("%8s", v.Total()));
  return p.Below(1);
}

void COrvanetView::DrawSimpleTotal(CDC* dc, CPoint pos) {
  const COrvanetDoc& doc = *GetDocument();
  double total = 0;
  for (int i = 0; i < doc.m_RoomArray.GetSize(); ++i)
    if (IsDone(doc.m_RoomArray[i])) total += ValuesOf(doc, i).Total();
  CSectionPainter p(dc, *this, pos);
  p.Right(50, 2, !loadcalc::IsSiUnit(doc.m_nUnit) ? "負荷合計 (Kcal/h) =" : "負荷合計 (W) =");
  p.Right(56, 2, Whole("%8s", total));
  p.Right(50, 3, "(RT) =");
  p.Right(56, 3, Fmt("%8s", Nci(2, total / (report::UnitFactor(doc.m_nUnit) * report::kKcalPerTon)).GetString()));
}
