#include "CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "Folders.h"

CFile::~CFile() {
  if (m_fp) std::fclose(m_fp);
}

BOOL CFile::Open(const char* path, UINT flags, CFileException* error) {
  Close();
  std::string native = platform::NativePath(CString(path));
  int access = (flags & modeReadWrite) ? O_RDWR : (flags & modeWrite) ? O_WRONLY : O_RDONLY;
  int oflags = access;
  if (flags & modeCreate) oflags |= O_CREAT | ((flags & modeNoTruncate) ? 0 : O_TRUNC);
  int fd = native.size() > static_cast<size_t>(platform::kMaxPath) ? -1 : ::open(native.c_str(), oflags | O_CLOEXEC, 0644);
  if (fd >= 0) {
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      fd = -1;
      errno = EISDIR;
    }
  }
  if (fd < 0) {
    if (error) {
      int cause = errno == ENOENT ? CFileException::fileNotFound
                  : errno == EACCES ? CFileException::accessDenied
                                    : CFileException::badPath;
      *error = CFileException(cause, "cannot open " + native);
    }
    return FALSE;
  }
  const char* mode = access == O_RDONLY ? "rb" : access == O_WRONLY ? "wb" : "r+b";
  m_fp = fdopen(fd, mode);
  if (!m_fp) {
    ::close(fd);
    return FALSE;
  }
  m_path = path;
  m_flags = flags;
  return TRUE;
}

void CFile::Close() {
  if (m_fp) {
    std::FILE* fp = m_fp;
    m_fp = nullptr;
    if (std::fclose(fp) != 0) throw CFileException(CFileException::diskFull, "close failed: " + m_path.str());
  }
}

void CFile::RequireOpen(const char* what) const {
  if (!m_fp) throw CFileException(CFileException::genericException, std::string(what) + ": file not open");
}

UINT CFile::Read(void* buf, UINT count) {
  RequireOpen("CFile::Read");
  return static_cast<UINT>(std::fread(buf, 1, count, m_fp));
}

void CFile::Write(const void* buf, UINT count) {
  RequireOpen("CFile::Write");
  if (count == 0) return;
  if (std::fwrite(buf, 1, count, m_fp) != count)
    throw CFileException(CFileException::diskFull, "write failed: " + m_path.str());
}

long long CFile::Seek(long long offset, UINT from) {
  RequireOpen("CFile::Seek");
  int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
  if (fseeko(m_fp, offset, whence) != 0) throw CFileException(CFileException::badPath, "seek failed: " + m_path.str());
  return ftello(m_fp);
}

long long CFile::GetPosition() const {
  RequireOpen("CFile::GetPosition");
  return ftello(m_fp);
}

long long CFile::GetLength() const {
  RequireOpen("CFile::GetLength");
  std::fflush(m_fp);
  struct stat st {};
  return fstat(fileno(m_fp), &st) == 0 ? st.st_size : 0;
}

void CFile::Flush() {
  if (m_fp) std::fflush(m_fp);
}

CString CFile::GetFileName() const { return platform::FileNameOf(m_path); }

BOOL CStdioFile::ReadString(CString& line) {
  RequireOpen("CStdioFile::ReadString");
  std::string s;
  int c;
  bool any = false;
  while ((c = std::fgetc(m_fp)) != EOF) {
    any = true;
    if (c == '\n') break;
    s += static_cast<char>(c);
  }
  if (!s.empty() && s.back() == '\r') s.pop_back();
  line = CString(s);
  return any ? TRUE : FALSE;
}

void CStdioFile::WriteString(const char* text) {
  RequireOpen("CStdioFile::WriteString");
  std::string out;
  for (const char* p = text; p && *p; ++p) {
    if (*p == '\n' && !(m_flags & typeBinary)) out += '\r';
    out += *p;
  }
  Write(out.data(), static_cast<UINT>(out.size()));
}
