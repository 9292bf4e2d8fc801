// The location file: fixed records read into the raw list.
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
