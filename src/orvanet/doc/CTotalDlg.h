#pragma once
// The list of calculated rooms before the building total: rooms can be excluded by a click, the
// operating hours changed, the yearly minimum asked for and the results record file requested.
#include "BuildingTotal.h"
#include "CDialog.h"
#include "ListCtrl.h"

class CTotalDlg : public CDialog {
public:
    enum { IDD = 133 };
    enum { IDC_LIST = 1068, IDC_START_HOUR = 1070, IDC_END_HOUR = 1071, IDC_YEAR_MIN = 1104, IDC_SAVE = 1137 };

    explicit CTotalDlg(CWnd* parent = nullptr);

    int m_nStartMonth = 12;
    int m_nEndMonth = 1;
    int m_bSave = 0;
    CResultArray m_arrResult;
    CListCtrl m_List;
    int m_nStartHour = 24;
    int m_nEndHour = 1;
    int m_bYearMinimum = 0;
    CToolTipCtrl m_ToolTip;
    int m_nRestoreStart = 24;
    int m_nRestoreEnd = 1;

    BOOL OnInitDialog() override;
    void OnClickList(int item);
    void OnUpdateStartHour();
    void OnUpdateEndHour();
    void OnYearMinimum();
    void OnSave();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void BuildControls(CDialogLayout& layout) override;

private:
    void ComputeLimits();
    void FillList();
    void Refuse(int id, int restore);
    bool m_bRestoring = false;
};
