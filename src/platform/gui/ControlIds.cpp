#include "ControlIds.h"

#include <wx/defs.h>

#include "Ports.h"

namespace gui {

int ToWxId(int id) {
  if (id == IDOK) return wxID_OK;
  if (id == IDCANCEL) return wxID_CANCEL;
  if (id < 0) return wxID_ANY;
  if (id >= kReservedLowest && id <= kReservedHighest) return id + kReservedShift;
  return id;
}

int FromWxId(int wxId) {
  if (wxId == wxID_OK) return IDOK;
  if (wxId == wxID_CANCEL) return IDCANCEL;
  if (wxId >= kReservedLowest + kReservedShift && wxId <= kReservedHighest + kReservedShift)
    return wxId - kReservedShift;
  return wxId;
}

}  // namespace gui
