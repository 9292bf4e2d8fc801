#include "CHyxChart.h"

#include <cstdlib>

#include "CHyxmathFunction.h"
#include "DecimalNumber.h"
#include "Exceptions.h"
#include "Folders.h"
#include "HyxTexts.h"
#include "Ports.h"
#include "UnitConversions.h"

CHyxChart::CHyxChart()
    : m_bAutoMode(0), m_nUnit(1), m_bAddOnYes(0), m_nPendingStyle(STYLE_POINT), m_nLastPoint(0),
      m_dPending{}, m_nFocus(0), m_nSystemCount(0), m_nArchivedAtReset(0),
      m_strPressure(platform::ExactNumberText(units::kStandardPressure).c_str()), m_bReadOnly{} {
  m_AutoCalRet.Zero();
  m_graphData.m_strPressure = m_strPressure;
  m_strSystem.Format(hyxtext::kSystemFormat, m_nSystemCount + 1);
}

CHyxChart::~CHyxChart() = default;

void CHyxChart::GeneralError(int code) {
  AfxMessageBox(hyxtext::InputError(code), MB_OK | MB_ICONQUESTION);
}

int CHyxChart::GetDataSize() const { return m_graphData.m_Points.GetSize(); }

_HYXMATH CHyxChart::Get_APoint(int n) const {
  if (n < 1 || n > GetDataSize()) throw CInvalidArgException();
  const CHyxData& p = m_graphData.m_Points[n - 1];
  return {p.GetDb(), p.GetDb1(), p.GetDb2(), p.GetWb(), p.GetRh(), p.GetDp(), p.GetHi(),
          p.GetXi(), p.GetXi1(), p.GetXi2(), p.GetPx(), p.GetDn(), p.GetMt()};
}

CString CHyxChart::Get_PointName(int n) const {
  if (n < 1 || n > GetDataSize()) throw CInvalidArgException();
  return m_graphData.m_Points[n - 1].GetStrPn();
}

CString CHyxChart::GetWorkDir() const { return platform::DocumentsFolder(); }

void CHyxChart::AddData(const CHyxData& point) {
  CHyxData copy(point);
  m_graphData.m_Points.Add(copy);
  RepaintChart(false);
}

int CHyxChart::SetCalPoint(int add) {
  ReadControls();
  if (add == 1) {
    ++m_nLastPoint;
    _HYXMATH v;
    double* dst = &v.Db;
    for (int i = 0; i < 13; ++i) dst[i] = m_dPending[i];
    v.Mt = 0;
    AddData(Convert_HYXMATH(v, m_nLastPoint, m_strPendingName, m_nPendingStyle));
  }
  return m_nLastPoint;
}

CHyxData CHyxChart::Convert_HYXMATH(const _HYXMATH& s, int number, const CString& name,
                                    STYLE style) const {
  CHyxData p;
  p.SetStrStyle(style);
  p.SetN(number);
  p.SetStrPn(name);
  p.SetDb(s.Db);
  p.SetDb1(s.Db1);
  p.SetDb2(s.Db2);
  p.SetWb(s.Wb);
  p.SetRh(s.Rh);
  p.SetDp(s.Dp);
  p.SetHi(s.Hi);
  p.SetXi(s.Xi);
  p.SetXi1(s.Xi1);
  p.SetXi2(s.Xi2);
  p.SetPx(s.Px);
  p.SetDn(s.Dn);
  p.SetMt(s.Mt);
  return p;
}

void CHyxChart::ShowNewValue(const CHyxData& p, const CString& name, int addFlag) {
  m_nPendingStyle = p.GetStrStyle();
  const double values[13] = {p.GetDb(), p.GetDb1(), p.GetDb2(), p.GetWb(), p.GetRh(),
                             p.GetDp(), p.GetHi(),  p.GetXi(),  p.GetXi1(), p.GetXi2(),
                             p.GetPx(), p.GetDn(),  p.GetMt()};
  for (int i = 0; i < 13; ++i) m_dPending[i] = values[i];
  m_strPendingName = name;
  m_bAddOnYes = addFlag;
  m_strPointName = name;
  m_strDb.Format("%6.2f", p.GetDb());
  m_strWb.Format("%6.2f", p.GetWb());
  m_strRh.Format("%6.2f", p.GetRh());
  m_strDp.Format("%6.2f", p.GetDp());
  m_strHi.Format("%9.5f", p.GetHi() * DisplayFactor());
  m_strXi.Format("%9.5f", p.GetXi());
  m_strDn.Format("%9.5f", p.GetDn());
  WriteControls();
}

void CHyxChart::ReShowValue() {
  const double hi = m_dPending[6];
  if (hi == 0) return;
  m_strHi.Format("%9.5f", hi * DisplayFactor());
  WriteControls();
}

void CHyxChart::Initialize() {
  m_bAddOnYes = 0;
  m_nPendingStyle = STYLE_POINT;
  m_strPendingName.Empty();
  for (double& v : m_dPending) v = 0;
}

void CHyxChart::ClearValue(int keep) {
  ReadControls();
  for (int box = kBoxDb; box <= kBoxDn; ++box)
    if (box != keep) BoxText(box).Empty();
  if (keep == 0) m_strPointName.Empty();
  m_nPendingStyle = STYLE_POINT;
  WriteControls();
}

void CHyxChart::SetReadOnly_InputBox() {
  for (int& r : m_bReadOnly) r = 1;
  m_bReadOnly[kBoxSystem] = 0;
  OnInputBoxesChanged();
}

void CHyxChart::SetReadWrite_InputBox(int n) {
  for (int& r : m_bReadOnly) r = 0;
  if (n >= kBoxDb && n <= kBoxXi) m_bReadOnly[n] = 1;
  OnInputBoxesChanged();
}

