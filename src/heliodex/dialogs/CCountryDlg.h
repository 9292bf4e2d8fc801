#pragma once
#include <string>

#include "CFile.h"

#include "CArray.h"
#include "CDialog.h"

// The location editor: picks a place of the location file, changes it in place, appends a new
// one or deletes one. The only writer of the location file.
class CCountryDlg : public CDialog {
public:
    enum { IDD = 239 };
    enum {
        IDC_COUNTRY_COMBO = 2003, IDC_IDOD = 2004, IDC_IDOF = 2006, IDC_KEIDOD = 2008,
        IDC_KEIDOF = 2009, IDC_TIMEDIFF = 2026, IDC_OADB = 2027, IDC_COUNT = 2028,
        IDC_ZONE = 2029, IDC_OAWB = 2030, IDC_DELETE = 2032
    };

    explicit CCountryDlg(CWnd* parent = nullptr);
    ~CCountryDlg() override;

    int m_nIndex;  // the record picked in the combo box, -1 for none
    CButton m_btnDelete;
    CComboBox m_cmbCountry;
    CStatic m_stCount;
    CString m_strCountry;
    int m_nIdod;
    int m_nIdof;
    int m_nKeidod;
    int m_nKeidof;
    double m_dTimeDiff;
    double m_dOaDb;
    double m_dOaWb;
    double m_dOaRh;  // kept for the host; not shown
    CToolTipCtrl m_ToolTip;
    UINT m_nZone;
    CStringArray m_arrCountryData;  // the file's records, in step with the combo box

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnHelpInfo(HELPINFO* info) override;
    void OnSelendokCountryCombo();
    void OnButtonDelete();

    // One record of the location file from the members, without its line end.
    CString FormatRecord() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void BuildControls(CDialogLayout& layout) override;

private:
    static constexpr int kNameBytes = 18;  // the name's column of the location file
    void CheckNameLength(CDataExchange* pDX);
    void GetCountryNames();
    // False when the record was not written for a reason the user was told (a failed or refused
    // write); a save dialog the user cancelled writes nothing and is no failure.
    bool SetCountryItems(const char* name, int index);
    // TRUE when removed; FALSE when the file could not be opened or written; -1 when the file
    // was refused and the user told why.
    BOOL RemoveCountryItems(const char* name, int index);
    // The index of the record named name other than m_nIndex, else -1.
    int FindOtherPlace(const CString& name) const;
    // Empty when the chosen file holds the records the dialog read (or, to append, any whole
    // records): otherwise why nothing may be written into it.
    CString WhyNotWritable(const CFile& file, int index, std::string& bytes) const;
};
