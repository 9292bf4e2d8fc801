// The location editor in a real window (under Xvfb in CI): title, the list of places, a pick
// and Cancel; a screenshot in the build folder. Skipped without a display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>

#include <fstream>

#include "CCountryDlg.h"
#include "Folders.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

TEST(CountryWindow, ListsThePlacesAndCancels)
{
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
    TempFolder folder;
    std::ofstream(platform::NativePath(folder.File("countrydata.cty")), std::ios::binary)
        << "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n"
        << "日本-札幌           ,43  ,4   ,141 ,20  ,0.0  ,30.7 ,24.3 ,0  ,\r\n";
    CCountryDlg dlg;
    bool ran = false;
    wxTheApp->CallAfter([&] {
        ran = true;
        gui::ProcessPendingEvents();
        EXPECT_EQ(dlg.GetWxDialog()->GetTitle(), wxString("Country Data"));
        EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 2);
        dlg.m_cmbCountry.Choose(1);
        gui::ProcessPendingEvents();
        EXPECT_TRUE(dlg.m_btnDelete.IsWindowEnabled());
        EXPECT_TRUE(window_steps::Screenshot(dlg, "country-dialog.png"));
        window_steps::ClickButton(dlg, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.m_strCountry, "日本-札幌");
}

}  // namespace
