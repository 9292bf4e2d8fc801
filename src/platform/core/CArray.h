#pragma once
// The class library's growable array holding values. An index out of range is a programming
// error: the program stops with a message in every build type.
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {
[[noreturn]] void IndexFault(const char* what, long index, long size);
}

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
  CArray() = default;
  CArray(const CArray&) = default;
  CArray& operator=(const CArray&) = default;
  virtual ~CArray() = default;

  int GetSize() const { return static_cast<int>(m_v.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_v.empty(); }
  void SetSize(int n, int /*growBy*/ = -1) {
    if (n < 0) platform::IndexFault("CArray::SetSize", n, GetSize());
    m_v.resize(n);
  }
  void RemoveAll() { m_v.clear(); }
  void FreeExtra() { m_v.shrink_to_fit(); }

  TYPE& ElementAt(int i) { Check(i, "CArray::ElementAt"); return m_v[i]; }
  const TYPE& GetAt(int i) const { Check(i, "CArray::GetAt"); return m_v[i]; }
  TYPE& operator[](int i) { Check(i, "CArray::operator[]"); return m_v[i]; }
  const TYPE& operator[](int i) const { Check(i, "CArray::operator[]"); return m_v[i]; }
  void SetAt(int i, ARG_TYPE v) { Check(i, "CArray::SetAt"); m_v[i] = v; }
  void SetAtGrow(int i, ARG_TYPE v) {
    if (i < 0) platform::IndexFault("CArray::SetAtGrow", i, GetSize());
    if (i >= GetSize()) m_v.resize(i + 1);
    m_v[i] = v;
  }
  int Add(ARG_TYPE v) { m_v.push_back(v); return GetSize() - 1; }
  int Append(const CArray& o) {
    int at = GetSize();
    m_v.insert(m_v.end(), o.m_v.begin(), o.m_v.end());
    return at;
  }
  void Copy(const CArray& o) { if (this != &o) m_v = o.m_v; }
  void InsertAt(int i, ARG_TYPE v, int count = 1) {
    if (i < 0 || i > GetSize() || count < 0) platform::IndexFault("CArray::InsertAt", i, GetSize());
    m_v.insert(m_v.begin() + i, count, v);
  }
  void RemoveAt(int i, int count = 1) {
    if (i < 0 || count < 0 || i + count > GetSize()) platform::IndexFault("CArray::RemoveAt", i, GetSize());
    m_v.erase(m_v.begin() + i, m_v.begin() + i + count);
  }
  TYPE* GetData() { return m_v.data(); }
  const TYPE* GetData() const { return m_v.data(); }

private:
  void Check(int i, const char* what) const {
    if (i < 0 || i >= GetSize()) platform::IndexFault(what, i, GetSize());
  }
  std::vector<TYPE> m_v;
};

#include "CString.h"
using CStringArray = CArray<CString, const CString&>;
