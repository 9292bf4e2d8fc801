#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace {

int L(int n) { return -n * 250; }

// A room with one wall row (orientation S, component W1 unless told) and outdoor air at 30 degC
// around the clock in August; no sun.
struct WallCase {
  const char* etd;
  const char* type;
  int winter;
  const char* shownEtd;
  const char* load;
  bool red;
};

class WallRows : public testing::TestWithParam<WallCase> {};

TEST_P(WallRows, EtdAndLoadAsTheCalculationFindsThem) {
  const WallCase& c = GetParam();
  ReportProject p;
  p.AddComponent("W1");
  CAirconData& room = p.AddRoom();
  CWallData wall;
  wall.m_strOrient = "S", wall.m_strType = c.type, wall.m_strArea = "10", wall.m_strU = "2", wall.m_strEtd = c.etd;
  room.m_WallArray.Add(wall);
  for (int h = 0; h < 24; ++h) p.doc.m_dOaTemp[h][7] = 30;
  p.doc.m_nWinter = c.winter;
  p.CalcPeakRows(0);
  const CPoint end = p.view.DrawWallBlock(&p.dc, CPoint(0, 0), 0, 1, 1);
  // Header (two lines), the row, and the empty line after the last row.
  EXPECT_EQ(end, CPoint(0, L(4)));
  EXPECT_TEXT_AT(p, 0, 0, "壁からの熱貫流 (August - 14:00)", false);
  EXPECT_TEXT_AT(p, 6500, L(1), "ETD", false);
  EXPECT_TEXT_AT(p, 300, L(2), "01", true);
  EXPECT_TEXT_AT(p, 1300, L(2), " S", true);
  EXPECT_TEXT_AT(p, 3800, L(2), "    10.0", true);
  EXPECT_TEXT_AT(p, 5400, L(2), " 2.000", true);
  EXPECT_TEXT_AT(p, 6900, L(2), c.shownEtd, true);
  EXPECT_TEXT_AT(p, 8500, L(2), c.load, true);
  const COLORREF colour = c.red ? RGB(255, 0, 0) : RGB(0, 0, 0);
  EXPECT_EQ(p.TextAt(6900, L(2))->textColour, colour);
  EXPECT_EQ(p.TextAt(8500, L(2))->textColour, colour);
  EXPECT_EQ(p.dc.GetTextColor(), RGB(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Etd, WallRows,
    testing::Values(WallCase{"12.5", "W1", 1, "12.00", "   240.0", false},
                    // sol-air without sun: 30 - 26 = 4 at every hour, times 0.96
                    WallCase{"AUTO", "W1", 1, "3.84", "    76.8", false},
                    WallCase{"auto", "W1", 1, "3.84", "    76.8", false},
                    // inner wall: 30 - 26 - 1
                    WallCase{"R", "W1", 1, "2.88", "    57.6", false},
                    WallCase{"-5", "W1", 1, "-4.80", "     0.0", false},
                    WallCase{"-5", "W1", 0, "-4.80", "   -96.0", false},
                    WallCase{"12.5", "ZZ", 1, "0.00", "     0.0", true}));

TEST(DetailBlocks, RoomsWithoutRowsSayItAndLeaveTheirLines) {
  ReportProject p;
  CPoint next = p.view.DrawNoWalls(&p.dc, CPoint(0, 0));
  EXPECT_EQ(next, CPoint(0, L(3)));
  next = p.view.DrawNoGlass(&p.dc, next);
  EXPECT_EQ(next, CPoint(0, L(5)));
  EXPECT_TEXT_AT(p, 0, L(1), "壁からの熱貫流は、ありません", false);
  EXPECT_TEXT_AT(p, 0, L(4), "窓からの熱貫流は、ありません", false);
}

struct GlassCase {
  double sunGlass;
  const char* shade;
  const char* angle;
};

class GlassRows : public testing::TestWithParam<GlassCase> {};

TEST_P(GlassRows, ShadeAndAngleOnlyWhereTheSunReaches) {
  const GlassCase& c = GetParam();
  ReportProject p;
  CAirconData& room = p.AddRoom();
  CGlassData glass;
  glass.m_strOrient = "S", glass.m_strGf = "0.7", glass.m_strWidth = "2", glass.m_strHeight = "1.5", glass.m_strType = "0";
  room.m_GlassArray.Add(glass);
  room.m_GlassArray.Add(glass);
  for (int h = 0; h < 24; ++h) p.doc.m_dOaTemp[h][7] = 30;
  p.doc.m_dSunGlass[4][13][7] = c.sunGlass;
  p.doc.m_dSunCos[4][13][7] = 0.5;
  p.doc.m_dSunDirect[4][13][7] = 300;
  const double gain = p.doc.CalcGlassLoad(p.doc.m_RoomArray[0], 8, 14, 0);
  p.CalcPeakRows(0);
  CPoint next = p.view.DrawGlassBlock(&p.dc, CPoint(0, 0), 0, 1, 2);
  next = p.view.DrawGlassBlock(&p.dc, next, 0, 2, 2);
  // Three header lines and two rows; no empty line after the last one.
  EXPECT_EQ(next, CPoint(0, L(5)));
  EXPECT_TEXT_AT(p, 0, 0, "窓からの熱貫流 (August - 14:00)", false);
  EXPECT_TEXT_AT(p, 8550, L(2), "入射角", false);
  EXPECT_TEXT_AT(p, 300, L(4), "02", true);
  EXPECT_TEXT_AT(p, 2300, L(3), "0.7", true);
  EXPECT_TEXT_AT(p, 3700, L(3), "   2.0", true);
  EXPECT_TEXT_AT(p, 4800, L(3), "   1.5", true);
  EXPECT_TEXT_AT(p, 6800, L(3), c.shade, true);
  EXPECT_TEXT_AT(p, 9000, L(3), c.angle, true);
  EXPECT_TEXT_AT(p, 8000, L(3), report::Fmt("%8s", CCheckData().nci(0, gain).GetString()), true);
  EXPECT_NE(gain, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Sun, GlassRows,
                         testing::Values(GlassCase{0.0, "N.A", "N.A"}, GlassCase{0.8, "   0.0", "60.0"}));

TEST(DetailBlocks, UnitOneConvertsUValuesAndLoadsOnce) {
  ReportProject p;
  p.doc.m_nUnit = 1;
  p.AddComponent("W1");
  CAirconData& room = p.AddRoom();
  CWallData wall;
  wall.m_strOrient = "S", wall.m_strType = "W1", wall.m_strArea = "10", wall.m_strU = "2", wall.m_strEtd = "12.5";
  room.m_WallArray.Add(wall);
  p.CalcPeakRows(0);
  p.doc.m_ResultArray[0].m_dGlassU = 5.0;
  p.view.DrawWallBlock(&p.dc, CPoint(0, 0), 0, 1, 1);
  EXPECT_TEXT_AT(p, 8000, L(1), "(W)", false);
  EXPECT_TEXT_AT(p, 5400, L(2), " 2.325", true);
  EXPECT_TEXT_AT(p, 8500, L(2), "   279.0", true);  // 240 kcal/h
  p.surface.Clear();
  p.view.DrawGlassHeader(&p.dc, CPoint(0, 0), 0);
  EXPECT_TEXT_AT(p, 4000, L(1), "「ガラス」の熱貫流率 = 5.814 (W/㎡・K)", false);
}

TEST(DetailBlocks, ItemsBelowOneDrawNothing) {
  ReportProject p;
  p.AddRoom();
  EXPECT_EQ(p.view.DrawWallBlock(&p.dc, CPoint(0, 0), 0, 0, 0), CPoint(0, 0));
  EXPECT_EQ(p.view.DrawGlassBlock(&p.dc, CPoint(0, 0), 0, 0, 0), CPoint(0, 0));
  EXPECT_TRUE(p.Texts().empty());
}

}  // namespace
