#pragma once
// Turns the typed property texts of a point into its state: picks the pair, checks both values
// and calls the matching state function.
#include "CDataManager.h"
#include "HyxRecord.h"

class CHyxmathApp;

class CCalc {
public:
  CCalc();
  virtual ~CCalc();

  // The typed properties, in the order the pair is chosen.
  enum Property { kDb, kWb, kRh, kDp, kHi, kXi, kPropertyCount };
  struct Range {
    double lo, hi;
  };
  // What a typed value of property may be, inclusive; enthalpy in kcal/kg. The one place the
  // point entry's ranges are kept: the chart's boxes are held to them as typed.
  static Range RangeOf(int property);
  // The refusal of a value of property: its name and the range it is shown in (by default its
  // own).
  static CString RefusalText(int property);
  static CString RefusalText(int property, double lo, double hi);
  // Whether state is the failure record of the dispatcher or of a state function: no point.
  static bool IsFailure(const _HYXMATH& state);

  // True when exactly two of dry bulb, wet bulb, humidity, dew point, enthalpy and humidity
  // ratio are given.
  bool EnableCalCheck(CDataManager* data);
  // The state from the first given pair at total pressure P (hPa); the zero record when no
  // pair is given.
  _HYXMATH Cal_HyxmathPoint(CDataManager* data, double P);

private:
  _HYXMATH Cal_Db(CDataManager* data, double P);
  _HYXMATH Cal_Wb(CDataManager* data, double P);
  _HYXMATH Cal_Rh(CDataManager* data, double P);
  _HYXMATH Cal_Dp(CDataManager* data, double P);
  _HYXMATH Cal_Hi(CDataManager* data, double P);
  _HYXMATH Cal_Initia();
  _HYXMATH Cal_Error(const CString& text = "Not Available Function !");
  // The state from property `first` (in the order Db, Wb, Rh, Dp, Hi, Xi) and the first given
  // property after it.
  _HYXMATH Cal_Pair(CDataManager* data, double P, int first);
};
