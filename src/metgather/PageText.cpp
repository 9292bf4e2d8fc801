#include "PageText.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace metgather {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kMetaWindow = 4096;  // where a <meta> charset is looked for

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The name after "charset=" in text (a header's value or a meta tag), or "".
std::string CharsetParameter(const std::string& text) {
  const std::string lower = Lower(text);
  for (std::size_t at = lower.find("charset"); at != std::string::npos; at = lower.find("charset", at + 1)) {
    std::size_t i = at + 7;
    while (i < lower.size() && std::isspace(static_cast<unsigned char>(lower[i]))) ++i;
    if (i >= lower.size() || lower[i] != '=') continue;
    ++i;
    while (i < lower.size() && (std::isspace(static_cast<unsigned char>(lower[i])) || lower[i] == '"' || lower[i] == '\''))
      ++i;
    std::size_t end = i;
    while (end < lower.size() && (std::isalnum(static_cast<unsigned char>(lower[end])) || std::strchr("-_.:", lower[end])))
      ++end;
    if (end > i) return lower.substr(i, end - i);
  }
  return {};
}

// The charset a <meta> tag near the start declares.
std::string MetaCharset(const std::string& bytes) {
  const std::string head = Lower(bytes.substr(0, kMetaWindow));
  for (std::size_t at = head.find("<meta"); at != std::string::npos; at = head.find("<meta", at + 1)) {
    const std::size_t end = head.find('>', at);
    const std::string name = CharsetParameter(head.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (!name.empty()) return name;
  }
  return {};
}

// A declared name as iconv knows it, or "" when iconv does not.
std::string IconvName(const std::string& declared) {
  static const struct {
    const char* names;
    const char* iconv;
  } kKnown[] = {
      {" utf-8 utf8 unicode-1-1-utf-8 ", "UTF-8"},
      {" shift_jis shift-jis sjis x-sjis ms_kanji csshiftjis windows-31j cp932 ms932 ", "CP932"},
      {" euc-jp x-euc-jp cseucpkdfmtjapanese ", "EUC-JP"},
      {" iso-2022-jp csiso2022jp ", "ISO-2022-JP"},
      {" utf-16le utf-16 ", "UTF-16LE"},
      {" utf-16be ", "UTF-16BE"},
      {" iso-8859-1 latin1 l1 us-ascii ascii windows-1252 cp1252 ", "CP1252"},
  };
  if (declared.empty()) return {};
  for (const auto& k : kKnown)
    if (std::strstr(k.names, (" " + declared + " ").c_str())) return k.iconv;
  const iconv_t cd = iconv_open("UTF-32LE", declared.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  iconv_close(cd);
  return declared;
}

// Length of the UTF-8 sequence at i when it is one (shortest form, no surrogate), else 0.
std::size_t Utf8Length(const std::string& s, std::size_t i, char32_t& c) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    c = b;
    return 1;
  }
  const std::size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  c = n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
  for (std::size_t k = 1; k < n; ++k) {
    const auto t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    c = (c << 6) | (t & 0x3F);
  }
  const char32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}

// Bytes without a declaration are UTF-8 when more of their sequences are UTF-8 than not.
bool LooksLikeUtf8(const std::string& s) {
  long good = 0, bad = 0;
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = 0;
    const std::size_t n = Utf8Length(s, i, c);
    if (n > 1) ++good;
    if (n == 0) ++bad;
    i += std::max<std::size_t>(n, 1);
  }
  return good >= bad;
}

// A character the parser may be given.
char32_t Clean(char32_t c) {
  if (c == U'\f') return U' ';
  if ((c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE ||
      c == 0xFFFF || c > 0x10FFFF)
    return kReplacement;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  c = Clean(c);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string FromUtf8(const std::string& s, std::size_t from) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = from; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b >= 0x20 && b < 0x7F) || b == '\n' || b == '\t' || b == '\r') {  // the most of a page
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    char32_t c = kReplacement;
    const std::size_t n = Utf8Length(s, i, c);
    AppendUtf8(out, n ? c : kReplacement);
    i += std::max<std::size_t>(n, 1);
  }
  return out;
}

// Through iconv into UTF-32; a byte (a unit, for UTF-16) that does not decode is one U+FFFD.
std::string FromCharset(const std::string& s, std::size_t from, const std::string& charset) {
  const iconv_t cd = iconv_open("UTF-32LE", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return FromUtf8(s, from);
  const std::size_t unit = charset.rfind("UTF-16", 0) == 0 ? 2 : 1;
  std::string out;
  out.reserve(s.size() * 3 / 2);
  std::vector<char> buffer(64 * 1024);
  char* in = const_cast<char*>(s.data() + from);
  std::size_t inLeft = s.size() - from;
  while (inLeft > 0) {
    char* o = buffer.data();
    std::size_t oLeft = buffer.size();
    const std::size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    const int error = r == static_cast<std::size_t>(-1) ? errno : 0;
    for (const char* p = buffer.data(); p + 4 <= o; p += 4) {
      char32_t c = 0;
      std::memcpy(&c, p, 4);  // the machine is little-endian, as UTF-32LE
      AppendUtf8(out, c);
    }
    if (error == EILSEQ || error == EINVAL) {
      AppendUtf8(out, kReplacement);
      const std::size_t skip = std::min(unit, inLeft);
      in += skip;
      inLeft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    } else if (error != 0 && error != E2BIG) {
      break;
    }
  }
  iconv_close(cd);
  return out;
}

// The value of the character reference whose digits start at i (saturated), its end in end.
unsigned long ReferenceValue(const std::string& s, std::size_t i, std::size_t& end) {
  const bool hex = i < s.size() && (s[i] == 'x' || s[i] == 'X');
  if (hex) ++i;
  unsigned long value = 0;
  end = i;
  while (end < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[end])) : std::isdigit(static_cast<unsigned char>(s[end])))) {
    const unsigned long digit = std::isdigit(static_cast<unsigned char>(s[end])) ? s[end] - '0' : (std::tolower(s[end]) - 'a' + 10);
    value = std::min(value * (hex ? 16 : 10) + digit, 0x7FFFFFFFUL);
    ++end;
  }
  if (end == i) return 1;  // no digits: not a reference, left alone
  if (end < s.size() && s[end] == ';') ++end;
  return value;
}

