#include "CStartDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "CCountryDlg.h"
#include "CHyxmathApp.h"
#include "DataFolder.h"
#include "Folders.h"
#include "ProjectTexts.h"
#include "ScriptedPorts.h"

namespace {

const char kTokyo[] = "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n";
const char kOsaka[] = "日本-大阪           ,34  ,41  ,135 ,31  ,0.0  ,34.9 ,26.7 ,0  ,\r\n";

void WriteText(const CString& path, const std::string& text)
{
    std::ofstream(platform::NativePath(path), std::ios::binary) << text;
}

// A user whose application-data folder is a fresh folder, with the data folder made there (or
// not), and the program's shipped data somewhere else.
class StartDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_DATA_HOME");
        m_oldXdg = old ? old : "";
        m_hadXdg = old != nullptr;
        setenv("XDG_DATA_HOME", platform::NativePath(m_home.Path()).c_str(), 1);
        m_data = platform::JoinPath(platform::JoinPath(m_home.Path(), "Vostrel Lab"), "Orvanet");
        platform::SetShippedDataFolder(platform::JoinPath(m_home.Path(), "shipped"));
    }
    void TearDown() override
    {
        if (m_hadXdg)
            setenv("XDG_DATA_HOME", m_oldXdg.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        platform::SetShippedDataFolder(CString());
        platform::SetCurrentFolder(m_home.Path());
    }
    void MakeDataFolder(const std::string& locations)
    {
        ASSERT_TRUE(platform::CreateFolders(m_data));
        WriteText(platform::JoinPath(m_data, "countrydata.cty"), locations);
    }

    TempFolder m_home;
    CString m_data;
    std::string m_oldXdg;
    bool m_hadXdg = false;
};

TEST_F(StartDlgTest, OpeningFixesTheFoldersAndMakesTheDataFolderCurrent)
{
    MakeDataFolder(kTokyo);
    CStartDlg dlg;
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_strStartFolder, m_home.Path());
    EXPECT_EQ(dlg.m_strDataFolder, m_data);
    EXPECT_EQ(dlg.m_strDocFolder, platform::DocumentsFolder());
    EXPECT_EQ(platform::GetCurrentFolder(), m_data);
    EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 1);
    EXPECT_EQ(dlg.m_arrCountry.GetSize(), 1);
}

// A data folder that cannot be made is reported; the location file of the folder the program was
// started in is never listed instead.
TEST_F(StartDlgTest, ABrokenDataFolderIsReportedAndNoOtherLocationFileRead)
{
    WriteText(m_home.File("Vostrel Lab"), "a file where the folder should be");
    WriteText(m_home.File("countrydata.cty"), kOsaka);
    ScriptedMessageBox box;
    box.Expect("データフォルダー「" + m_data + "」を作成できないか、開けません。\n場所や外気のデータは読み込めません。");
    CStartDlg dlg;
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 0);
    EXPECT_EQ(dlg.m_arrCountry.GetSize(), 0);
    EXPECT_FALSE(platform::FileExists("countrydata.cty"));
}

TEST_F(StartDlgTest, APresetNameIsSelectedAndThePresetTextsStay)
{
    MakeDataFolder(std::string(kTokyo) + kOsaka);
    CStartDlg dlg;
    dlg.m_strCountry = "日本-大阪";
    dlg.m_strOaDb = "33.0";
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_cmbCountry.GetCurSel(), 1);
    EXPECT_EQ(dlg.GetDlgItemText(CStartDlg::IDC_OADB), "33.0");

    CStartDlg other;
    other.m_strCountry = "日本-那覇";
    other.OnInitDialog();
    EXPECT_EQ(other.m_cmbCountry.GetCurSel(), -1);
}

