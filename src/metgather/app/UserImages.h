#pragma once
// The user's button images: "UserImages.bmp" in the data folder, a strip of 16-pixel-wide images
// side by side, as tall as the bitmap. A missing, unreadable or damaged file gives no images, and
// so does a bitmap larger than a strip of toolbar images needs: it is refused by its header,
// before any of it is decoded.
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "CString.h"

namespace user_images {

constexpr int kImageWidth = 16;
constexpr int kMaxImages = 256;
constexpr int kMaxHeight = 64;
// The largest file such a strip takes (32 bits a pixel, a palette, the headers).
constexpr size_t kMaxFileSize = size_t{kImageWidth} * kMaxImages * kMaxHeight * 4 + 4096;
constexpr char kFileName[] = "UserImages.bmp";

// The strip held in the bytes of a BMP file; an invalid image when they are not one of a size
// the strip may have.
wxImage ReadStrip(const std::string& bytes);

std::vector<wxBitmap> Load(const CString& folder);

}  // namespace user_images
