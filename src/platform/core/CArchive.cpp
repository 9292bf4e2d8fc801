#include "CArchive.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "Cp932.h"

namespace {

constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;
constexpr size_t kMaxClassName = 64;
constexpr size_t kChunk = 1 << 16;

[[noreturn]] void Fail(int cause, const char* what) { throw CArchiveException(cause, what); }

template <class T>
void PutLE(BYTE* p, T v) {
  for (size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<BYTE>(static_cast<unsigned long long>(v) >> (8 * i));
}

template <class T>
T GetLE(const BYTE* p) {
  unsigned long long v = 0;
  for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<unsigned long long>(p[i]) << (8 * i);
  return static_cast<T>(v);
}

void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// UTF-16LE units of a wide-character build's string to CP932; what CP932 cannot hold (and a
// lone surrogate) becomes '?', as that platform's own conversion does.
std::string WideToCp932(const std::string& bytes) {
  std::string utf8;
  size_t n = bytes.size() / 2;
  auto unit = [&](size_t i) { return GetLE<WORD>(reinterpret_cast<const BYTE*>(bytes.data()) + 2 * i); };
  for (size_t i = 0; i < n; ++i) {
    unsigned u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      AppendUtf8(utf8, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      utf8 += '?';
    } else {
      AppendUtf8(utf8, u);
    }
  }
  return cp932::FromUtf8(utf8);
}

}  // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufSize, void* /*buf*/)
    : m_file(file),
      m_loading((mode & load) != 0),
      m_flushOnDelete((mode & bNoFlushOnDelete) == 0),
      m_bufSize(bufSize > 0 ? static_cast<size_t>(bufSize) : 4096) {
  if (!m_file) Fail(CArchiveException::genericException, "archive without a file");
  m_loadArray.push_back({nullptr, nullptr, false});
}

CArchive::~CArchive() {
  if (m_file && !m_loading && m_flushOnDelete) {
    try {
      Flush();
    } catch (const CException&) {
      // A destructor cannot report; Close() is the way to see write errors.
    }
  }
}

void CArchive::RequireMode(bool loading) const {
  if (!m_file) Fail(CArchiveException::genericException, "archive is closed");
  if (loading && !m_loading) Fail(CArchiveException::writeOnly, "reading from a storing archive");
  if (!loading && m_loading) Fail(CArchiveException::readOnly, "writing to a loading archive");
}

void CArchive::Flush() {
  if (!m_file) return;
  if (m_loading) {
    size_t unread = m_buf.size() - m_pos;
    if (unread) m_file->Seek(-static_cast<long long>(unread), CFile::current);
    m_buf.clear();
    m_pos = 0;
  } else {
    if (!m_buf.empty()) m_file->Write(m_buf.data(), static_cast<UINT>(m_buf.size()));
    m_buf.clear();
    m_file->Flush();
  }
}

void CArchive::Close() {
  Flush();
  m_file = nullptr;
}

void CArchive::Abort() {
  m_buf.clear();
  m_pos = 0;
  m_file = nullptr;
}

// ---- raw bytes ----

size_t CArchive::Fill(size_t wanted) {
  size_t avail = m_buf.size() - m_pos;
  if (avail >= wanted) return avail;
  m_buf.erase(m_buf.begin(), m_buf.begin() + static_cast<long>(m_pos));
  m_pos = 0;
  size_t chunk = std::max(m_bufSize, wanted - m_buf.size());
  size_t old = m_buf.size();
  m_buf.resize(old + chunk);
  UINT got = m_file->Read(m_buf.data() + old, static_cast<UINT>(chunk));
  m_buf.resize(old + got);
  return m_buf.size();
}

UINT CArchive::Read(void* buf, UINT count) {
  RequireMode(true);
  BYTE* out = static_cast<BYTE*>(buf);
  size_t done = 0;
  while (done < count) {
    size_t avail = Fill(std::min<size_t>(count - done, kChunk));
    if (avail == 0) break;
    size_t n = std::min<size_t>(avail, count - done);
    std::memcpy(out + done, m_buf.data() + m_pos, n);
    m_pos += n;
    done += n;
  }
  return static_cast<UINT>(done);
}

void CArchive::ReadExact(void* buf, size_t count) {
  if (Read(buf, static_cast<UINT>(count)) != count) Fail(CArchiveException::endOfFile, "archive ends early");
}

void CArchive::Append(const void* buf, size_t count) {
  const BYTE* p = static_cast<const BYTE*>(buf);
  m_buf.insert(m_buf.end(), p, p + count);
  if (m_buf.size() >= m_bufSize) {
    m_file->Write(m_buf.data(), static_cast<UINT>(m_buf.size()));
    m_buf.clear();
  }
}

void CArchive::Write(const void* buf, UINT count) {
  RequireMode(false);
  Append(buf, count);
}

// ---- values ----

#define ARCHIVE_STORE_LE(T)                  \
  CArchive& CArchive::operator<<(T v) {      \
    BYTE b[sizeof(T)];                       \
    PutLE<T>(b, v);                          \
    Write(b, sizeof b);                      \
    return *this;                            \
  }                                          \
  CArchive& CArchive::operator>>(T& v) {     \
    RequireMode(true);                       \
    BYTE b[sizeof(T)];                       \
    ReadExact(b, sizeof b);                  \
    v = GetLE<T>(b);                         \
    return *this;                            \
  }

ARCHIVE_STORE_LE(BYTE)
ARCHIVE_STORE_LE(WORD)
ARCHIVE_STORE_LE(DWORD)
ARCHIVE_STORE_LE(unsigned long long)
#undef ARCHIVE_STORE_LE

CArchive& CArchive::operator>>(char& v) { BYTE b; *this >> b; v = static_cast<char>(b); return *this; }
CArchive& CArchive::operator>>(short& v) { WORD w; *this >> w; v = static_cast<short>(w); return *this; }
CArchive& CArchive::operator>>(int& v) { DWORD d; *this >> d; v = static_cast<int>(d); return *this; }
CArchive& CArchive::operator>>(long& v) { DWORD d; *this >> d; v = static_cast<int>(d); return *this; }
CArchive& CArchive::operator>>(long long& v) {
  unsigned long long q;
  *this >> q;
  v = static_cast<long long>(q);
  return *this;
}

CArchive& CArchive::operator<<(float v) {
  DWORD d;
  std::memcpy(&d, &v, sizeof d);
  return *this << d;
}

CArchive& CArchive::operator<<(double v) {
  unsigned long long q;
  std::memcpy(&q, &v, sizeof q);
  return *this << q;
}

CArchive& CArchive::operator>>(float& v) {
  DWORD d;
  *this >> d;
  std::memcpy(&v, &d, sizeof v);
  return *this;
}

CArchive& CArchive::operator>>(double& v) {
  unsigned long long q;
  *this >> q;
  std::memcpy(&v, &q, sizeof v);
  return *this;
}

// ---- strings ----

void CArchive::WriteCount(DWORD count) {
  if (count < 0xFF) {
    *this << static_cast<BYTE>(count);
  } else {
    *this << static_cast<BYTE>(0xFF);
    if (count < 0xFFFE) {
      *this << static_cast<WORD>(count);
    } else {
      *this << static_cast<WORD>(0xFFFF) << count;
    }
  }
}

DWORD CArchive::ReadLength(bool* wide) {
  *wide = false;
  BYTE b;
  *this >> b;
  if (b < 0xFF) return b;
  WORD w;
  *this >> w;
  if (w == 0xFFFE) {
    // A wide-character build's string: the length follows again and counts UTF-16 units.
    *wide = true;
    *this >> b;
    if (b < 0xFF) return b;
    *this >> w;
  }
  if (w < 0xFFFE) return w;
  DWORD d;
  *this >> d;
  if (d < 0xFFFFFFFF) return d;
  unsigned long long q;
  *this >> q;
  if (q > static_cast<unsigned long long>(INT_MAX)) Fail(CArchiveException::genericException, "string too long");
  return static_cast<DWORD>(q);
}

CArchive& CArchive::operator<<(const CString& s) {
  WriteCount(static_cast<DWORD>(s.GetLength()));
  Write(s.GetString(), static_cast<UINT>(s.GetLength()));
  return *this;
}

CArchive& CArchive::operator>>(CString& s) {
  RequireMode(true);
  bool wide = false;
  unsigned long long count = ReadLength(&wide);
  if (wide) count *= 2;
  if (count > static_cast<unsigned long long>(INT_MAX) || count > m_longestString)
    Fail(CArchiveException::genericException, "string too long");
  // Grows with the data actually there, so a huge length in a short file costs nothing.
  std::string bytes;
  while (bytes.size() < count) {
    size_t n = std::min<size_t>(count - bytes.size(), kChunk);
    size_t at = bytes.size();
    bytes.resize(at + n);
    ReadExact(&bytes[at], n);
  }
  s = CString(wide ? WideToCp932(bytes) : bytes);
  return *this;
}

// ---- classes and objects ----

DWORD CArchive::NextIndex() {
  if (m_mapCount >= kMaxMapCount) Fail(CArchiveException::badIndex, "too many objects in one archive");
  return m_mapCount++;
}

void CArchive::WriteClass(const CRuntimeClass* rc) {
  RequireMode(false);
  if (!rc || !rc->IsSerializable()) Fail(CArchiveException::badClass, "class is not serial");
  auto it = m_storeMap.find(rc);
  if (it != m_storeMap.end()) {
    if (it->second < kBigObjectTag) {
      *this << static_cast<WORD>(kClassTag | it->second);
    } else {
      *this << kBigObjectTag << (kBigClassTag | it->second);
    }
    return;
  }
  std::string name = rc->m_lpszClassName;
  *this << kNewClassTag << static_cast<WORD>(rc->m_wSchema) << static_cast<WORD>(name.size());
  Write(name.data(), static_cast<UINT>(name.size()));
  m_storeMap[rc] = NextIndex();
}

void CArchive::WriteObject(const CObject* obj) {
  RequireMode(false);
  if (!obj) {
    *this << kNullTag;
    return;
  }
  auto it = m_storeMap.find(obj);
  if (it != m_storeMap.end()) {
    if (it->second < kBigObjectTag) {
      *this << static_cast<WORD>(it->second);
    } else {
      *this << kBigObjectTag << it->second;
    }
    return;
  }
  WriteClass(obj->GetRuntimeClass());
  m_storeMap[obj] = NextIndex();
  // Serialize is not const, as in the class library: storing does not change the object.
  const_cast<CObject*>(obj)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* expected, DWORD* objTag) {
  RequireMode(true);
  WORD tag;
  *this >> tag;
  const CRuntimeClass* rc = nullptr;
  if (tag == kNewClassTag) {
    WORD schema, length;
    *this >> schema >> length;
    if (length >= kMaxClassName) Fail(CArchiveException::badClass, "class name too long");
    char name[kMaxClassName];
    ReadExact(name, length);
    name[length] = '\0';
    rc = CRuntimeClass::FromName(name);
    if (!rc || !rc->IsSerializable()) Fail(CArchiveException::badClass, "unknown class in archive");
    if (rc->m_wSchema != schema) Fail(CArchiveException::badSchema, "schema does not match");
    m_loadArray.push_back({rc, nullptr, true});
    NextIndex();
  } else {
    DWORD full = tag;
    if (tag == kBigObjectTag) {
      *this >> full;
    } else {
      full = (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & ~kClassTag);
    }
    if (!(full & kBigClassTag)) {
      if (!objTag) Fail(CArchiveException::badClass, "object tag where a class was expected");
      *objTag = full;
      return nullptr;
    }
    DWORD index = full & ~kBigClassTag;
    if (index >= m_loadArray.size() || !m_loadArray[index].isClass)
      Fail(CArchiveException::badIndex, "class index not yet seen");
    rc = m_loadArray[index].rc;
  }
  if (expected && !rc->IsDerivedFrom(expected)) Fail(CArchiveException::badClass, "object of another class");
  return rc;
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected) {
  DWORD tag = 0;
  const CRuntimeClass* rc = ReadClass(expected, &tag);
  if (!rc) {
    if (tag == kNullTag) return nullptr;
    if (tag >= m_loadArray.size() || !m_loadArray[tag].obj) Fail(CArchiveException::badIndex, "object index not yet seen");
    // The class recorded at creation answers the check: the archive never touches an object
    // it has handed out.
    if (expected && !m_loadArray[tag].rc->IsDerivedFrom(expected))
      Fail(CArchiveException::badClass, "object of another class");
    return m_loadArray[tag].obj;
  }
  CObject* obj = rc->CreateObject();
  if (!obj) Fail(CArchiveException::badClass, "class cannot be created");
  size_t index = m_loadArray.size();
  m_loadArray.push_back({rc, obj, false});
  try {
    NextIndex();
    obj->Serialize(*this);
  } catch (...) {
    m_loadArray[index].obj = nullptr;
    delete obj;
    throw;
  }
  return obj;
}
