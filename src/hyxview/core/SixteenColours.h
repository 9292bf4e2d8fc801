#pragma once
// Reduces a picture of red, green, blue bytes to the 16 colours of a 4-bit bitmap.
#include "Bitmap.h"

namespace chart {

// The standard 16-colour palette.
const std::vector<platform::RgbColour>& SixteenColourPalette();
// rgb holds height rows of width pixels, top row first, 3 bytes each (red, green, blue).
platform::Bitmap ToSixteenColours(int width, int height, const unsigned char* rgb);

}  // namespace chart
