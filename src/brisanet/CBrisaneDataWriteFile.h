#pragma once
// Writes the solar gain tables as a text file "<title>.sun" in the documents folder: the
// irradiation block, then the ETD block, each month with its 24 hours of nine orientations.
#include "CFile.h"
#include "CString.h"

class CBrisanetTables;

class CBrisaneDataWriteFile {
 public:
  virtual ~CBrisaneDataWriteFile() = default;

  // <documents folder>/<name>.sun, replaced without asking. 1 when written; a failure is reported
  // to the user and the former file kept.
  int SaveSunFile(const char* name, CBrisanetTables* doc);
  // The same through the save dialog, which accepts only <name>.sun. 1 when written; written
  // (when given) then holds the file's path.
  int SaveSunFileNew(const char* name, CBrisanetTables* doc, CString* written = nullptr);

  CString GetDocumentsFolder() const;
  // The whole content: title line and both blocks.
  void WriteFile(CStdioFile& file, const CBrisanetTables& doc);
  void WriteSolarBlock(CStdioFile& file, const CBrisanetTables& doc);
  void WriteEtdBlock(CStdioFile& file, const CBrisanetTables& doc);

 private:
  int WriteAndClose(CStdioFile& file, const CBrisanetTables& doc);
};
