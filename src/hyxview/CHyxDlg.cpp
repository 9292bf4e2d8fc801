#include "CHyxDlg.h"

#include <algorithm>
#include <cmath>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/window.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "CCalc.h"
#include "ChartHelp.h"
#include "ChartRanges.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "HyxTexts.h"

namespace {

struct Tip { int id; const char* text; };
const Tip kTips[] = {
    {CHyxDlg::IDC_RANGE, "表の温度レンジを変更します。"},
    {CHyxDlg::IDC_UNIT, "表示単位の選択ボタンです。"},
    {CHyxDlg::IDC_AUTO, "自動計算ボタン"},
    {CHyxDlg::IDC_PRESSURE, "計算する大気圧を変更出来ます。"},
    {CHyxDlg::IDC_SYSTEM, "シミュレーションするシステムをメモして下さい、設定しない場合はsystem 1, 2, の様に自動で設定されます。"},
    {CHyxDlg::IDC_POINT_NAME, "シミュレーションするポイント名をメモの為設定して下さい、設定しなくても計算には支障はありません。"},
    {CHyxDlg::IDC_DB, "乾球温度温度摂氏の単位でを設定して下さい。"},
    {CHyxDlg::IDC_WB, "湿球温度を摂氏の単位で設定して下さい。"},
    {CHyxDlg::IDC_RH, "相対湿度を設定して下さい。"},
    {CHyxDlg::IDC_DP, "露点温度を摂氏の単位で設定して下さい。"},
    {CHyxDlg::IDC_HI, "エンタルピを設定して下さい、単位を変更するとこの値の自動で変化します。"},
    {CHyxDlg::IDC_XI, "絶対湿度を設定して下さい。"},
    {CHyxDlg::IDC_DN, "空気の比重量を設定して下さい。"},
    {CHyxDlg::IDC_YES, "計算ポイントを表にプロットします。"},
    {CHyxDlg::IDC_NO, "計算表のリセット"},
    {CHyxDlg::IDC_CAL, "計算ポイントを表にプロットします。"},
    {CHyxDlg::IDC_SHF, "冷却のシミュレーションが出来ます。"},
    {CHyxDlg::IDC_MIX, "空気の混合がシミュレーション出来ます。"},
    {CHyxDlg::IDC_HEAT, "加熱のシミュレーションが出来ます。"},
    {CHyxDlg::IDC_SLOPE, "２点間のスロープ計算のシミュレーションが出来ます。"},
    {CHyxDlg::IDC_HH, "加湿のシミュレーションが出来ます。"},
    {CHyxDlg::IDC_DLT, "２点のポイント差を表示します。"},
    {CHyxDlg::IDC_CAP, "コイル容量を計算し表示します。"},
    {CHyxDlg::IDC_EQC, "空調機の容量を計算し表示します。"},
    {CHyxDlg::IDC_CP, "ポイント番号の情報を表示します。"},
    {CHyxDlg::IDC_RESET, "次の表を表示します。"},
    {IDOK, "全ての計算を終了します。"}};

// The value edits in the order of the boxes kBoxDb to kBoxDn.
const int kValueIds[] = {CHyxDlg::IDC_DB, CHyxDlg::IDC_WB, CHyxDlg::IDC_RH, CHyxDlg::IDC_DP,
                         CHyxDlg::IDC_HI, CHyxDlg::IDC_XI, CHyxDlg::IDC_DN};

}  // namespace

