#include "TextLines.h"

#include <algorithm>

namespace platform {

LineReader::LineReader(std::string_view bytes, size_t maxLine) : m_bytes(bytes), m_maxLine(maxLine) {
  if (m_bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) m_at = kUtf8Mark.size();
}

namespace {

// The length of the UTF-8 sequence at bytes[at] (1 for ASCII), 0 when there is none: a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate or beyond U+10FFFF.
size_t Utf8SequenceAt(std::string_view bytes, size_t at) {
  const unsigned char c = static_cast<unsigned char>(bytes[at]);
  if (c < 0x80) return 1;
  size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c == 0xE0) n = 3, low = 0xA0;
  else if (c == 0xED) n = 3, high = 0x9F;
  else if (c >= 0xE1 && c <= 0xEF) n = 3;
  else if (c == 0xF0) n = 4, low = 0x90;
  else if (c >= 0xF1 && c <= 0xF3) n = 4;
  else if (c == 0xF4) n = 4, high = 0x8F;
  else return 0;
  if (at + n > bytes.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const unsigned char b = static_cast<unsigned char>(bytes[at + k]);
    if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return 0;
  }
  return n;
}

}  // namespace

bool IsOtherEncoding(std::string_view bytes) {
  if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") return true;
  if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) bytes.remove_prefix(kUtf8Mark.size());
  bool beyondAscii = false;
  for (size_t at = 0; at < bytes.size();) {
    const size_t n = Utf8SequenceAt(bytes, at);
    if (n == 0) return false;
    beyondAscii = beyondAscii || n > 1;
    at += n;
  }
  return beyondAscii;
}

CString DescribeOtherEncoding(const CString& path, const char* what) {
  CString text;
  text.Format("「%s」は日本語の文字コード（シフト JIS）ではなく、UTF-8 などほかの文字コードで保存されているため、"
              "%sとして読み込めません。シフト JIS で保存し直してください。",
              path.GetString(), what);
  return text;
}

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
