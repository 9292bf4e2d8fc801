#include "CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "CArray.h"
#include "Cp932.h"

namespace {

std::map<UINT, std::string>& StringTable() {
  static std::map<UINT, std::string> table;
  return table;
}

bool InSet(char c, const char* set) { return set && std::strchr(set, c) != nullptr && c != '\0'; }

}  // namespace

void RegisterString(UINT id, const char* text) { StringTable()[id] = text ? text : ""; }

BOOL CString::LoadString(UINT id) {
  auto it = StringTable().find(id);
  if (it == StringTable().end()) {
    m_s.clear();
    return FALSE;
  }
  m_s = it->second;
  return TRUE;
}

char CString::GetAt(int i) const {
  if (i < 0 || i >= GetLength()) platform::IndexFault("CString::GetAt", i, GetLength());
  return m_s[i];
}

void CString::SetAt(int i, char c) {
  if (i < 0 || i >= GetLength()) platform::IndexFault("CString::SetAt", i, GetLength());
  m_s[i] = c;
}

char* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) m_s.resize(minLength);
  return &m_s[0];
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) newLength = static_cast<int>(std::strlen(m_s.c_str()));
  m_s.resize(std::min<size_t>(newLength, m_s.size()));
}

void CString::FormatV(const char* fmt, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n < 0) {
    m_s.clear();
    return;
  }
  std::vector<char> buf(n + 1);
  std::vsnprintf(buf.data(), buf.size(), fmt, args);
  m_s.assign(buf.data(), n);
}

void CString::Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  FormatV(fmt, args);
  va_end(args);
}

void CString::AppendFormat(const char* fmt, ...) {
  CString tail;
  va_list args;
  va_start(args, fmt);
  tail.FormatV(fmt, args);
  va_end(args);
  m_s += tail.m_s;
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if (first >= GetLength()) return CString();
  return CString(m_s.substr(first, count));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  if (count <= 0) return CString();
  if (count >= GetLength()) return *this;
  return CString(m_s.substr(m_s.size() - count));
}

CString CString::SpanIncluding(const char* set) const {
  size_t i = 0;
  while (i < m_s.size() && InSet(m_s[i], set)) ++i;
  return CString(m_s.substr(0, i));
}

CString CString::SpanExcluding(const char* set) const {
  size_t i = 0;
  while (i < m_s.size() && !InSet(m_s[i], set)) i = cp932::NextChar(m_s, i);
  return CString(m_s.substr(0, std::min(i, m_s.size())));
}

CString CString::Tokenize(const char* delims, int& start) const {
  if (start < 0 || start >= GetLength()) {
    start = -1;
    return CString();
  }
  size_t i = start;
  while (i < m_s.size() && InSet(m_s[i], delims)) ++i;
  if (i >= m_s.size()) {
    start = -1;
    return CString();
  }
  size_t j = i;
  while (j < m_s.size() && !InSet(m_s[j], delims)) j = cp932::NextChar(m_s, j);
  j = std::min(j, m_s.size());
  start = static_cast<int>(j < m_s.size() ? j + 1 : j);
  return CString(m_s.substr(i, j - i));
}

int CString::Find(char c, int start) const {
  if (start < 0) start = 0;
  for (size_t i = 0; i < m_s.size(); i = cp932::NextChar(m_s, i))
    if (static_cast<int>(i) >= start && m_s[i] == c) return static_cast<int>(i);
  return -1;
}

int CString::Find(const char* sub, int start) const {
  if (!sub) return -1;
  size_t n = std::strlen(sub);
  if (start < 0) start = 0;
  for (size_t i = 0; i <= m_s.size(); i = cp932::NextChar(m_s, i)) {
    if (static_cast<int>(i) >= start && m_s.compare(i, n, sub) == 0 && i + n <= m_s.size())
      return static_cast<int>(i);
    if (i == m_s.size()) break;
  }
  return -1;
}

int CString::ReverseFind(char c) const {
  int found = -1;
  for (size_t i = 0; i < m_s.size(); i = cp932::NextChar(m_s, i))
    if (m_s[i] == c) found = static_cast<int>(i);
  return found;
}

