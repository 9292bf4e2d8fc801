// The location file: its records read by their line ends into the raw list.
#include <string>

#include "CExFileControl.h"
#include "CItems.h"
#include "LocationRecord.h"
#include "Ports.h"

using namespace heliodex;

// A line end of LF alone (a file saved by another editor) still ends a record, so no place is
// read from the middle of another; a tail shorter than a record (a cut-off file) is left out
// rather than listed with whatever bytes it happens to hold.
int CItems::CountryDataFileRead(const char* name) {
  CExFileControl opener;
  CStdioFile file;
  if (!opener.OpenDataFileRead(name, nullptr, "cty", file)) return 0;
  std::string bytes;
  const bool whole = ReadLocationBytes(file, bytes);
  const CString fileName = file.GetFileName();
  file.Close();
  if (!whole) {
    CString text;
    text.Format("「%s」は国データファイルとして大きすぎるため、読み込めません。", fileName.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  for (const CString& record : SplitRecords(bytes)) m_arrCountryData.Add(record);
  return 1;
}
