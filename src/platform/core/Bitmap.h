#pragma once
// A bitmap as the window layer hands it to the writers of bitmap files: the drawing rendered into
// memory, already in the depth and palette it is to be stored with.
//
// Pixel rows stand TOP ROW FIRST, each row packed into Stride() bytes (no padding beyond the last
// whole byte). Within a row the encoding is that of the BMP format:
//   1, 4, 8 bits : palette indices, the leftmost pixel in the most significant bits of its byte;
//   16 bits      : little-endian WORD, 5 bits each of red, green, blue (bit 15 unused);
//   24 bits      : blue, green, red bytes;
//   32 bits      : blue, green, red, unused bytes.
// The palette is used for 1, 4 and 8 bits only and holds at most 2^bits entries.
#include <cstddef>
#include <vector>

#include "CString.h"

namespace platform {

struct RgbColour {
  BYTE red = 0;
  BYTE green = 0;
  BYTE blue = 0;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 24;
  std::vector<RgbColour> palette;
  std::vector<BYTE> pixels;  // height rows of Stride() bytes, top row first

  static bool IsSupportedDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  }
  static bool IsIndexedDepth(int bits) { return bits == 1 || bits == 4 || bits == 8; }

  // Bytes of one packed row.
  size_t Stride() const { return (static_cast<size_t>(width) * bitsPerPixel + 7) / 8; }

  // True when the description can be read without going outside its buffers.
  bool IsConsistent() const {
    if (width <= 0 || height <= 0 || !IsSupportedDepth(bitsPerPixel)) return false;
    if (IsIndexedDepth(bitsPerPixel) && palette.size() > (size_t{1} << bitsPerPixel)) return false;
    return pixels.size() >= Stride() * static_cast<size_t>(height);
  }

  // The bytes of row y, counted from the top.
  const BYTE* Row(int y) const { return pixels.data() + Stride() * static_cast<size_t>(y); }
  BYTE* Row(int y) { return pixels.data() + Stride() * static_cast<size_t>(y); }

  // Palette index of pixel x of an indexed row of the given depth, and its setter.
  static unsigned IndexAt(const BYTE* row, int x, int bits) {
    const size_t bit = static_cast<size_t>(x) * bits;
    const unsigned shift = 8 - bits - bit % 8;
    return (row[bit / 8] >> shift) & ((1u << bits) - 1);
  }
  static void SetIndexAt(BYTE* row, int x, int bits, unsigned index) {
    const size_t bit = static_cast<size_t>(x) * bits;
    const unsigned shift = 8 - bits - bit % 8;
    const unsigned mask = ((1u << bits) - 1) << shift;
    row[bit / 8] = static_cast<BYTE>((row[bit / 8] & ~mask) | ((index << shift) & mask));
  }
  // Sets pixel (x, y from the top) of an indexed bitmap to a palette index.
  void SetIndex(int x, int y, unsigned index) { SetIndexAt(Row(y), x, bitsPerPixel, index); }
};

}  // namespace platform
