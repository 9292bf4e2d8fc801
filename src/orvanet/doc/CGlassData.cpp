#include "CGlassData.h"

#include "CArchive.h"

IMPLEMENT_SERIAL(CGlassData, CObject, 0)

CString CGlassData::* const CGlassData::kTexts[10] = {
    &CGlassData::m_strOrient, &CGlassData::m_strGf, &CGlassData::m_strWidth, &CGlassData::m_strHeight,
    &CGlassData::m_strType,   &CGlassData::m_strD,  &CGlassData::m_strH1,    &CGlassData::m_strH2,
    &CGlassData::m_strW1,     &CGlassData::m_strW2};

void CGlassData::Serialize(CArchive& ar) {
  for (CString CGlassData::* text : kTexts) {
    if (ar.IsStoring()) ar << this->*text;
    else ar >> this->*text;
  }
}
