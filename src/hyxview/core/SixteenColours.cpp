#include "SixteenColours.h"

namespace chart {

const std::vector<platform::RgbColour>& SixteenColourPalette() {
  static const std::vector<platform::RgbColour> kPalette = {
      {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
      {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
      {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
      {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  return kPalette;
}

namespace {

unsigned Nearest(int r, int g, int b) {
  const auto& palette = SixteenColourPalette();
  unsigned best = 0;
  long bestDistance = -1;
  for (unsigned i = 0; i < palette.size(); ++i) {
    const long dr = r - palette[i].red, dg = g - palette[i].green, db = b - palette[i].blue;
    const long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

}  // namespace

platform::Bitmap ToSixteenColours(int width, int height, const unsigned char* rgb) {
  platform::Bitmap bmp;
  bmp.width = width;
  bmp.height = height;
  bmp.bitsPerPixel = 4;
  bmp.palette = SixteenColourPalette();
  bmp.pixels.assign(bmp.Stride() * static_cast<size_t>(height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = rgb + (static_cast<size_t>(y) * width + x) * 3;
      bmp.SetIndex(x, y, Nearest(p[0], p[1], p[2]));
    }
  return bmp;
}

}  // namespace chart
