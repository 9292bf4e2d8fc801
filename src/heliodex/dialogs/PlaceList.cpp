#include "PlaceList.h"

#include "CItems.h"

namespace heliodex {

BOOL ListPlaces(CComboBox& combo, CStringArray& records) {
  CItems items;
  // A file refused as oversized has been named; the dialog stays with an empty list.
  if (items.CountryDataFileRead("countrydata") == 0) return FALSE;
  records.Copy(items.m_arrCountryData);
  combo.ResetContent();
  for (int i = 0; i < records.GetSize(); ++i) {
    CItems place;
    place.GetCountryData(records[i]);
    combo.AddString(place.m_strCountryName);
  }
  return TRUE;
}

}  // namespace heliodex
