// Point entry: two typed properties give the full state through the entry dispatcher.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "CCalc.h"
#include "CDataManager.h"
#include "CHyxChart.h"
#include "CHyxmathApp.h"
#include "DecimalNumber.h"
#include "HyxTexts.h"
#include "Ports.h"

namespace {

// A value as the dispatcher reads it: the thousands commas a box may show are no part of it.
CString Plain(CString text) {
  text.Remove(',');
  return text;
}

// The enthalpy typed in the unit shown, as the calculation takes it (kcal/kg); a text that is no
// number is handed on as it is, for the dispatcher to refuse.
CString Kilocalories(const CString& text, double factor) {
  double v = 0;
  if (!platform::ReadDecimal(text, v)) return text;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", v / factor);
  return buffer;
}

}  // namespace

void CHyxChart::PointCalc() {
  // A refused pressure computes no point.
  if (!TakeControls()) return;
  PointCalc_Sub(platform::LeadingDecimal(m_strPressure));
  m_nFocus = kBoxSystem;
}

void CHyxChart::PointCalc_Sub(double pressure) {
  CHyxmathApp app;
  CDataManager data;
  m_strPendingName = m_strPointName;
  data.SetStrDb(Plain(m_strDb));
  data.SetStrWb(Plain(m_strWb));
  data.SetStrRh(Plain(m_strRh));
  data.SetStrDp(Plain(m_strDp));
  data.SetStrHi(Kilocalories(Plain(m_strHi), DisplayFactor()));
  data.SetStrXi(Plain(m_strXi));
  CCalc calc;
  if (!calc.EnableCalCheck(&data)) return;
  const _HYXMATH state = calc.Cal_HyxmathPoint(&data, pressure);
  // Refused, and told so: no point, and none of the failure's figures shown.
  if (CCalc::IsFailure(state)) return;
  if (!GraphRangeCheck(state)) {
    ShowRangeMessage();
    return;
  }
  const CString name = m_strPendingName;
  ShowNewValue(Convert_HYXMATH(state, m_nLastPoint, name, STYLE_POINT), name, 1);
}

int CHyxChart::GraphRangeCheck(const _HYXMATH& s) const {
  const CHyxGraphData& g = m_graphData;
  return g.m_dDbMax >= s.Db && s.Db >= g.m_dDbMin && g.m_dXMax >= s.Xi && s.Xi >= g.m_dXMin;
}

void CHyxChart::ShowRangeMessage() const {
  AfxMessageBox(hyxtext::kOutOfView, MB_OK | MB_ICONEXCLAMATION);
}

void CHyxChart::CheckValueBox(int box) {
  if (box < kBoxDb || box > kBoxDn) return;
  ReadControls();
  // The box's own text: a number outside the box's range is refused when the point is taken.
  CString typed = ShownText(box);
  double value = 0;
  if (typed.Trim().IsEmpty() || platform::ReadTypedNumber(std::string_view(typed.GetString()), value)) return;
  Beep();
  BoxText(box).Empty();
  WriteControls();
  MoveFocus(box);
}

void CHyxChart::SetConstantMode(int box) {
  if (box < kBoxDb || box > kBoxXi) return;
  if (!TakeControls()) return;
  for (int other = kBoxDb; other <= kBoxDn; ++other)
    if (other != box) BoxText(other).Empty();
  m_nPendingStyle = STYLE_POINT;
  SetReadWrite_InputBox(box);
  WriteControls();
}

bool CHyxChart::IsConstantModeAvailable(int box) const {
  return box >= kBoxDb && box <= kBoxXi && !BoxText(box).IsEmpty();
}
