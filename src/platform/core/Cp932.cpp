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

namespace {

constexpr unsigned char kKeptLead = 0xF0;  // 0xF0 and 0xF1
constexpr unsigned char kKeptTrail = 0x80;  // 0x80-0xBF

bool IsKept(const std::string& s, size_t i) {
  if (i + 1 >= s.size()) return false;
  const auto lead = static_cast<unsigned char>(s[i]), trail = static_cast<unsigned char>(s[i + 1]);
  return (lead == kKeptLead || lead == kKeptLead + 1) && trail >= kKeptTrail && trail < kKeptTrail + 64;
}

void Keep(unsigned char byte, std::string& out) {
  const unsigned index = byte - 0x80u;
  out += static_cast<char>(kKeptLead + index / 64);
  out += static_cast<char>(kKeptTrail + index % 64);
}

unsigned char KeptByte(const std::string& s, size_t i) {
  return static_cast<unsigned char>(0x80 + (static_cast<unsigned char>(s[i]) - kKeptLead) * 64 +
                                    (static_cast<unsigned char>(s[i + 1]) - kKeptTrail));
}

// The length of the valid UTF-8 character at i, 0 when the bytes there are not one.
size_t Utf8Length(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || i + n > s.size() || (n == 2 && c < 0xC2)) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// The kept bytes from i on, as far as they go; next is the index after them.
std::string KeptRun(const std::string& s, size_t i, size_t& next) {
  std::string bytes;
  while (IsKept(s, i)) {
    bytes += static_cast<char>(KeptByte(s, i));
    i += 2;
  }
  next = i;
  return bytes;
}

}  // namespace

std::string PathFromUtf8(const std::string& utf8) {
  bool ok = true;
  const std::string whole = FromUtf8(utf8, &ok);
  bool back = false;
  bool anyKept = false;
  for (size_t i = 0; ok && i < whole.size() && !anyKept; i = NextChar(whole, i)) anyKept = IsKept(whole, i);
  if (ok && !anyKept && ToUtf8(whole, &back) == utf8 && back) return whole;
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const size_t n = Utf8Length(utf8, i);
    if (n == 1) {
      out += utf8[i++];
      continue;
    }
    if (n > 1) {
      const std::string c = utf8.substr(i, n);
      bool there = true, again = true;
      const std::string held = FromUtf8(c, &there);
      if (there && !IsKept(held, 0) && ToUtf8(held, &again) == c && again) {
        out += held;
        i += n;
        continue;
      }
    }
    for (size_t k = 0; k < (n ? n : 1); ++k) Keep(static_cast<unsigned char>(utf8[i + k]), out);
    i += n ? n : 1;
  }
  return out;
}

std::string PathToUtf8(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (IsKept(s, i)) {
      out += KeptRun(s, i, i);
      continue;
    }
    const size_t next = NextChar(s, i);
    out += ToUtf8(s.substr(i, next - i));
    i = next;
  }
  return out;
}

std::string DisplayUtf8(const std::string& s) {
  bool any = false;
  for (size_t i = 0; i < s.size() && !any; i = NextChar(s, i)) any = IsKept(s, i);
  if (!any) return ToUtf8(s);
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (IsKept(s, i)) {
      size_t next = i;
      const std::string bytes = KeptRun(s, i, next);
      // Whole characters are shown as themselves; a stray byte as the character it is in CP932.
      size_t k = 0;
      while (k < bytes.size()) {
        const size_t n = Utf8Length(bytes, k);
        if (n > 1) {
          out += bytes.substr(k, n);
          k += n;
        } else {
          out += ToUtf8(s.substr(i + 2 * k, 2));
          ++k;
        }
      }
      i = next;
      continue;
    }
    const size_t next = NextChar(s, i);
    out += ToUtf8(s.substr(i, next - i));
    i = next;
  }
  return out;
}

}  // namespace cp932