// Character references the parser would drop (beyond Unicode, surrogates, NUL) become U+FFFD.
std::string MendReferences(const std::string& s) {
  if (s.find("&#") == std::string::npos) return s;
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "&#") != 0) {
      out += s[i++];
      continue;
    }
    std::size_t end = i + 2;
    const unsigned long value = ReferenceValue(s, i + 2, end);
    if (end > i + 2 && Clean(static_cast<char32_t>(value)) == kReplacement && value != kReplacement) {
      out += "&#xFFFD;";
      i = end;
    } else {
      out += s[i++];
    }
  }
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Each start tag with its first attributes; what follows them up to the tag's end is left out.
std::string CapAttributes(std::string s) {
  std::string out;
  std::size_t copied = 0;  // what of s is in out; out is made only once a tag is cut
  for (std::size_t lt = s.find('<'); lt != std::string::npos && lt + 1 < s.size(); lt = s.find('<', lt + 1)) {
    std::size_t j = lt + 1;
    if (!std::isalpha(static_cast<unsigned char>(s[j]))) continue;
    while (j < s.size() && !IsBlank(s[j]) && s[j] != '>' && s[j] != '/') ++j;
    int attributes = 0;
    std::size_t kept = j;
    while (j < s.size() && s[j] != '>') {
      while (j < s.size() && (IsBlank(s[j]) || s[j] == '/')) ++j;
      if (j >= s.size() || s[j] == '>') break;
      while (j < s.size() && !IsBlank(s[j]) && s[j] != '=' && s[j] != '>') ++j;
      while (j < s.size() && IsBlank(s[j])) ++j;
      if (j < s.size() && s[j] == '=') {
        ++j;
        while (j < s.size() && IsBlank(s[j])) ++j;
        if (j < s.size() && (s[j] == '"' || s[j] == '\'')) {
          const std::size_t close = s.find(s[j], j + 1);
          j = close == std::string::npos ? s.size() : close + 1;
        } else {
          while (j < s.size() && !IsBlank(s[j]) && s[j] != '>') ++j;
        }
      }
      if (++attributes <= kMaxTagAttributes) kept = j;
    }
    if (attributes > kMaxTagAttributes) {
      out.append(s, copied, kept - copied);
      copied = j;
    }
    lt = (attributes > kMaxTagAttributes ? j : kept) - 1;
  }
  if (copied == 0) return s;
  out.append(s, copied, std::string::npos);
  return out;
}

// Whether the charset reads the ASCII of markup as ASCII (not so EBCDIC, UTF-7, UTF-32).
bool KeepsAscii(const std::string& charset) {
  static const std::string kMarkup = [] {
    std::string s = "\t\n\r";
    for (char c = 0x20; c < 0x7F; ++c) s += c;
    return s;
  }();
  const iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string out(kMarkup.size() * 4, '\0');
  char* in = const_cast<char*>(kMarkup.data());
  std::size_t inLeft = kMarkup.size();
  char* o = out.data();
  std::size_t oLeft = out.size();
  const std::size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
  const std::size_t flushed = r == static_cast<std::size_t>(-1) ? r : iconv(cd, nullptr, nullptr, &o, &oLeft);
  iconv_close(cd);
  out.resize(out.size() - oLeft);
  return r != static_cast<std::size_t>(-1) && flushed != static_cast<std::size_t>(-1) && inLeft == 0 && out == kMarkup;
}

}  // namespace

std::string PageCharset(const std::string& bytes, const std::string& contentType) {
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return "UTF-8";
  if (bytes.compare(0, 2, "\xFF\xFE") == 0) return "UTF-16LE";
  if (bytes.compare(0, 2, "\xFE\xFF") == 0) return "UTF-16BE";
  if (std::string name = IconvName(CharsetParameter(contentType)); !name.empty()) return name;
  // A <meta> was read as ASCII, so it cannot mean UTF-16, nor any charset whose ASCII is not ASCII.
  if (std::string name = IconvName(MetaCharset(bytes)); !name.empty()) {
    if (name.rfind("UTF-16", 0) == 0) return "UTF-8";
    if (KeepsAscii(name)) return name;
  }
  return LooksLikeUtf8(bytes) ? "UTF-8" : "CP932";
}

std::string DecodePage(const std::string& bytes, const std::string& contentType) {
  const std::string charset = PageCharset(bytes, contentType);
  const bool bom = (charset == "UTF-8" && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0);
  const bool bom16 = charset.rfind("UTF-16", 0) == 0 && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0);
  const std::size_t from = bom ? 3 : bom16 ? 2 : 0;
  const std::string text = charset == "UTF-8" ? FromUtf8(bytes, from) : FromCharset(bytes, from, charset);
  return CapAttributes(MendReferences(text));
}

}  // namespace metgather
