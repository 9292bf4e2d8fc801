#pragma once
// A point of the psychrometric chart: marker style, number, name and the thirteen state values.
#include "CObject.h"
#include "CString.h"
#include "HyxRecord.h"

class CHyxData : public CObject {
public:
  CHyxData();
  CHyxData(const CHyxData& other);
  ~CHyxData() override;
  // Returns a copy, as the chart's code expects of its points.
  CHyxData operator=(const CHyxData& other);

  void Serialize(CArchive& ar) override;  // points are never stored
  void AssertValid() const override;

  STYLE GetStrStyle() const { return StrStyle; }
  void SetStrStyle(STYLE v) { StrStyle = v; }
  int GetN() const { return N; }
  void SetN(int v) { N = v; }
  CString GetStrPn() const { return StrPn; }
  void SetStrPn(CString v) { StrPn = v; }

  double GetDb() const { return Db; }
  double GetDb1() const { return Db1; }
  double GetDb2() const { return Db2; }
  double GetWb() const { return Wb; }
  double GetRh() const { return Rh; }
  double GetDp() const { return Dp; }
  double GetHi() const { return Hi; }
  double GetXi() const { return Xi; }
  double GetXi1() const { return Xi1; }
  double GetXi2() const { return Xi2; }
  double GetPx() const { return Px; }
  double GetDn() const { return Dn; }
  double GetMt() const { return Mt; }
  void SetDb(double v) { Db = v; }
  void SetDb1(double v) { Db1 = v; }
  void SetDb2(double v) { Db2 = v; }
  void SetWb(double v) { Wb = v; }
  void SetRh(double v) { Rh = v; }
  void SetDp(double v) { Dp = v; }
  void SetHi(double v) { Hi = v; }
  void SetXi(double v) { Xi = v; }
  void SetXi1(double v) { Xi1 = v; }
  void SetXi2(double v) { Xi2 = v; }
  void SetPx(double v) { Px = v; }
  void SetDn(double v) { Dn = v; }
  void SetMt(double v) { Mt = v; }

private:
  void CopyFrom(const CHyxData& other);

  STYLE StrStyle;
  int N;
  CString StrPn;
  double Db, Db1, Db2, Wb, Rh, Dp, Hi, Xi, Xi1, Xi2, Px, Dn, Mt;
};
