#pragma once
// The places of the location file as the dialogs list them.
#include "CArray.h"
#include "Controls.h"

namespace heliodex {

// Reads the location file "countrydata" of the current folder into records and lists each
// record's name in combo, in file order. FALSE (and nothing listed) when the file was not read.
BOOL ListPlaces(CComboBox& combo, CStringArray& records);

}  // namespace heliodex
