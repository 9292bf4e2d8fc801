// libFuzzer harness of the location file reader. Its lines, read plainly (CR LF, LF or CR), are
// each either a place, taken as the line is, or a line named as not taken; nothing else is listed,
// no line is lost, every place has finite values, and the file's damage is told once, however
// often it is read. A file in another encoding than the code page is told once and lists no place.
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "CItems.h"
#include "FuzzScratch.h"
#include "LocationRecord.h"
#include "PlainLines.h"
#include "ToldOnce.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (fuzz::WriteScratch("fuzz.cty", data, size).empty()) return 0;
  if (chdir(fuzz::ScratchFolder().c_str()) != 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<heliodex::RefusedLine> refused;
  const std::vector<CString> records = heliodex::SplitRecords(bytes, &refused);
  size_t record = 0, left = 0;
  for (const fuzz::PlainLine& line : fuzz::PlainLines(bytes)) {
    if (line.text.empty()) continue;
    if (left < refused.size() && refused[left].line == line.number) {
      fuzz::Require(!refused[left].why.IsEmpty(), "a line left out without saying why");
      ++left;
      continue;
    }
    fuzz::Require(record < records.size() && records[record].str() == line.text, "a line neither a place nor named");
    CItems place;
    place.GetCountryData(records[record++]);
    fuzz::Require(!CString(place.GetCountryName()).IsEmpty(), "a place without a name");
    fuzz::Require(std::isfinite(place.GetTimeDiff()) && std::isfinite(place.GetOaDb()) &&
                      std::isfinite(place.GetOaWb()),
                  "a place with a non-finite value");
  }
  fuzz::Require(record == records.size() && left == refused.size(), "a place or a named line that is no line");

  // A file in another encoding is named once and lists no place.
  const bool other = fuzz::InAnotherEncoding(bytes);
  fuzz::CountedMessages messages;
  platform::ForgetToldFiles();
  for (int reading = 0; reading < 2; ++reading) {
    CItems places;
    places.CountryDataFileRead("fuzz");
    fuzz::Require(places.m_arrCountryData.GetSize() == (other ? 0 : static_cast<int>(records.size())),
                  "the file read otherwise");
  }
  fuzz::Require(messages.count == (refused.empty() && !other ? 0 : 1), "damage told other than once");
  return 0;
}
