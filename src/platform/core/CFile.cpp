#include "CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <string>

#include "FileFaults.h"
#include "Folders.h"
#include "TextLines.h"

int CFileException::CauseOf(int osError) {
  switch (osError) {
    case ENOSPC: case EDQUOT: case EFBIG: return diskFull;
    case EIO: return hardIO;
    case EACCES: case EPERM: case EROFS: case ETXTBSY: return accessDenied;
    case ENOENT: return fileNotFound;
    case ENOTDIR: case EISDIR: case ENAMETOOLONG: case ELOOP: case EINVAL: return badPath;
    default: return genericException;
  }
}

// As the class library's, the destructor closes and swallows errors; Close is the way to see
// them. A save left by an exception, or after a failed write, is dropped instead of put in place.
CFile::~CFile() {
  if (!m_fp) return;
  if (m_save.temp.empty()) {
    std::fclose(m_fp);
  } else if (m_failure || std::uncaught_exceptions() > m_exceptionsAtOpen) {
    platform::AbandonSave(m_fp, m_save);
  } else {
    try {
      platform::FinishSave(m_path, m_fp, m_save);
    } catch (const CFileException&) {
    }
  }
}

void CFile::Fail(int osError, const char* what) {
  throw CFileException(CFileException::CauseOf(osError), osError, m_path,
                       std::string(what) + ": " + platform::NativePath(m_path) + ": " + std::strerror(osError));
}

BOOL CFile::Open(const char* path, UINT flags, CFileException* error) {
  Close();
  m_failure = 0;
  std::string native = platform::NativePath(CString(path));
  int access = (flags & modeReadWrite) ? O_RDWR : (flags & modeWrite) ? O_WRONLY : O_RDONLY;
  if (access == O_WRONLY && (flags & modeCreate)) {
    try {
      m_fp = platform::BeginSave(path, (flags & modeNoTruncate) != 0, m_save);
      m_exceptionsAtOpen = std::uncaught_exceptions();
    } catch (const CFileException& e) {
      if (error) *error = e;
      return FALSE;
    }
    m_path = path;
    m_flags = flags;
    return TRUE;
  }
  // Created anew, a file is written only through the replacing save; truncated in place for
  // reading as well, it would be lost by any failure before it is whole again.
  if ((flags & modeCreate) && !(flags & modeNoTruncate)) {
    if (error)
      *error = CFileException(CFileException::genericException, EINVAL, CString(path),
                              "created for reading would be truncated in place: " + native);
    return FALSE;
  }
  int oflags = access;
  if (flags & modeCreate) oflags |= O_CREAT;
  // Never blocks on a pipe or device: only a regular file (or a link to one) is opened.
  int fd = native.size() > static_cast<size_t>(platform::kMaxPath)
               ? (errno = ENAMETOOLONG, -1)
               : ::open(native.c_str(), oflags | O_CLOEXEC | O_NONBLOCK, 0644);
  int cause = -1;
  if (fd >= 0) {
    struct stat st {};
    const bool looked = fstat(fd, &st) == 0;
    const int refused = !looked ? errno : S_ISDIR(st.st_mode) ? EISDIR : !S_ISREG(st.st_mode) ? ENODEV : 0;
    if (refused || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
      ::close(fd);
      fd = -1;
      errno = refused ? refused : errno;
      if (refused == ENODEV) cause = CFileException::notRegular;
    }
  } else if (errno == ENXIO) {
    cause = CFileException::notRegular;  // a pipe without a writer or a socket
  }
  if (fd < 0) {
    if (error) {
      if (cause < 0)
        cause = errno == ENOENT ? CFileException::fileNotFound
                : errno == EACCES ? CFileException::accessDenied
                                  : CFileException::badPath;
      *error = CFileException(cause, errno, CString(path), "cannot open " + native);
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
  if (!m_fp) return;
  std::FILE* fp = m_fp;
  m_fp = nullptr;
  if (!m_save.temp.empty()) {
    if (m_failure) {
      platform::AbandonSave(fp, m_save);
      Fail(m_failure, "not saved after a failed write");
    }
    platform::FinishSave(m_path, fp, m_save);
    return;
  }
  const bool writing = (m_flags & (modeWrite | modeReadWrite)) != 0;
  const int injected = writing ? platform::TakeFileFault(platform::FileStep::Close) : 0;
  if (std::fclose(fp) != 0 || injected) Fail(injected ? injected : errno, "close failed");
}

void CFile::Abort() {
  if (!m_fp) return;
  std::FILE* fp = m_fp;
  m_fp = nullptr;
  if (!m_save.temp.empty()) platform::AbandonSave(fp, m_save);
  else std::fclose(fp);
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
  int failed = platform::TakeFileFault(platform::FileStep::Write);
  errno = 0;
  if (!failed && std::fwrite(buf, 1, count, m_fp) != count) failed = errno ? errno : EIO;
  if (failed) {
    if (!m_failure) m_failure = failed;
    Fail(failed, "write failed");
  }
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

void CFile::SetLength(long long length) {
  RequireOpen("CFile::SetLength");
  Flush();
  if (ftruncate(fileno(m_fp), static_cast<off_t>(length)) != 0) {
    const int failed = errno;
    if (!m_failure) m_failure = failed;
    Fail(failed, "set length failed");
  }
}

void CFile::Flush() {
  if (!m_fp) return;
  int failed = platform::TakeFileFault(platform::FileStep::Flush);
  errno = 0;
  if (!failed && std::fflush(m_fp) != 0) failed = errno ? errno : EIO;
  if (failed) {
    if (!m_failure) m_failure = failed;
    Fail(failed, "flush failed");
  }
}

CString CFile::GetFileName() const { return platform::FileNameOf(m_path); }

BOOL CStdioFile::ReadString(CString& line) {
  RequireOpen("CStdioFile::ReadString");
  platform::TextLine read;
  if (!platform::ReadStreamLine(m_fp, read, kMaxLine)) return FALSE;
  // Data files are read through platform::LineReader, which names such a line as damaged; here a
  // file without line ends is refused rather than read into memory whole.
  if (read.tooLong)
    throw CFileException(CFileException::genericException, EFBIG, m_path, "line too long: " + m_path.str());
  line = CString(read.text);
  return TRUE;
}

void CStdioFile::WriteString(const char* text) { WriteText(text, text ? std::strlen(text) : 0); }

void CStdioFile::WriteString(const CString& text) { WriteText(text.GetString(), text.str().size()); }

void CStdioFile::WriteText(const char* text, size_t length) {
  RequireOpen("CStdioFile::WriteString");
  std::string out;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] == '\n' && !(m_flags & typeBinary)) out += '\r';
    out += text[i];
  }
  Write(out.data(), static_cast<UINT>(out.size()));
}
