// The editor's reads and writes of the yearly outdoor data file.
#include <cstdio>

#include "CExFileControl.h"
#include "CYearTempDlg.h"
#include "FileErrorMessage.h"
#include "Folders.h"
#include "OutdoorDataFile.h"
#include "Ports.h"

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
    kvd::RefusedValue refused;
    kvd::ReadTemperatureMonth(file, month, hours, kvd::LineCheck::none, &refused);
    for (int h = 0; h < 24; ++h) m_dTemp[h][month - 1] = hours[h];
    const CString path = file.GetFilePath();
    file.Close();
    // The line's hours stay as they were: the grid must not pass them off as read.
    if (refused.line != 0) AfxMessageBox(refused.Describe(path), MB_OK | MB_ICONEXCLAMATION);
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
  kvd::WriteResult result;
  if (!platform::WriteAndClose(file, [&] {
        result = kvd::WriteTemperatureFile(file, header, block);
        // A value that does not fit its field writes nothing: the save is dropped, the file kept.
        if (!result) file.Abort();
      }))
    return FALSE;
  if (result) return TRUE;
  AfxMessageBox(result.Describe(), MB_OK | MB_ICONEXCLAMATION);
  return FALSE;
}
