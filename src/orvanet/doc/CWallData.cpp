#include "CWallData.h"

#include "CArchive.h"

IMPLEMENT_SERIAL(CWallData, CObject, 0)

CString CWallData::* const CWallData::kTexts[6] = {&CWallData::m_strOrient, &CWallData::m_strType, &CWallData::m_strArea,
                                                    &CWallData::m_strU,      &CWallData::m_strEtd,  &CWallData::m_strNote};

void CWallData::Serialize(CArchive& ar) {
  for (CString CWallData::* text : kTexts) {
    if (ar.IsStoring()) ar << this->*text;
    else ar >> this->*text;
  }
}
