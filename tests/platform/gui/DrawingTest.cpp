// The device context in logical units on the recording surface, and the bitmap description.
#include <gtest/gtest.h>
#include <wx/image.h>

#include "BitmapConvert.h"
#include "CDC.h"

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
