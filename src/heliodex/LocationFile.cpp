// The location file: fixed records read into the raw list, and one record parsed into the members.
#include <algorithm>
#include <cstring>

#include "CExFileControl.h"
#include "CItems.h"
#include "LocationRecord.h"

using namespace heliodex;

// A tail shorter than a record (a cut-off file, a stray line end) is not a place: it is left out
// rather than listed with whatever bytes it happens to hold.
int CItems::CountryDataFileRead(const char* name) {
  CExFileControl opener;
  CStdioFile file;
  if (!opener.OpenDataFileRead(name, nullptr, "cty", file)) return 0;
  char buffer[kRecordBytes];
  for (;;) {
    UINT got = file.Read(buffer, kRecordBytes);
    if (got < kRecordBytes) break;
    m_arrCountryData.Add(CString(buffer, static_cast<int>(strnlen(buffer, got))));
    file.Seek(kLineEndBytes, CFile::current);
  }
  file.Close();
  return 1;
}

// A field the record does not have reads as empty, hence as 0: nothing of the previous record
// stays in the members.
void CItems::GetCountryData(CString record) {
  std::vector<CString> fields = SplitFields(record);
  fields.resize(std::max<size_t>(fields.size(), kRecordFields));
  m_strCountryName = FirstWord(fields[0]);
  m_nIdod = WordToInt(FirstWord(fields[1]));
  m_nIdof = WordToInt(FirstWord(fields[2]));
  m_nKeidod = WordToInt(FirstWord(fields[3]));
  m_nKeidof = WordToInt(FirstWord(fields[4]));
  m_dTimeDiff = WordToDouble(FirstWord(fields[5]));
  m_dOaDb = WordToDouble(FirstWord(fields[6]));
  m_dOaWb = WordToDouble(FirstWord(fields[7]));
  m_nZone = WordToInt(FirstWord(fields[8]));
}
