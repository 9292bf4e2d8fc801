// The device context in logical units on the recording surface, and the bitmap description.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "BitmapConvert.h"
#include "CDC.h"
#include "WindowSystem.h"
#include "WxSurface.h"
#include "WxText.h"

namespace {

TEST(Drawing, TwipsWithYUpwardsLandOnTheDeviceByItsResolution) {
  CRecordingSurface surface(CSize(96, 96), CSize(800, 1000));
  CDC dc(surface);
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1440, 1440);
  dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), -dc.GetDeviceCaps(LOGPIXELSY));
  dc.SetTextColor(RGB(0, 0, 255));
  dc.SetTextAlign(TA_RIGHT | TA_TOP);
  dc.TextOut(1440, -250, "合計");
  dc.MoveTo(0, 0);
  dc.LineTo(720, -1440);
  ASSERT_EQ(surface.Ops().size(), 2u);
  const DrawOp& text = surface.Ops()[0];
  EXPECT_EQ(text.text, "合計");
  EXPECT_EQ(text.logical[0], CPoint(1440, -250));
  EXPECT_EQ(text.device[0], CPoint(96, 17));
  EXPECT_EQ(text.textColour, RGB(0, 0, 255));
  EXPECT_EQ(text.align, TA_RIGHT | TA_TOP);
  EXPECT_TRUE(text.yUp);
  EXPECT_EQ(surface.Ops()[1].device[1], CPoint(48, 96));
  CPoint p(48, 96);
  dc.DPtoLP(&p);
  EXPECT_EQ(p, CPoint(720, -1440));
}

TEST(Drawing, FontHeightAndTextExtentFollowTheMapping) {
  CRecordingSurface surface;  // 1440 pixels per inch: one twip per pixel
  CDC dc(surface);
  dc.SetMapMode(MM_TWIPS);
  CFont font;
  font.CreateFont(-200, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FF_SWISS, "MS Pゴシック");
  CFont* old = dc.SelectObject(&font);
  EXPECT_EQ(dc.GetTextExtent("ABCD"), CSize(400, 200));
  dc.TextOut(0, 0, "x");
  EXPECT_EQ(surface.Ops().back().fontPixels, 200);
  EXPECT_EQ(surface.Ops().back().font.lfWeight, FW_BOLD);
  dc.SelectObject(old);
  dc.TextOut(0, 0, "y");
  EXPECT_EQ(surface.Ops().back().font.lfWeight, FW_NORMAL);
}

TEST(Drawing, ClipBoxComesInLogicalUnitsAndIsUnboundedWithoutOne) {
  CRecordingSurface surface(CSize(96, 96), CSize(800, 1000));
  CDC dc(surface);
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1440, 1440);
  dc.SetViewportExt(96, -96);
  CRect box;
  EXPECT_FALSE(dc.GetClipBox(&box));
  EXPECT_LT(box.bottom, -1000000) << "everything below the page top needs drawing";
  EXPECT_GT(box.right, 1000000);
  surface.SetClipBox(CRect(0, 96, 800, 192));  // the second inch of the page
  ASSERT_TRUE(dc.GetClipBox(&box));
  EXPECT_EQ(box, CRect(0, -1440, 12000, -2880));
}

// Lines of text in two faces, both weights, every alignment, opaque and transparent, in between
// shapes that set their own pens and brushes.
void DrawSampler(CDC& dc) {
  CFont fonts[3];
  fonts[0].CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FF_SWISS, "MS Pゴシック");
  fonts[1].CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FF_SWISS, "MS Pゴシック");
  fonts[2].CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FF_MODERN, "MS ゴシック");
  const UINT aligns[] = {TA_LEFT | TA_TOP, TA_RIGHT | TA_TOP, TA_CENTER | TA_BASELINE, TA_LEFT | TA_BOTTOM};
  CPen red(PS_SOLID, 3, RGB(255, 0, 0));
  CBrush green(RGB(0, 160, 0));
  for (int i = 0; i < 24; ++i) {
    dc.SelectObject(&fonts[i % 3]);
    dc.SetTextAlign(aligns[i % 4]);
    dc.SetBkMode(i % 5 == 0 ? OPAQUE : TRANSPARENT);
    dc.SetTextColor(i % 2 ? RGB(0, 0, 255) : RGB(0, 0, 0));
    dc.TextOut(150 + (i % 4) * 60, 20 + i * 24, i % 2 ? "最大負荷 1,234 Kcal/h" : "W1 壁 12.5");
    if (i % 6 == 0) dc.FillSolidRect(CRect(10, 20 + i * 24, 40, 36 + i * 24), RGB(200, 200, 0));
    if (i % 6 == 3) {
      dc.SelectObject(&red);
      dc.SelectObject(&green);
      dc.Rectangle(10, 20 + i * 24, 40, 40 + i * 24);
      dc.Arc(45, 20 + i * 24, 75, 40 + i * 24, 75, 30 + i * 24, 45, 30 + i * 24);
      dc.SelectStockObject(BLACK_PEN);
      dc.SelectStockObject(WHITE_BRUSH);
    }
    dc.MoveTo(0, 40 + i * 24);
    dc.LineTo(400, 40 + i * 24);
  }
}

