#include "CCalc.h"

#include <cstdlib>

#include "CHyxmathApp.h"
#include "DecimalNumber.h"
#include "Ports.h"

namespace {

using Range = CCalc::Range;
constexpr int kDb = CCalc::kDb, kWb = CCalc::kWb, kRh = CCalc::kRh, kDp = CCalc::kDp, kHi = CCalc::kHi,
              kXi = CCalc::kXi, kPropertyCount = CCalc::kPropertyCount;

constexpr Range kRanges[kPropertyCount] = {
    {-50, 100}, {-50, 100}, {0, 100}, {-50, 100}, {-10, 50}, {0, 0.055}};
const char* const kNames[kPropertyCount] = {"乾球温度", "湿球温度", "相対湿度", "露点温度", "エンタルピ", "絶対湿度"};

using StateFunction = _HYXMATH (CHyxmathApp::*)(double, double, double) const;

// The state function of each ordered pair; none for dew point with humidity ratio, which fix the
// same quantity.
const StateFunction kPairs[kPropertyCount][kPropertyCount] = {
    {nullptr, &CHyxmathApp::cal_DBWB, &CHyxmathApp::cal_DBRH, &CHyxmathApp::cal_DBDP,
     &CHyxmathApp::cal_DBH, &CHyxmathApp::cal_DBX},
    {nullptr, nullptr, &CHyxmathApp::cal_WBRH, &CHyxmathApp::cal_WBDP, &CHyxmathApp::cal_WBH,
     &CHyxmathApp::cal_WBX},
    {nullptr, nullptr, nullptr, &CHyxmathApp::cal_RHDP, &CHyxmathApp::cal_RHH,
     &CHyxmathApp::cal_RHX},
    {nullptr, nullptr, nullptr, nullptr, &CHyxmathApp::cal_DPH, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, &CHyxmathApp::cal_HX},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

CString TextOf(const CDataManager& data, int property) {
  switch (property) {
    case kDb: return data.GetStrDb();
    case kWb: return data.GetStrWb();
    case kRh: return data.GetStrRh();
    case kDp: return data.GetStrDp();
    case kHi: return data.GetStrHi();
    default: return data.GetStrXi();
  }
}

bool Given(const CDataManager& data, int property) { return !TextOf(data, property).IsEmpty(); }

bool InRange(double v, int property) {
  return v >= kRanges[property].lo && v <= kRanges[property].hi;
}

// The value of a given property, or false when it is no finite decimal number within its range.
// A text of blanks is given and holds 0, as an empty box of the class library does.
bool Take(const CDataManager& data, int property, double& value) {
  CString text = TextOf(data, property);
  text.Trim();
  value = 0;
  return (text.IsEmpty() || platform::ReadDecimal(text, value)) && InRange(value, property);
}

// A number as the refusal names it.
CString Figure(double v) {
  CString text;
  text.Format("%.10g", v);
  return text;
}

}  // namespace

CCalc::Range CCalc::RangeOf(int property) { return kRanges[property]; }

CString CCalc::RefusalText(int property) {
  return RefusalText(property, kRanges[property].lo, kRanges[property].hi);
}

CString CCalc::RefusalText(int property, double lo, double hi) {
  return CString("Not Available Function !\n") + kNames[property] + " は " + Figure(lo) + " ～ " + Figure(hi) +
         " の範囲の数値を入力してください。";
}

bool CCalc::IsFailure(const _HYXMATH& state) { return state.Db == 999; }

CCalc::CCalc() = default;

CCalc::~CCalc() = default;

bool CCalc::EnableCalCheck(CDataManager* data) {
  int given = 0;
  for (int p = kDb; p < kPropertyCount; ++p)
    if (Given(*data, p)) ++given;
  return given == 2;
}

_HYXMATH CCalc::Cal_HyxmathPoint(CDataManager* data, double P) {
  const _HYXMATH result = Cal_Initia();
  if (Given(*data, kDb)) return Cal_Db(data, P);
  if (Given(*data, kWb)) return Cal_Wb(data, P);
  if (Given(*data, kRh)) return Cal_Rh(data, P);
  if (Given(*data, kDp)) return Cal_Dp(data, P);
  if (Given(*data, kHi)) return Cal_Hi(data, P);
  return result;
}

_HYXMATH CCalc::Cal_Db(CDataManager* data, double P) { return Cal_Pair(data, P, kDb); }
_HYXMATH CCalc::Cal_Wb(CDataManager* data, double P) { return Cal_Pair(data, P, kWb); }
_HYXMATH CCalc::Cal_Rh(CDataManager* data, double P) { return Cal_Pair(data, P, kRh); }
_HYXMATH CCalc::Cal_Dp(CDataManager* data, double P) { return Cal_Pair(data, P, kDp); }
_HYXMATH CCalc::Cal_Hi(CDataManager* data, double P) { return Cal_Pair(data, P, kHi); }

_HYXMATH CCalc::Cal_Pair(CDataManager* data, double P, int first) {
  int second = first + 1;
  while (second < kPropertyCount && !Given(*data, second)) ++second;
  if (second == kPropertyCount) return Cal_Initia();

  double v1 = 0, v2 = 0;
  if (!Take(*data, first, v1)) return Cal_Error(RefusalText(first));
  if (!Take(*data, second, v2)) return Cal_Error(RefusalText(second));
  const StateFunction function = kPairs[first][second];
  if (function == nullptr) return Cal_Error();

  const CHyxmathApp app;
  return (app.*function)(v1, v2, P);
}

_HYXMATH CCalc::Cal_Initia() {
  const CHyxmathApp app;
  return app.SetData(0, 0, 0, 0, 0, 0, 0, 0, 0);
}

_HYXMATH CCalc::Cal_Error(const CString& text) {
  const CHyxmathApp app;
  const _HYXMATH failed = app.SetData(999, 999, 999, 999, 999, 999, 999, 999, 0);
  AfxMessageBox(text, MB_OK | MB_ICONERROR);
  return failed;
}
