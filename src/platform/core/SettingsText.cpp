#include "SettingsText.h"

#include <set>

#include "BoundedRead.h"
#include "TextLines.h"

namespace platform {
namespace {

// Strict UTF-8 (no overlong forms, no surrogates) without control characters other than tab.
bool IsCleanUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
      ++i;
      continue;
    }
    int more = 0;
    unsigned long code = 0;
    if (c >= 0xC2 && c <= 0xDF) more = 1, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) more = 2, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) more = 3, code = c & 0x07;
    else return false;
    if (i + more >= s.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      code = (code << 6) | (t & 0x3F);
    }
    if ((more == 2 && code < 0x800) || (more == 3 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF) || (code >= 0x80 && code < 0xA0))
      return false;
    i += more + 1;
  }
  return true;
}

std::string Trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Names compare as the store compares them, without regard to ASCII case.
std::string Folded(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A name as the store writes it: a backslash escapes the next character; unescaped, none of
// "=[]/\"" stands in it. Returns the name without its escapes, "" when it is not one.
std::string UnescapedName(const std::string& s, const char* forbidden) {
  std::string name;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\') {
      if (++i == s.size()) return "";
      name += s[i];
    } else if (std::string(forbidden).find(s[i]) != std::string::npos) {
      return "";
    } else {
      name += s[i];
    }
  }
  return Trimmed(name) == name ? name : "";
}

// A group path: names joined by "/", none empty, "." or "..".
bool IsGroupPath(const std::string& path) {
  size_t start = 0;
  for (;;) {
    const size_t end = path.find('/', start);
    const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part == "." || part == ".." || Trimmed(part) != part) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

// A value as the store writes it: escapes \n \r \t \\ \" only; quoted whole or not at all.
bool IsValue(const std::string& v) {
  const bool quoted = !v.empty() && v.front() == '"';
  if (quoted && (v.size() < 2 || v.back() != '"')) return false;
  const size_t end = quoted ? v.size() - 1 : v.size();
  for (size_t i = quoted ? 1 : 0; i < end; ++i) {
    if (v[i] == '\\') {
      if (++i == end || std::string("nrt\\\"").find(v[i]) == std::string::npos) return false;
    } else if (v[i] == '"' && quoted) {
      return false;
    }
  }
  return true;
}

class SoundLines {
public:
  bool Take(const std::string& raw) {
    if (!IsCleanUtf8(raw)) return false;
    const std::string line = Trimmed(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') return true;
    return line[0] == '[' ? TakeGroup(line) : TakeEntry(raw.substr(raw.find_first_not_of(" \t")));
  }

private:
  bool TakeGroup(const std::string& line) {
    size_t close = 1;
    while (close < line.size() && line[close] != ']') close += line[close] == '\\' ? 2 : 1;
    if (close >= line.size()) return false;
    const std::string rest = Trimmed(line.substr(close + 1));
    if (!rest.empty() && rest[0] != ';' && rest[0] != '#') return false;
    const std::string path = UnescapedName(line.substr(1, close - 1), "=[]");
    if (!IsGroupPath(path) || !m_groups.insert(Folded(path)).second) return false;
    m_group = Folded(path);
    return true;
  }

  // line keeps its trailing blanks: the store keeps them in the value, and after a closing quote
  // it complains about them (with a check that fails).
  bool TakeEntry(const std::string& line) {
    size_t eq = 0;
    while (eq < line.size() && line[eq] != '=') eq += line[eq] == '\\' ? 2 : 1;
    // "!" makes an entry the store's immutable one, whose name it then meets again without it;
    // the programs write no such entry.
    if (eq >= line.size() || line[0] == '!') return false;
    const std::string name = UnescapedName(Trimmed(line.substr(0, eq)), "=[]/");
    const std::string value = line.substr(eq + 1);
    const size_t start = value.find_first_not_of(" \t");
    if (name.empty() || !IsValue(start == std::string::npos ? "" : value.substr(start))) return false;
    return m_entries.insert(m_group + "/" + Folded(name)).second;
  }

  std::set<std::string> m_groups;
  std::set<std::string> m_entries;
  std::string m_group;
};

}  // namespace

std::string SoundSettingsText(const std::string& text) {
  std::string sound;
  SoundLines lines;
  // Byte-order marks that an editor put at the start of the file are left out. The store drops
  // empty lines when it writes the file again, so marks after leading empty lines would stand at
  // its start next time: they are left out as well, and a file reads the same after every save.
  bool atStart = true;
  LineReader reader(text);
  for (TextLine read; reader.Next(read);) {
    std::string& line = read.text;
    while (atStart && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    atStart = atStart && line.empty();
    if (!lines.Take(line)) break;
    sound += line + "\n";
  }
  return sound;
}

std::string ReadSettingsFile(const CString& path) {
  std::string text = ReadRegularFile(path, kSettingsFileLimit + 1);
  // A cut line is no line.
  if (text.size() > kSettingsFileLimit) text.resize(text.find_last_of("\r\n", kSettingsFileLimit - 1) + 1);
  return SoundSettingsText(text);
}

}  // namespace platform