// The pixels of a 400 x 600 drawing: ops is drawn through one surface, or with each op through a
// surface of its own (nothing kept from one op to the next); clip gives the exposed area.
std::vector<unsigned char> Render(bool surfacePerOp, const CRect* clip, int scrolledBy) {
  CRecordingSurface recording(CSize(96, 96), CSize(400, 600 + scrolledBy));
  CDC recorder(recording);
  DrawSampler(recorder);
  wxBitmap bitmap(400, 600, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetDeviceOrigin(0, -scrolledBy);
    CWxSurface shared(dc, CSize(96, 96), CSize(400, 600 + scrolledBy));
    if (clip) shared.SetClipBox(*clip);
    for (const DrawOp& op : recording.Ops()) {
      if (!surfacePerOp) {
        shared.Draw(op);
        continue;
      }
      CWxSurface own(dc, CSize(96, 96), CSize(400, 600 + scrolledBy));
      own.Draw(op);
    }
  }
  const wxImage image = bitmap.ConvertToImage();
  return std::vector<unsigned char>(image.GetData(), image.GetData() + 400 * 600 * 3);
}

// The rows of the picture that lie inside the exposed area, from x0 to x1.
std::vector<unsigned char> Part(const std::vector<unsigned char>& pixels, int x0, int y0, int x1, int y1) {
  std::vector<unsigned char> out;
  for (int y = y0; y < y1; ++y)
    out.insert(out.end(), pixels.begin() + (y * 400 + x0) * 3, pixels.begin() + (y * 400 + x1) * 3);
  return out;
}

TEST(WxSurface, KeptFontsPensAndBrushesDrawWhatFreshOnesDraw) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const std::vector<unsigned char> fresh = Render(true, nullptr, 0);
  EXPECT_EQ(Render(false, nullptr, 0), fresh);
  EXPECT_NE(std::count(fresh.begin(), fresh.end(), 0), 0) << "something black was drawn";
}

TEST(WxSurface, AnExposedAreaShowsWhatTheWholeDrawingShowsThere) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  // Exposed areas in the scrolled page's pixels: a band across, the strip of an overlay scroll
  // bar at the right edge, a small square cutting through texts.
  const struct { CRect area; int scrolledBy; } cases[] = {
      {CRect(0, 300, 400, 420), 0}, {CRect(388, 0, 400, 600), 0}, {CRect(180, 260, 260, 330), 0},
      {CRect(0, 250, 400, 400), 100}};
  for (const auto& c : cases) {
    const std::vector<unsigned char> whole = Render(false, nullptr, c.scrolledBy);
    const std::vector<unsigned char> exposed = Render(false, &c.area, c.scrolledBy);
    const int y0 = c.area.top - c.scrolledBy, y1 = c.area.bottom - c.scrolledBy;
    EXPECT_EQ(Part(exposed, c.area.left, y0, c.area.right, y1), Part(whole, c.area.left, y0, c.area.right, y1))
        << c.area.left << "," << c.area.top;
  }
  // Texts far from the exposed area are left out.
  const CRect corner(0, 0, 20, 20);
  const std::vector<unsigned char> little = Render(false, &corner, 0);
  EXPECT_NE(Part(little, 150, 300, 400, 600), Part(Render(false, nullptr, 0), 150, 300, 400, 600));
}

// Texts of both faces and weights in every alignment, transparent and opaque, some on a coloured
// background of their own.
void DrawTextSampler(CDC& dc) {
  CFont fonts[3];
  fonts[0].CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FF_SWISS, "MS Pゴシック");
  fonts[1].CreateFont(-15, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FF_SWISS, "MS Pゴシック");
  fonts[2].CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FF_MODERN, "MS ゴシック");
  const UINT aligns[] = {TA_LEFT | TA_TOP,      TA_RIGHT | TA_TOP,      TA_CENTER | TA_BASELINE,
                         TA_LEFT | TA_BOTTOM,   TA_CENTER | TA_TOP,     TA_RIGHT | TA_BASELINE};
  const char* texts[] = {"最大負荷 1,234 Kcal/h", "W1 壁 12.5", "   1,234.567", "（時）", "Ag"};
  for (int i = 0; i < 30; ++i) {
    dc.SelectObject(&fonts[i % 3]);
    dc.SetTextAlign(aligns[i % 6]);
    dc.SetBkMode(i % 2 ? OPAQUE : TRANSPARENT);
    dc.SetBkColor(i % 4 == 1 ? RGB(255, 255, 160) : RGB(255, 255, 255));
    dc.SetTextColor(i % 3 == 1 ? RGB(0, 0, 255) : RGB(0, 0, 0));
    dc.TextOut(200, 20 + i * 19, texts[i % 5]);
  }
}

