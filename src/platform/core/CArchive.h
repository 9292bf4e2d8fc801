#pragma once
// The class library's archive: values, strings and objects in its persistent-object format over a
// CFile (little-endian). A loading archive meets files from anywhere: every bad or short input
// throws CArchiveException, and nothing is read outside the data that is there.
#include <climits>
#include <unordered_map>
#include <vector>

#include "CFile.h"
#include "CObject.h"
#include "CString.h"
#include "Exceptions.h"

class CDocument;

class CArchive {
public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

  CArchive(CFile* file, UINT mode, int bufSize = 4096, void* buf = nullptr);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;
  // Flushes a storing archive that was not closed (errors are lost then: call Close).
  ~CArchive();

  BOOL IsStoring() const { return !m_loading; }
  BOOL IsLoading() const { return m_loading; }
  CFile* GetFile() const { return m_file; }

  // Storing: writes what is buffered. Loading: hands unread buffered bytes back to the file.
  void Flush();
  void Close();
  // Drops the buffer without writing and detaches from the file.
  void Abort();

  // Raw bytes. Read returns how many bytes there were (fewer at the end of the file).
  UINT Read(void* buf, UINT count);
  void Write(const void* buf, UINT count);

  CArchive& operator<<(BYTE v);
  CArchive& operator<<(char v) { return *this << static_cast<BYTE>(v); }
  CArchive& operator<<(WORD v);
  CArchive& operator<<(short v) { return *this << static_cast<WORD>(v); }
  CArchive& operator<<(DWORD v);
  CArchive& operator<<(int v) { return *this << static_cast<DWORD>(v); }
  // long is 4 bytes in the file, as on the platform the format comes from.
  CArchive& operator<<(long v) { return *this << static_cast<DWORD>(static_cast<int>(v)); }
  CArchive& operator<<(unsigned long long v);
  CArchive& operator<<(long long v) { return *this << static_cast<unsigned long long>(v); }
  CArchive& operator<<(float v);
  CArchive& operator<<(double v);
  CArchive& operator<<(const CString& s);
  CArchive& operator<<(const char* s) { return *this << CString(s); }
  CArchive& operator<<(const CObject* obj) { WriteObject(obj); return *this; }

  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(char& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(short& v);
  CArchive& operator>>(DWORD& v);
  CArchive& operator>>(int& v);
  CArchive& operator>>(long& v);
  CArchive& operator>>(unsigned long long& v);
  CArchive& operator>>(long long& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(double& v);
  // A loading archive refuses, before reading it, a string longer than SetLongestString's bound.
  CArchive& operator>>(CString& s);
  CArchive& operator>>(CObject*& obj) { obj = ReadObject(nullptr); return *this; }
  CArchive& operator>>(const CObject*& obj) { obj = ReadObject(nullptr); return *this; }

  void WriteObject(const CObject* obj);
  // Reads an object (new, or one read before) that must be of the expected class or derived
  // from it (any class when nullptr). A new object belongs to the caller.
  CObject* ReadObject(const CRuntimeClass* expected);

  void WriteClass(const CRuntimeClass* rc);
  // Reads a class tag; nullptr with *objTag set when the tag refers to an object (0: null).
  const CRuntimeClass* ReadClass(const CRuntimeClass* expected = nullptr, DWORD* objTag = nullptr);

  // The longest string, in bytes, a loading archive reads (a file's strings are as long as what
  // wrote them allowed); none longer than INT_MAX bytes at all.
  void SetLongestString(size_t bytes) { m_longestString = bytes; }

  CDocument* m_pDocument = nullptr;

private:
  void RequireMode(bool loading) const;
  void ReadExact(void* buf, size_t count);
  void WriteCount(DWORD count);
  DWORD ReadLength(bool* wide);
  void Append(const void* buf, size_t count);
  size_t Fill(size_t wanted);
  DWORD NextIndex();

  CFile* m_file;
  bool m_loading;
  bool m_flushOnDelete;
  size_t m_bufSize;
  std::vector<BYTE> m_buf;
  size_t m_pos = 0;  // loading: next unread byte of m_buf
  size_t m_longestString = INT_MAX;

  DWORD m_mapCount = 1;  // index 0 is the null object
  std::unordered_map<const void*, DWORD> m_storeMap;
  struct Entry {
    const CRuntimeClass* rc;
    CObject* obj;  // nullptr for a class entry
    bool isClass;
  };
  std::vector<Entry> m_loadArray;
};