void CHyxChart::InputBoxMove(int n) {
  m_nFocus = n;
  MoveFocus(n);
}

void CHyxChart::KeyDown() { InputBoxMove(m_nFocus >= kBoxXi || m_nFocus < kBoxDb ? kBoxDb : m_nFocus + 1); }

void CHyxChart::KeyUp() { InputBoxMove(m_nFocus <= kBoxDb || m_nFocus > kBoxXi ? kBoxXi : m_nFocus - 1); }

void CHyxChart::OnYes() {
  SetCalPoint(m_bAddOnYes);
  OnNo();
}

void CHyxChart::OnNo() {
  SetReadWrite_InputBox(0);
  m_strPointName.Empty();
  WriteControls();
  ClearValue(0);
  Initialize();
  InputBoxMove(kBoxDb);
}

void CHyxChart::OnReset() {
  for (int i = 0; i < GetDataSize(); ++i) m_ArchivePoints.Add(m_graphData.m_Points[i]);
  if (m_bAutoMode == 1) {
    AfxMessageBox(hyxtext::kEndAutoMode, MB_OK | MB_ICONINFORMATION);
    SetAutoButtons(false, false);
    m_ArchiveResults.Add(m_AutoCalRet);
    m_ArchiveResultOfRun.Add(1);
    m_AutoCal.ClearInput();
    m_bAutoMode = 0;
  }
  if (m_nArchivedAtReset < m_ArchivePoints.GetSize()) {
    m_nArchivedAtReset = m_ArchivePoints.GetSize();
    ReadControls();
    m_SystemNames.Add(m_strSystem);
    ++m_nSystemCount;
    m_graphData.m_Points.RemoveAll();
    RepaintChart(true);
    Initialize();
    SetReadWrite_InputBox(0);
    ClearValue(0);
    m_nLastPoint = 0;
  }
  m_strSystem.Format(hyxtext::kSystemFormat, m_nSystemCount + 1);
  m_strPointName.Empty();
  WriteControls();
  InputBoxMove(kBoxSystem);
  m_nFocus = kBoxDb;
}

void CHyxChart::CloseChart() {
  ReadControls();
  m_ArchiveResults.Add(m_AutoCalRet);
  m_ArchiveResultOfRun.Add(m_bAutoMode == 1 ? 1 : 0);
  m_SystemNames.Add(m_strSystem);
  for (int i = 0; i < GetDataSize(); ++i) m_ArchivePoints.Add(m_graphData.m_Points[i]);
  if (m_ArchivePoints.GetSize() > 0 && AfxMessageBox(hyxtext::kAskWriteFile, MB_YESNO) == IDYES)
    WriteTextFile();
  m_graphData.m_Points.RemoveAll();
  m_nLastPoint = 0;
  m_bAutoMode = 0;
}

void CHyxChart::Get_MousePoint(int x, int y) {
  const LogicalPoint click{x, y};
  for (int i = 0; i < GetDataSize(); ++i) {
    const CHyxData& p = m_graphData.m_Points[i];
    if (p.GetStrStyle() > STYLE_POINT) continue;
    const LogicalPoint at = m_graphData.m_mapping.ToLogical(p.GetDb(), p.GetXi());
    if (!ChartMapping::IsUnder(at, click)) continue;
    CHyxData copy(p);
    ShowNewValue(copy, p.GetStrPn(), 0);
    SetReadOnly_InputBox();
  }
}

void CHyxChart::SetUnit(int unit) {
  m_nUnit = unit <= 0 ? 0 : 1;
  OnUnitChanged();
  ReShowValue();
  ReadControls();
}

void CHyxChart::SetRange(Range r) {
  static const double kRanges[3][4] = {
      {20, -30, 0.01, 0}, {45, -5, 0.035, 0}, {60, 0, 0.055, 0}};
  if (r < kRangeL || r > kRangeH) return;
  SetRange(kRanges[r][0], kRanges[r][1], kRanges[r][2], kRanges[r][3]);
}

void CHyxChart::SetRange(double dbMax, double dbMin, double xMax, double xMin) {
  m_graphData.m_dDbMax = dbMax;
  m_graphData.m_dDbMin = dbMin;
  m_graphData.m_dXMax = xMax;
  m_graphData.m_dXMin = xMin;
  RepaintChart(false);
}

double CHyxChart::DisplayFactor() const {
  CHyxmathFunction f;
  return f.CALWKJ(m_nUnit <= 0 ? 0 : 2);
}

CString& CHyxChart::BoxText(int box) {
  return const_cast<CString&>(static_cast<const CHyxChart*>(this)->BoxText(box));
}

const CString& CHyxChart::BoxText(int box) const {
  switch (box) {
    case kBoxDb: return m_strDb;
    case kBoxWb: return m_strWb;
    case kBoxRh: return m_strRh;
    case kBoxDp: return m_strDp;
    case kBoxHi: return m_strHi;
    case kBoxXi: return m_strXi;
    case kBoxDn: return m_strDn;
    case kBoxName: return m_strPointName;
    default: return m_strSystem;
  }
}

void CHyxChart::SetAutoButtons(bool autoEnabled, bool eqcEnabled) {
  m_bAutoEnabled = autoEnabled;
  m_bEqcEnabled = eqcEnabled;
  OnButtonsChanged();
}

int CHyxChart::RunReheatDialog(double, int&, double&) { return IDCANCEL; }

int CHyxChart::RunAirChangeDialog(AirChangeRequest&) { return IDCANCEL; }

void CHyxChart::DisplayData(const CAutoCal_Ret&) {}
