#include "Cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace cp932 {

size_t NextChar(const std::string& s, size_t i) {
  if (i < s.size() && IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) return i + 2;
  return i + 1;
}

bool IsTrailByteAt(const std::string& s, size_t i) {
  size_t p = 0;
  while (p < s.size() && p < i) p = NextChar(s, p);
  return p > i;
}

std::string CutBytes(const std::string& s, size_t n) {
  if (s.size() <= n) return s;
  std::string out = s.substr(0, n);
  if (IsTrailByteAt(s, n)) out[n - 1] = ' ';
  return out;
}

namespace {

// Converts with iconv; a character that cannot be converted becomes '?' and clears ok.
std::string Convert(const char* to, const char* from, const std::string& in, bool* ok) {
  if (ok) *ok = true;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv_open failed: ") + from + " -> " + to);
  std::string out;
  char buf[256];
  char* inp = const_cast<char*>(in.data());
  size_t inleft = in.size();
  while (inleft > 0) {
    char* outp = buf;
    size_t outleft = sizeof buf;
    size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
    out.append(buf, outp - buf);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one input byte (or one UTF-8 sequence) and mark the loss.
      if (ok) *ok = false;
      out += '?';
      size_t skip = 1;
      if (std::string(from) == "UTF-8") {
        unsigned char c = static_cast<unsigned char>(*inp);
        skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      }
      skip = skip > inleft ? inleft : skip;
      inp += skip;
      inleft -= skip;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string ToUtf8(const std::string& s, bool* ok) { return Convert("UTF-8", "CP932", s, ok); }
std::string FromUtf8(const std::string& s, bool* ok) { return Convert("CP932", "UTF-8", s, ok); }

}  // namespace cp932
