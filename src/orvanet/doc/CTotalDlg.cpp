#include "CTotalDlg.h"

#include <cstdlib>
#include <vector>

#include "DataExchange.h"
#include "DialogLayout.h"
#include "Ports.h"

namespace {
const char kWrongData[] = "間違ったデータが、設定されました。";
const char kDone[] = "Done";
const char kExcluded[] = "*";
}  // namespace

CTotalDlg::CTotalDlg(CWnd* parent) : CDialog(IDD, parent) {
    SetHelpPath("Orvanet.chm::/total.htm");
    OnCommand(IDC_START_HOUR, EN_UPDATE, &CTotalDlg::OnUpdateStartHour);
    OnCommand(IDC_END_HOUR, EN_UPDATE, &CTotalDlg::OnUpdateEndHour);
    OnCommand(IDC_YEAR_MIN, BN_CLICKED, &CTotalDlg::OnYearMinimum);
    OnCommand(IDC_SAVE, BN_CLICKED, &CTotalDlg::OnSave);
}

void CTotalDlg::BuildControls(CDialogLayout& l) {
    l.Caption("負荷計算済みリスト");
    l.BeginColumn();
    l.Label("総合負荷から除外する部屋をクリックしてください。");
    l.ListControl(IDC_LIST, 380, 260);
    l.BeginForm(4);
    l.Label("開始(h)");
    l.Edit(IDC_START_HOUR, 4);
    l.Label("終了(h)");
    l.Edit(IDC_END_HOUR, 4);
    l.End();
    l.Check(IDC_YEAR_MIN, "年間最小負荷を計算");
    l.BeginRow();
    l.Button(IDC_SAVE, "ファイル保存");
    l.Stretch();
    l.Button(IDOK, "OK");
    l.Button(IDCANCEL, "キャンセル");
    l.End();
    l.End();
}

void CTotalDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_List);
    DDX_Number(pDX, IDC_START_HOUR, m_nStartHour, 1, 24);
    DDX_Number(pDX, IDC_END_HOUR, m_nEndHour, 1, 24);
    DDX_Check(pDX, IDC_YEAR_MIN, m_bYearMinimum);
}

BOOL CTotalDlg::OnInitDialog() {
    ComputeLimits();
    m_bRestoring = true;
    CDialog::OnInitDialog();
    m_bRestoring = false;
    FillList();
    m_List.OnClick = [this](int item) { OnClickList(item); };
    m_ToolTip.Create(this);
    m_ToolTip.AddTool(&m_List, "除外する部屋をクリックしてください。");
    return TRUE;
}

// The hours shown first (and restored after a wrong entry) span every result's hours; the
// months span the included results.
void CTotalDlg::ComputeLimits() {
    m_nStartHour = 24;
    m_nEndHour = 1;
    std::vector<CLoadPeriod> included;
    for (int i = 0; i < m_arrResult.GetSize(); ++i) {
        const CResultData& r = m_arrResult[i];
        if (r.m_nStartHour != 0 && r.m_nStartHour < m_nStartHour) m_nStartHour = r.m_nStartHour;
        if (r.m_nEndHour != 0 && r.m_nEndHour > m_nEndHour) m_nEndHour = r.m_nEndHour;
        if (r.m_nStatus != 1) continue;
        CLoadPeriod months;
        months.nStartMonth = r.m_nStartMonth;
        months.nEndMonth = r.m_nEndMonth;
        included.push_back(months);
    }
    // A room whose months run over the year end keeps its winter months in the total.
    const CLoadPeriod span = BuildingMonthSpan(included.data(), static_cast<int>(included.size()));
    m_nStartMonth = span.nStartMonth;
    m_nEndMonth = span.nEndMonth;
    m_nRestoreStart = m_nStartHour;
    m_nRestoreEnd = m_nEndHour;
}

void CTotalDlg::FillList() {
    CListCtrl& list = m_List;
    list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    list.DeleteAllItems();
    const struct { const char* heading; int width; } columns[] = {
        {"FL", 50}, {"Status", 50}, {"Room Name", 150}, {"Start", 50}, {"Finish", 50}};
    if (list.GetColumnCount() == 0)
        for (int c = 0; c < 5; ++c) list.InsertColumn(c, columns[c].heading, LVCFMT_LEFT, columns[c].width);
    for (int i = 0; i < m_arrResult.GetSize(); ++i) {
        const CResultData& r = m_arrResult[i];
        CString text;
        const int row = list.InsertItem(i, r.m_strFloor);
        list.SetItemText(row, 1, r.m_nStatus == 1 ? kDone : kExcluded);
        list.SetItemText(row, 2, r.m_strRoom);
        text.Format("%d", r.m_nStartHour);
        list.SetItemText(row, 3, text);
        text.Format("%d", r.m_nEndHour);
        list.SetItemText(row, 4, text);
        list.SetItemData(row, static_cast<DWORD_PTR>(i));
    }
}

void CTotalDlg::OnClickList(int item) {
    if (item < 0 || item >= m_List.GetItemCount()) return;
    const int index = static_cast<int>(m_List.GetItemData(item));
    m_List.SetItemText(item, 1, kExcluded);
    if (index >= 0 && index < m_arrResult.GetSize()) m_arrResult[index].m_nStatus = 0;
}

void CTotalDlg::Refuse(int id, int restore) {
    AfxMessageBox(kWrongData);
    CString text;
    text.Format("%d", restore);
    m_bRestoring = true;
    SetDlgItemText(id, text);
    m_bRestoring = false;
    if (CWnd* w = GetDlgItem(id)) w->SetFocus();
}

void CTotalDlg::OnUpdateStartHour() {
    if (m_bRestoring) return;
    const int start = std::atoi(GetDlgItemText(IDC_START_HOUR));
    const int end = std::atoi(GetDlgItemText(IDC_END_HOUR));
    if (start < 1 || start > 24 || start > end) Refuse(IDC_START_HOUR, m_nRestoreStart);
}

void CTotalDlg::OnUpdateEndHour() {
    if (m_bRestoring) return;
    const int end = std::atoi(GetDlgItemText(IDC_END_HOUR));
    if (end < 1 || end > 24) Refuse(IDC_END_HOUR, m_nRestoreEnd);
}

void CTotalDlg::OnYearMinimum() { m_bYearMinimum = IsDlgButtonChecked(IDC_YEAR_MIN) == BST_CHECKED ? 1 : 0; }

void CTotalDlg::OnSave() { m_bSave = 1; }
