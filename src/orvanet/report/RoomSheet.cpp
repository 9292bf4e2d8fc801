// The room sheet (A): project and design conditions, the room and, for the hours of its peak
// and its minimum load, the load components with their check values and the outdoor air.
#include <algorithm>
#include <cstdlib>

#include "CDate.h"
#include "COrvanetView.h"
#include "CSectionPainter.h"
#include "DecimalNumber.h"
#include "OutdoorDataFile.h"
#include "ReportTables.h"
#include "ReportUnits.h"

using report::At;
using report::Fmt;
using report::Nci;

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);

// Sensible, latent and total of one load component at the peak or the minimum.
struct Part {
  double sensible = 0.0;
  double latent = 0.0;
  bool hasLatent = false;
};

struct SheetValues {
  Part wall, glass, light, people, machine, infilt;
};

SheetValues ValuesAt(const CResultData& r, int h, int m) {
  SheetValues v;
  v.wall.sensible = At(r.m_dWall, h, m);
  v.glass.sensible = At(r.m_dGlass, h, m);
  v.light.sensible = At(r.m_dLight, h);
  v.people = {At(r.m_dPeopleSensible, h), At(r.m_dPeopleLatent, h), true};
  v.machine.sensible = At(r.m_dMachine, h);
  v.infilt = {At(r.m_dInfiltSensible, h, m), At(r.m_dInfiltLatent, h, m), true};
  return v;
}

Part Skin(const SheetValues& v) { return {v.wall.sensible + v.glass.sensible, 0.0, false}; }

Part RoomTotal(const SheetValues& v) {
  return {v.wall.sensible + v.glass.sensible + v.infilt.sensible + v.light.sensible + v.people.sensible +
              v.machine.sensible,
          v.infilt.latent + v.people.latent, true};
}

CString Value8(double v) { return Fmt("%8s", Nci(0, v).GetString()); }

// The room's operating months (over the year end too) whose humidities the calculation could
// not read: "1月、2月".
CString MonthsWithoutHumidity(const COrvanetDoc& doc, const CResultData& res) {
  CString months;
  const int first = res.m_nStartMonth, last = res.m_nEndMonth;
  if (first < 1 || first > 12 || last < 1 || last > 12) return months;
  for (int m = first, n = 0; n < 12; m = m % 12 + 1, ++n) {
    if (doc.m_bOaRhMissing[m - 1]) months += Fmt(months.IsEmpty() ? "%d月" : "、%d月", m);
    if (m == last) break;
  }
  return months;
}

// The three columns of a component: peak group from column 16, minimum group from column 35.
void Group(CSectionPainter& p, int line, int firstCol, const Part& part, double f) {
  p.Right(firstCol, line, Value8(part.sensible * f));
  p.Right(firstCol + 6, line, part.hasLatent ? Value8(part.latent * f) : Fmt("%8s", "0"));
  p.Right(firstCol + 12, line, Value8((part.sensible + part.latent) * f));
}

void Groups(CSectionPainter& p, int line, const Part& peak, const Part& min, double f) {
  Group(p, line, 16, peak, f);
  Group(p, line, 35, min, f);
}

const char* UnitText(int unit) { return unit == 1 ? "(W)" : "(Kcal/h)"; }
const char* CheckText(int unit) { return unit == 1 ? "チェック (W/㎡)" : "チェック(Kcal/h・㎡)"; }

// A room without floor area has no load per square metre: a dash, as the simple list shows.
CString PerFloorArea(double load, double area, const char* format) {
  return area > 0 ? Fmt(format, Nci(0, load / area).GetString()) : Fmt(format, "-");
}

bool HasRoomAndResult(const COrvanetDoc& doc, int room) {
  return room >= 0 && room < doc.m_RoomArray.GetSize() && room < doc.m_ResultArray.GetSize();
}

}  // namespace

CPoint COrvanetView::DrawRoomSheet(CDC* dc, CPoint pos, int room) {
  const COrvanetDoc& doc = *GetDocument();
  {
    CSectionPainter p(dc, *this, pos);
    p.Font(CSectionPainter::kTitle);
    p.Left(0, 1, "(A) 空調負荷計算");
  }
  if (doc.m_RoomArray.GetSize() < 1) return CPoint(pos.x, pos.y - 2 * m_nLineHeight);
  CPoint next = DrawProjectBlock(dc, pos);
  // A sheet whose room has no result (the index left behind by another report) ends here.
  if (doc.m_bPrintRoomSheet != 1 || doc.m_ResultArray.GetSize() < 1 || !HasRoomAndResult(doc, room)) return next;
  next = DrawRoomBlock(dc, next, room);
  next = DrawSkinLoadBlock(dc, next, room);
  DrawOtherLoadLabels(dc, next, room);
  next = DrawOtherLoadValues(dc, next, room);
  return DrawOutdoorAirBlock(dc, next, room);
}

