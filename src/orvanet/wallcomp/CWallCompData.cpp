#include "CWallCompData.h"

#include <algorithm>

CWallCompData::CWallCompData() { std::fill(std::begin(m_dFactor), std::end(m_dFactor), 0.0); }

CWallCompData::CWallCompData(const CWallCompData& other) : CObject(other) { *this = other; }

CWallCompData& CWallCompData::operator=(const CWallCompData& other) {
  m_strCode = other.m_strCode;
  m_strName = other.m_strName;
  m_strU = other.m_strU;
  std::copy(std::begin(other.m_dFactor), std::end(other.m_dFactor), std::begin(m_dFactor));
  return *this;
}

void CWallCompData::Serialize(CArchive&) {}
