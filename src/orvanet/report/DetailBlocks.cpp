// The wall and window tables of the detailed report: one row per wall with its effective
// temperature difference and conduction load, one row per window with its shading, gain and
// angle of incidence, at the room's peak hour and month. The figures are those the calculation
// kept in the room's result; painting computes and changes nothing.
#include <cstdlib>

#include "CDate.h"
#include "COrvanetView.h"
#include "CSectionPainter.h"
#include "DecimalNumber.h"
#include "ReportTables.h"
#include "ReportUnits.h"

using report::Fmt;
using report::Nci;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

bool ValidRow(const COrvanetDoc& doc, int room, int item, bool wall) {
  if (room < 0 || room >= doc.m_RoomArray.GetSize() || room >= doc.m_ResultArray.GetSize()) return false;
  const CAirconData& r = doc.m_RoomArray[room];
  return item >= 1 && item <= (wall ? r.m_WallArray.GetSize() : r.m_GlassArray.GetSize());
}

CString PeakTitle(const char* title, const CResultData& res) {
  return Fmt("%s (%s - %02d:00)", title, CDate().GetMonthNo_to_Char(res.m_nPeakMonth).GetString(), res.m_nPeakHour);
}

// The row's figures as calculated; a row the calculation did not see (added since) has none.
template <class Row>
Row PeakRow(const std::vector<Row>& rows, int item) {
  return item >= 1 && item <= static_cast<int>(rows.size()) ? rows[item - 1] : Row();
}

}  // namespace

CPoint COrvanetView::DrawWallBlock(CDC* dc, CPoint pos, int room, int item, int count) {
  if (item < 1) return pos;
  if (item == 1) pos = DrawWallHeader(dc, pos, room);
  const COrvanetDoc& doc = *GetDocument();
  if (!ValidRow(doc, room, item, true)) return pos;
  const CAirconData copy = doc.m_RoomArray[room];
  pos = DrawWallRow(dc, pos, room, item, copy);
  if (item == count) pos.y -= m_nLineHeight;
  return pos;
}

CPoint COrvanetView::DrawWallHeader(CDC* dc, CPoint pos, int room) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (room < 0 || room >= doc.m_ResultArray.GetSize()) return p.Below(2);
  p.Font(CSectionPainter::kBold);
  p.LeftAt(0, 0, PeakTitle("壁からの熱貫流", doc.m_ResultArray[room]));
  const int x[] = {0, 900, 1800, 3100, 4800, 6500, 8000};
  const char* heads[] = {"No.", "方位", "タイプ", "面積(㎡)", "熱貫流率", "ETD", loadcalc::IsSiUnit(doc.m_nUnit) ? "(W)" : "(Kcal/h)"};
  for (int i = 0; i < 7; ++i) p.LeftAt(x[i], 1, heads[i]);
  return p.Below(2);
}

CPoint COrvanetView::DrawWallRow(CDC* dc, CPoint pos, int room, int item, const CAirconData& copy) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (!ValidRow(doc, room, item, true)) return p.Below(1);
  const CWallData& row = copy.m_WallArray[item - 1];
  const CWallPeakRow peak = PeakRow(doc.m_ResultArray[room].m_WallPeak, item);
  const double f = report::UnitFactor(doc.m_nUnit);
  const double area = platform::LeadingDecimal(row.m_strArea), u = platform::LeadingDecimal(row.m_strU);
  const double etd = peak.dEtd;
  const double load = peak.dLoad * f;

  p.RightAt(300, 0, Fmt("%02d", item));
  p.RightAt(1300, 0, Fmt("%2s", row.m_strOrient.GetString()));
  p.RightAt(2300, 0, Fmt("%2s", row.m_strType.GetString()));
  p.RightAt(3800, 0, Fmt("%8s", Nci(1, area).GetString()));
  p.RightAt(5400, 0, Fmt("%6s", Nci(3, u * f).GetString()));
  // An unregistered component gives no difference at all: its row is shown in red.
  p.Colour(etd == 0.0 ? kRed : kBlack);
  p.RightAt(6900, 0, Fmt("%3.2f", etd));
  p.RightAt(8500, 0, Fmt("%8s", Nci(1, load).GetString()));
  p.DefaultColour();
  return p.Below(1);
}

