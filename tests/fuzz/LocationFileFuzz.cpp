// libFuzzer harness of the location file reader: the records are the file's lines, read by their
// line ends, and every record of any file is read into a place without a fault.
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "CItems.h"
#include "FuzzScratch.h"
#include "LocationRecord.h"

namespace {

// The records the reader promises: each line that is not empty (ended by LF, a CR before it
// dropped), cut at a NUL byte; a last line without its end only when it is a whole record long.
std::vector<std::string> ExpectedRecords(const std::string& bytes) {
  std::vector<std::string> records;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t lf = bytes.find('\n', start);
    std::string line = bytes.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
    if (lf != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
    if (lf == std::string::npos && line.size() < heliodex::kRecordBytes) break;
    if (!line.empty()) records.push_back(line.substr(0, std::strlen(line.c_str())));
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (fuzz::WriteScratch("fuzz.cty", data, size).empty()) return 0;
  if (chdir(fuzz::ScratchFolder().c_str()) != 0) return 0;
  CItems places;
  if (!places.CountryDataFileRead("fuzz")) return 0;
  const std::vector<std::string> expected = ExpectedRecords(std::string(reinterpret_cast<const char*>(data), size));
  fuzz::Require(places.m_arrCountryData.GetSize() == static_cast<int>(expected.size()), "records not read by their lines");
  for (int i = 0; i < places.m_arrCountryData.GetSize(); ++i) {
    const CString& record = places.m_arrCountryData[i];
    fuzz::Require(std::string(record.GetString(), static_cast<size_t>(record.GetLength())) == expected[static_cast<size_t>(i)],
                  "a record that is not its line");
    CItems place;
    place.GetCountryData(record);
    fuzz::Require(std::isfinite(place.GetTimeDiff()) && std::isfinite(place.GetOaDb()) &&
                      std::isfinite(place.GetOaWb()),
                  "a place with a non-finite value");
  }
  return 0;
}
