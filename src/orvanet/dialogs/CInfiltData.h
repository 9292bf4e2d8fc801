#pragma once
// One opening of the infiltration dialog: name, size, outdoor state and the seconds it stands
// open per hour, all as typed.
#include "CObject.h"
#include "CString.h"

class CInfiltData : public CObject {
public:
  CInfiltData() = default;
  CInfiltData(const CInfiltData& src) = default;
  CInfiltData& operator=(const CInfiltData& src) = default;
  ~CInfiltData() override = default;

  CString m_strName;
  CString m_strWidth;    // m
  CString m_strHeight;   // m
  CString m_strDb;       // outdoor dry bulb, °C
  CString m_strRh;       // outdoor relative humidity, %
  CString m_strSeconds;  // seconds open per hour
};