CPoint COrvanetView::DrawProjectBlock(CDC* dc, CPoint pos) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  p.Left(2, 3, "プロジェクト名　：");
  p.LeftWithin(12, 3, Fmt("%s / %s", doc.m_strProject.GetString(), doc.m_Location.m_strCountryName.GetString()),
               p.TextRight());
  p.Left(2, 4, "設計外気条件　：");
  p.Left(12, 4, Fmt("DB%6.1f ℃ / WB%6.1f ℃", doc.m_Location.m_dOaDb, doc.m_Location.m_dOaWb));
  return p.Below(4);
}

CPoint COrvanetView::DrawRoomBlock(CDC* dc, CPoint pos, int room) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (!HasRoomAndResult(doc, room)) return p.Below(5);
  const CAirconData& r = doc.m_RoomArray[room];
  const CResultData& res = doc.m_ResultArray[room];
  p.Left(2, 2, "室　　　名　：");
  p.Font(CSectionPainter::kBold);
  // A long name gives way to the floor, which stays whole.
  const CString floor = " ----- " + r.m_strFloor + " FL";
  p.Left(12, 2, p.Fit(r.m_strRoom, p.TextRight() - p.Col(12) - p.Width(floor)) + floor);
  p.Font(CSectionPainter::kBody);
  p.Left(2, 3, "設計室内条件　：");
  p.Left(12, 3, Fmt("DB%6.1f ℃ / RH%4.0f %%", platform::LeadingDecimal(r.m_strRoomDb), platform::LeadingDecimal(r.m_strRoomRh)));
  p.Left(2, 4, "床　面　積　：");
  p.Left(12, 4, Fmt("%6s (㎡)", Nci(1, platform::LeadingDecimal(r.m_strArea)).GetString()));
  p.Left(2, 5, "運転期間（月/時） ：");
  const CDate date;
  p.Left(12, 5, Fmt("%s  ～  %s  [ 開始 - %02d:00  ～  終了 - %02d:00 ]",
                    date.GetMonthNo_to_Char(res.m_nStartMonth).GetString(),
                    date.GetMonthNo_to_Char(res.m_nEndMonth).GetString(), res.m_nStartHour, res.m_nEndHour));
  return p.Below(5);
}

CPoint COrvanetView::DrawSkinLoadBlock(CDC* dc, CPoint pos, int room) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (!HasRoomAndResult(doc, room)) return p.Below(13);
  const CResultData& res = doc.m_ResultArray[room];
  const double f = report::UnitFactor(doc.m_nUnit);
  const double area = platform::LeadingDecimal(doc.m_RoomArray[room].m_strArea);
  const SheetValues peak = ValuesAt(res, res.m_nPeakHour, res.m_nPeakMonth);
  const SheetValues min = ValuesAt(res, res.m_nMinHour, res.m_nMinMonth);
  const CDate date;

  p.Font(CSectionPainter::kBold);
  p.Left(16, 2, loadcalc::IsSiUnit(doc.m_nUnit) ? "最大負荷 (W)" : "最大負荷 (Kcal/h)");
  p.Left(35, 2, loadcalc::IsSiUnit(doc.m_nUnit) ? "最小負荷 (W)" : "最小負荷 (Kcal/h)");
  for (int first : {14, 33}) {
    p.Left(first, 3, "顕熱");
    p.Left(first + 6, 3, "潜熱");
    p.Left(first + 12, 3, "全熱");
  }
  p.Font(CSectionPainter::kBody);
  p.Left(17, 4, Fmt("%s - %02d:00", date.GetMonthNo_to_Char(res.m_nPeakMonth).GetString(), res.m_nPeakHour));
  p.Left(36, 4, Fmt("%s - %02d:00", date.GetMonthNo_to_Char(res.m_nMinMonth).GetString(), res.m_nMinHour));
  p.Font(CSectionPainter::kBold);
  p.Left(0, 5, "(1) 壁よりの貫流");
  p.Left(0, 7, "(2) 窓よりの貫流");
  p.Left(0, 10, "(1)+(2) スキンロード");
  p.Font(CSectionPainter::kBody);
  Groups(p, 6, peak.wall, min.wall, f);
  Groups(p, 8, peak.glass, min.glass, f);
  p.Left(6, 11, UnitText(doc.m_nUnit));
  Groups(p, 11, Skin(peak), Skin(min), f);
  p.Font(CSectionPainter::kSmall);
  p.Left(16, 12, CheckText(doc.m_nUnit));
  p.Left(36, 12, CheckText(doc.m_nUnit));
  p.Font(CSectionPainter::kBody);
  p.Right(28, 12, PerFloorArea(Skin(peak).sensible * f, area, "%4s"));
  p.Right(47, 12, PerFloorArea(Skin(min).sensible * f, area, "%4s"));
  return p.Below(13);
}

