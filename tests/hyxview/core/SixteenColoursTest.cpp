// Reduction of the chart picture to the 16 colours of its bitmap file.
#include <gtest/gtest.h>

#include "SixteenColours.h"

namespace {

TEST(SixteenColours, EachPixelTakesTheNearestPaletteEntry) {
  // One row: white, the chart's blue, its grey grid, its light curves, black.
  const unsigned char rgb[] = {255, 255, 255, 0, 0, 255, 150, 150, 150, 180, 180, 180, 0, 0, 0};
  const platform::Bitmap b = chart::ToSixteenColours(5, 1, rgb);
  ASSERT_TRUE(b.IsConsistent());
  EXPECT_EQ(b.bitsPerPixel, 4);
  EXPECT_EQ(b.palette.size(), 16u);
  EXPECT_EQ(b.Stride(), 3u);
  const unsigned expected[] = {15, 12, 8, 7, 0};
  for (int x = 0; x < 5; ++x)
    EXPECT_EQ(platform::Bitmap::IndexAt(b.Row(0), x, 4), expected[x]) << x;
}

}  // namespace
