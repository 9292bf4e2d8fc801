#pragma once
// What the readers' properties are checked against, apart from the readers' own code: the lines of
// the bytes by a plain walk (CR LF, LF and CR each end one), and the messages a reader shows.
#include <string>
#include <vector>

#include "Ports.h"

namespace fuzz {

struct PlainLine {
  int number = 0;
  std::string text;
};

// The lines after a UTF-8 mark at the start, which is no part of the first.
inline std::vector<PlainLine> PlainLines(const std::string& bytes) {
  std::vector<PlainLine> lines;
  std::string text;
  size_t i = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  while (i < bytes.size()) {
    const char c = bytes[i++];
    if (c != '\r' && c != '\n') {
      text += c;
      if (i < bytes.size()) continue;
    } else if (c == '\r' && i < bytes.size() && bytes[i] == '\n') {
      ++i;
    }
    lines.push_back({static_cast<int>(lines.size()) + 1, text});
    text.clear();
  }
  return lines;
}

// Whether the bytes are UTF-16 by its mark, or UTF-8 (after its mark) throughout with a character
// beyond ASCII: decoded code point by code point, the shortest form only, no surrogate.
inline bool InAnotherEncoding(const std::string& bytes) {
  if (bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0) return true;
  size_t i = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  bool wide = false;
  while (i < bytes.size()) {
    const unsigned c = static_cast<unsigned char>(bytes[i]);
    const int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (more < 0 || i + more >= bytes.size() + (more == 0 ? 1 : 0)) return false;
    unsigned long cp = more == 0 ? c : c & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
      const unsigned b = static_cast<unsigned char>(bytes[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    static const unsigned long kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    wide = wide || more > 0;
    i += more + 1;
  }
  return wide;
}

inline bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Takes every message and counts it.
class CountedMessages : public IMessageBoxPort {
public:
  CountedMessages() : m_before(ports::SetMessageBox(this)) {}
  ~CountedMessages() override { ports::SetMessageBox(m_before); }
  int Show(const CString&, const CString&, UINT) override {
    ++count;
    return IDOK;
  }
  int count = 0;

private:
  IMessageBoxPort* m_before;
};

}  // namespace fuzz
