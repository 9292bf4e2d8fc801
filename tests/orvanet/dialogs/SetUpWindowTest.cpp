// The operating period and project set-up dialogs in real windows (under Xvfb in CI): title,
// what the controls show, keys and OK; a screenshot of the first in the build folder. Skipped
// without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "COperateDlg.h"
#include "CStartDlg.h"
#include "DataFolder.h"
#include "Folders.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

using namespace window_steps;

TEST(SetUpWindows, OperatingPeriodInSiUnits)
{
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
    COperateDlg dlg;
    dlg.m_nUnit = 1;
    bool ran = false;
    wxTheApp->CallAfter([&] {
        ran = true;
        gui::ProcessPendingEvents();
        EXPECT_EQ(dlg.GetWxDialog()->GetTitle(), gui::ToWx("空調の開始・終了"));
        auto* alpha = dynamic_cast<wxTextCtrl*>(dlg.GetDlgItem(COperateDlg::IDC_ALPHA_O)->GetWx());
        ASSERT_NE(alpha, nullptr);
        EXPECT_EQ(alpha->GetValue(), wxString("17.4"));
        PressKey(dlg, WXK_RETURN);
        PressKey(dlg, WXK_ESCAPE);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_TRUE(Screenshot(dlg, "operate-dialog.png", 400));
        ClickButton(dlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ran);
    EXPECT_DOUBLE_EQ(dlg.m_dAlphaO, 15.0);  // the shown 17.4 is the usual 15 kcal, as the batch takes it
}

TEST(SetUpWindows, ProjectSetUpShowsThePickedLocation)
{
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
    TempFolder home;
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string oldXdg = old ? old : "";
    setenv("XDG_DATA_HOME", platform::NativePath(home.Path()).c_str(), 1);
    const CString data = platform::JoinPath(platform::JoinPath(home.Path(), "Vostrel Lab"), "Orvanet");
    ASSERT_TRUE(platform::CreateFolders(data));
    std::ofstream(platform::NativePath(platform::JoinPath(data, "countrydata.cty")), std::ios::binary)
        << "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n";
    platform::SetShippedDataFolder(home.File("nothing shipped"));

    CStartDlg dlg;
    bool ran = false;
    wxTheApp->CallAfter([&] {
        ran = true;
        gui::ProcessPendingEvents();
        EXPECT_EQ(dlg.GetWxDialog()->GetTitle(), gui::ToWx("プロジェクト名・国名・外気条件"));
        dlg.m_cmbCountry.Choose(0);
        dlg.SetDlgItemText(CStartDlg::IDC_PROJECT, "新館");
        gui::ProcessPendingEvents();
        ClickButton(dlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.m_strCountry, "日本-東京");
    EXPECT_EQ(dlg.m_strOaDb, "34.8");
    EXPECT_EQ(dlg.m_strProject, "新館");

    platform::SetShippedDataFolder(CString());
    if (old)
        setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
