#include "BmpEncoder.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace vostrelkit {

namespace {

using platform::Bitmap;
using platform::RgbColour;

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;

void PutWord(std::vector<BYTE>& v, unsigned w) {
  v.push_back(static_cast<BYTE>(w & 0xFF));
  v.push_back(static_cast<BYTE>((w >> 8) & 0xFF));
}

void PutDword(std::vector<BYTE>& v, uint32_t d) {
  PutWord(v, d & 0xFFFF);
  PutWord(v, d >> 16);
}

size_t PaddedRowSize(int width, int bits) {
  return (static_cast<size_t>(width) * bits + 31) / 32 * 4;
}

BYTE Expand5(unsigned v) { return static_cast<BYTE>((v << 3) | (v >> 2)); }

RgbColour ReadPixel(const Bitmap& b, const BYTE* row, int x) {
  switch (b.bitsPerPixel) {
    case 16: {
      const unsigned w = row[2 * x] | (row[2 * x + 1] << 8);
      return RgbColour{Expand5((w >> 10) & 31), Expand5((w >> 5) & 31), Expand5(w & 31)};
    }
    case 24: return RgbColour{row[3 * x + 2], row[3 * x + 1], row[3 * x]};
    case 32: return RgbColour{row[4 * x + 2], row[4 * x + 1], row[4 * x]};
    default: {
      const unsigned i = Bitmap::IndexAt(row, x, b.bitsPerPixel);
      return i < b.palette.size() ? b.palette[i] : RgbColour{};
    }
  }
}

// Nearest palette entry by squared distance, remembered per colour.
class PaletteMatcher {
public:
  explicit PaletteMatcher(const std::vector<RgbColour>& palette) : m_palette(palette) {}
  unsigned Index(const RgbColour& c) {
    const uint32_t key = (c.red << 16) | (c.green << 8) | c.blue;
    auto it = m_cache.find(key);
    if (it != m_cache.end()) return it->second;
    unsigned best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < m_palette.size(); ++i) {
      const long dr = c.red - m_palette[i].red, dg = c.green - m_palette[i].green, db = c.blue - m_palette[i].blue;
      const long d = dr * dr + dg * dg + db * db;
      if (bestDistance < 0 || d < bestDistance) {
        best = static_cast<unsigned>(i);
        bestDistance = d;
      }
    }
    m_cache.emplace(key, best);
    return best;
  }

private:
  const std::vector<RgbColour>& m_palette;
  std::unordered_map<uint32_t, unsigned> m_cache;
};

void WritePixel(BYTE* row, int x, int bits, const RgbColour& c, PaletteMatcher& matcher) {
  switch (bits) {
    case 16: {
      const unsigned w = ((c.red >> 3) << 10) | ((c.green >> 3) << 5) | (c.blue >> 3);
      row[2 * x] = static_cast<BYTE>(w & 0xFF);
      row[2 * x + 1] = static_cast<BYTE>(w >> 8);
      break;
    }
    case 24:
    case 32: {
      const int step = bits / 8;
      row[step * x] = c.blue;
      row[step * x + 1] = c.green;
      row[step * x + 2] = c.red;
      break;
    }
    default: Bitmap::SetIndexAt(row, x, bits, matcher.Index(c));
  }
}

std::vector<RgbColour> TargetPalette(const Bitmap& b, int bits) {
  if (!Bitmap::IsIndexedDepth(bits)) return {};
  if (Bitmap::IsIndexedDepth(b.bitsPerPixel) && b.palette.size() <= (size_t{1} << bits)) return b.palette;
  return StandardPalette(bits);
}

// Rows bottom first, padded; converted pixel by pixel when the depth changes.
std::vector<BYTE> PixelRows(const Bitmap& b, int bits, const std::vector<RgbColour>& palette) {
  const size_t rowSize = PaddedRowSize(b.width, bits);
  std::vector<BYTE> out(rowSize * static_cast<size_t>(b.height), 0);
  PaletteMatcher matcher(palette);
  for (int y = 0; y < b.height; ++y) {
    const BYTE* src = b.Row(b.height - 1 - y);
    BYTE* dst = out.data() + rowSize * static_cast<size_t>(y);
    if (bits == b.bitsPerPixel) {
      std::copy(src, src + b.Stride(), dst);
      continue;
    }
    for (int x = 0; x < b.width; ++x) WritePixel(dst, x, bits, ReadPixel(b, src, x), matcher);
  }
  return out;
}

}  // namespace

std::vector<RgbColour> StandardPalette(int bits) {
  if (bits == 1) return {{0, 0, 0}, {255, 255, 255}};
  std::vector<RgbColour> p = {
      {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
      {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
      {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  if (bits != 8) return p;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        p.push_back(RgbColour{static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51), static_cast<BYTE>(b * 51)});
  for (int i = 0; p.size() < 256; ++i) p.push_back(RgbColour{static_cast<BYTE>(8 + 10 * i), static_cast<BYTE>(8 + 10 * i), static_cast<BYTE>(8 + 10 * i)});
  return p;
}

bool EncodeBmp(const Bitmap& b, int bits, BmpBytes& out) {
  if (!Bitmap::IsSupportedDepth(bits) || !b.IsConsistent()) return false;
  const size_t tableEntries = Bitmap::IsIndexedDepth(bits) ? (size_t{1} << bits) : 0;
  const size_t tableBytes = 4 * tableEntries;
  const size_t imageSize = PaddedRowSize(b.width, bits) * static_cast<size_t>(b.height);
  const size_t fileSize = kFileHeaderSize + kInfoHeaderSize + tableBytes + imageSize;
  if (fileSize > UINT32_MAX) return false;

  out = BmpBytes{};
  out.fileHeader = {'B', 'M'};
  PutDword(out.fileHeader, static_cast<uint32_t>(fileSize));
  PutWord(out.fileHeader, 0);
  PutWord(out.fileHeader, 0);
  PutDword(out.fileHeader, static_cast<uint32_t>(kFileHeaderSize + kInfoHeaderSize + tableBytes));

  auto& info = out.infoHeader;
  PutDword(info, kInfoHeaderSize);
  PutDword(info, static_cast<uint32_t>(b.width));
  PutDword(info, static_cast<uint32_t>(b.height));
  PutWord(info, 1);
  PutWord(info, static_cast<unsigned>(bits));
  PutDword(info, 0);
  PutDword(info, static_cast<uint32_t>(imageSize));
  for (int i = 0; i < 4; ++i) PutDword(info, 0);

  const std::vector<RgbColour> palette = TargetPalette(b, bits);
  for (size_t i = 0; i < tableEntries; ++i) {
    const RgbColour c = i < palette.size() ? palette[i] : RgbColour{};
    info.insert(info.end(), {c.blue, c.green, c.red, 0});
  }
  out.pixelRows = PixelRows(b, bits, palette);
  return true;
}

}  // namespace vostrelkit
