#pragma once
// Opens the system's data files (name.ext in a given folder or in the current folder), letting
// the user find or choose them with the file dialog; finds a file's full path; writes BMP files.
// Every dialog leaves the current folder at the folder the user chose, except GetFullPass.
#include "Bitmap.h"
#include "CFile.h"
#include "CString.h"

class CExFileControl {
public:
  CExFileControl() {}
  CExFileControl(const CExFileControl&) {}
  CExFileControl& operator=(const CExFileControl&) { return *this; }
  virtual ~CExFileControl();

  // Whether the last call returned 0 because the chosen file could not be opened for writing
  // (already reported), rather than because the user chose nothing: a failed save, not a Cancel.
  bool SaveFailed() const { return m_bSaveFailed; }

  // Each returns 1 when file is open afterwards (text mode), else 0 with file closed.
  // A file opened for writing is a replacing save (CFile): it changes only at its Close, so a
  // writer that fails calls Abort (or lets the file go with the exception) and the former file
  // stays. A file that cannot be opened for writing is reported to the user.
  // name: without extension; a character that cannot stand in a file name (a folder separator
  // among them) is taken as '_' (platform::ToFileNameText), so the file stays in folder;
  // folder: without trailing '/', null for the current folder; ext: without the point.

  // Reads folder/name.ext; when it is missing, asks whether to look elsewhere.
  int OpenDataFileRead(const char* name, const char* folder, const char* ext, CStdioFile& file);
  // Save dialog; the chosen file is opened for writing without truncation.
  int OpenDataFileSave(const char* name, const char* folder, const char* ext, CStdioFile& file);
  // Save dialog accepting only name.ext (in any folder); the file is created or truncated.
  int OpenDataFileSaveNew(const char* name, const char* folder, const char* ext, CStdioFile& file);
  // As OpenDataFileSaveNew, for writing back a list read from folder/name.ext with all it held:
  // choosing that file asks nothing; another existing file is replaced only after a question.
  int OpenDataFileUpdate(const char* name, const char* folder, const char* ext, CStdioFile& file);
  // No dialog: folder/name.ext created or truncated.
  int OpenDataFileOverWrite(const char* name, const char* folder, const char* ext, CStdioFile& file);
  // No dialog: folder/name.ext created when missing, not truncated, written from its start.
  int OpenDataFileAppendWrite(const char* name, const char* folder, const char* ext, CStdioFile& file);

  // Open dialog started in startFolder (null: the current folder); the chosen full path, or kind
  // after Cancel. The current folder is the one before the call afterwards.
  CString GetFullPass(const char* kind, const char* startFolder, const char* ext);

  // Save dialog for a ".bmp" file, then writes bitmap with bitsPerPixel (1, 4, 8, 16, 24 or 32).
  // 1 when the whole file was written, else 0.
  int BitmapFileSave(const char* defaultName, const platform::Bitmap* bitmap, int bitsPerPixel);

private:
  int OpenForSaving(CStdioFile& file, const CString& path, UINT mode);
  int SaveNamedFile(const char* name, const char* folder, const char* ext, CStdioFile& file, bool rewritesProposed);

  bool m_bSaveFailed = false;
};