int CString::FindOneOf(const char* set) const {
  for (size_t i = 0; i < m_s.size(); i = cp932::NextChar(m_s, i))
    if (InSet(m_s[i], set)) return static_cast<int>(i);
  return -1;
}

int CString::Replace(char from, char to) {
  int count = 0;
  for (size_t i = 0; i < m_s.size(); i = cp932::NextChar(m_s, i))
    if (m_s[i] == from) {
      m_s[i] = to;
      ++count;
    }
  return count;
}

int CString::Replace(const char* from, const char* to) {
  if (!from || !*from) return 0;
  std::string out;
  std::string repl = to ? to : "";
  size_t n = std::strlen(from);
  int count = 0;
  size_t i = 0;
  while (i < m_s.size()) {
    if (m_s.compare(i, n, from) == 0 && i + n <= m_s.size()) {
      out += repl;
      i += n;
      ++count;
    } else {
      size_t next = std::min(cp932::NextChar(m_s, i), m_s.size());
      out.append(m_s, i, next - i);
      i = next;
    }
  }
  m_s = out;
  return count;
}

int CString::Remove(char c) {
  std::string out;
  int count = 0;
  for (size_t i = 0; i < m_s.size();) {
    size_t next = std::min(cp932::NextChar(m_s, i), m_s.size());
    if (next == i + 1 && m_s[i] == c) {
      ++count;
    } else {
      out.append(m_s, i, next - i);
    }
    i = next;
  }
  m_s = out;
  return count;
}

int CString::Insert(int index, char c) {
  index = std::clamp(index, 0, GetLength());
  m_s.insert(m_s.begin() + index, c);
  return GetLength();
}

int CString::Insert(int index, const char* s) {
  index = std::clamp(index, 0, GetLength());
  if (s) m_s.insert(index, s);
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count > 0 && index < GetLength()) m_s.erase(index, count);
  return GetLength();
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[i]))) ++i;
  m_s.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(char c) {
  char set[2] = {c, 0};
  return TrimLeft(set);
}

CString& CString::TrimLeft(const char* set) {
  size_t i = 0;
  while (i < m_s.size() && InSet(m_s[i], set)) ++i;
  m_s.erase(0, i);
  return *this;
}

// Trailing bytes are removed only where they stand as whole characters, never a trail byte.
CString& CString::TrimRight() {
  size_t keep = 0;
  for (size_t i = 0; i < m_s.size();) {
    size_t next = std::min(cp932::NextChar(m_s, i), m_s.size());
    if (!(next == i + 1 && std::isspace(static_cast<unsigned char>(m_s[i])))) keep = next;
    i = next;
  }
  m_s.resize(keep);
  return *this;
}

CString& CString::TrimRight(char c) {
  char set[2] = {c, 0};
  return TrimRight(set);
}

CString& CString::TrimRight(const char* set) {
  size_t keep = 0;
  for (size_t i = 0; i < m_s.size();) {
    size_t next = std::min(cp932::NextChar(m_s, i), m_s.size());
    if (!(next == i + 1 && InSet(m_s[i], set))) keep = next;
    i = next;
  }
  m_s.resize(keep);
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char c) { return TrimRight(c).TrimLeft(c); }
CString& CString::Trim(const char* set) { return TrimRight(set).TrimLeft(set); }

CString& CString::MakeUpper() {
  for (size_t i = 0; i < m_s.size(); i = cp932::NextChar(m_s, i))
    m_s[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(m_s[i])));
  return *this;
}

CString& CString::MakeLower() {
  for (size_t i = 0; i < m_s.size(); i = cp932::NextChar(m_s, i))
    m_s[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(m_s[i])));
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_s.begin(), m_s.end());
  return *this;
}

int CString::Compare(const char* s) const { return std::strcmp(m_s.c_str(), s ? s : ""); }

int CString::CompareNoCase(const char* s) const {
  CString a(*this), b(s);
  return a.MakeLower().Compare(b.MakeLower());
}
