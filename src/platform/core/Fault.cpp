#include <cstdio>
#include <cstdlib>

#include "CArray.h"

namespace platform {

void IndexFault(const char* what, long index, long size) {
  std::fprintf(stderr, "%s: index %ld out of range (size %ld)\n", what, index, size);
  std::abort();
}

}  // namespace platform
