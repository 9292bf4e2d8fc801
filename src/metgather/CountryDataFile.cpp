// The downloader's own reader of the location file: "countrydata.cty" in the current folder,
// its records read by their lines, without asking for the file when it is missing.
#include "CFile.h"
#include "CItems.h"
#include "Folders.h"
#include "LocationRecord.h"

namespace {
constexpr const char* kCountryFile = "countrydata.cty";
}  // namespace

int CItems::CountryDataFileRead(const char*) {
  CFile file;
  // By its full path, so that a message about it names its folder.
  if (!file.Open(platform::JoinPath(platform::GetCurrentFolder(), kCountryFile), CFile::modeRead | CFile::typeBinary))
    return 0;
  const int read = heliodex::ReadLocationFile(file, m_arrCountryData);
  file.Close();
  return read;
}
