#include "CAirconData.h"

#include "CArchive.h"
#include "CRoomData.h"

IMPLEMENT_SERIAL(CAirconData, CObject, 0)

CAirconData& CAirconData::operator=(const CRoomData& src) {
  m_strFloor = src.m_strFloor;
  m_strRoom = src.m_strRoom;
  m_strArea = src.m_strArea;
  m_strHeight = src.m_strHeight;
  m_strRoomDb = src.m_strRoomDb;
  m_strRoomRh = src.m_strRoomRh;
  m_nGlassType = src.m_nGlassType;
  m_strStatus = src.m_strStatus;
  m_SimpleData = src.m_SimpleData;
  m_OtherData = src.m_OtherData;
  m_WallArray = src.m_WallArray;
  m_GlassArray = src.m_GlassArray;
  return *this;
}

namespace {

// Stores or loads one value, so both directions share one field order.
template <class T>
void Exchange(CArchive& ar, T& value) {
  if (ar.IsStoring()) ar << value;
  else ar >> value;
}

void ExchangeSimple(CArchive& ar, CSimpleData& s) {
  Exchange(ar, s.m_dSkinLoad);
  Exchange(ar, s.m_dLightWatt);
  Exchange(ar, s.m_nPersons);
  for (double* d : {&s.m_dPersonSensible, &s.m_dPersonLatent, &s.m_dDiversity, &s.m_dMachineWatt,
                    &s.m_dMachineKw, &s.m_dInfiltration, &s.m_dExhaust, &s.m_dOaPerArea, &s.m_dOaTotal})
    Exchange(ar, *d);
}

void ExchangeOther(CArchive& ar, COtherData& o) {
  Exchange(ar, o.m_dLightWatt);
  Exchange(ar, o.m_nPersons);
  for (double* d : {&o.m_dPersonSensible, &o.m_dPersonLatent, &o.m_dDiversity, &o.m_dMachineWatt,
                    &o.m_dMachineKw, &o.m_dInfiltration, &o.m_dExhaust, &o.m_dOaPerPerson, &o.m_dOaTotal})
    Exchange(ar, *d);
  Exchange(ar, o.m_nLightMode);
  Exchange(ar, o.m_nPeopleMode);
  Exchange(ar, o.m_nMachineMode);
  for (int h = 0; h < 24; ++h) {
    Exchange(ar, o.m_nLightPattern[h]);
    Exchange(ar, o.m_nPeoplePattern[h]);
    Exchange(ar, o.m_nMachinePattern[h]);
  }
}

}  // namespace

void CAirconData::Serialize(CArchive& ar) {
  Exchange(ar, m_nGlassType);
  for (CString* s : {&m_strFloor, &m_strRoom, &m_strArea, &m_strHeight, &m_strRoomDb, &m_strRoomRh, &m_strStatus})
    Exchange(ar, *s);
  ExchangeSimple(ar, m_SimpleData);
  ExchangeOther(ar, m_OtherData);
  // The activity is not stored: the document derives it again from the per-person values.
  if (ar.IsLoading()) m_OtherData.m_nActivity = -1;
}
