#pragma once
// The class library's exceptions, thrown by file and archive operations.
#include <exception>
#include <string>

#include "CString.h"

class CException : public std::exception {
public:
  explicit CException(std::string what = "CException") : m_what(std::move(what)) {}
  const char* what() const noexcept override { return m_what.c_str(); }

private:
  std::string m_what;
};

class CFileException : public CException {
public:
  // notRegular: a device, pipe or socket where a file was expected; untrustedLink: a symbolic link
  // that another user placed in a folder others can write; tempReplaced: a save's temporary file
  // was swapped for another file before it was put in place (the former file stays);
  // savedReplaced: it was swapped as it was put in place (the file holds what another wrote).
  enum { none, genericException, fileNotFound, badPath, accessDenied, endOfFile, diskFull, hardIO, notRegular, untrustedLink,
         tempReplaced, savedReplaced };
  explicit CFileException(int cause = genericException, std::string what = "file error")
      : CException(std::move(what)), m_cause(cause) {}
  CFileException(int cause, long osError, const CString& fileName, std::string what)
      : CException(std::move(what)), m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  // The cause that an operating-system error number stands for.
  static int CauseOf(int osError);
  int m_cause;
  long m_lOsError = 0;
  CString m_strFileName;  // the file the user asked for (a save's target, not its temporary file)
  CString m_strLink;      // untrustedLink: the link refused, which may be a folder on the way
};

class CArchiveException : public CException {
public:
  enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  explicit CArchiveException(int cause = genericException, std::string what = "archive error")
      : CException(std::move(what)), m_cause(cause) {}
  int m_cause;
};

// Thrown for an argument outside what an operation accepts (a point number outside its list).
class CInvalidArgException : public CException {
public:
  CInvalidArgException() : CException("invalid argument") {}
};

// Thrown when a resource (a bitmap of the program) cannot be loaded.
class CResourceException : public CException {
public:
  CResourceException() : CException("resource not found") {}
};

[[noreturn]] inline void AfxThrowResourceException() { throw CResourceException(); }
