#pragma once
// A downloaded page's bytes as the clean UTF-8 text the HTML parser is given. The charset is the
// one the page declares (a byte-order mark, the server's Content-Type, a <meta> near its start)
// or, without one, what the bytes are (UTF-8, else the Japanese code page); only the bytes that
// do not decode become U+FFFD, never the whole page. What no page may hold becomes U+FFFD too:
// NUL and the other control characters, and character references beyond Unicode or to a
// surrogate. A start tag keeps its first attributes only: the parser compares each attribute
// with all before it.
#include <string>

namespace metgather {

// The most attributes of one start tag the parser is given.
constexpr int kMaxTagAttributes = 32;

// The iconv name of the page's charset ("UTF-8", "CP932", "UTF-16LE", ...).
std::string PageCharset(const std::string& bytes, const std::string& contentType = {});
std::string DecodePage(const std::string& bytes, const std::string& contentType = {});

}  // namespace metgather
