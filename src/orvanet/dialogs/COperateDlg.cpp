#include "COperateDlg.h"
#include "LoadUnits.h"

#include <cstdlib>

#include "CellRanges.h"
#include "DataExchange.h"
#include "DecimalNumber.h"
#include "DialogLayout.h"

namespace {

// W/(m2 K) to kcal/(h m2 degC), as the coefficient is entered.
// The usual coefficient, 15 kcal/(h m2 degC), is shown as 17.4 in SI units. That text stands for
// the 15 itself: a room computed with it gives the same loads as in the batch, which uses 15.
constexpr double kAlphaKcal = 15.0;
constexpr double kAlphaSiShown = 17.4;
const char* const kUnitSi = "(W/㎡・K)";
const char* const kUnitKcal = "(Kcal/h・㎡・℃)";

}  // namespace

COperateDlg::COperateDlg(CWnd* parent)
    : CDialog(IDD, parent),
      m_nUnit(1),
      m_nStartHour(8),
      m_nEndHour(18),
      m_nEndMonth(9),
      m_nStartMonth(5),
      m_nOutput(0),
      m_nAltitude(10),
      m_dAbsorp(70.0),
      m_dAlphaO(kAlphaKcal),
      m_dAlphaOText(kAlphaKcal)
{
    SetHelpPath("Orvanet.chm::/period.htm");
    OnCommand(IDC_ALPHA_O, EN_UPDATE, &COperateDlg::OnUpdateAlphaO);
}

void COperateDlg::BuildControls(CDialogLayout& layout)
{
    layout.Caption("空調の開始・終了");
    layout.BeginColumn();
    layout.Text(0, "負荷計算開始");
    layout.Text(0, "システムの運転時間を入力してください。");
    layout.BeginForm(4);
    layout.Label("開始月");
    layout.Edit(IDC_START_MONTH, 4);
    layout.Label("終了月");
    layout.Edit(IDC_END_MONTH, 4);
    layout.Label("開始時間");
    layout.Edit(IDC_START_HOUR, 4);
    layout.Label("終了時間");
    layout.Edit(IDC_END_HOUR, 4);
    layout.End();
    layout.BeginGroup("出力");
    layout.BeginRow();
    layout.Radio(IDC_OUTPUT_SIMPLE, "単純", true);
    layout.Radio(IDC_OUTPUT_DETAIL, "詳細");
    layout.End();
    layout.End();
    layout.BeginForm(3);
    layout.Label("標高 (m)");
    layout.Edit(IDC_ALTITUDE, 6);
    layout.Label("");
    layout.Label("壁の日射吸収率 (%)");
    layout.Edit(IDC_ABSORP, 6);
    layout.Label("");
    layout.Label("外表面熱伝達率");
    layout.Edit(IDC_ALPHA_O, 6);
    layout.Text(IDC_UNIT_LABEL, "", 16);
    layout.End();
    layout.OkCancel();
    layout.End();
}

void COperateDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UNIT_LABEL, m_UnitLabel);
    DDX_Text(pDX, IDC_START_HOUR, m_nStartHour);
    DDV_MinMaxUInt(pDX, m_nStartHour, 1, 24);
    DDX_Text(pDX, IDC_END_HOUR, m_nEndHour);
    DDV_MinMaxUInt(pDX, m_nEndHour, m_nStartHour, 24);
    DDX_Text(pDX, IDC_END_MONTH, m_nEndMonth);
    DDV_MinMaxUInt(pDX, m_nEndMonth, 1, 12);
    DDX_Text(pDX, IDC_START_MONTH, m_nStartMonth);
    DDV_MinMaxUInt(pDX, m_nStartMonth, 1, 12);
    DDX_Radio(pDX, IDC_OUTPUT_SIMPLE, m_nOutput);
    DDX_Text(pDX, IDC_ALTITUDE, m_nAltitude);
    DDV_MinMaxInt(pDX, m_nAltitude, static_cast<int>(cellrange::kElevation.lo), static_cast<int>(cellrange::kElevation.hi));
    DDX_Text(pDX, IDC_ABSORP, m_dAbsorp);
    DDV_MinMaxDouble(pDX, m_dAbsorp, 30.0, 90.0);
    DDX_Number(pDX, IDC_ALPHA_O, m_dAlphaOText, AlphaORange());
}

// That of the solar dialog, 8 to 35 W/m2K; in kcal/(h m2 degC) the whole numbers within it.
NumberRange COperateDlg::AlphaORange() const
{
    return m_nUnit == 1 ? NumberRange{8.0, 35.0} : NumberRange{7.0, 30.0};
}

BOOL COperateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nOutput = 0;
    if (loadcalc::IsSiUnit(m_nUnit)) {
        m_dAlphaOText = kAlphaSiShown;
        m_UnitLabel.SetWindowText(kUnitSi);
    } else {
        m_dAlphaOText = 15.0;
        m_UnitLabel.SetWindowText(kUnitKcal);
    }
    UpdateData(FALSE);
    AddToolTips();
    return TRUE;
}

void COperateDlg::AddToolTips()
{
    m_ToolTip.Create(this);
    const struct {
        int id;
        const char* text;
    } tips[] = {
        {IDC_ABSORP, "吸収率　標準で60～70％"},
        {IDC_ALPHA_O, "垂直  17.4W/㎡ 又 15Kcal/h・㎡が普通「単位設定に注意」"},
        {IDC_OUTPUT_SIMPLE, "壁・窓などの詳細の値は表示されません"},
        {IDC_OUTPUT_DETAIL, "最大負荷時の壁・窓の詳細値が表示されます"},
        {IDC_START_MONTH, "負荷算定の開始　月"},
        {IDC_END_MONTH, "負荷算定の終了　月"},
        {IDC_START_HOUR, "負荷算定の開始　時間"},
        {IDC_END_HOUR, "負荷算定の終了　時間"},
    };
    for (const auto& tip : tips) m_ToolTip.AddTool(GetDlgItem(tip.id), tip.text);
    m_ToolTip.Activate(TRUE);
}

// Only the coefficient's own text is taken here: checking every field on each keystroke would
// pull the focus away to another field while the user types.
void COperateDlg::OnUpdateAlphaO()
{
    // A text that is no number in range yet computes nothing; OK names the range.
    double typed = 0;
    const NumberRange range = AlphaORange();
    if (!platform::ReadDecimal(GetDlgItemText(IDC_ALPHA_O), typed) || typed < range.lo || typed > range.hi) return;
    m_dAlphaOText = typed;
    if (m_nUnit != 1)
        m_dAlphaO = m_dAlphaOText;
    else
        m_dAlphaO = m_dAlphaOText == kAlphaSiShown ? kAlphaKcal : m_dAlphaOText * loadcalc::kWattToKcal;
}

BOOL COperateDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message >= WM_MOUSEMOVE && msg->message <= WM_RBUTTONUP) m_ToolTip.RelayEvent(msg);
    // Only the OK and Cancel buttons end the dialog.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}
