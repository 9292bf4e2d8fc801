#include "ControlIds.h"

#include <wx/defs.h>

#include <cstdio>
#include <cstdlib>

#include "Ports.h"

namespace gui {

namespace {

// Program id ranges and where they go, all inside what wxWidgets accepts.
struct Range { int first, last, target; };
constexpr Range kMoved[] = {
    {4999, 5999, 10000},    // wxWidgets' own ids
    {32767, 36766, 11001},  // the programs' commands above 32766
    {57344, 61343, 15001},  // the class library's standard commands (file, print, help, ...)
};

}  // namespace

int ToWxId(int id) {
  if (id == IDOK) return wxID_OK;
  if (id == IDCANCEL) return wxID_CANCEL;
  if (id < 0) return wxID_ANY;
  for (const Range& r : kMoved)
    if (id >= r.first && id <= r.last) return r.target + (id - r.first);
  if (id >= 0x7FFF) {
    std::fprintf(stderr, "id %d has no place among the window ids\n", id);
    std::abort();
  }
  return id;
}

int FromWxId(int wxId) {
  if (wxId == wxID_OK) return IDOK;
  if (wxId == wxID_CANCEL) return IDCANCEL;
  for (const Range& r : kMoved)
    if (wxId >= r.target && wxId <= r.target + (r.last - r.first)) return r.first + (wxId - r.target);
  return wxId;
}

}  // namespace gui
