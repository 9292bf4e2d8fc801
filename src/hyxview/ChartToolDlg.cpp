#include "ChartToolDlg.h"

#include <cstdlib>

#include <wx/dialog.h>
#include <wx/utils.h>

#include "CCheckData.h"
#include "ChartHelp.h"
#include "CHyxmathFunction.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

namespace {
constexpr int kChartControl = 5037;
}

CDialog* ChartWindowOf(CHyxChart* chart) { return dynamic_cast<CDialog*>(chart); }

void PlaceOnChart(CDialog& dlg, CHyxChart* chart) {
  wxDialog* window = dlg.GetWxDialog();
  CDialog* owner = ChartWindowOf(chart);
  if (!window || !owner) return;
  CWnd* graph = owner->GetDlgItem(kChartControl);
  if (!graph || !graph->GetWx()) return;
  window->Move(graph->GetWx()->GetScreenPosition());
}

CString GroupedText(double v) {
  const CCheckData check;
  for (int digits = 0; digits <= 9; ++digits) {
    const CString text = check.nci(digits, v);
    if (check.atof_e(text) == v) return text;
  }
  return platform::ExactNumberText(v).c_str();
}

double HeatUnitFactor(const CHyxChart& chart) {
  return CHyxmathFunction().CALWKJ(chart.m_nUnit == 0 ? 0 : 1);
}

CChartToolDlg::CChartToolDlg(UINT templateId, CHyxChart* chart, const char* helpPage)
    : CDialog(templateId, ChartWindowOf(chart)), m_pChart(chart), m_helpPage(helpPage) {}

BOOL CChartToolDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  PlaceOnChart(*this, m_pChart);
  m_nFocus = 0;
  // The keys go to the first box of the Up and Down cycle.
  const std::vector<int> cycle = FocusCycle();
  if (!cycle.empty()) GotoDlgCtrl(GetDlgItem(cycle.front()));
  return TRUE;
}

BOOL CChartToolDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return CDialog::PreTranslateMessage(msg);
  switch (msg->wParam) {
    case VK_RETURN: OnEnterKey(); return TRUE;
    case VK_ESCAPE: return TRUE;
    case VK_UP:
    case VK_DOWN:
      if (FocusCycle().empty()) break;
      CycleFocus(msg->wParam == VK_UP ? -1 : 1);
      return TRUE;
    default: break;
  }
  return CDialog::PreTranslateMessage(msg);
}

// The help pages are the chart's; F1 never reaches the host.
BOOL CChartToolDlg::OnHelpInfo(HELPINFO* info) { return ShowChartHelp(info, m_helpPage); }

void CChartToolDlg::CycleFocus(int step) {
  const std::vector<int> cycle = FocusCycle();
  const int n = static_cast<int>(cycle.size());
  if (n == 0) return;
  m_nFocus = ((m_nFocus + step) % n + n) % n;
  GotoDlgCtrl(GetDlgItem(cycle[m_nFocus]));
}

void CChartToolDlg::TrackFocus(int id, int index) {
  OnCommand(id, EN_SETFOCUS, [this, index] { m_nFocus = index; });
}

void CChartToolDlg::DDX_ChartNumber(CDataExchange* pDX, int id, CString& text,
                                    const chartrange::Box& box) {
  if (pDX->m_bSaveAndValidate) {
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id));
    CString typed = GetDlgItemText(id);
    typed.Trim();
    if (typed.IsEmpty() || !GetDlgItem(id)->IsWindowEnabled() || (edit && edit->IsReadOnly())) {
      DDX_Text(pDX, id, text);
      return;
    }
  }
  if (box.code == 0) return DDX_Number(pDX, id, text, box.range);
  DDX_Number(pDX, id, text, box.range, [this, code = box.code] { m_pChart->GeneralError(code); });
}

chartrange::Box CChartToolDlg::PointRange() const { return chartrange::Points(m_pChart->GetDataSize()); }

bool CChartToolDlg::Given(const CString& text, int code, int editId) {
  CString given = text;
  if (!given.Trim().IsEmpty()) return true;
  Refuse(code, editId);
  return false;
}

void CChartToolDlg::Refuse(int code, int editId) {
  GotoDlgCtrl(GetDlgItem(editId));
  m_pChart->GeneralError(code);
  // The message box took the focus: back in the box, the refused text is selected again, so that
  // what the user types next replaces it.
  GotoDlgCtrl(GetDlgItem(editId));
}

bool CChartToolDlg::CheckPointPair(const CString& a, const CString& b, int idA, int idB) {
  if (!Given(a, 1, idA) || !Given(b, 1, idB)) return false;
  if (std::atoi(a) == std::atoi(b)) {
    Refuse(1, idB);
    return false;
  }
  return true;
}

void CChartToolDlg::Beep() {
  if (GetWxDialog()) wxBell();
}

void CChartToolDlg::ShowUnitText(int id, const char* kcalText, const char* siText) {
  GetDlgItem(id)->SetWindowText(m_pChart->m_nUnit == 0 ? kcalText : siText);
}

void CChartToolDlg::AddCalcButtons(CDialogLayout& layout, int calcId, const char* closeText) {
  layout.BeginRow();
  layout.Stretch();
  layout.Button(calcId, "計算開始");
  layout.Button(IDCANCEL, closeText);
  layout.End();
}

CPointPairDlg::CPointPairDlg(UINT templateId, CHyxChart* chart, const char* helpPage, int idA,
                             int idB)
    : CChartToolDlg(templateId, chart, helpPage), m_idA(idA), m_idB(idB) {
  TrackFocus(idA, 0);
  TrackFocus(idB, 1);
}

void CPointPairDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_ChartNumber(pDX, m_idA, m_strPointA, PointRange());
  DDX_ChartNumber(pDX, m_idB, m_strPointB, PointRange());
}

void CPointPairDlg::AddPointEdits(CDialogLayout& layout, const char* labelA, const char* labelB) {
  layout.Label(labelA);
  layout.Edit(m_idA, 6);
  layout.Label(labelB);
  layout.Edit(m_idB, 6);
}

void CPointPairDlg::ReadPoints() {
  m_nPointA = std::atoi(m_strPointA);
  m_nPointB = std::atoi(m_strPointB);
}

bool CPointPairDlg::CheckPoints() {
  return CheckPointPair(m_strPointA, m_strPointB, m_idA, m_idB);
}
