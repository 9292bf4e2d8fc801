#include "CHyxData.h"

CHyxData::CHyxData()
    : StrStyle(STYLE_HIDDEN), N(1),
      Db(0.0), Db1(0.0), Db2(0.0), Wb(0.0), Rh(0.0), Dp(0.0), Hi(0.0), Xi(0.0), Xi1(0.0),
      Xi2(0.0), Px(0.0), Dn(0.0), Mt(0.0) {}

CHyxData::CHyxData(const CHyxData& other) : CObject() { CopyFrom(other); }

CHyxData::~CHyxData() = default;

CHyxData CHyxData::operator=(const CHyxData& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

void CHyxData::CopyFrom(const CHyxData& other) {
  StrStyle = other.StrStyle;
  N = other.N;
  StrPn = other.StrPn;
  Db = other.Db;
  Db1 = other.Db1;
  Db2 = other.Db2;
  Wb = other.Wb;
  Rh = other.Rh;
  Dp = other.Dp;
  Hi = other.Hi;
  Xi = other.Xi;
  Xi1 = other.Xi1;
  Xi2 = other.Xi2;
  Px = other.Px;
  Dn = other.Dn;
  Mt = other.Mt;
}

void CHyxData::Serialize(CArchive&) {}

void CHyxData::AssertValid() const { CObject::AssertValid(); }
