// The air-handling-unit page (E): the unit the chart selected for one room, the room's loads at
// its peak and minimum, check values per floor area and advice on a packaged unit. Every heat
// value is in kcal/h with kW beside it, whatever the display unit.
#include <cstdlib>
#include <vector>

#include "CHyxmathApp.h"
#include "COrvanetView.h"
#include "CSectionPainter.h"
#include "DecimalNumber.h"
#include "EquipChecks.h"
#include "EquipDiagram.h"
#include "ReportTables.h"
#include "ReportUnits.h"

using report::At;
using report::Fmt;
using report::Nci;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr double kNoDewPoint = -99.99;

struct RoomLoads {
  double sensible = 0, total = 0, skin = 0;
};

RoomLoads LoadsAt(const CResultData& r, int h, int m) {
  RoomLoads l;
  l.skin = At(r.m_dGlass, h, m) + At(r.m_dWall, h, m);
  l.sensible = l.skin + At(r.m_dLight, h) + At(r.m_dPeopleSensible, h) + At(r.m_dMachine, h) +
               At(r.m_dInfiltSensible, h, m);
  l.total = l.sensible + At(r.m_dPeopleLatent, h) + At(r.m_dInfiltLatent, h, m);
  return l;
}

CString Qty(double v) { return Fmt("%12s", Nci(0, v).GetString()); }

// kcal/h at column 18 and kW at column 28, with their unit texts.
void KcalKwLine(CSectionPainter& p, int line, double v, const char* kwText = "(kW)") {
  p.Right(18, line, Qty(v));
  p.Left(19, line, "(Kcal/h) /");
  p.Right(28, line, Fmt("%8s", Nci(2, v / report::kKcalPerKw).GetString()));
  p.Left(29, line, kwText);
}

void Temperatures(CSectionPainter& p, int line, double db, double wb) {
  p.Right(22, line, Fmt("%6s (℃ DB)", Nci(1, db).GetString()));
  p.Right(31, line, Fmt("/ %6s (℃ WB)", Nci(1, wb).GetString()));
}

bool HasRoomAndResult(const COrvanetDoc& doc, int room) {
  return room >= 0 && room < doc.m_RoomArray.GetSize() && room < doc.m_ResultArray.GetSize();
}

// A room without floor area has no value per square metre.
CString PerArea(double v, double area, const char* format) {
  return area > 0 ? Fmt(format, Nci(1, v / area).GetString()) : Fmt(format, "N.A");
}

}  // namespace

CPoint COrvanetView::DrawEquipPage(CDC* dc, CPoint pos) {
  const COrvanetDoc& doc = *GetDocument();
  CPoint next = DrawEquipTitle(dc, pos);
  if (doc.m_bViewEquip != 1) return next;
  const int room = doc.m_EquipResult.m_nRoom;
  next = DrawRoomBlock(dc, next, room);
  DrawEquipCapacityLabels(dc, next);
  next = DrawEquipCapacityValues(dc, next, room);
  DrawEquipSummaryLabels(dc, next);
  next = DrawEquipSummaryValues(dc, next, room);
  next = DrawEquipPacAdvice(dc, next);
  return DrawEquipDiagram(dc, next);
}

CPoint COrvanetView::DrawEquipTitle(CDC* dc, CPoint pos) {
  const COrvanetDoc& doc = *GetDocument();
  CSectionPainter p(dc, *this, pos);
  p.Font(CSectionPainter::kTitle);
  p.Left(0, 1, "(E) 空調機選定データ");
  p.Font(CSectionPainter::kBody);
  p.Left(2, 3, "プロジェクト名　：");
  p.LeftWithin(12, 3, Fmt("%s / %s", doc.m_strProject.GetString(), doc.m_Location.m_strCountryName.GetString()),
               p.TextRight());
  p.Left(2, 4, "設計外気条件　：");
  p.Left(12, 4, Fmt("DB%6.1f ℃ / WB%6.1f ℃", doc.m_dEquipOaDb, doc.m_dEquipOaWb));
  return p.Below(4);
}

CPoint COrvanetView::DrawEquipCapacityLabels(CDC* dc, CPoint pos) {
  CSectionPainter p(dc, *this, pos);
  p.Font(CSectionPainter::kBold);
  p.Left(1, 3, "(1) 空調機の容量");
  p.Font(CSectionPainter::kBody);
  p.Left(2, 5, "冷房");
  p.Left(6, 5, "全熱");
  p.Left(6, 6, "顕熱");
  p.Left(2, 8, "コイル通過風量");
  p.Left(2, 9, "バイパス風量");
  p.Left(2, 10, "再熱容量");
  p.Left(2, 12, "コイル入口温度");
  p.Left(2, 13, "コイル出口温度");
  p.Left(2, 14, "空調機吹出温度");
  p.Left(2, 15, "概算吹出口温度");
  p.Left(2, 17, "吹出口空気量");
  p.Left(2, 18, GetDocument()->m_EquipResult.m_nType == 2 ? "１次空気（２次サイクル）" : "外気量");
  return pos;
}