wxColour Wx(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A text op drawn with the wxDC's own text drawing, in the font the surface makes for it.
void DrawWithWxDc(wxDC& dc, const DrawOp& op) {
  wxFontInfo info;
  info.FaceName(gui::FaceFor(op.font.lfFaceName));
  if (op.font.lfWeight >= 600) info.Bold();
  wxFont font(info);
  font.SetFractionalPointSize(op.fontPixels * 72.0 / dc.GetPPI().y);
  dc.SetFont(font);
  const wxString text = gui::ToWx(op.text);
  wxCoord w = 0, h = 0, descent = 0;
  dc.GetTextExtent(text, &w, &h, &descent);
  wxPoint p(op.device[0].x, op.device[0].y);
  if ((op.align & TA_CENTER) == TA_CENTER) p.x -= w / 2;
  else if (op.align & TA_RIGHT) p.x -= w;
  if ((op.align & TA_BASELINE) == TA_BASELINE) p.y -= h - descent;
  else if (op.align & TA_BOTTOM) p.y -= h;
  dc.SetTextForeground(Wx(op.textColour));
  dc.SetTextBackground(Wx(op.bkColour));
  dc.SetBackgroundMode(op.bkMode == OPAQUE ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawText(text, p);
}

// The pixels of the text sampler on a grey 400 x 600 bitmap, drawn by the surface or by the wxDC;
// extents: the surface's measures of the texts beside the wxDC's.
std::vector<unsigned char> RenderTexts(bool bySurface, std::vector<std::pair<CSize, CSize>>* extents = nullptr) {
  CRecordingSurface recording(CSize(96, 96), CSize(400, 600));
  CDC recorder(recording);
  DrawTextSampler(recorder);
  wxBitmap bitmap(400, 600, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(200, 200, 200)));
    dc.Clear();
    CWxSurface surface(dc, CSize(96, 96), CSize(400, 600));
    for (const DrawOp& op : recording.Ops()) {
      if (bySurface) surface.Draw(op);
      else DrawWithWxDc(dc, op);
      if (!extents) continue;
      const CSize measured = surface.MeasureText(op.text, op.font, op.fontPixels);
      wxCoord w = 0, h = 0;
      dc.GetTextExtent(gui::ToWx(op.text), &w, &h);
      extents->emplace_back(measured, CSize(w, h));
    }
  }
  const wxImage image = bitmap.ConvertToImage();
  return std::vector<unsigned char>(image.GetData(), image.GetData() + 400 * 600 * 3);
}

TEST(WxSurface, TextsShowWhatTheWxDcDrawsInTheSameFonts) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  std::vector<std::pair<CSize, CSize>> extents;
  const std::vector<unsigned char> own = RenderTexts(false);
  // Twice: the second time every extent comes from what the surface measured before.
  for (int round = 0; round < 2; ++round) EXPECT_EQ(RenderTexts(true, &extents), own) << round;
  for (const auto& [measured, wx] : extents) EXPECT_EQ(measured, wx);
  EXPECT_NE(std::count(own.begin(), own.end(), 160), 0) << "a coloured text background was drawn";
}

TEST(Drawing, IsotropicKeepsOneScaleAndSaveRestoreBringsBackTheState) {
  CRecordingSurface surface(CSize(96, 96), CSize(600, 400));
  CDC dc(surface);
  const int saved = dc.SaveDC();
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetWindowExt(1160, 1160);
  dc.SetViewportExt(580, -400);
  EXPECT_EQ(dc.GetViewportExt(), CSize(400, -400));
  dc.SetTextColor(RGB(255, 0, 0));
  dc.RestoreDC(saved);
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
}

TEST(BitmapDescription, SixteenColoursTakeTheNearestOfTheStandardPalette) {
  wxImage image(3, 2);
  const unsigned char colours[6][3] = {{0, 0, 0}, {250, 5, 5}, {255, 255, 255}, {0, 0, 120}, {190, 190, 195}, {0, 255, 0}};
  for (int i = 0; i < 6; ++i) image.SetRGB(i % 3, i / 3, colours[i][0], colours[i][1], colours[i][2]);
  const platform::Bitmap b = gui::ToBitmapDescription(image, 4);
  ASSERT_TRUE(b.IsConsistent());
  EXPECT_EQ(b.palette.size(), 16u);
  EXPECT_EQ(b.Stride(), 2u);
  // Leftmost pixel in the high nibble: black 0, red 9 | white 15; navy 4, silver 7 | lime 10.
  EXPECT_EQ(b.Row(0)[0], 0x09);
  EXPECT_EQ(b.Row(0)[1], 0xF0);
  EXPECT_EQ(b.Row(1)[0], 0x47);
  EXPECT_EQ(b.Row(1)[1], 0xA0);
  const platform::Bitmap rgb = gui::ToBitmapDescription(image, 24);
  EXPECT_EQ(rgb.Row(0)[3], 5);    // blue first
  EXPECT_EQ(rgb.Row(0)[5], 250);  // red last
  EXPECT_FALSE(gui::ToBitmapDescription(image, 5).IsConsistent());
}

}  // namespace
