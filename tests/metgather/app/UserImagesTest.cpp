// The user's button images as the program reads them from the data folder: a strip it can use, and
// files that are damaged or far larger than a strip, passed over without a word.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Folders.h"
#include "ScriptedPorts.h"
#include "UserImages.h"
#include "WindowSystem.h"

namespace {

void Put32(std::string& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

// A 24-bit BMP file of width × height with the header claiming headerWidth × headerHeight and
// pixelBytes bytes of pixels (all of them when -1).
std::string Bitmap(int32_t headerWidth, int32_t headerHeight, long pixelBytes = -1) {
  const long rowBytes = ((std::abs(static_cast<long>(headerWidth)) * 3 + 3) / 4) * 4;
  if (pixelBytes < 0) pixelBytes = rowBytes * std::abs(static_cast<long>(headerHeight));
  std::string b(54, '\0');
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<int32_t>(54 + pixelBytes));
  Put32(b, 10, 54);
  Put32(b, 14, 40);
  Put32(b, 18, headerWidth);
  Put32(b, 22, headerHeight);
  b[26] = 1;
  b[28] = 24;
  b += std::string(static_cast<size_t>(pixelBytes), '\x40');
  return b;
}

struct StripCase {
  const char* name;
  std::string bytes;
  size_t images;
};

TEST(UserImages, ReadOnlyWhenTheyFitAToolbarStrip) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const StripCase cases[] = {
      {"two images", Bitmap(32, 16), 2},
      {"stored top row first", Bitmap(48, -16), 3},
      {"width 0", Bitmap(0, 16, 64), 0},
      {"negative width", Bitmap(-32, 16), 0},
      {"height 0", Bitmap(32, 0, 64), 0},
      {"narrower than one image", Bitmap(8, 16), 0},
      {"taller than a toolbar", Bitmap(16, 2000), 0},
      {"wider than any toolbar", Bitmap(16 * 300, 16), 0},
      // 16000 × 16000 claimed by a kilobyte: refused by its header, not decoded into 700 MB.
      {"huge by its header", Bitmap(16000, 16000, 1026), 0},
      {"cut short", Bitmap(32, 16).substr(0, 300), 0},
  };
  for (const StripCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    std::ofstream(platform::NativePath(folder.File("UserImages.bmp")), std::ios::binary) << c.bytes;
    const std::vector<wxBitmap> images = user_images::Load(folder.Path());
    ASSERT_EQ(images.size(), c.images);
    for (const wxBitmap& image : images) EXPECT_EQ(image.GetWidth(), 16);
  }
}

}  // namespace
