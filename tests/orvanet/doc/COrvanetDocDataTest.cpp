#include "COrvanetDocData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CStartDlg.h"
#include "ComponentFile.h"
#include "DataFolder.h"
#include "Folders.h"
#include "ProjectFile.h"
#include "ScriptedPorts.h"

namespace {

// The document's data with the framework's part recorded.
struct RecordingDoc : COrvanetDocData {
    std::vector<int> announced;
    int modified = 0;
    int repaints = 0;
    CString title;
    void AnnounceLoadedRoom(int index) override { announced.push_back(index); }
    void SetModifiedFlag(BOOL flag) override { modified = flag; }
    void RepaintViews() override { ++repaints; }
    void SetProjectTitle(const CString& t) override { title = t; }
};

const char kTokyo[] = "日本-東京           ,35  ,41  ,139 ,46  ,0.0  ,34.8 ,27.0 ,0  ,\r\n";
const char kMissingComponents[] =
    "Can not find a file (Component Data.cmp Files ), Serch other folder ?";

void WriteText(const CString& path, const std::string& text)
{
    std::ofstream(platform::NativePath(path), std::ios::binary) << text;
}

CWallCompData Comp(const char* code, const char* u)
{
    CWallCompData c;
    c.m_strCode = code;
    c.m_strName = "test";
    c.m_strU = u;
    c.m_dFactor[0] = 1.0;
    return c;
}

TEST(OrvanetDocData, DefaultsAfterConstruction)
{
    RecordingDoc doc;
    EXPECT_EQ(doc.m_nWinter, 1);
    EXPECT_EQ(doc.m_nUnit, 1);
    EXPECT_EQ(doc.m_bWallTypesFound, 1);
    EXPECT_EQ(doc.m_bViewRoomSheet + doc.m_bViewEquip + doc.m_bViewTotal + doc.m_bPrintRoomSheet +
                  doc.m_bViewSimple + doc.m_bLoaded + doc.m_bDetail + doc.m_bYearMinimum,
              0);
    EXPECT_TRUE(doc.m_RoomArray.IsEmpty());
    EXPECT_EQ(doc.m_Location.GetCountryName(), CString());
}

TEST(OrvanetDocData, ResetKeepsLocationFoldersComponentsAndFlags)
{
    RecordingDoc doc;
    doc.m_strProject = "計画";
    doc.m_strAuthor = "設計部";
    doc.m_strRoom = "会議室";
    doc.m_strFloor = "1";
    doc.m_strLocation = "日本-東京";
    doc.m_strDataFolder = "/data";
    doc.m_bViewTotal = 1;
    doc.m_nTotalPeakMonth = 8;
    doc.m_WallCompArray.Add(Comp("W1", "1.0000"));
    doc.m_RoomArray.Add(CAirconData());
    doc.m_ResultArray.Add(CResultData());
    doc.m_TreeArray.Add(CTreeData());
    doc.m_dSunTanA[8][23][11] = 1.0;
    doc.m_dSunDiffuse[0][0][0] = 2.0;
    doc.m_dSunCos[3][4][5] = 0.5;
    doc.m_nOaRh[23][11] = 60;
    doc.m_dOaTemp[0][6] = 30.0;
    doc.ResetData();
    EXPECT_TRUE(doc.m_strProject.IsEmpty() && doc.m_strAuthor.IsEmpty() && doc.m_strRoom.IsEmpty() &&
                doc.m_strFloor.IsEmpty());
    EXPECT_TRUE(doc.m_RoomArray.IsEmpty() && doc.m_ResultArray.IsEmpty() && doc.m_TreeArray.IsEmpty());
    EXPECT_EQ(doc.m_dSunTanA[8][23][11], 0.0);
    EXPECT_EQ(doc.m_dSunDiffuse[0][0][0], 0.0);
    EXPECT_EQ(doc.m_nOaRh[23][11], 0);
    EXPECT_EQ(doc.m_dOaTemp[0][6], 0.0);
    EXPECT_EQ(doc.m_dSunCos[3][4][5], 0.5);
    EXPECT_EQ(doc.m_strLocation, "日本-東京");
    EXPECT_EQ(doc.m_strDataFolder, "/data");
    EXPECT_EQ(doc.m_bViewTotal, 1);
    EXPECT_EQ(doc.m_nTotalPeakMonth, 8);
    EXPECT_EQ(doc.m_WallCompArray.GetSize(), 1);
}

TEST(OrvanetDocData, TheUnitChangeRepaints)
{
    RecordingDoc doc;
    doc.SetUnitMode(0);
    EXPECT_EQ(doc.m_nUnit, 0);
    EXPECT_EQ(doc.repaints, 1);
}

TEST(OrvanetDocData, SavedProjectReadsBackIntoAFreshDocument)
{
    TempFolder folder;
    RecordingDoc doc;
    doc.m_strProject = "計画";
    doc.m_Location.SetCountryName("日本-東京");
    doc.m_Location.SetOaDb(34.8);
    CAirconData room;
    room.m_strRoom = "会議室";
    CWallData wall;
    wall.m_strType = "W1";
    wall.m_strU = "9.9999";
    room.m_WallArray.Add(wall);
    doc.m_RoomArray.Add(room);
    doc.SaveProjectFile(folder.File("計画.air"));

    RecordingDoc back;
    back.m_WallCompArray.Add(Comp("W1", "0.7211"));
    CFile file;
    ASSERT_TRUE(file.Open(folder.File("計画.air"), CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    back.SerializeProject(ar);
    EXPECT_EQ(back.m_strProject, "計画");
    EXPECT_EQ(back.m_strLocation, "日本-東京");
    EXPECT_EQ(back.m_Location.GetOaDb(), 34.8);
    ASSERT_EQ(back.m_RoomArray.GetSize(), 1);
    EXPECT_EQ(back.m_RoomArray[0].m_WallArray[0].m_strU, "0.7211");
    EXPECT_EQ(back.announced, std::vector<int>{0});
    EXPECT_EQ(back.modified, TRUE);
    EXPECT_EQ(back.m_bLoaded, 1);
}

// The document holding a project of two rooms whose walls are W1 and W9.
void FillTwoRooms(RecordingDoc& doc)
{
    doc.m_strProject = "本社ビル";
    doc.m_strAuthor = "設計部";
    doc.m_Location.SetCountryName("日本-東京");
    doc.m_strLocation = "日本-東京";
    doc.m_Location.SetOaDb(34.8);
    for (const char* code : {"W1", "W9"}) {
        CAirconData room;
        room.m_strFloor = "1";
        room.m_strRoom = code;
        CWallData wall;
        wall.m_strType = code;
        wall.m_strU = "0.5000";
        room.m_WallArray.Add(wall);
        doc.m_RoomArray.Add(room);
    }
}

std::string Bytes(const CString& path)
{
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Read(RecordingDoc& doc, const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead)) return false;
    CArchive ar(&file, CArchive::load);
    try {
        doc.SerializeProject(ar);
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}

// Each cut of a project, a file of random bytes and one whose name is longer than any a user
// types leave the open project as it was: it then writes the very bytes it wrote before.
TEST(OrvanetDocData, AReadThatFailsLeavesTheOpenProjectAsItWas)
{
    TempFolder folder;
    RecordingDoc open;
    FillTwoRooms(open);
    open.m_bViewTotal = 1;
    open.SaveProjectFile(folder.File("open.air"));
    const std::string before = Bytes(folder.File("open.air"));
    RecordingDoc other;
    FillTwoRooms(other);
    other.m_RoomArray.RemoveAt(1);
    other.m_strProject = "別館";
    other.SaveProjectFile(folder.File("other.air"));
    const std::string whole = Bytes(folder.File("other.air"));
    std::vector<std::string> damaged;
    for (size_t n = 0; n < whole.size(); ++n) damaged.push_back(whole.substr(0, n));
    std::string noise(3072, '\0');
    unsigned seed = 44;
    for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    damaged.push_back(noise);
    RecordingDoc named;
    named.m_strProject = CString(std::string(projecttext::kMaxBytes + 1, 'x').c_str());
    named.SaveProjectFile(folder.File("named.air"));
    damaged.push_back(Bytes(folder.File("named.air")));
    for (size_t i = 0; i < damaged.size(); ++i) {
        WriteText(folder.File("damaged.air"), damaged[i]);
        EXPECT_FALSE(Read(open, folder.File("damaged.air"))) << i;
        ASSERT_EQ(open.m_RoomArray.GetSize(), 2) << i;
        EXPECT_TRUE(open.announced.empty()) << i;
        EXPECT_EQ(open.modified, 0) << i;
        EXPECT_EQ(open.m_bViewTotal, 1) << i;
        open.SaveProjectFile(folder.File("again.air"));
        ASSERT_EQ(Bytes(folder.File("again.air")), before) << i;
    }
    // The whole file is taken.
    EXPECT_TRUE(Read(open, folder.File("other.air")));
    EXPECT_EQ(open.m_strProject, "別館");
    EXPECT_EQ(open.m_RoomArray.GetSize(), 1);
    EXPECT_EQ(open.announced, std::vector<int>{0});
}

// A text as long as a user may type comes back; one byte more refuses the file.
TEST(OrvanetDocData, TextsAreBoundToWhatAUserCanType)
{
    TempFolder folder;
    const struct { size_t bytes; bool read; } cases[] = {{projecttext::kMaxBytes, true}, {projecttext::kMaxBytes + 1, false}};
    for (const auto& c : cases)
        for (int field = 0; field < 3; ++field) {
            RecordingDoc doc;
            FillTwoRooms(doc);
            const CString text(std::string(c.bytes, 'a').c_str());
            if (field == 0) doc.m_strProject = text;
            if (field == 1) doc.m_RoomArray[1].m_strRoom = text;
            if (field == 2) doc.m_RoomArray[0].m_WallArray[0].m_strNote = text;
            doc.SaveProjectFile(folder.File("p.air"));
            RecordingDoc back;
            EXPECT_EQ(Read(back, folder.File("p.air")), c.read) << c.bytes << " " << field;
        }
}

// A wall whose code the component list lacks keeps its stored U, and the codes are named once.
TEST(OrvanetDocData, AWallOfAnUnregisteredCodeKeepsItsU)
{
    TempFolder folder;
    RecordingDoc doc;
    FillTwoRooms(doc);
    CAirconData third = doc.m_RoomArray[1];
    third.m_WallArray[0].m_strU = "0.7000";
    doc.m_RoomArray.Add(third);
    doc.SaveProjectFile(folder.File("p.air"));
    RecordingDoc back;
    back.m_WallCompArray.Add(Comp("W1", "0.4321"));
    ASSERT_TRUE(Read(back, folder.File("p.air")));
    EXPECT_EQ(back.m_RoomArray[0].m_WallArray[0].m_strU, "0.4321");
    EXPECT_EQ(back.m_RoomArray[1].m_WallArray[0].m_strU, "0.5000");
    EXPECT_EQ(back.m_RoomArray[2].m_WallArray[0].m_strU, "0.7000");
    EXPECT_EQ(back.m_UnregisteredCodes, std::vector<CString>{"W9"});
    EXPECT_EQ(orvanet::UnregisteredCodesMessage(back.m_UnregisteredCodes),
              "このプロジェクトの壁タイプ 「W9」 は、部材データファイルに登録されていません。\n"
              "これらの壁の U 値はプロジェクトファイルの値のまま残しましたが、登録されるまで負荷計算には入りません"
              "（壁熱貫流率ファイルで登録できます）。");
    // Saved again, the file holds the U it held.
    back.SaveProjectFile(folder.File("again.air"));
    RecordingDoc again;
    ASSERT_TRUE(Read(again, folder.File("again.air")));
    EXPECT_EQ(again.m_RoomArray[1].m_WallArray[0].m_strU, "0.5000");
}

// A user whose data folder holds the location file (and the component file when asked for).
class NewProjectTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_DATA_HOME");
        m_hadXdg = old != nullptr;
        m_oldXdg = old ? old : "";
        setenv("XDG_DATA_HOME", platform::NativePath(m_home.Path()).c_str(), 1);
        m_data = platform::JoinPath(platform::JoinPath(m_home.Path(), "Vostrel Lab"), "Orvanet");
        ASSERT_TRUE(platform::CreateFolders(m_data));
        WriteText(platform::JoinPath(m_data, "countrydata.cty"), kTokyo);
        platform::SetShippedDataFolder(platform::JoinPath(m_home.Path(), "nothing shipped"));
    }
    void TearDown() override
    {
        CDialog::SetModalRunner(nullptr);
        if (m_hadXdg)
            setenv("XDG_DATA_HOME", m_oldXdg.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        platform::SetShippedDataFolder(CString());
        platform::SetCurrentFolder(m_home.Path());
    }
    void WriteComponents(const CWallCompArray& list)
    {
        CStdioFile f;
        ASSERT_TRUE(f.Open(platform::JoinPath(m_data, "Component Data.cmp"),
                           CFile::modeCreate | CFile::modeWrite));
        wallcomp::WriteComponents(f, list);
    }
    // The user fills the set-up dialog and ends it with answer.
    void SetUpDialogAnswers(int answer)
    {
        CDialog::SetModalRunner([answer](CDialog& d) -> INT_PTR {
            auto& setup = dynamic_cast<CStartDlg&>(d);
            setup.OnInitDialog();
            setup.m_cmbCountry.Choose(0);
            setup.SetDlgItemText(CStartDlg::IDC_PROJECT, "新館");
            setup.SetDlgItemText(CStartDlg::IDC_AUTHOR, "設計部");
            setup.ClickButton(answer);
            return setup.GetModalResult();
        });
    }

    TempFolder m_home;
    CString m_data;
    std::string m_oldXdg;
    bool m_hadXdg = false;
};

TEST_F(NewProjectTest, CancelledSetUpRefusesTheProjectAndChangesNothing)
{
    RecordingDoc doc;
    doc.m_strProject = "旧館";
    doc.m_RoomArray.Add(CAirconData());
    SetUpDialogAnswers(IDCANCEL);
    EXPECT_FALSE(doc.NewProject());
    EXPECT_EQ(doc.m_strProject, "旧館");
    EXPECT_EQ(doc.m_RoomArray.GetSize(), 1);
    EXPECT_EQ(doc.repaints, 0);
}

TEST_F(NewProjectTest, TakesTheSetUpAndReadsTheComponents)
{
    CWallCompArray list;
    list.Add(Comp("W1", "0.7211"));
    list.Add(Comp("R1", "0.6677"));
    WriteComponents(list);
    RecordingDoc doc;
    doc.m_bLoaded = 1;
    doc.m_bViewTotal = 1;
    doc.m_RoomArray.Add(CAirconData());
    SetUpDialogAnswers(IDOK);
    EXPECT_TRUE(doc.NewProject());
    EXPECT_EQ(doc.m_strProject, "新館");
    EXPECT_EQ(doc.m_strAuthor, "設計部");
    EXPECT_EQ(doc.m_strLocation, "日本-東京");
    EXPECT_STREQ(doc.m_Location.GetCountryName(), "日本-東京");
    EXPECT_EQ(doc.m_Location.GetOaDb(), 34.8);
    EXPECT_GT(doc.m_Location.GetOaRh(), 50.0);
    EXPECT_EQ(doc.m_strDataFolder, m_data);
    EXPECT_EQ(doc.m_strDocFolder, platform::DocumentsFolder());
    EXPECT_TRUE(doc.m_RoomArray.IsEmpty());
    EXPECT_EQ(doc.m_bLoaded, 0);
    EXPECT_EQ(doc.m_bViewRoomSheet, 1);
    EXPECT_EQ(doc.m_bViewTotal, 0);
    EXPECT_EQ(doc.repaints, 1);
    ASSERT_EQ(doc.m_WallCompArray.GetSize(), 2);
    EXPECT_EQ(doc.GetWallCompU("R1"), "0.6677");
    EXPECT_EQ(doc.GetWallCompU("r1"), "");
    EXPECT_EQ(doc.title, "新館");
    EXPECT_EQ(platform::GetCurrentFolder(), m_data);
}

TEST_F(NewProjectTest, AListThatHoldsComponentsStays)
{
    RecordingDoc doc;
    doc.m_WallCompArray.Add(Comp("X1", "1.0000"));
    SetUpDialogAnswers(IDOK);
    EXPECT_TRUE(doc.NewProject());  // no component file needed
    ASSERT_EQ(doc.m_WallCompArray.GetSize(), 1);
    EXPECT_EQ(doc.m_WallCompArray[0].m_strCode, "X1");
}

TEST_F(NewProjectTest, AMissingComponentFileRefusesTheProject)
{
    RecordingDoc doc;
    SetUpDialogAnswers(IDOK);
    ScriptedMessageBox box;
    box.Expect(kMissingComponents, IDNO);
    box.Expect("コンポネントデータが読めませんでした、プログラムを終了します！", IDOK,
               MB_OK | MB_ICONEXCLAMATION);
    EXPECT_FALSE(doc.NewProject());
    // What the set-up gave stays in the document.
    EXPECT_EQ(doc.m_strProject, "新館");
    EXPECT_TRUE(doc.title.IsEmpty());
}

}  // namespace
