// The downloader's own reader of the location file: "countrydata.cty" in the current folder,
// read as whole 65-byte records without asking for the file when it is missing.
#include <algorithm>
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

// A field the record does not have reads as empty, hence as 0.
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
