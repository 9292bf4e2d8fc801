#pragma once
// The agency's stations of the locations of the location file: prefecture and station numbers
// under the location's name.
namespace metgather {

struct Station {
  const char* name;
  int precNo;
  int blockNo;
};

constexpr int kStationCount = 48;
extern const Station kStations[kStationCount];

}  // namespace metgather
