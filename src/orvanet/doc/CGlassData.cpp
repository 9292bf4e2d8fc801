#include "CGlassData.h"

#include "CArchive.h"

IMPLEMENT_SERIAL(CGlassData, CObject, 0)

void CGlassData::Serialize(CArchive& ar) {
  CString* texts[] = {&m_strOrient, &m_strGf, &m_strWidth, &m_strHeight, &m_strType,
                      &m_strD,      &m_strH1, &m_strH2,    &m_strW1,     &m_strW2};
  for (CString* s : texts) {
    if (ar.IsStoring()) ar << *s;
    else ar >> *s;
  }
}