TEST_F(StartDlgTest, PickingALocationShowsItsDesignState)
{
    MakeDataFolder(std::string(kOsaka) + kTokyo);
    CStartDlg dlg;
    dlg.OnInitDialog();
    dlg.m_cmbCountry.Choose(1);
    EXPECT_EQ(dlg.m_strCountry, "日本-東京");
    EXPECT_EQ(dlg.m_strOaDb, "34.8");
    EXPECT_EQ(dlg.m_strOaWb, "27.0");
    CString rh;
    rh.Format("%4.1f", CHyxmathApp().cal_DBWB(34.8, 27.0, 1013.25).Rh);
    EXPECT_EQ(dlg.m_strOaRh, rh);
    EXPECT_EQ(dlg.m_Items.GetKeidof(), 46);
    dlg.SetDlgItemText(CStartDlg::IDC_PROJECT, "本社");
    dlg.ClickButton(IDOK);
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
}

TEST_F(StartDlgTest, TheEditorsNewLocationIsListedAndTheSelectionKept)
{
    MakeDataFolder(std::string(kTokyo) + kOsaka);
    CStartDlg dlg;
    dlg.OnInitDialog();
    dlg.m_cmbCountry.Choose(1);
    ScriptedMessageBox box;
    box.Expect("国データファイルに「日本-那覇」を追加します。", IDOK);
    ScriptedFileDialog files;
    files.Answer(IDOK, platform::JoinPath(m_data, "countrydata.cty"));
    auto previous = CDialog::SetModalRunner([](CDialog& d) -> INT_PTR {
        d.OnInitDialog();
        d.SetDlgItemText(CCountryDlg::IDC_COUNTRY_COMBO, "日本-那覇");
        d.ClickButton(IDOK);
        return d.GetModalResult();
    });
    dlg.ClickButton(CStartDlg::IDC_EDIT_COUNTRY);
    CDialog::SetModalRunner(previous);
    ASSERT_EQ(dlg.m_cmbCountry.GetCount(), 3);
    CString name;
    dlg.m_cmbCountry.GetLBText(2, name);
    EXPECT_EQ(name, "日本-那覇");
    EXPECT_EQ(dlg.m_cmbCountry.GetCurSel(), 1);
}

TEST_F(StartDlgTest, AMissingLocationFileOpensTheEditor)
{
    ASSERT_TRUE(platform::CreateFolders(m_data));
    ScriptedMessageBox box;
    box.Expect("Can not find a file (countrydata.cty Files ), Serch other folder ?", IDNO);
    box.Expect("Can not find a file (countrydata.cty Files ), Serch other folder ?", IDNO);
    box.Expect("Can not find a file (countrydata.cty Files ), Serch other folder ?", IDNO);
    int editorRuns = 0;
    auto previous = CDialog::SetModalRunner([&](CDialog& d) -> INT_PTR {
        ++editorRuns;
        EXPECT_EQ(d.GetTemplateId(), static_cast<UINT>(CCountryDlg::IDD));
        d.OnInitDialog();
        d.ClickButton(IDCANCEL);
        return d.GetModalResult();
    });
    CStartDlg dlg;
    dlg.OnInitDialog();
    CDialog::SetModalRunner(previous);
    EXPECT_EQ(editorRuns, 1);
    EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 0);
}

// An oversized location file is named once, not three times around an empty editor: the editor
// opens only for a missing file, and the dialog stays with nothing listed.
TEST_F(StartDlgTest, AnOversizedLocationFileIsNamedOnceAndOpensNoEditor)
{
    MakeDataFolder(std::string(kTokyo) + std::string(4 * 1024 * 1024, ' '));
    ScriptedMessageBox box;
    box.Expect("「" + platform::JoinPath(m_data, "countrydata.cty") + "」は国データファイルとして大きすぎるため、読み込めません。",
               IDOK, MB_OK | MB_ICONEXCLAMATION);
    int editorRuns = 0;
    auto previous = CDialog::SetModalRunner([&](CDialog& d) -> INT_PTR {
        ++editorRuns;
        d.OnInitDialog();
        d.ClickButton(IDCANCEL);
        return d.GetModalResult();
    });
    CStartDlg dlg;
    dlg.OnInitDialog();
    dlg.OnEditCountry();  // the editor the user opens reads it again: nothing more is said
    CDialog::SetModalRunner(previous);
    EXPECT_EQ(editorRuns, 1);
    EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 0);
}

