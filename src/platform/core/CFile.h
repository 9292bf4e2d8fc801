#pragma once
// Files opened by a CString path (Japanese code page; converted to the file system's names).
// Files are always opened in binary: CStdioFile turns "\n" into CR LF when it writes text.
// A file opened to be created (modeCreate with modeWrite) is written through the replacing save:
// the file itself changes only when Close succeeds; until then, and whenever a step fails, the
// former file stays as it was. A file created with reading as well (modeCreate with modeRead or
// modeReadWrite, without modeNoTruncate) would be truncated in place: that open is refused. Every
// step that fails throws CFileException naming the file.
#include <cstdio>

#include "CString.h"
#include "Exceptions.h"
#include "ReplacingSave.h"

class CFile {
public:
  enum OpenFlags : UINT {
    modeRead = 0x0, modeWrite = 0x1, modeReadWrite = 0x2,
    shareCompat = 0x0, shareExclusive = 0x10, shareDenyWrite = 0x20, shareDenyRead = 0x30, shareDenyNone = 0x40,
    modeNoInherit = 0x80, modeCreate = 0x1000, modeNoTruncate = 0x2000,
    typeText = 0x4000, typeBinary = 0x8000
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  virtual ~CFile();

  // Opens path; false when it cannot (the cause goes to error when given).
  virtual BOOL Open(const char* path, UINT flags, CFileException* error = nullptr);
  virtual void Close();
  // Closes without reporting errors; a file being saved is dropped and the former file kept.
  virtual void Abort();
  bool IsOpen() const { return m_fp != nullptr; }

  UINT Read(void* buf, UINT count);
  void Write(const void* buf, UINT count);
  long long Seek(long long offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  long long SeekToEnd() { return Seek(0, end); }
  long long GetPosition() const;
  long long GetLength() const;
  // Cuts or lengthens the file to length bytes (a file being saved: its new contents).
  void SetLength(long long length);
  void Flush();
  const CString& GetFilePath() const { return m_path; }
  CString GetFileName() const;

protected:
  void RequireOpen(const char* what) const;
  [[noreturn]] void Fail(int osError, const char* what);
  std::FILE* m_fp = nullptr;
  CString m_path;
  UINT m_flags = 0;

private:
  platform::PendingSave m_save;  // set while a replacing save is open
  int m_failure = 0;             // the error of the first failed write or flush
  int m_exceptionsAtOpen = 0;    // exceptions in flight when the save began
};

class CStdioFile : public CFile {
public:
  CStdioFile() = default;
  // The longest line ReadString accepts, in bytes.
  static constexpr size_t kMaxLine = 1 << 20;
  // Reads one line without its line end (CR LF, LF or CR, as platform::LineReader); false at the
  // end of the file. A line longer than kMaxLine throws CFileException naming the file.
  BOOL ReadString(CString& line);
  // Writes text; each "\n" is written as CR LF unless the file was opened with typeBinary.
  void WriteString(const char* text);
  // The same by length: a NUL byte in the text is written too.
  void WriteString(const CString& text);

private:
  void WriteText(const char* text, size_t length);
};