CPoint COrvanetView::DrawOtherLoadLabels(CDC* dc, CPoint pos, int room) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (!HasRoomAndResult(doc, room)) return pos;
  const COtherData& other = doc.m_RoomArray[room].m_OtherData;
  p.Font(CSectionPainter::kBold);
  p.Left(0, 2, "(3) その他の負荷");
  p.Left(0, 14, "(4) 空調負荷合計（外気負荷を除く）");
  p.Font(CSectionPainter::kBody);
  p.Left(2, 4, "照明負荷");
  p.Left(7, 4, Fmt("%4s (W/㎡)", Nci(1, other.m_dLightWatt).GetString()));
  p.Left(2, 6, "人間負荷");
  p.Left(7, 6, Fmt("%4s　（人）", Nci(0, other.m_nPersons).GetString()));
  p.Left(2, 8, "機械負荷");
  p.Left(7, 8, Fmt("%4.2f (kW) - DF %3.1f(%%)", other.m_dMachineKw, other.m_dDiversity));
  p.Left(2, 11, "隙間風負荷");
  p.Left(6, 15, UnitText(doc.m_nUnit));
  p.Font(CSectionPainter::kSmall);
  p.Left(16, 16, CheckText(doc.m_nUnit));
  p.Left(36, 16, CheckText(doc.m_nUnit));
  p.Font(CSectionPainter::kBody);
  p.Left(6, 17, "(SHF)");
  return pos;
}

CPoint COrvanetView::DrawOtherLoadValues(CDC* dc, CPoint pos, int room) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (!HasRoomAndResult(doc, room)) return p.Below(17);
  const CResultData& res = doc.m_ResultArray[room];
  const double f = report::UnitFactor(doc.m_nUnit);
  const double area = platform::LeadingDecimal(doc.m_RoomArray[room].m_strArea);
  const SheetValues peak = ValuesAt(res, res.m_nPeakHour, res.m_nPeakMonth);
  const SheetValues min = ValuesAt(res, res.m_nMinHour, res.m_nMinMonth);
  Groups(p, 5, peak.light, min.light, f);
  Groups(p, 7, peak.people, min.people, f);
  Groups(p, 9, peak.machine, min.machine, f);
  Groups(p, 11, peak.infilt, min.infilt, f);
  p.Colour(kBlue);
  Groups(p, 15, RoomTotal(peak), RoomTotal(min), f);
  p.DefaultColour();
  const Part totals[2] = {RoomTotal(peak), RoomTotal(min)};
  for (int i = 0; i < 2; ++i) {
    const double total = totals[i].sensible + totals[i].latent;
    p.Right(i == 0 ? 28 : 47, 16, PerFloorArea(total * f, area, "%6s"));
    p.Right(i == 0 ? 22 : 41, 17, Fmt("%6.3f", std::min(1.0, totals[i].sensible / total)));
  }
  return p.Below(17);
}

CPoint COrvanetView::DrawOutdoorAirBlock(CDC* dc, CPoint pos, int room) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  if (!HasRoomAndResult(doc, room)) return p.Below(13);
  const COtherData& other = doc.m_RoomArray[room].m_OtherData;
  const CResultData& res = doc.m_ResultArray[room];
  const int h = res.m_nPeakHour, m = res.m_nPeakMonth;
  p.Font(CSectionPainter::kBold);
  p.Left(0, 2, "(5) 外気量");
  p.Font(CSectionPainter::kBody);
  p.Left(2, 3, "人間の為の外気量");
  p.Right(25, 3, Fmt("%8s (CMH)", Nci(0, other.m_dOaTotal).GetString()));
  p.Left(2, 4, "機械排気に対する外気");
  p.Right(25, 4, Fmt("%8s (CMH)", Nci(0, other.m_dExhaust).GetString()));
  p.Right(45, 5, Fmt("取り入れ外気量　%8s (CMH)", Nci(0, std::max(other.m_dOaTotal, other.m_dExhaust)).GetString()));
  p.Left(6, 6, CString(UnitText(doc.m_nUnit)) + "  顕熱 + 潜熱");
  const double oa = (At(res.m_dOaSensible, h, m) + At(res.m_dOaLatent, h, m)) * report::UnitFactor(doc.m_nUnit);
  p.Right(28, 6, Fmt("%8s", Nci(0, oa).GetString()));
  // The temperatures were read (the calculation stops without them); a month without humidities
  // holds the design humidity that stood in for them.
  p.Right(45, 6, Fmt("(DB = %2.1f)(RH = %2.0d%%)", At(doc.m_dOaTemp, h, m), At(doc.m_nOaRh, h, m)));
  const CString missing = MonthsWithoutHumidity(doc, res);
  if (!missing.IsEmpty())
    p.Left(2, 7, Fmt("外気湿度データがないため（%s の %s）、設計外気湿度で算出しています。",
                     kvd::FileName(doc.m_Location.GetCountryName()).GetString(), missing.GetString()));
  return p.Below(13);
}
