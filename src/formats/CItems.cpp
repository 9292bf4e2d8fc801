#include "CItems.h"

#include <algorithm>

#include "LocationRecord.h"
#include "UnitConversions.h"

using namespace heliodex;

CItems::CItems()
    : m_nIdod(0),
      m_nIdof(0),
      m_nKeidod(0),
      m_nKeidof(0),
      m_dTimeDiff(0),
      m_nAlt(0),
      m_dOaDb(0),
      m_dOaWb(0),
      m_dOaRh(0),
      m_nZone(0) {}

CItems::CItems(const CItems& other) = default;
CItems& CItems::operator=(const CItems& other) = default;
CItems::~CItems() = default;

double CItems::Deg_cal(int degrees, int minutes) const { return degrees + minutes / 60.0; }

double CItems::Ido_cal(int degrees, int minutes) const {
  return (degrees + minutes / 60.0) * units::kRadiansPerDegree;
}

double CItems::Keido_cal(int degrees, int minutes) const {
  return (degrees + minutes / 60.0) * units::kRadiansPerDegree;
}

// A field the record does not have reads as empty, hence as 0: nothing of the previous record
// stays in the members.
void CItems::GetCountryData(CString record) {
  std::vector<CString> fields = SplitFields(record);
  fields.resize(std::max<size_t>(fields.size(), kRecordFields));
  m_strCountryName = FirstWord(fields[0]);
  m_nIdod = WordToInt(FirstWord(fields[1]));
  m_nIdof = WordToInt(FirstWord(fields[2]));
  m_nKeidod = WordToInt(FirstWord(fields[3]));
  m_nKeidof = WordToInt(FirstWord(fields[4]));
  m_dTimeDiff = WordToDouble(FirstWord(fields[5]));
  m_dOaDb = WordToDouble(FirstWord(fields[6]));
  m_dOaWb = WordToDouble(FirstWord(fields[7]));
  m_nZone = WordToInt(FirstWord(fields[8]));
}
