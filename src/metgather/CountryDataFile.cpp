// The downloader's own reader of the location file: "countrydata.cty" in the current folder,
// read as whole 65-byte records without asking for the file when it is missing.
#include <cstring>

#include "CFile.h"
#include "CItems.h"
#include "LocationRecord.h"

using namespace heliodex;

namespace {
constexpr const char* kCountryFile = "countrydata.cty";
constexpr long long kRecordStride = kRecordBytes + kLineEndBytes;
}  // namespace

int CItems::CountryDataFileRead(const char*) {
  CFile file;
  if (!file.Open(kCountryFile, CFile::modeRead | CFile::typeBinary)) return 0;
  const long long count = file.GetLength() / kRecordStride;
  char buffer[100] = {};
  for (long long i = 0; i < count; ++i) {
    UINT got = file.Read(buffer, kRecordBytes);
    m_arrCountryData.Add(CString(buffer, static_cast<int>(strnlen(buffer, got))));
    file.Seek(kLineEndBytes, CFile::current);
  }
  file.Close();
  return 1;
}
