#include <gtest/gtest.h>

#include <vector>

#include "BrisanetFixtures.h"
#include "BrisanetPage.h"
#include "CBrisanetTables.h"
#include "ScriptedPorts.h"

namespace {

using namespace brisanet;

// Every text drawn on a page in twips, as the recording surface keeps it.
struct Drawn {
  int x, y;
  CString text;
  int weight;
  bool blue;
  UINT align;
};

// A device context in twips over a recording surface of 1440 pixels per inch, where a font's
// line step is its character height.
class ListSurface {
 public:
  ListSurface() { dc.SetMapMode(MM_TWIPS); }
  operator CDC&() { return dc; }
  const Drawn* Find(const CString& text) {
    Collect();
    for (const Drawn& d : texts)
      if (d.text == text) return &d;
    return nullptr;
  }
  int Count(const CString& text) {
    Collect();
    int n = 0;
    for (const Drawn& d : texts) n += d.text == text;
    return n;
  }
  std::vector<Drawn>& Texts() {
    Collect();
    return texts;
  }

 private:
  // Read again only after more was drawn, so that earlier finds stay valid.
  void Collect() {
    if (m_seen == surface.Ops().size()) return;
    m_seen = surface.Ops().size();
    texts.clear();
    for (const DrawOp& op : surface.Texts())
      texts.push_back({op.logical[0].x, op.logical[0].y, op.text, op.font.lfWeight,
                       op.textColour == RGB(0, 0, 255), op.align & (TA_RIGHT | TA_CENTER)});
  }
  CRecordingSurface surface;
  CDC dc{surface};
  std::vector<Drawn> texts;
  size_t m_seen = 0;
};

const int L = 220;  // line step of the -220 fonts

// Tokyo on 21 June 2024 in W/m2, with the ETD set by hand.
void Computed(CBrisanetTables& t, int etd) {
  TempFolder folder;
  t.CalcAll(TokyoOn(21, 6, 2024), folder.Path());
  t.m_bEtd = etd;
  t.m_nEtdLastMonth = etd == 1 ? 6 : 0;
  t.m_dRoomTemp = 26;
  for (int b = 0; b < 9; ++b)
    for (int h = 0; h < 24; ++h) t.m_dEtd[b][h][5] = b * 100 + h;
}

TEST(BrisanetPage, MonthZeroDrawsNothing) {
  CBrisanetTables t;
  ListSurface dc;
  for (int month : {0, 13}) DrawPage(dc, t, 0, month, 1);
  DrawPages(dc, t, 1, -kPageHeight);  // single date whose first month failed
  EXPECT_TRUE(dc.Texts().empty());
}

TEST(BrisanetPage, WithoutEtdOnlyThePlaceBlockAndTheIrradiation) {
  CBrisanetTables t;
  Computed(t, 0);
  ListSurface dc;
  DrawPage(dc, t, 0, 6, 0);
  EXPECT_EQ(dc.Texts().size(), 12u + 28u + 1u + 9u * 17u);
  EXPECT_TRUE(dc.Find("[ 太陽輻射熱の計算 ]"));
  EXPECT_FALSE(dc.Find("[ 相当温度差(実効温度差）の計算 ]"));
  EXPECT_FALSE(dc.Find("℃"));
}

TEST(BrisanetPage, PlaceBlock) {
  CBrisanetTables t;
  Computed(t, 1);
  ListSurface dc;
  DrawPage(dc, t, -100, 6, 1);
  CString sunrise, sunset;
  sunrise.Format("%02d : %02d", t.m_nSunRiseHour[5], t.m_nSunRiseMin[5]);
  sunset.Format("%02d : %02d", t.m_nSunSetHour[5], t.m_nSunSetMin[5]);
  EXPECT_EQ(sunrise, "04 : 28");  // the clear-sky model, without refraction
  EXPECT_EQ(sunset, "18 : 53");
  struct {
    const char* label;
    CString value;
  } lines[] = {{"国　/　都市", "日本-東京"}, {"日付　（日・月・年）", "21 / 06 / 2024"},
               {"日の出予想時間", sunrise}, {"日没予想時間", sunset},
               {"緯度　/　経度", "N = 35 : 41 / E = 139 : 46"}, {"海  抜  (m)", "10"}};
  for (int i = 0; i < 6; ++i) {
    const Drawn* label = dc.Find(lines[i].label);
    const Drawn* value = dc.Find(lines[i].value);
    ASSERT_TRUE(label && value) << i;
    EXPECT_EQ(label->x, 7000);
    EXPECT_EQ(value->x, 9000);
    EXPECT_EQ(label->y, -100 - 600 - i * L);
    EXPECT_EQ(value->y, label->y);
    EXPECT_EQ(value->weight, 700);
  }
}

// ETD asked for but its yearly data not read: the page says so in place of a table of zeros.
TEST(BrisanetPage, AMonthWithoutItsEtdSaysSoInPlaceOfTheTable) {
  CBrisanetTables t;
  Computed(t, 1);
  t.m_nEtdLastMonth = 0;
  ListSurface dc;
  DrawPage(dc, t, 0, 6, 1);
  EXPECT_TRUE(dc.Find("[ 太陽輻射熱の計算 ]"));
  EXPECT_FALSE(dc.Find("[ 相当温度差(実効温度差）の計算 ]"));
  EXPECT_FALSE(dc.Find("℃"));
  EXPECT_FALSE(dc.Find("設計室温 　　　 :  26.0 (℃)"));
  const Drawn* note = dc.Find(kNoEtdNote);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->x, 1000);
  EXPECT_EQ(note->y, -9500 + 1000);
}

