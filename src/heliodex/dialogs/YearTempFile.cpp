// The editor's reads and writes of the yearly outdoor data file.
#include <cstdio>

#include "CExFileControl.h"
#include "CYearTempDlg.h"
#include "Folders.h"
#include "OutdoorDataFile.h"
#include "Ports.h"

namespace {

const char kNotWritten[] = "年間外気温度ファイルに書き込めませんでした。";

}  // namespace

int CYearTempDlg::TempDataFileRead(const char* name, int month) {
  CExFileControl opener;
  CStdioFile file;
  if (opener.OpenDataFileRead(name, nullptr, kvd::kExtension, file) != 1) {
    m_strNote = "";
    m_strCountry = "";
    return 0;
  }
  try {
    m_strNote = kvd::ReadTitle(file);
    m_strCountry = name;
    double hours[24];
    for (int h = 0; h < 24; ++h) hours[h] = m_dTemp[h][month - 1];
    kvd::ReadTemperatureMonth(file, month, hours, kvd::LineCheck::none);
    for (int h = 0; h < 24; ++h) m_dTemp[h][month - 1] = hours[h];
    file.Close();
  } catch (const CFileException&) {
    return 0;
  }
  return 1;
}

BOOL CYearTempDlg::TempDataFileSave(CString name) {
  CExFileControl opener;
  CStdioFile file;
  if (opener.OpenDataFileSave(name, nullptr, kvd::kExtension, file) != 1) return FALSE;
  const LocalTime today = ports::Clock().Now();
  kvd::Header header;
  header.title = m_strNote;
  header.latitudeDegrees = m_nIdod;
  header.latitudeMinutes = m_nIdof;
  header.longitudeDegrees = m_nKeidod;
  header.longitudeMinutes = m_nKeidof;
  header.year = today.year;
  header.month = today.month;
  header.day = today.day;
  kvd::TemperatureBlock block;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) block[m][h] = m_dTemp[h][m];
  const CString path = file.GetFilePath();
  CString failure;
  try {
    const kvd::WriteResult r = kvd::WriteTemperatureFile(file, header, block);
    if (!r) failure = r.Describe();
    // A file this save created and then refused to fill is not left behind empty.
    const bool empty = file.GetLength() == 0;
    file.Close();
    if (!r && empty) std::remove(platform::NativePath(path).c_str());
  } catch (const CFileException&) {
    failure = kNotWritten;
  }
  if (failure.IsEmpty()) return TRUE;
  AfxMessageBox(failure, MB_OK | MB_ICONEXCLAMATION);
  return FALSE;
}
