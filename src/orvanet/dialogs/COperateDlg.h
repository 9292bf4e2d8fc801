#pragma once

#include "CDialog.h"
#include "DataExchange.h"

// Operating period, output kind and the physical settings asked before each room calculation.
class COperateDlg : public CDialog {
public:
    enum { IDD = 129 };
    enum {
        IDC_START_HOUR = 1060, IDC_END_HOUR = 1061, IDC_OUTPUT_SIMPLE = 1062,
        IDC_END_MONTH = 1064, IDC_START_MONTH = 1065, IDC_OUTPUT_DETAIL = 1072,
        IDC_ALTITUDE = 1096, IDC_ABSORP = 1105, IDC_ALPHA_O = 1106, IDC_UNIT_LABEL = 1108
    };

    explicit COperateDlg(CWnd* parent = nullptr);

    int m_nUnit;  // 0 kcal, 1 SI
    CStatic m_UnitLabel;
    UINT m_nStartHour;
    UINT m_nEndHour;
    UINT m_nEndMonth;
    UINT m_nStartMonth;
    int m_nOutput;  // 0 simple, 1 detailed
    int m_nAltitude;
    double m_dAbsorp;  // %
    CToolTipCtrl m_ToolTip;
    double m_dAlphaO;      // kcal/(h m2 degC), what the caller takes
    double m_dAlphaOText;  // the coefficient in the display unit

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnUpdateAlphaO();
    NumberRange AlphaORange() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void BuildControls(CDialogLayout& layout) override;

private:
    void AddToolTips();
};
