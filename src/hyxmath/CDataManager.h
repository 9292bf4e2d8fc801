#pragma once
// The property texts of a point as the user typed them; a property counts when its text is not
// empty.
#include "CString.h"

class CDataManager {
public:
  CDataManager();
  virtual ~CDataManager();

  void SetStrDb(const char* s) { Db = s; }
  void SetStrWb(const char* s) { Wb = s; }
  void SetStrRh(const char* s) { Rh = s; }
  void SetStrDp(const char* s) { Dp = s; }
  void SetStrHi(const char* s) { Hi = s; }
  void SetStrXi(const char* s) { Xi = s; }
  void SetStrDn(const char* s) { Dn = s; }
  CString GetStrDb() const { return Db; }
  CString GetStrWb() const { return Wb; }
  CString GetStrRh() const { return Rh; }
  CString GetStrDp() const { return Dp; }
  CString GetStrHi() const { return Hi; }
  CString GetStrXi() const { return Xi; }
  CString GetStrDn() const { return Dn; }

private:
  CString Db;  // dry bulb
  CString Wb;  // wet bulb
  CString Rh;  // relative humidity
  CString Dp;  // dew point
  CString Hi;  // enthalpy, kcal/kg
  CString Xi;  // humidity ratio
  CString Dn;  // density (kept, never used for a calculation)
};
