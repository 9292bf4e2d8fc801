#pragma once
// The bytes of a BMP file (uncompressed, bottom row first) for a bitmap of the window layer.
#include <vector>

#include "Bitmap.h"

namespace vostrelkit {

struct BmpBytes {
  std::vector<BYTE> fileHeader;  // 14 bytes
  std::vector<BYTE> infoHeader;  // 40 bytes, then the colour table for 1, 4 and 8 bits
  std::vector<BYTE> pixelRows;   // each row padded to a multiple of 4 bytes
};

// Encodes bitmap with bitsPerPixel (1, 4, 8, 16, 24, 32). When the depth differs from the
// bitmap's own, every pixel is converted through its colour; an indexed target keeps the bitmap's
// palette when it fits, else takes the standard palette of that depth, with the nearest colour.
// False when the depth is not supported or the bitmap is not consistent or too large for the format.
bool EncodeBmp(const platform::Bitmap& bitmap, int bitsPerPixel, BmpBytes& out);

// The palette that an indexed depth takes when the bitmap's own does not fit: black and white
// for 1 bit, the sixteen standard colours for 4 bits, and for 8 bits those sixteen followed by a
// 6 x 6 x 6 colour cube and a grey ramp.
std::vector<platform::RgbColour> StandardPalette(int bitsPerPixel);

}  // namespace vostrelkit
