#include "EquipDiagram.h"

#include <cstdlib>
#include <cstring>

namespace report {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;

struct Rgb {
  BYTE r, g, b;
};
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 160};

// Capital letters of 5 x 7 pixels, only those the labels use.
struct Glyph {
  char c;
  const char* rows[7];
};
const Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
};

class Canvas {
public:
  explicit Canvas(platform::Bitmap& b) : m_b(b) {}
  void Pixel(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    BYTE* p = m_b.Row(y) + x * 3;
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
  }
  void Line(int x0, int y0, int x1, int y1, Rgb c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int err = dx + dy;;) {
      Pixel(x0, y0, c);
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x0 += sx; }
      if (e2 <= dx) { err += dx; y0 += sy; }
    }
  }
  void Box(int l, int t, int r, int b, Rgb c) {
    Line(l, t, r, t, c);
    Line(r, t, r, b, c);
    Line(r, b, l, b, c);
    Line(l, b, l, t, c);
  }
  // A heat exchanger: a box with a zigzag of tubes.
  void Coil(int l, int t, int r, int b, Rgb c) {
    Box(l, t, r, b, c);
    for (int y = t + 4; y + 4 <= b; y += 8) {
      Line(l + 2, y, r - 2, y + 4, c);
      Line(r - 2, y + 4, l + 2, y + 8 > b ? b : y + 8, c);
    }
  }
  void Arrow(int x, int y, Rgb c) {
    Line(x - 12, y, x, y, c);
    Line(x, y, x - 4, y - 3, c);
    Line(x, y, x - 4, y + 3, c);
  }
  void Text(int x, int y, const char* text, Rgb c) {
    for (; *text; ++text, x += 6)
      for (const Glyph& g : kGlyphs)
        if (g.c == *text)
          for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
              if (g.rows[row][col] == '#') Pixel(x + col, y + row, c);
  }

private:
  platform::Bitmap& m_b;
};

platform::Bitmap MakeDiagram() {
  platform::Bitmap b;
  b.width = kWidth;
  b.height = kHeight;
  b.bitsPerPixel = 24;
  b.pixels.assign(b.Stride() * kHeight, 255);
  Canvas c(b);
  // Main duct, with the bypass branching off before the coil and rejoining before the outlet.
  c.Line(8, 70, 40, 70, kInk);
  c.Line(60, 70, 150, 70, kInk);
  c.Line(170, 70, 192, 70, kInk);
  c.Line(8, 110, 192, 110, kInk);
  c.Line(40, 20, 170, 20, kInk);
  c.Line(60, 40, 150, 40, kInk);
  c.Line(40, 20, 40, 70, kInk);
  c.Line(60, 40, 60, 70, kInk);
  c.Line(150, 40, 150, 70, kInk);
  c.Line(170, 20, 170, 70, kInk);
  // Damper blade in the bypass.
  c.Line(100, 37, 110, 23, kInk);
  c.Pixel(105, 30, kInk);
  c.Text(80, 44, "DAMPER", kInk);
  c.Text(82, 8, "BYPASS", kInk);
  // Cooling coil, then the reheater in red.
  c.Coil(75, 74, 90, 106, kBlue);
  c.Coil(115, 74, 130, 106, kRed);
  c.Text(71, 116, "COIL", kBlue);
  c.Text(105, 116, "REHEAT", kRed);
  c.Arrow(30, 90, kInk);
  c.Arrow(62, 90, kRed);
  c.Arrow(192, 90, kInk);
  c.Text(10, 78, "RA", kInk);
  c.Text(172, 78, "SA", kInk);
  return b;
}

}  // namespace

const platform::Bitmap& EquipDiagramBitmap() {
  static const platform::Bitmap bitmap = MakeDiagram();
  return bitmap;
}

}  // namespace report