TEST_F(StartDlgTest, TheShippedDataIsInstalledWhenTheDataFolderHasNone)
{
    const CString shipped = platform::ShippedDataFolder();
    ASSERT_TRUE(platform::CreateFolders(shipped));
    WriteText(platform::JoinPath(shipped, "countrydata.cty"), kOsaka);
    WriteText(platform::JoinPath(shipped, "Component Data.cmp"), "");
    CStartDlg dlg;
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_cmbCountry.GetCount(), 1);
    EXPECT_TRUE(platform::FileExists(platform::JoinPath(m_data, "Component Data.cmp")));
    // A file the user already has is never replaced.
    WriteText(platform::JoinPath(shipped, "countrydata.cty"), std::string(kOsaka) + kTokyo);
    EXPECT_EQ(platform::InstallShippedData(m_data, shipped), 0);
    CStartDlg again;
    again.OnInitDialog();
    EXPECT_EQ(again.m_cmbCountry.GetCount(), 1);
}

// The project name is the user's text; file names made from it are cleaned where they are made.
TEST_F(StartDlgTest, AProjectNameIsKeptAsTyped)
{
    MakeDataFolder(kTokyo);
    for (const char* name : {"ビル:1期", "../計画"}) {
        CStartDlg dlg;
        dlg.OnInitDialog();
        dlg.SetDlgItemText(CStartDlg::IDC_PROJECT, name);
        dlg.SetDlgItemText(CStartDlg::IDC_AUTHOR, "設計部");
        dlg.m_cmbCountry.Choose(0);
        ScriptedMessageBox none;
        dlg.ClickButton(IDOK);
        EXPECT_EQ(dlg.GetModalResult(), IDOK);
        EXPECT_EQ(dlg.m_strProject, name);
        EXPECT_EQ(dlg.m_strAuthor, "設計部");
    }
}

// A project name or author longer than the project file takes back is refused with its message,
// the box it stands in made current; one as long as that is taken.
TEST_F(StartDlgTest, NamesAreBoundToWhatTheProjectFileTakes)
{
    MakeDataFolder(kTokyo);
    CString kanji;
    for (int i = 0; i < projecttext::kMaxBytes / 2; ++i) kanji += "館";  // 254 bytes
    const struct { int box; const char* what; } boxes[] = {{CStartDlg::IDC_PROJECT, "プロジェクト名"},
                                                          {CStartDlg::IDC_AUTHOR, "作成者"}};
    for (const auto& b : boxes) {
        CStartDlg dlg;
        dlg.OnInitDialog();
        dlg.SetDlgItemText(CStartDlg::IDC_PROJECT, "本社");
        dlg.SetDlgItemText(CStartDlg::IDC_AUTHOR, "設計部");
        dlg.m_cmbCountry.Choose(0);
        dlg.SetDlgItemText(b.box, kanji + "AB");  // 256 bytes
        ScriptedMessageBox box;
        box.Expect(CString(b.what) + "に入力できるのは 255 バイト（全角で 127 文字）までです。", IDOK, MB_ICONEXCLAMATION);
        dlg.ClickButton(IDOK);
        EXPECT_NE(dlg.GetModalResult(), IDOK) << b.what;
        EXPECT_EQ(dlg.FocusedId(), b.box);
        dlg.SetDlgItemText(b.box, kanji + "A");  // 255 bytes
        dlg.ClickButton(IDOK);
        EXPECT_EQ(dlg.GetModalResult(), IDOK) << b.what;
    }
}

}  // namespace