CPoint COrvanetView::DrawEquipBypassLine(CSectionPainter& p) {
  const CAutoCal_Ret& e = GetDocument()->m_EquipResult;
  const int line = 9;
  if (e.m_nType != 0 && e.m_dBypassQtyMax != 0) {
    p.Right(18, line, Qty(e.m_dBypassQtyMin));
    p.Left(19, line, " ～ ");
    p.Right(25, line, Qty(e.m_dBypassQtyMax));
    p.Left(26, line, "(CMH)　可変");
  } else if (e.m_dBypassQtyMax == 0 && e.m_dBypassQtyMin == 0) {
    p.Left(15, line, "バイパスは不要です");
  } else if (e.m_nType == 0 && e.m_dBypassQtyMin == 0 && e.m_dBypassQtyMax > 0) {
    p.Right(18, line, Qty(e.m_dBypassQtyMax));
    p.Left(19, line, "(CMH)　一定");
  }
  return p.Start();
}

CPoint COrvanetView::DrawEquipCapacityValues(CDC* dc, CPoint pos, int room) {
  const COrvanetDoc& doc = *GetDocument();
  const CAutoCal_Ret& e = doc.m_EquipResult;
  CSectionPainter p(dc, *this, pos);
  const char* types[] = {"（単純冷却）", "（コイル面バイパス）", "（2次サイクル）"};
  if (e.m_nType >= 0 && e.m_nType <= 2) p.Left(15, 3, types[e.m_nType]);
  p.Right(18, 5, Qty(e.m_dEqTotal));
  p.Left(19, 5, "(Kcal/h) /");
  p.Right(28, 5, Fmt("%8s", Nci(2, e.m_dEqTotal / report::kKcalPerKw).GetString()));
  p.Left(29, 5, "(kW)");
  KcalKwLine(p, 6, e.m_dEqSensible);
  p.Right(18, 8, Qty(e.m_dCoilQtyMax));
  if (e.m_dCoilQtyMin == 0) {
    p.Left(19, 8, "(CMH)　一定");
  } else {
    p.Left(19, 8, " ～ ");
    p.Right(25, 8, Qty(e.m_dCoilQtyMin));
    p.Left(26, 8, "(CMH)　可変");
  }
  DrawEquipBypassLine(p);
  const double reheat = e.m_dSysReheat / report::kKcalPerKw;
  if (reheat <= 0) {
    p.Left(15, 10, "システム再熱は、ありません。");
  } else {
    p.Right(18, 10, Fmt("%12s", Nci(1, reheat).GetString()));
    p.Left(19, 10, "(kW)　システム再熱");
  }
  Temperatures(p, 12, e.m_dCoilInDb, e.m_dCoilInWb);
  const bool cold = e.m_dCoilOutDb < 10.0;
  if (cold) p.Colour(kRed);
  Temperatures(p, 13, e.m_dCoilOutDb, e.m_dCoilOutWb);
  if (cold) p.Right(39, 13, "熱源選定注意！");
  p.DefaultColour();
  Temperatures(p, 14, e.m_dSaDb, e.m_dSaWb);
  const double outlet = e.m_dSaDb + 1.0;
  p.Right(22, 15, Fmt("%6s (℃ DB)", Nci(1, outlet).GetString()));
  const double dew = RoomDewPoint(room);
  p.Colour(kRed);
  if (outlet < dew) p.Right(39, 15, "注意 - 吹出口結露の恐れがあります。");
  else if (dew == kNoDewPoint) p.Right(39, 15, "間違ったデータが、設定されました。");
  p.DefaultColour();
  p.Right(18, 17, Qty(e.m_dSaQty));
  p.Left(19, 17, "(CMH)");
  p.Right(18, 18, Qty(e.m_dOaQty));
  p.Left(19, 18, "(CMH)");
  return p.Below(18);
}

double COrvanetView::RoomDewPoint(int room) const {
  const COrvanetDoc& doc = *GetDocument();
  const CAutoCal_Ret& e = doc.m_EquipResult;
  if (e.m_dPressure == 0 || room < 0 || room >= doc.m_RoomArray.GetSize()) return kNoDewPoint;
  const CAirconData& r = doc.m_RoomArray[room];
  return CHyxmathApp().cal_DBRH(platform::LeadingDecimal(r.m_strRoomDb), platform::LeadingDecimal(r.m_strRoomRh), e.m_dPressure).Dp;
}

