#pragma once
// A record compared whole, a member added later included: its bytes after the class's table
// pointer. Records compared so have their bytes zeroed first (members and padding), then their
// members set; the copies between them then carry zero padding along.
#include <cstring>

template <class Record>
void ZeroMembers(Record& r) {
  std::memset(reinterpret_cast<unsigned char*>(static_cast<void*>(&r)) + sizeof(void*), 0,
              sizeof(Record) - sizeof(void*));
}

template <class Record>
bool SameBytes(const Record& a, const Record& b) {
  const auto* pa = reinterpret_cast<const unsigned char*>(static_cast<const void*>(&a));
  const auto* pb = reinterpret_cast<const unsigned char*>(static_cast<const void*>(&b));
  return std::memcmp(pa + sizeof(void*), pb + sizeof(void*), sizeof(Record) - sizeof(void*)) == 0;
}
