#pragma once

#include "CArray.h"
#include "CDialog.h"
#include "CItems.h"

// Project name, author and location of a project, with the location's design outdoor state.
// Opening it fixes the program's folders and makes the data folder current.
class CStartDlg : public CDialog {
public:
    enum { IDD = 122 };
    enum {
        IDC_COUNTRY = 1002, IDC_OADB = 1005, IDC_OAWB = 1010, IDC_OARH = 1014,
        IDC_AUTHOR = 1019, IDC_PROJECT = 1022, IDC_EDIT_COUNTRY = 1062
    };

    explicit CStartDlg(CWnd* parent = nullptr);

    CItems m_Items;
    CStringArray m_arrCountry;
    CString m_strAuthor;
    CEdit m_edAuthor;
    CString m_strOaDb;
    CStatic m_stOaDb;
    CString m_strOaWb;
    CStatic m_stOaWb;
    CString m_strOaRh;
    CStatic m_stOaRh;
    CString m_strCountry;
    CComboBox m_cmbCountry;
    CString m_strProject;
    CComboBox m_cmbProject;
    CString m_strStartFolder;
    CString m_strDataFolder;
    CString m_strDocFolder;

    BOOL OnInitDialog() override;
    // Refuses a project without a name or without a location.
    void OnOK() override;
    void OnSelendokCountry();
    void OnEditCountry();
    void FillCountryCombo(const CItems& items);
    // No place is chosen: the record and the outdoor state shown are dropped.
    void ForgetPlace();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void BuildControls(CDialogLayout& layout) override;
};
