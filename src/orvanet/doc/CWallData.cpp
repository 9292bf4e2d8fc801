#include "CWallData.h"

#include "CArchive.h"

IMPLEMENT_SERIAL(CWallData, CObject, 0)

void CWallData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strOrient << m_strType << m_strArea << m_strU << m_strEtd << m_strNote;
  } else {
    ar >> m_strOrient >> m_strType >> m_strArea >> m_strU >> m_strEtd >> m_strNote;
  }
}
