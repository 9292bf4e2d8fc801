// The location file: its records read by their lines into the raw list.
#include "CExFileControl.h"
#include "CItems.h"
#include "LocationRecord.h"

// A damaged line is named and left out rather than listed as a place with whatever bytes it
// holds; a file larger than any location file is named once and read as none.
int CItems::CountryDataFileRead(const char* name) {
  CExFileControl opener;
  CStdioFile file;
  if (!opener.OpenDataFileRead(name, nullptr, "cty", file)) return 0;
  const int read = heliodex::ReadLocationFile(file, m_arrCountryData);
  file.Close();
  return read;
}