TEST(BrisanetPage, TablesShowHoursFourToTwenty) {
  CBrisanetTables t;
  Computed(t, 1);
  ListSurface dc;
  DrawPage(dc, t, 0, 6, 1);
  for (int hour = 1; hour <= 24; ++hour) {
    CString label;
    label.Format("%02d:00", hour);
    EXPECT_EQ(dc.Count(label), hour >= 4 && hour <= 20 ? 2 : 0) << hour;
  }
  const Drawn* first = dc.Find("04:00");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->x, 1000);
  EXPECT_EQ(first->y, -2200 - 1000);
  EXPECT_TRUE(first->blue);
  const Drawn* northWest = dc.Find("NW");
  ASSERT_TRUE(northWest);
  EXPECT_EQ(northWest->x, 1000 + 1200 + 7000);
  EXPECT_EQ(northWest->y, -2200 - 2 * L);
  // ETD of orientation b at hour index h is b * 100 + h.
  struct {
    int b, row;
    const char* text;
  } cells[] = {{0, 0, "   3.0"}, {8, 0, " 803.0"}, {4, 16, " 419.0"}};
  for (const auto& c : cells) {
    const Drawn* cell = dc.Find(c.text);
    ASSERT_TRUE(cell) << c.text;
    EXPECT_EQ(cell->x, 2200 + 1000 * c.b + 200);
    EXPECT_EQ(cell->y, -9500 - c.row * L);
    EXPECT_EQ(cell->align, TA_RIGHT);
  }
  EXPECT_FALSE(dc.Find(" 802.0"));  // 03:00 is not shown
  EXPECT_FALSE(dc.Find(" 820.0"));  // nor 21:00
  CString noon;
  noon.Format("%6.1f", t.m_dDirect[4][11][5] + t.m_dDiffuse[4][11][5]);
  bool found = false;
  for (const Drawn& d : dc.Texts()) found |= d.text == noon && d.x == 2200 + 4000 + 200 && d.y == -3200 - 8 * L;
  EXPECT_TRUE(found) << Printable(noon);
  const Drawn* unit = dc.Find("Watts/㎡");
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->x, 9200);
  EXPECT_EQ(unit->y, -2200);  // on the title's line
  const Drawn* celsius = dc.Find("℃");
  ASSERT_TRUE(celsius);
  EXPECT_EQ(celsius->x, 9400);
}

TEST(BrisanetPage, EtdSettingsFollowTheUnit) {
  struct {
    int unit;
    const char* unitText;
    const char* coefficient;
  } cases[] = {{0, "Kcal/㎡・h", "表面熱伝達率　:　15.0 (Kcal/㎡・h・℃)"},
               {1, "Watts/㎡", "表面熱伝達率　:　17.4 (W/㎡・℃)"}};
  for (const auto& c : cases) {
    CBrisanetTables t;
    t.m_nUnit = c.unit;
    t.m_dAlphaO = c.unit == 1 ? 17.4 : 15;
    t.m_dRoomTemp = 26;
    t.m_dAbsorp = 0.7;
    t.m_bEtd = 1;
    t.m_nEtdLastMonth = 1;
    ListSurface dc;
    DrawPage(dc, t, 0, 1, 1);
    EXPECT_TRUE(dc.Find(c.unitText)) << c.unit;
    const Drawn* room = dc.Find("設計室温 　　　 :  26.0 (℃)");
    const Drawn* absorp = dc.Find("日射吸収率　　 :　0.70");
    const Drawn* coefficient = dc.Find(c.coefficient);
    ASSERT_TRUE(room && absorp && coefficient) << c.unit;
    EXPECT_EQ(room->x, 1400);
    EXPECT_EQ(room->y, -13900);
    EXPECT_EQ(absorp->y, -13900 - L);
    EXPECT_EQ(coefficient->y, -13900 - 2 * L);
  }
}

TEST(BrisanetPage, PagesFollowEachOtherDownwards) {
  CBrisanetTables t;
  t.m_bAllMonth = 1;
  t.m_nLastMonth = 12;
  t.m_Date = CDate(15, 12, 2023);
  ListSurface dc;
  DrawPages(dc, t, 12, -kPageHeight);
  for (int m = 1; m <= 12; ++m) {
    CString date;
    date.Format("15 / %02d / 2023", m);
    const Drawn* d = dc.Find(date);
    ASSERT_TRUE(d) << m;
    EXPECT_EQ(d->y, -(m - 1) * kPageHeight - 600 - L);
  }
  EXPECT_EQ(dc.Count("[ 相当温度差(実効温度差）の計算 ]"), 0);

  CBrisanetTables single;
  single.m_nLastMonth = 7;
  single.m_Date = CDate(3, 7, 2023);
  ListSurface one;
  DrawPages(one, single, 1, -kPageHeight);
  EXPECT_TRUE(one.Find("03 / 07 / 2023"));
}

TEST(BrisanetPage, PrintedHeaderAndFooter) {
  EXPECT_EQ(PrintHeader(5, 3, 2024), "Sun Program  *****  [Printed on - 05/03/2024]");
  EXPECT_EQ(PrintHeader(0, 0, 0), "Sun Program  *****  [Printed on - 00/00/0000]");
  EXPECT_EQ(PrintFooter(12), "Page -- 12");
}

}  // namespace
