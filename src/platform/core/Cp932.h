#pragma once
// Helpers for bytes in the Japanese code page (CP932).
#include <string>

namespace cp932 {

// True for the first byte of a double-byte character.
inline bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// True for a byte that can follow a lead byte as the second byte of a character.
inline bool IsTrailByte(unsigned char c) {
  return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// Index of the byte after the character that starts at i.
size_t NextChar(const std::string& s, size_t i);

// True when byte index i is the trail byte of a double-byte character.
bool IsTrailByteAt(const std::string& s, size_t i);

// The first n bytes of s; a double-byte character that would be split stops the cut and a blank
// takes its place, so the result is always n bytes long when s has at least n bytes.
std::string CutBytes(const std::string& s, size_t n);

// Conversions. `ok` (when given) is set false when a character cannot be converted
// (a character CP932 cannot hold, or bytes that are not valid in the source encoding).
std::string ToUtf8(const std::string& cp932, bool* ok = nullptr);
std::string FromUtf8(const std::string& utf8, bool* ok = nullptr);

// File-system names (UTF-8, or any bytes) held in CP932 without loss. A character that has no
// CP932 form of its own, or whose CP932 form reads back as another character (U+301C becomes
// U+FF5E), and every byte that is not valid UTF-8, is kept as one user-defined character per byte
// (lead byte 0xF0 or 0xF1, second byte 0x80-0xBF). PathToUtf8(PathFromUtf8(name)) == name for
// every name.
std::string PathFromUtf8(const std::string& utf8);
std::string PathToUtf8(const std::string& cp932);
// For showing: as PathToUtf8 where the kept bytes form whole UTF-8 characters; other kept bytes
// stay the user-defined characters they are, so the result is always valid UTF-8.
std::string DisplayUtf8(const std::string& cp932);

}  // namespace cp932
