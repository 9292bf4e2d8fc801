#include "CBrisaneDataWriteFile.h"

#include "CBrisanetTables.h"
#include "CExFileControl.h"
#include "FileErrorMessage.h"
#include "Folders.h"

using namespace brisanet;

namespace {

const char* const kExtension = "sun";
const char* const kColumnLine =
    "      N   ,   NE   ,   E    ,    SE   ,   S   ,   SW    ,    W   ,    NW   ,    H   の順\n";

using Table = double[kOrientations][kHours][kMonths];

// Each month of the file: the twelve 15ths, or the one month computed with its day.
template <class Each>
void ForEachMonth(const CBrisanetTables& doc, Each each) {
  if (doc.m_bAllMonth == 1) {
    for (int m = 1; m <= kMonths; ++m) each(m, 15);
  } else if (doc.m_nLastMonth >= 1 && doc.m_nLastMonth <= kMonths) {
    each(doc.m_nLastMonth, doc.m_nDay);
  }
}

// 24 rows of nine "%8.2f," of the sum of the given tables for month m.
void WriteRows(CStdioFile& file, const Table& a, const Table* b, int m) {
  for (int h = 0; h < kHours; ++h) {
    CString row, field;
    for (int o = 0; o < kOrientations; ++o) {
      field.Format("%8.2f,", a[o][h][m - 1] + (b ? (*b)[o][h][m - 1] : 0.0));
      row += field;
    }
    file.WriteString(row + "\n");
  }
}

}  // namespace

// The tables have no file of their own: the documents folder, made when missing.
CString CBrisaneDataWriteFile::GetDocumentsFolder() const { return platform::UserFileFolder(CString()); }

int CBrisaneDataWriteFile::SaveSunFile(const char* name, CBrisanetTables* doc) {
  CStdioFile file;
  CString folder = GetDocumentsFolder();
  if (!doc || CExFileControl().OpenDataFileOverWrite(name, folder, kExtension, file) != 1) return 0;
  return WriteAndClose(file, *doc);
}

int CBrisaneDataWriteFile::SaveSunFileNew(const char* name, CBrisanetTables* doc, CString* written) {
  CStdioFile file;
  CString folder = GetDocumentsFolder();
  if (!doc || CExFileControl().OpenDataFileSaveNew(name, folder, kExtension, file) != 1) return 0;
  const CString path = file.GetFilePath();
  if (WriteAndClose(file, *doc) != 1) return 0;
  if (written) *written = path;
  return 1;
}

// A failure is reported here (the former file stays), so Save, which ignores the result, is never silent.
int CBrisaneDataWriteFile::WriteAndClose(CStdioFile& file, const CBrisanetTables& doc) {
  return platform::WriteAndClose(file, [&] { WriteFile(file, doc); }) ? 1 : 0;
}

void CBrisaneDataWriteFile::WriteFile(CStdioFile& file, const CBrisanetTables& doc) {
  CString title;
  title.Format("%20s", static_cast<const char*>(doc.m_strTitle));
  file.WriteString(title + "\n");
  WriteSolarBlock(file, doc);
  WriteEtdBlock(file, doc);
}

void CBrisaneDataWriteFile::WriteSolarBlock(CStdioFile& file, const CBrisanetTables& doc) {
  file.WriteString("[ 透過熱量（日射量）]  縦軸は時間、01：00～24：00\n");
  ForEachMonth(doc, [&](int m, int day) {
    CString head;
    head.Format("%3d (月) %3d (日)\n", m, day);
    file.WriteString(head);
    file.WriteString(kColumnLine);
    WriteRows(file, doc.m_dDirect, &doc.m_dDiffuse, m);
  });
}

void CBrisaneDataWriteFile::WriteEtdBlock(CStdioFile& file, const CBrisanetTables& doc) {
  file.WriteString("\n");
  file.WriteString("[ 相当外気温度差（実効温度差）] \n");
  ForEachMonth(doc, [&](int m, int day) {
    // Without ETD asked for, the block keeps its zeros as the format has it; asked for, a month
    // whose yearly data could not be read is left out rather than written as zeros.
    if (doc.m_bEtd == 1 && !doc.HasEtd(m)) return;
    CString head;
    head.Format("%3d (月) %3d (日)", m, day);
    file.WriteString(head);
    file.WriteString("\n");
    file.WriteString(kColumnLine);
    WriteRows(file, doc.m_dEtd, nullptr, m);
  });
}
