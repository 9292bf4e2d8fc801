#include "RecentFileEntry.h"

#include <cstdio>
#include <string>

#include "Folders.h"

namespace gui {

namespace {

const char kUriStart[] = "file://";

bool IsValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    unsigned long code = n == 1 ? c : c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
      const unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      code = (code << 6) | (t & 0x3F);
    }
    static const unsigned long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

bool IsPlainUriByte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '/' || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

CString RecentFileEntry(const CString& path) {
  const std::string native = platform::NativePath(path);
  if (IsValidUtf8(native) && native.compare(0, sizeof kUriStart - 1, kUriStart) != 0) return path;
  std::string uri = kUriStart;
  for (const char ch : native) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsPlainUriByte(c)) {
      uri += ch;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return CString(uri);
}

CString RecentFileFromEntry(const CString& entry) {
  const std::string text = entry.GetString();
  if (text.compare(0, sizeof kUriStart - 1, kUriStart) != 0) return entry;
  std::string native;
  for (size_t i = sizeof kUriStart - 1; i < text.size(); ++i) {
    const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low < 0) {
      native += text[i];
      continue;
    }
    native += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return platform::FromNativePath(native);
}

}  // namespace gui
