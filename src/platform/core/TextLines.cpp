#include "TextLines.h"

#include <algorithm>

namespace platform {

LineReader::LineReader(std::string_view bytes, size_t maxLine) : m_bytes(bytes), m_maxLine(maxLine) {}

bool LineReader::Next(TextLine& line) {
  if (m_at >= m_bytes.size()) return false;
  const size_t end = std::min(m_bytes.find_first_of("\r\n", m_at), m_bytes.size());
  const size_t length = end - m_at;
  line.number = ++m_number;
  line.tooLong = length > m_maxLine;
  line.text.assign(m_bytes.substr(m_at, std::min(length, m_maxLine)));
  line.ended = end < m_bytes.size();
  m_at = end;
  if (line.ended) m_at += m_bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1;
  return true;
}

bool ReadStreamLine(std::FILE* stream, TextLine& line, size_t maxLine) {
  line = TextLine();
  int c = std::getc(stream);
  if (c == EOF) return false;
  for (; c != EOF; c = std::getc(stream)) {
    if (c == '\n' || c == '\r') {
      line.ended = true;
      if (c == '\r' && (c = std::getc(stream)) != '\n' && c != EOF) std::ungetc(c, stream);
      break;
    }
    if (line.text.size() < maxLine) line.text += static_cast<char>(c);
    else line.tooLong = true;
  }
  return true;
}

}  // namespace platform
