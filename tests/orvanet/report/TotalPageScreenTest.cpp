// The total page on screen draws the plant lines of the exposed area only, and still lists every
// line for printing; an exposed area shows what the whole page shows there.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdio>
#include <map>
#include <vector>

#include "ReportFixture.h"
#include "WindowSystem.h"
#include "WxSurface.h"

namespace {

// A project of n calculated rooms showing only the total page.
void FillRooms(ReportProject& p, int n) {
  for (int i = 0; i < n; ++i) {
    CString name;
    name.Format("事務室 %04d", i + 1);
    p.AddRoom(name);
  }
  p.doc.m_bViewRoomSheet = 0;
  p.doc.m_bViewTotal = 1;
  p.doc.m_nTotalPeakMonth = 8, p.doc.m_nTotalPeakHour = 14;
  p.doc.m_nTotalMinMonth = 8, p.doc.m_nTotalMinHour = 8;
}

// The room numbers whose plant line was drawn, with the logical y of each.
std::map<int, int> DrawnRooms(const CRecordingSurface& surface) {
  std::map<int, int> rooms;
  for (const DrawOp& op : surface.Texts()) {
    int number = 0;
    if (std::sscanf(op.text.GetString(), "- 事務室 %d", &number) == 1) rooms[number] = op.logical[0].y;
  }
  return rooms;
}

TEST(TotalPageScreen, WithoutAnExposedAreaEveryPlantLineIsDrawn) {
  ReportProject p;
  FillRooms(p, 300);
  p.view.DrawOn(p.surface);
  EXPECT_EQ(DrawnRooms(p.surface).size(), 300u);
  EXPECT_EQ(p.view.m_PageList.GetSize(), 300);
}

TEST(TotalPageScreen, OnlyTheLinesOfTheExposedAreaAreDrawnAndAllAreListed) {
  ReportProject p;
  FillRooms(p, 300);
  p.view.DrawOn(p.surface);
  const std::map<int, int> all = DrawnRooms(p.surface);
  // The recording device has one pixel per twip, y downwards: logical y is minus device y.
  const int top = -all.at(120), bottom = -all.at(140);
  p.surface.Clear();
  p.surface.SetClipBox(CRect(0, top, 11906, bottom));
  p.view.DrawOn(p.surface);
  std::map<int, int> drawn = DrawnRooms(p.surface);
  // The first line comes with the list's heading and is always drawn.
  EXPECT_EQ(drawn.erase(1), 1u);
  EXPECT_NE(p.Find("運転時間帯のパターン"), nullptr);
  for (int room = 120; room <= 140; ++room) EXPECT_EQ(drawn.count(room), 1u) << room;
  // A line of margin above and below, nothing further.
  EXPECT_GE(drawn.begin()->first, 117);
  EXPECT_LE(drawn.rbegin()->first, 143);
  for (const auto& [room, y] : drawn) EXPECT_EQ(y, all.at(room)) << room;
  EXPECT_EQ(p.view.m_PageList.GetSize(), 300);
  EXPECT_EQ(p.view.m_PageList[299].m_nItem, 300);
}

// Totals for every hour and month, so that each table of the page has its numbers.
void FillTotals(COrvanetDoc& doc) {
  for (int h = 0; h < 24; ++h) {
    doc.m_dTotalLight[h] = 100.0 * h;
    doc.m_dTotalMachine[h] = 50.0 * h + 7;
    doc.m_dTotalPeopleSensible[h] = 30.0 * h, doc.m_dTotalPeopleLatent[h] = 20.0 * h;
    for (int m = 0; m < 12; ++m) {
      doc.m_dTotalSkin[h][m] = 1000.0 + 37.0 * h + m;
      doc.m_dTotalInfilt[h][m] = 10.0 * h + m;
      doc.m_dTotalOa[h][m] = 200.0 + 11.0 * h;
    }
  }
  doc.m_bHumidityRead = 0;
}

constexpr int kWidth = 1000;

// The rows y0 to y1 of the page drawn at 96 dpi on a white bitmap through the window layer's
// surface, with the exposed area band (the whole page without one).
std::vector<unsigned char> PagePixels(ReportProject& p, const CRect* band, int y0, int y1) {
  const CSize page(p.view.GetTotalSize().cx * 96 / 1440, p.view.GetTotalSize().cy * 96 / 1440);
  wxBitmap bitmap(kWidth, page.cy, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CWxSurface surface(dc, CSize(96, 96), page);
    if (band) surface.SetClipBox(*band);
    p.view.DrawOn(surface);
  }
  const wxImage image = bitmap.GetSubBitmap(wxRect(0, y0, kWidth, y1 - y0)).ConvertToImage();
  return std::vector<unsigned char>(image.GetData(), image.GetData() + kWidth * (y1 - y0) * 3);
}

TEST(TotalPageScreen, AnExposedBandShowsWhatTheWholePageShowsThere) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  for (const bool small : {false, true}) {
    ReportProject p;
    FillRooms(p, 150);
    FillTotals(p.doc);
    p.view.OnInitialUpdate();
    if (small) p.view.OnFont8();
    p.doc.UpdateAllViews(&p.tree, -1, &p.doc.m_RoomArray[0]);
    const int height = p.view.GetTotalSize().cy * 96 / 1440;
    ASSERT_GT(height, 1400);
    // Bands of a few lines stepping across the title, the component table, the hours and the
    // first plant lines, each cutting the lines at another height; then one far down the list.
    std::vector<CRect> bands;
    for (int y = 0; y < 1300; y += 23) bands.emplace_back(0, y, kWidth, y + 31);
    bands.emplace_back(0, height - 200, kWidth, height - 150);
    for (const CRect& band : bands) {
      EXPECT_EQ(PagePixels(p, &band, band.top, band.bottom), PagePixels(p, nullptr, band.top, band.bottom))
          << (small ? "8 pt, " : "10 pt, ") << "band at " << band.top;
    }
  }
}

}  // namespace