CHyxDlg::CHyxDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_graph.SetData(&Graph());
  BindControl(IDC_GRAPH, m_graph);
  OnCommand(IDC_CAL, BN_CLICKED, &CHyxDlg::OnButtonCal);
  OnCommand(IDC_YES, BN_CLICKED, &CHyxDlg::OnButtonYes);
  OnCommand(IDC_NO, BN_CLICKED, &CHyxDlg::OnButtonNo);
  OnCommand(IDC_RESET, BN_CLICKED, &CHyxDlg::OnButtonReset);
  OnCommand(IDC_AUTO, BN_CLICKED, [this] { OnButtonAuto(); });
  OnCommand(IDC_UNIT, CBN_SELCHANGE, &CHyxDlg::OnSelchangeUnit);
  OnCommand(IDC_RANGE, CBN_SELCHANGE, &CHyxDlg::OnSelendokRange);
  OnCommand(IDC_PRESSURE, EN_KILLFOCUS, &CHyxDlg::OnKillfocusPressure);
  OnCommand(IDC_SYSTEM, EN_SETFOCUS, &CHyxDlg::OnSetfocusSystem);
  OnCommand(IDC_POINT_NAME, EN_SETFOCUS, &CHyxDlg::OnSetfocusPointName);
  for (int box = kBoxDb; box <= kBoxDn; ++box) {
    const int id = kValueIds[box - kBoxDb];
    OnCommand(id, EN_KILLFOCUS, [this, box] { CheckValueBox(box); });
    if (box <= kBoxXi) OnCommand(id, EN_SETFOCUS, [this, box] {
      m_nFocus = box;
      if (box == kBoxWb) m_editWb.SetSel(0, 3);
    });
  }
  WireToolDialogs();
}

CHyxDlg::~CHyxDlg() = default;

void CHyxDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_POINT_NAME, m_editPointName);
  DDX_Control(pDX, IDC_PRESSURE, m_editPressure);
  DDX_Control(pDX, IDC_SYSTEM, m_editSystem);
  DDX_Control(pDX, IDC_DB, m_editDb);
  DDX_Control(pDX, IDC_WB, m_editWb);
  DDX_Control(pDX, IDC_RH, m_editRh);
  DDX_Control(pDX, IDC_DP, m_editDp);
  DDX_Control(pDX, IDC_HI, m_editHi);
  DDX_Control(pDX, IDC_XI, m_editXi);
  DDX_Control(pDX, IDC_DN, m_editDn);
  DDX_Control(pDX, IDC_HI_LABEL, m_staticHiLabel);
  DDX_Control(pDX, IDC_UNIT, m_comboUnit);
  DDX_Control(pDX, IDC_RANGE, m_comboRange);
  DDX_Control(pDX, IDC_AUTO, m_btnAuto);
  DDX_Control(pDX, IDC_EQC, m_btnEqc);
  DDX_Text(pDX, IDC_SYSTEM, m_strSystem);
  DDX_Text(pDX, IDC_POINT_NAME, m_strPointName);
  for (int box = kBoxDb; box <= kBoxDn; ++box) ExchangeValueBox(pDX, box);
  // Last: a refused pressure stops no other box from being read.
  DDX_Number(pDX, IDC_PRESSURE, m_strPressure, chartrange::kPressure);
}

namespace {

constexpr int kChartMargin = 4;
// The least room the window manager's frame takes around the dialog, while the toolkit does not
// know it yet (before the first show): borders beside, title bar and border above and below.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 40;
// The chart never shrinks below this side, however small the screen.
constexpr int kLeastSide = 200;

// The largest side the chart may take so that the dialog, with the controls beside it and its
// frame, fits the screen it stands on.
int SideTheScreenLeaves(wxDialog* dlg, wxSizer* controls) {
  const int n = wxDisplay::GetFromWindow(dlg);
  const wxRect area = wxDisplay(n == wxNOT_FOUND ? 0u : static_cast<unsigned>(n)).GetClientArea();
  const wxSize frame = dlg->GetSize() - dlg->GetClientSize();
  const int wide = area.width - std::max(frame.x, kFrameWidth) - controls->GetMinSize().x - 2 * kChartMargin;
  const int high = area.height - std::max(frame.y, kFrameHeight) - 2 * kChartMargin;
  return std::max(kLeastSide, std::min(wide, high));
}

// Keeps the chart a square as tall as the controls beside it (its logical square maps onto the
// whole client area), as far as the screen allows: on a small screen the square is smaller, so
// that every control stays on the screen and none is laid over another. The controls take their
// final height only once the window system has shown them, so the square follows every change of
// the dialog's size.
void KeepChartSquare(wxDialog* dlg, wxWindow* canvas, wxSizer* controls) {
  const int least = canvas->GetMinSize().y;
  auto fit = [dlg, canvas, controls, least] {
    const int side = std::min(std::max(least, controls->GetMinSize().y - 2 * kChartMargin),
                              SideTheScreenLeaves(dlg, controls));
    if (canvas->GetMinSize().y == side) return;
    canvas->SetMinSize(wxSize(side, side));
    dlg->GetSizer()->SetSizeHints(dlg);
    dlg->Layout();
  };
  fit();
  dlg->Bind(wxEVT_SIZE, [dlg, fit](wxSizeEvent& e) {
    e.Skip();
    dlg->CallAfter(fit);
  });
}

}  // namespace

