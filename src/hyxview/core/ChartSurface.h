#pragma once
// What the chart draws on, in its logical units: a square of 1160 x 1160 with y growing upwards
// and (0, 0) at the bottom-left corner. The window draws it on the screen or into a bitmap; tests
// record it.
#include <cstdint>

#include "CString.h"

namespace chart {

// Colour as red, green, blue bytes (0x00BBGGRR, as the class library's RGB).
using Colour = uint32_t;
constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

struct Font {
  CString face;
  int height = 0;  // logical units
  int weight = 400;
};

class ChartSurface {
public:
  virtual ~ChartSurface() = default;
  virtual void FillRect(int left, int top, int right, int bottom, Colour colour) = 0;
  // A solid pen; width 1 black is the stock pen.
  virtual void SetPen(int width, Colour colour) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Outline of the ellipse in the rectangle (no fill).
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  virtual void SetFont(const Font& font) = 0;
  virtual void SetTextColour(Colour colour) = 0;
  // Text with its top-left corner at (x, y).
  virtual void TextOut(int x, int y, const CString& text) = 0;
};

}  // namespace chart