CPoint COrvanetView::DrawEquipSummaryLabels(CDC* dc, CPoint pos) {
  CSectionPainter p(dc, *this, pos);
  const bool withMin = GetDocument()->m_EquipResult.m_nType != 0;
  p.Font(CSectionPainter::kBold);
  p.Left(1, 3, "(2) 空調負荷の集計");
  p.Font(CSectionPainter::kBody);
  for (int line : {5, 7}) {
    if (line == 7 && !withMin) break;
    p.Left(2, line, line == 5 ? "最大" : "最小");
    p.Left(6, line, "全熱");
    p.Left(6, line + 1, "顕熱");
  }
  p.Left(2, 10, "ファン負荷(概算）");
  p.Left(2, 11, "外気負荷（設計値）");
  p.Font(CSectionPainter::kBold);
  p.Left(1, 14, "(3) 計算チェック");
  p.Font(CSectionPainter::kBody);
  p.Left(2, 16, "空調機容量/㎡");
  p.Left(19, 16, "(Kcal/h・㎡)");
  p.Left(2, 17, "スキンロード/㎡");
  p.Left(19, 17, "(Kcal/h・㎡)");
  p.Left(2, 18, "換気回数");
  p.Left(19, 18, "(N/h)");
  return pos;
}

CPoint COrvanetView::DrawEquipSummaryValues(CDC* dc, CPoint pos, int room) {
  const COrvanetDoc& doc = *GetDocument();
  const CAutoCal_Ret& e = doc.m_EquipResult;
  CSectionPainter p(dc, *this, pos);
  if (!HasRoomAndResult(doc, room)) return p.Below(18);
  const CResultData& r = doc.m_ResultArray[room];
  const RoomLoads peak = LoadsAt(r, r.m_nPeakHour, r.m_nPeakMonth);
  const RoomLoads min = LoadsAt(r, r.m_nMinHour, r.m_nMinMonth);
  const RoomLoads* rows[] = {&peak, e.m_nType != 0 ? &min : nullptr};
  const char* const shfLabel = "(kW)          SHF = ";
  std::vector<CString> shf;
  for (const RoomLoads* row : rows)
    if (row) shf.push_back(Fmt("%6s", Nci(3, row->sensible / row->total).GetString()));
  // The factors end at column 40 unless the label before them, in the face shown, reaches there.
  const int shfRight = p.ClearRightEdge(p.Col(40), p.Col(29) + p.Width(shfLabel), shf);
  for (int i = 0; i < 2 && rows[i]; ++i) {
    const int line = 5 + 2 * i;
    KcalKwLine(p, line, rows[i]->total, shfLabel);
    p.RightAtX(shfRight, line, shf[static_cast<size_t>(i)]);
    KcalKwLine(p, line + 1, rows[i]->sensible);
  }
  KcalKwLine(p, 10, e.m_dFanLoad);
  KcalKwLine(p, 11, e.m_dOaLoad);
  const double area = platform::LeadingDecimal(doc.m_RoomArray[room].m_strArea);
  p.Right(18, 16, PerArea(e.m_dEqTotal, area, "%10s"));
  p.Right(33, 16, PerArea(e.m_dEqTotal / loadcalc::kWattToKcal, area, "%8s (W/㎡)"));
  p.Right(18, 17, PerArea(peak.skin, area, "%10s"));
  p.Right(33, 17, PerArea(peak.skin / loadcalc::kWattToKcal, area, "%8s (W/㎡)"));
  p.Right(18, 18, Fmt("%10s", Nci(1, e.m_dAirChange).GetString()));
  return p.Below(18);
}

CPoint COrvanetView::DrawEquipPacAdvice(CDC* dc, CPoint pos) {
  const CAutoCal_Ret& e = GetDocument()->m_EquipResult;
  CSectionPainter p(dc, *this, pos);
  p.Font(CSectionPainter::kBold);
  p.Left(1, 3, "(4) 汎用ＰＡＣでの選定参考");
  p.Font(CSectionPainter::kBody);
  p.Left(20, 3, Fmt("風量/熱量 = %0.3f (0.14 ～ 0.25)", e.m_dCoilQtyMax / e.m_dEqTotal));
  const char* ratio[] = {"汎用PACで選択できます。",
                         "汎用PAC等では、これほど低風量のモデルはなさそうです、低温式の機種を検討して下さい。",
                         "汎用PAC等では、風量不足の恐れがあります、風量をベースにサイズを決めた方が良さそうです。"};
  p.Left(2, 5, ratio[CheckFlowHeatRatio(e)]);
  const int volume = CheckAirVolume(e);
  if (volume == 1) p.Left(2, 6, "汎用DXシステムで選択して下さい。");
  if (volume == 2) p.Left(2, 6, "複数の汎用機で選択するのが良さそうです。");
  return p.Below(3);
}

CPoint COrvanetView::DrawEquipDiagram(CDC* dc, CPoint pos) {
  // Right of column 39, where the coil outlet's note of line 22 ends: the picture would cover it.
  const int left = pos.x + 40 * m_nColumnWidth;
  const int top = pos.y + 30 * m_nLineHeight;
  dc->DrawBitmap(CRect(left, top, left + 2000, top - 1500), report::EquipDiagramBitmap());
  return CPoint(pos.x, pos.y - 18 * m_nLineHeight);
}