BOOL CHyxDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (wxDialog* dlg = GetWxDialog()) {
    // The chart stands to the left of the controls.
    wxSizer* controls = dlg->GetSizer();
    dlg->SetSizer(nullptr, false);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxWindow* canvas = m_graph.CreateCanvas(dlg);
    row->Add(canvas, 0, wxSHAPED | wxALL | wxALIGN_CENTER_VERTICAL, kChartMargin);
    if (controls) row->Add(controls, 0, wxEXPAND);
    dlg->SetSizerAndFit(row);
    if (controls) KeepChartSquare(dlg, canvas, controls);
    dlg->CentreOnParent();
    m_graph.onLeftClick = [this](int x, int y, int w, int h) { OnChartClick(x, y, w, h); };
    m_graph.onRightClick = [this] { ShowContextMenu(); };
  }
  Initialize();
  m_comboRange.SetCurSel(kRangeM);
  SetRange(kRangeM);
  m_comboUnit.SetCurSel(m_nUnit <= 0 ? 0 : 1);
  OnSelchangeUnit();
  Graph().m_strPressure = m_strPressure;
  m_strSystem.Format(hyxtext::kSystemFormat, SystemCount() + 1);
  WriteControls();
  SetAutoButtons(m_bAutoMode == 1, m_bAutoMode != 1);
  m_toolTip.Create(this);
  for (const Tip& t : kTips)
    if (CWnd* w = GetDlgItem(t.id)) m_toolTip.AddTool(w, t.text);
  m_toolTip.Activate(TRUE);
  // The first of the value boxes, where Up and Down begin, takes the keys.
  InputBoxMove(kBoxDb);
  return FALSE;
}

BOOL CHyxDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return CDialog::PreTranslateMessage(msg);
  switch (msg->wParam) {
    case VK_RETURN: PointCalc(); return TRUE;
    case VK_ESCAPE: return TRUE;
    case VK_UP: KeyUp(); return TRUE;
    case VK_DOWN: KeyDown(); return TRUE;
    case 'N':
    case 'Y':
      // A box that takes letters takes these too: names hold N and Y. In the number boxes, which
      // refuse letters, and on the buttons they answer.
      if (TakesTyping(msg->ctrlId)) return FALSE;
      msg->wParam == 'Y' ? OnYes() : OnNo();
      return TRUE;
    case VK_F1: OnHelpInfo(nullptr); return TRUE;
    default: return CDialog::PreTranslateMessage(msg);
  }
}

bool CHyxDlg::TakesTyping(int ctrlId) {
  // In the window the focus is where the window system has it: a button that took it from a
  // click or Tab is not followed by the dialog's own record.
  if (wxDialog* w = GetWxDialog()) {
    wxWindow* focus = wxWindow::FindFocus();
    ctrlId = focus && focus != w && wxGetTopLevelParent(focus) == w ? gui::FromWxId(focus->GetId()) : 0;
  }
  auto* edit = dynamic_cast<CEdit*>(GetDlgItem(ctrlId));
  return edit && !edit->IsReadOnly() && !edit->IsNumberOnly();
}

void CHyxDlg::OnOK() {
  CloseChart();
  EndDialog(IDOK);
}

void CHyxDlg::OnCancel() { EndDialog(IDCANCEL); }

BOOL CHyxDlg::OnHelpInfo(HELPINFO* info) { return ShowChartHelp(info, kHelpPage); }

void CHyxDlg::RemoteUnitChange(int n) { m_comboUnit.SetCurSel(n); }

void CHyxDlg::OnSelchangeUnit() {
  SetUnit(m_comboUnit.GetCurSel() <= 0 ? 0 : 1);
}

void CHyxDlg::OnUnitChanged() {
  m_staticHiLabel.SetWindowText(m_nUnit == 0 ? hyxtext::kHiLabelKcal : hyxtext::kHiLabelSi);
}

void CHyxDlg::OnSelendokRange() {
  const int sel = m_comboRange.GetCurSel();
  if (sel >= kRangeL && sel <= kRangeH) SetRange(static_cast<Range>(sel));
}

