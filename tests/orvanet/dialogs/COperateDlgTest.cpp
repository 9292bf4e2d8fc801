#include "COperateDlg.h"

#include <gtest/gtest.h>

#include "ScriptedPorts.h"

namespace {

struct Opened {
    COperateDlg dlg;
    explicit Opened(int unit)
    {
        dlg.m_nUnit = unit;
        dlg.OnInitDialog();
    }
};

TEST(OperateDlg, DefaultsAfterConstruction)
{
    COperateDlg dlg;
    EXPECT_EQ(dlg.m_nUnit, 1);
    EXPECT_EQ(dlg.m_nStartMonth, 5u);
    EXPECT_EQ(dlg.m_nEndMonth, 9u);
    EXPECT_EQ(dlg.m_nStartHour, 8u);
    EXPECT_EQ(dlg.m_nEndHour, 18u);
    EXPECT_EQ(dlg.m_nOutput, 0);
    EXPECT_EQ(dlg.m_nAltitude, 10);
    EXPECT_EQ(dlg.m_dAbsorp, 70.0);
    EXPECT_EQ(dlg.m_dAlphaO, 15.0);
}

TEST(OperateDlg, SiUnitsShow17_4AndPassKcal)
{
    Opened o(1);
    EXPECT_EQ(o.dlg.GetDlgItemText(COperateDlg::IDC_ALPHA_O), "17.4");
    EXPECT_EQ(o.dlg.GetDlgItemText(COperateDlg::IDC_UNIT_LABEL), "(W/㎡・K)");
    // The shown 17.4 is the usual 15 kcal itself, as the batch takes it, not 17.4 x 0.86.
    EXPECT_DOUBLE_EQ(o.dlg.m_dAlphaO, 15.0);
    o.dlg.SetDlgItemText(COperateDlg::IDC_ALPHA_O, "17.40");
    EXPECT_DOUBLE_EQ(o.dlg.m_dAlphaO, 15.0);
    o.dlg.SetDlgItemText(COperateDlg::IDC_ALPHA_O, "23.2");
    o.dlg.ClickButton(IDOK);
    EXPECT_EQ(o.dlg.GetModalResult(), IDOK);
    EXPECT_DOUBLE_EQ(o.dlg.m_dAlphaO, 19.952);
}

TEST(OperateDlg, KcalUnitsPassTheTypedValue)
{
    Opened o(0);
    EXPECT_EQ(o.dlg.GetDlgItemText(COperateDlg::IDC_ALPHA_O), "15");
    EXPECT_EQ(o.dlg.GetDlgItemText(COperateDlg::IDC_UNIT_LABEL), "(Kcal/h・㎡・℃)");
    o.dlg.ClickButton(IDOK);
    EXPECT_EQ(o.dlg.GetModalResult(), IDOK);
    EXPECT_DOUBLE_EQ(o.dlg.m_dAlphaO, 15.0);
}

TEST(OperateDlg, APeriodOverTheEndOfTheYearIsAccepted)
{
    Opened o(1);
    o.dlg.SetDlgItemText(COperateDlg::IDC_START_MONTH, "11");
    o.dlg.SetDlgItemText(COperateDlg::IDC_END_MONTH, "2");
    o.dlg.SetDlgItemText(COperateDlg::IDC_START_HOUR, "12");
    o.dlg.SetDlgItemText(COperateDlg::IDC_END_HOUR, "12");
    o.dlg.ClickButton(COperateDlg::IDC_OUTPUT_DETAIL);
    o.dlg.ClickButton(IDOK);
    EXPECT_EQ(o.dlg.GetModalResult(), IDOK);
    EXPECT_EQ(o.dlg.m_nStartMonth, 11u);
    EXPECT_EQ(o.dlg.m_nEndMonth, 2u);
    EXPECT_EQ(o.dlg.m_nStartHour, 12u);
    EXPECT_EQ(o.dlg.m_nEndHour, 12u);
    EXPECT_EQ(o.dlg.m_nOutput, 1);
}

TEST(OperateDlg, OutOfRangeValuesKeepTheDialogOpen)
{
    const struct {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {COperateDlg::IDC_END_HOUR, "8", "9 から 24 までの整数を入力してください。"},
        {COperateDlg::IDC_START_HOUR, "0", "1 から 24 までの整数を入力してください。"},
        {COperateDlg::IDC_START_MONTH, "13", "1 から 12 までの整数を入力してください。"},
        {COperateDlg::IDC_ALTITUDE, "1001", "0 から 1000 までの整数を入力してください。"},
        {COperateDlg::IDC_ABSORP, "29.9", "30 から 90 までの数値を入力してください。"},
    };
    for (const auto& c : cases) {
        Opened o(1);
        o.dlg.SetDlgItemText(COperateDlg::IDC_START_HOUR, "9");
        o.dlg.SetDlgItemText(c.id, c.text);
        ScriptedMessageBox box;
        box.Expect(c.message);
        o.dlg.ClickButton(IDOK);
        EXPECT_FALSE(o.dlg.IsEnded()) << c.text;
    }
}

TEST(OperateDlg, EnterAndEscapeDoNotEndTheDialog)
{
    Opened o(1);
    EXPECT_TRUE(o.dlg.SendKey(VK_RETURN, COperateDlg::IDC_ALTITUDE));
    EXPECT_TRUE(o.dlg.SendKey(VK_ESCAPE));
    EXPECT_FALSE(o.dlg.IsEnded());
    o.dlg.ClickButton(IDCANCEL);
    EXPECT_EQ(o.dlg.GetModalResult(), IDCANCEL);
}

TEST(OperateDlg, TooltipsNameTheFields)
{
    Opened o(1);
    EXPECT_EQ(o.dlg.m_ToolTip.GetToolText(o.dlg.GetDlgItem(COperateDlg::IDC_START_HOUR)),
              "負荷算定の開始　時間");
    EXPECT_EQ(o.dlg.m_ToolTip.GetToolText(o.dlg.GetDlgItem(COperateDlg::IDC_ABSORP)),
              "吸収率　標準で60～70％");
}

}  // namespace
