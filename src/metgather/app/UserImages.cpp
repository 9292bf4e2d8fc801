#include "UserImages.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>

#include "BoundedRead.h"
#include "Folders.h"

namespace user_images {
namespace {

int32_t LittleEndian32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return static_cast<int32_t>(v);
}

// The bitmap's width and height from its header, as the decoder will take them. The short
// header of the oldest form has 16-bit sizes; every later one 32-bit, the height negative for a
// bitmap stored top row first.
bool SizeOf(const std::string& b, int64_t& width, int64_t& height) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
  const int32_t header = LittleEndian32(b, 14);
  if (header == 12) {
    width = static_cast<unsigned char>(b[18]) | static_cast<unsigned char>(b[19]) << 8;
    height = static_cast<unsigned char>(b[20]) | static_cast<unsigned char>(b[21]) << 8;
    return true;
  }
  if (header < 40) return false;
  width = LittleEndian32(b, 18);
  height = LittleEndian32(b, 22);
  if (height < 0) height = -height;
  return true;
}

}  // namespace

wxImage ReadStrip(const std::string& bytes) {
  int64_t width = 0, height = 0;
  if (bytes.size() > kMaxFileSize || !SizeOf(bytes, width, height)) return wxImage();
  if (width < kImageWidth || width > int64_t{kImageWidth} * kMaxImages || height < 1 || height > kMaxHeight)
    return wxImage();
  wxLogNull quiet;  // a damaged file is passed over like a missing one
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxImage strip;
  if (!strip.LoadFile(in, wxBITMAP_TYPE_BMP) || !strip.IsOk()) return wxImage();
  if (strip.GetWidth() != width || strip.GetHeight() != height) return wxImage();
  return strip;
}

std::vector<wxBitmap> Load(const CString& folder) {
  std::vector<wxBitmap> images;
  // One byte more than the largest strip tells a file that is too large.
  const wxImage strip = ReadStrip(platform::ReadRegularFile(platform::JoinPath(folder, kFileName), kMaxFileSize + 1));
  if (!strip.IsOk()) return images;
  for (int x = 0; x + kImageWidth <= strip.GetWidth(); x += kImageWidth)
    images.emplace_back(strip.GetSubImage(wxRect(x, 0, kImageWidth, strip.GetHeight())));
  return images;
}

}  // namespace user_images
