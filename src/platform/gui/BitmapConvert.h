#pragma once
// A drawing in a memory bitmap, described for the bitmap file writer: the pixels in the depth
// and palette the file is to have (16 colours: the standard 16-colour palette, nearest colour).
#include <functional>

#include "Bitmap.h"
#include "CDC.h"

class wxImage;

namespace gui {

// The standard palette of the given depth (1, 4 or 8 bits).
std::vector<platform::RgbColour> StandardPalette(int bitsPerPixel);
// image in bitsPerPixel (1, 4, 8, 16, 24 or 32); an empty description for other depths.
platform::Bitmap ToBitmapDescription(const wxImage& image, int bitsPerPixel);
// Renders draw (device pixels, white background) into a width x height memory bitmap; needs the
// window system.
platform::Bitmap RenderBitmap(int width, int height, const std::function<void(CDC&)>& draw, int bitsPerPixel);

}  // namespace gui