void CHyxDlg::OnKillfocusPressure() {
  ReadControls();
  Graph().m_strPressure = m_strPressure;
  RepaintChart(true);
}

void CHyxDlg::OnSetfocusSystem() {
  m_editSystem.SetSel(0, -1);
  m_nFocus = kBoxSystem;
}

void CHyxDlg::OnSetfocusPointName() { m_editPointName.SetWindowText(""); }

void CHyxDlg::OnChartClick(int x, int y, int width, int height) {
  const LogicalPoint at = Graph().m_mapping.FromClient(x, y, width, height);
  Get_MousePoint(at.x, at.y);
}

bool CHyxDlg::ReadControls() {
  if (m_inExchange) return true;
  m_inExchange = true;
  const BOOL taken = UpdateData(TRUE);
  m_inExchange = false;
  return taken != FALSE;
}

void CHyxDlg::ExchangeValueBox(CDataExchange* pDX, int box) {
  const int id = kValueIds[box - kBoxDb];
  CString& text = BoxText(box);
  const NumberRange range = ValueBoxRange(box);
  // Read on the way (a box left, a menu opened): a text the box refuses leaves its value as it
  // was, so that the refusal, when the point is taken, puts back what the box held before.
  if (pDX->m_bSaveAndValidate && !m_taking) {
    const BOOL quiet = pDX->m_bQuiet;
    pDX->m_bQuiet = TRUE;
    DDX_Number(pDX, id, text, range);
    pDX->m_bQuiet = quiet;
    return;
  }
  if (box == kBoxDn) return DDX_Number(pDX, id, text, range);
  DDX_Number(pDX, id, text, range, [box, range] {
    AfxMessageBox(CCalc::RefusalText(box - kBoxDb, range.lo, range.hi), MB_OK | MB_ICONERROR);
  });
}

NumberRange CHyxDlg::ValueBoxRange(int box) const {
  if (box == kBoxDn) return chartrange::kDensity;
  const CCalc::Range r = CCalc::RangeOf(box - kBoxDb);
  if (box != kBoxHi) return {r.lo, r.hi};
  // The enthalpy box shows the unit chosen, the dispatcher holds kcal/kg: its range in the unit
  // shown, to 0.01 and inside the dispatcher's.
  const double scale = DisplayFactor();
  return {std::ceil(r.lo * scale * 100) / 100, std::floor(r.hi * scale * 100) / 100};
}

bool CHyxDlg::TakeControls() {
  m_taking = true;
  const bool taken = ReadControls();
  m_taking = false;
  return taken;
}

void CHyxDlg::WriteControls() {
  if (m_inExchange) return;
  m_inExchange = true;
  UpdateData(FALSE);
  m_inExchange = false;
}

CString CHyxDlg::ShownText(int box) { return BoxEdit(box).GetWindowText(); }

CEdit& CHyxDlg::BoxEdit(int box) {
  CEdit* edits[] = {&m_editDb, &m_editWb, &m_editRh, &m_editDp, &m_editHi, &m_editXi, &m_editDn};
  if (box >= kBoxDb && box <= kBoxDn) return *edits[box - kBoxDb];
  return box == kBoxName ? m_editPointName : m_editSystem;
}

void CHyxDlg::OnInputBoxesChanged() {
  EnsureControls();
  for (int box = kBoxDb; box <= kBoxDn; ++box) BoxEdit(box).SetReadOnly(IsBoxReadOnly(box));
  m_editPointName.SetReadOnly(IsBoxReadOnly(kBoxName));
}

void CHyxDlg::OnButtonsChanged() {
  EnsureControls();
  m_btnAuto.EnableWindow(IsAutoButtonEnabled());
  m_btnEqc.EnableWindow(IsEqcButtonEnabled());
}

void CHyxDlg::MoveFocus(int box) {
  if (!GetWxDialog()) return;
  CEdit& edit = BoxEdit(box);
  GotoDlgCtrl(&edit);
  edit.SetSel(0, -1);
}

void CHyxDlg::RepaintChart(bool erase) { m_graph.Invalidate(erase); }

void CHyxDlg::Beep() {
  if (GetWxDialog()) wxBell();
}
