#pragma once
#include "CString.h"

namespace metgather {

// The folder shared with the load program: "Vostrel Lab/Orvanet" in the application-data folder,
// where the location file and the registered yearly files lie. The downloader never creates it.
CString DataFolder();

}  // namespace metgather
