#include "BitmapConvert.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "WxSurface.h"

namespace gui {

namespace {

int Nearest(const std::vector<platform::RgbColour>& palette, int r, int g, int b) {
  int best = 0;
  long bestDistance = -1;
  for (size_t i = 0; i < palette.size(); ++i) {
    const long dr = r - palette[i].red, dg = g - palette[i].green, db = b - palette[i].blue;
    const long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void PutIndex(platform::Bitmap& b, int x, int y, int index) {
  const int bits = b.bitsPerPixel;
  const int bitPos = x * bits;
  BYTE& byte = b.Row(y)[bitPos / 8];
  const int shift = 8 - bits - bitPos % 8;
  byte = static_cast<BYTE>((byte & ~(((1 << bits) - 1) << shift)) | (index << shift));
}

}  // namespace

std::vector<platform::RgbColour> StandardPalette(int bits) {
  using C = platform::RgbColour;
  if (bits == 1) return {C{0, 0, 0}, C{255, 255, 255}};
  if (bits == 4)
    return {C{0, 0, 0},       C{128, 0, 0},   C{0, 128, 0},   C{128, 128, 0},
            C{0, 0, 128},     C{128, 0, 128}, C{0, 128, 128}, C{192, 192, 192},
            C{128, 128, 128}, C{255, 0, 0},   C{0, 255, 0},   C{255, 255, 0},
            C{0, 0, 255},     C{255, 0, 255}, C{0, 255, 255}, C{255, 255, 255}};
  std::vector<C> p;
  if (bits != 8) return p;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) p.push_back(C{static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51), static_cast<BYTE>(b * 51)});
  for (int i = 0; i < 40; ++i) {
    const BYTE v = static_cast<BYTE>(i * 255 / 39);
    p.push_back(C{v, v, v});
  }
  return p;
}

platform::Bitmap ToBitmapDescription(const wxImage& image, int bits) {
  platform::Bitmap b;
  if (!image.IsOk() || !platform::Bitmap::IsSupportedDepth(bits)) return b;
  b.width = image.GetWidth();
  b.height = image.GetHeight();
  b.bitsPerPixel = bits;
  b.palette = StandardPalette(bits);
  b.pixels.assign(b.Stride() * b.height, 0);
  for (int y = 0; y < b.height; ++y) {
    BYTE* row = b.Row(y);
    for (int x = 0; x < b.width; ++x) {
      const int r = image.GetRed(x, y), g = image.GetGreen(x, y), bl = image.GetBlue(x, y);
      if (platform::Bitmap::IsIndexedDepth(bits)) {
        PutIndex(b, x, y, Nearest(b.palette, r, g, bl));
      } else if (bits == 16) {
        const int v = ((r >> 3) << 10) | ((g >> 3) << 5) | (bl >> 3);
        row[2 * x] = static_cast<BYTE>(v & 0xFF);
        row[2 * x + 1] = static_cast<BYTE>(v >> 8);
      } else {
        const int step = bits / 8;
        row[x * step] = static_cast<BYTE>(bl);
        row[x * step + 1] = static_cast<BYTE>(g);
        row[x * step + 2] = static_cast<BYTE>(r);
      }
    }
  }
  return b;
}

platform::Bitmap RenderBitmap(int width, int height, const std::function<void(CDC&)>& draw, int bits) {
  wxBitmap bitmap(width, height, 24);
  {
    wxMemoryDC mem(bitmap);
    mem.SetBackground(*wxWHITE_BRUSH);
    mem.Clear();
    CWxSurface surface(mem, CSize(96, 96), CSize(width, height));
    CDC dc(surface);
    draw(dc);
    mem.SelectObject(wxNullBitmap);
  }
  return ToBitmapDescription(bitmap.ConvertToImage(), bits);
}

}  // namespace gui
