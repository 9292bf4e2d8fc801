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

inline std::vector<PlainLine> PlainLines(const std::string& bytes) {
  std::vector<PlainLine> lines;
  std::string text;
  size_t i = 0;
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