CPoint COrvanetView::DrawNoWalls(CDC* dc, CPoint pos) {
  CSectionPainter p(dc, *this, pos);
  p.LeftAt(0, 1, "壁からの熱貫流は、ありません");
  return p.Below(3);
}

CPoint COrvanetView::DrawGlassBlock(CDC* dc, CPoint pos, int room, int item, int /*count*/) {
  if (item < 1) return pos;
  if (item == 1) pos = DrawGlassHeader(dc, pos, room);
  const COrvanetDoc& doc = *GetDocument();
  if (!ValidRow(doc, room, item, false)) return pos;
  const CAirconData copy = doc.m_RoomArray[room];
  return DrawGlassRow(dc, pos, room, item, copy);
}

CPoint COrvanetView::DrawGlassHeader(CDC* dc, CPoint pos, int room) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (room < 0 || room >= doc.m_ResultArray.GetSize()) return p.Below(3);
  const bool si = loadcalc::IsSiUnit(doc.m_nUnit);
  p.Font(CSectionPainter::kBold);
  p.LeftAt(0, 0, PeakTitle("窓からの熱貫流", doc.m_ResultArray[room]));
  p.Font(CSectionPainter::kBody);
  p.LeftAt(4000, 0, "注：「遮蔽率(%) = N.A」 直射日光が当らない");
  p.LeftAt(4000, 1, Fmt("「ガラス」の熱貫流率 = %3.3f %s", doc.m_ResultArray[room].m_dGlassU * report::UnitFactor(doc.m_nUnit),
                        si ? "(W/㎡・K)" : "(Kcal/h・㎡・℃)"));
  p.Font(CSectionPainter::kBold);
  const int x[] = {0, 900, 1800, 3200, 4400, 5200, 6200, 7600, 8550};
  const char* heads[] = {"No.", "方位", "侵入率", "W(m)", "H(m)", "タイプ", "遮蔽率(%)", si ? "(W)" : "(Kcal/h)", "入射角"};
  for (int i = 0; i < 9; ++i) p.LeftAt(x[i], 2, heads[i]);
  return p.Below(3);
}

CPoint COrvanetView::DrawGlassRow(CDC* dc, CPoint pos, int room, int item, const CAirconData& copy) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (!ValidRow(doc, room, item, false)) return p.Below(1);
  const CGlassData& row = copy.m_GlassArray[item - 1];
  const CGlassPeakRow peak = PeakRow(doc.m_ResultArray[room].m_GlassPeak, item);
  CString shade = "N.A", angle = "N.A";
  if (peak.bSunlit) {
    shade = Fmt("%6.1f", peak.dShade * 100.0);
    angle = Fmt("%2.1f", peak.dAngle);
  }
  const double gain = peak.dGain;

  p.RightAt(300, 0, Fmt("%02d", item));
  p.RightAt(1300, 0, Fmt("%2s", row.m_strOrient.GetString()));
  p.RightAt(2300, 0, Fmt("%2s", row.m_strGf.GetString()));
  p.RightAt(3700, 0, Fmt("%6s", Nci(1, platform::LeadingDecimal(row.m_strWidth)).GetString()));
  p.RightAt(4800, 0, Fmt("%6s", Nci(1, platform::LeadingDecimal(row.m_strHeight)).GetString()));
  p.RightAt(5600, 0, Fmt("%2s", row.m_strType.GetString()));
  p.RightAt(6800, 0, shade);
  p.RightAt(8000, 0, Fmt("%8s", Nci(0, gain * report::UnitFactor(doc.m_nUnit)).GetString()));
  p.RightAt(9000, 0, angle);
  return p.Below(1);
}

CPoint COrvanetView::DrawNoGlass(CDC* dc, CPoint pos) {
  CSectionPainter p(dc, *this, pos);
  p.LeftAt(0, 1, "窓からの熱貫流は、ありません");
  return p.Below(2);
}
