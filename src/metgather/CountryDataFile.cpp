// The downloader's own reader of the location file: "countrydata.cty" in the current folder,
// its records read by their line ends, without asking for the file when it is missing.
#include <string>

#include "CFile.h"
#include "CItems.h"
#include "LocationRecord.h"

using namespace heliodex;

namespace {
constexpr const char* kCountryFile = "countrydata.cty";
}  // namespace

// A file larger than any location file counts as none.
int CItems::CountryDataFileRead(const char*) {
  CFile file;
  if (!file.Open(kCountryFile, CFile::modeRead | CFile::typeBinary)) return 0;
  std::string bytes;
  const bool whole = ReadLocationBytes(file, bytes);
  file.Close();
  if (!whole) return 0;
  for (const CString& record : SplitRecords(bytes)) m_arrCountryData.Add(record);
  return 1;
}
