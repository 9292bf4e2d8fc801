#include "VostrelkitStrings.h"

namespace {

// Fills the library's part of the string table when the library is loaded.
struct StringTable {
  StringTable() { RegisterString(IDS_FILE_NOT_FOUND, "Can not find a file (%s.%s Files ), Serch other folder ?"); }
};

const StringTable g_strings;

}  // namespace
