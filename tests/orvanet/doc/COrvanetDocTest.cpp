#include "COrvanetDoc.h"
#include "CHyxDlg.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Folders.h"
#include "FileErrorMessage.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

namespace {

// A view that records what it is told.
class RecordingView : public CView {
public:
    struct Update {
        CView* sender;
        LPARAM hint;
        CObject* object;
        CString room;
    };
    std::vector<Update> updates;
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override
    {
        const auto* room = dynamic_cast<CAirconData*>(object);
        updates.push_back({sender, hint, object, room ? room->m_strRoom : CString()});
    }
    void OnDraw(CDC*) override {}
};

// A document with its tree view (first) and report view (second).
struct Project {
    COrvanetDoc doc;
    RecordingView tree, report;
    Project()
    {
        doc.AddView(&tree);
        doc.AddView(&report);
    }
    ~Project()
    {
        doc.RemoveView(&report);
        doc.RemoveView(&tree);
    }
};

std::string Contents(const CString& path)
{
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void SaveTwoRooms(const CString& path)
{
    Project p;
    p.doc.m_strProject = "計画";
    CAirconData a, b;
    a.m_strRoom = "会議室";
    b.m_strRoom = "事務室";
    p.doc.m_RoomArray.Add(a);
    p.doc.m_RoomArray.Add(b);
    ASSERT_TRUE(p.doc.OnSaveDocument(path));
    EXPECT_FALSE(p.doc.IsModified());
}

TEST(OrvanetDoc, OpeningAnnouncesEveryRoomFromTheReportViewAndLeavesTheProjectUnmodified)
{
    TempFolder folder;
    const ScopedEnv dataHome("XDG_DATA_HOME", folder.Path());
    SaveTwoRooms(folder.File("p.air"));
    Project p;
    p.doc.m_RoomArray.Add(CAirconData());  // emptied by the open
    ASSERT_TRUE(p.doc.OnOpenDocument(folder.File("p.air")));
    ASSERT_EQ(p.doc.m_RoomArray.GetSize(), 2);
    EXPECT_FALSE(p.doc.IsModified()) << "what was just read is what the file holds";
    EXPECT_TRUE(p.report.updates.empty());
    ASSERT_EQ(p.tree.updates.size(), 2u);
    EXPECT_EQ(p.tree.updates[0].sender, &p.report);
    EXPECT_EQ(p.tree.updates[0].hint, 0);
    EXPECT_EQ(p.tree.updates[0].room, "会議室");
    EXPECT_EQ(p.tree.updates[1].hint, 1);
    EXPECT_EQ(p.tree.updates[1].room, "事務室");
    EXPECT_EQ(p.doc.m_bLoaded, 1);
}

TEST(OrvanetDoc, ADamagedFileIsReportedAndRefused)
{
    TempFolder folder;
    const ScopedEnv dataHome("XDG_DATA_HOME", folder.Path());
    SaveTwoRooms(folder.File("p.air"));
    const std::string whole = Contents(folder.File("p.air"));
    std::ofstream(platform::NativePath(folder.File("cut.air")), std::ios::binary)
        << whole.substr(0, whole.size() - 3);
    Project p;
    ScriptedMessageBox box;
    box.Expect(folder.File("cut.air") + " は正しいファイルではありません。");
    EXPECT_FALSE(p.doc.OnOpenDocument(folder.File("cut.air")));
}

// A file that is no project leaves the open one as it was: its rooms, name, file and modified
// mark, and the views are told nothing.
TEST(OrvanetDoc, ADamagedFileLeavesTheOpenProjectAsItWas)
{
    TempFolder folder;
    const ScopedEnv dataHome("XDG_DATA_HOME", folder.Path());
    SaveTwoRooms(folder.File("p.air"));
    const std::string whole = Contents(folder.File("p.air"));
    std::ofstream(platform::NativePath(folder.File("cut.air")), std::ios::binary) << whole.substr(0, whole.size() / 2);
    Project p;
    ASSERT_TRUE(p.doc.OnOpenDocument(folder.File("p.air")));
    p.doc.SetPathName(folder.File("p.air"), FALSE);
    p.doc.SetModifiedFlag(TRUE);
    p.tree.updates.clear();
    ScriptedMessageBox box;
    box.Expect(folder.File("cut.air") + " は正しいファイルではありません。");
    EXPECT_FALSE(p.doc.OnOpenDocument(folder.File("cut.air")));
    ASSERT_EQ(p.doc.m_RoomArray.GetSize(), 2);
    EXPECT_EQ(p.doc.m_RoomArray[1].m_strRoom, "事務室");
    EXPECT_EQ(p.doc.m_strProject, "計画");
    EXPECT_EQ(p.doc.GetPathName(), folder.File("p.air"));
    EXPECT_TRUE(p.doc.IsModified());
    EXPECT_TRUE(p.tree.updates.empty());
    EXPECT_TRUE(p.report.updates.empty());
}

// Walls whose codes the component file lacks keep the U the project holds, and the codes are
// named once as the project opens; a registered code takes its registered U.
TEST(OrvanetDoc, WallCodesTheComponentFileLacksAreNamedAtOpeningAndKeepTheirU)
{
    TempFolder folder;
    const ScopedEnv dataHome("XDG_DATA_HOME", folder.Path());
    {
        Project p;
        p.doc.m_strProject = "計画";
        const struct { const char* room; const char* code; const char* u; } walls[] = {
            {"会議室", "W1", "0.5000"}, {"会議室", "OW1", "9.9999"}, {"事務室", "W1", "0.5000"}, {"事務室", "X9", "1.2500"}};
        for (const char* name : {"会議室", "事務室"}) {
            CAirconData room;
            room.m_strRoom = name;
            for (const auto& w : walls) {
                if (CString(w.room) != name) continue;
                CWallData wall;
                wall.m_strType = w.code;
                wall.m_strU = w.u;
                room.m_WallArray.Add(wall);
            }
            p.doc.m_RoomArray.Add(room);
        }
        ASSERT_TRUE(p.doc.OnSaveDocument(folder.File("w.air")));
    }
    Project p;
    ScriptedMessageBox box;
    box.Expect("このプロジェクトの壁タイプ 「W1」、「X9」 は、部材データファイルに登録されていません。\n"
               "これらの壁の U 値はプロジェクトファイルの値のまま残しましたが、登録されるまで負荷計算には入りません"
               "（壁熱貫流率ファイルで登録できます）。",
               IDOK, MB_ICONEXCLAMATION);
    ASSERT_TRUE(p.doc.OnOpenDocument(folder.File("w.air")));
    EXPECT_EQ(box.Remaining(), 0);
    ASSERT_EQ(p.doc.m_RoomArray.GetSize(), 2);
    EXPECT_EQ(p.doc.m_RoomArray[0].m_WallArray[0].m_strU, "0.5000");
    EXPECT_EQ(p.doc.m_RoomArray[0].m_WallArray[1].m_strU, p.doc.GetWallCompU("OW1"));
    EXPECT_NE(p.doc.GetWallCompU("OW1"), "");
    EXPECT_EQ(p.doc.m_RoomArray[1].m_WallArray[1].m_strU, "1.2500");
    // Saved, the file keeps them.
    ASSERT_TRUE(p.doc.OnSaveDocument(folder.File("again.air")));
    const std::string again = Contents(folder.File("again.air"));
    EXPECT_NE(again.find("0.5000"), std::string::npos);
    EXPECT_NE(again.find("1.2500"), std::string::npos);
}

// A file is a project only when it reads exactly to its end with sane counts: random bytes, a
// file of zeros and a project followed by junk are each refused with the message of a truncated
// file, and the document keeps no room of them.
TEST(OrvanetDoc, BytesThatAreNoProjectAreRefused)
{
    TempFolder folder;
    const ScopedEnv dataHome("XDG_DATA_HOME", folder.Path());
    SaveTwoRooms(folder.File("p.air"));
    const std::string whole = Contents(folder.File("p.air"));
    std::vector<std::pair<std::string, std::string>> files = {
        {"zeros.air", std::string(1 << 20, '\0')},
        {"junk-after.air", whole + std::string(1 << 20, '\x5a')},
        {"one-byte-after.air", whole + std::string(1, '\0')},
    };
    std::string negative = whole;
    const std::size_t count = whole.find("CAirconData") - 6 - 4;  // the room count before the first room
    std::memcpy(&negative[count], "\xfe\xff\xff\xff", 4);
    files.push_back({"negative-count.air", negative.substr(0, count + 4)});
    std::mt19937 random(2026);
    for (int i = 0; i < 200; ++i) {
        std::string bytes(4096, '\0');
        for (char& c : bytes) c = static_cast<char>(random() & 0xff);
        files.push_back({"random" + std::to_string(i) + ".air", bytes});
    }
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const CString path = folder.File(name.c_str());
        std::ofstream(platform::NativePath(path), std::ios::binary) << bytes;
        Project p;
        ScriptedMessageBox box;
        box.Expect(path + " は正しいファイルではありません。");
        EXPECT_FALSE(p.doc.OnOpenDocument(path));
        EXPECT_EQ(box.Remaining(), 0);
        EXPECT_EQ(p.doc.m_RoomArray.GetSize(), 0);
    }
}

// Saves at path a project of a meeting room with a wall and a window, and an office, spoilt by
// spoil before the save.
void SaveSpoiltRooms(const CString& path, const std::function<void(COrvanetDoc&)>& spoil)
{
    Project p;
    p.doc.m_strProject = "計画";
    CAirconData a, b;
    a.m_strRoom = "会議室";
    a.m_strArea = "50";
    a.m_strRoomDb = "26";
    CWallData wall;
    wall.m_strType = "OW1";  // a code the shipped component file holds
    wall.m_strU = "0.7211";
    a.m_WallArray.Add(wall);
    CGlassData glass;
    glass.m_strWidth = "2";
    a.m_GlassArray.Add(glass);
    b.m_strRoom = "事務室";
    b.m_strRoomDb = "24";
    p.doc.m_RoomArray.Add(a);
    p.doc.m_RoomArray.Add(b);
    spoil(p.doc);
    ASSERT_TRUE(p.doc.OnSaveDocument(path));
}

// A stored number of a wall, a window or the location that is no finite number, or none a room
// can have, refuses the file: the engine would carry it into every load ("nan (CMH)" and a room
// marked calculated).
TEST(OrvanetDoc, NumbersNoRoomCanHaveRefuseTheFile)
{
    TempFolder folder;
    const ScopedEnv dataHome("XDG_DATA_HOME", folder.Path());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::function<void(COrvanetDoc&)> spoil;
    } cases[] = {
        {"wall U", [](COrvanetDoc& d) { d.m_RoomArray[0].m_WallArray[0].m_strU = "nan"; }},
        {"window width", [](COrvanetDoc& d) { d.m_RoomArray[0].m_GlassArray[0].m_strWidth = "-inf"; }},
        {"design dry bulb", [&](COrvanetDoc& d) { d.m_Location.SetOaDb(nan); }},
        {"design humidity", [](COrvanetDoc& d) { d.m_Location.SetOaRh(250.0); }},
        {"zone", [](COrvanetDoc& d) { d.m_Location.SetZone(-7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CString path = folder.File("spoilt.air");
        SaveSpoiltRooms(path, c.spoil);
        if (HasFatalFailure()) return;
        Project p;
        ScriptedMessageBox box;
        box.Expect(path + " は正しいファイルではありません。");
        EXPECT_FALSE(p.doc.OnOpenDocument(path));
        EXPECT_EQ(box.Remaining(), 0);
        EXPECT_EQ(p.doc.m_RoomArray.GetSize(), 0);
    }
}

// A room's own value that is no finite number, or none a room can have, is replaced by that of a
// room typed anew; the project opens with that room and field named, and differs from its file.
TEST(OrvanetDoc, ARoomValueNoRoomCanHaveIsNamedAndTheRestOpens)
{
    TempFolder folder;
    const ScopedEnv dataHome("XDG_DATA_HOME", folder.Path());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const char kHead[] = "プロジェクトファイルの次の値は部屋が持てない値でした。ほかはファイルのとおりに開きました。\n";
    const struct {
        const char* what;
        std::function<void(COrvanetDoc&)> spoil;
        const char* line;
    } cases[] = {
        {"outdoor air NaN", [&](COrvanetDoc& d) { d.m_RoomArray[0].m_OtherData.m_dOaTotal = nan; },
         "部屋「会議室」の外気量 nan は 0 から 10,000,000 CMH の範囲にないため、0 にしました。"},
        {"outdoor air infinite", [&](COrvanetDoc& d) { d.m_RoomArray[0].m_SimpleData.m_dOaTotal = inf; },
         "部屋「会議室」の簡易計算の外気量 inf は 0 から 10,000,000 CMH の範囲にないため、0 にしました。"},
        {"area nan", [](COrvanetDoc& d) { d.m_RoomArray[1].m_strArea = "nan"; },
         "部屋「事務室」の床面積 nan は 0 から 100,000 ㎡ の範囲にないため、0 にしました。"},
        {"area 1e999", [](COrvanetDoc& d) { d.m_RoomArray[1].m_strArea = "1e999"; },
         "部屋「事務室」の床面積 1e999 は 0 から 100,000 ㎡ の範囲にないため、0 にしました。"},
        {"dry bulb inf", [](COrvanetDoc& d) { d.m_RoomArray[0].m_strRoomDb = "inf"; },
         "部屋「会議室」の室温 inf は 0 から 50 ℃ の範囲にないため、26 にしました。"},
        {"dry bulb below absolute zero", [](COrvanetDoc& d) { d.m_RoomArray[0].m_strRoomDb = "-300"; },
         "部屋「会議室」の室温 -300 は 0 から 50 ℃ の範囲にないため、26 にしました。"},
        {"humidity", [](COrvanetDoc& d) { d.m_RoomArray[0].m_strRoomRh = "150"; },
         "部屋「会議室」の室内の相対湿度 150 は 0 から 100 % の範囲にないため、50 にしました。"},
        {"usage pattern", [](COrvanetDoc& d) { d.m_RoomArray[1].m_OtherData.m_nPeoplePattern[12] = 500; },
         "部屋「事務室」の人の在室率（13 時） 500 は 0 から 100 % の範囲にないため、0 にしました。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CString path = folder.File("spoilt.air");
        SaveSpoiltRooms(path, c.spoil);
        if (HasFatalFailure()) return;
        Project p;
        ScriptedMessageBox box;
        box.Expect(CString(kHead) + c.line, IDOK, MB_ICONEXCLAMATION);
        EXPECT_TRUE(p.doc.OnOpenDocument(path));
        EXPECT_EQ(box.Remaining(), 0);
        ASSERT_EQ(p.doc.m_RoomArray.GetSize(), 2);
        EXPECT_EQ(p.doc.m_RoomArray[0].m_WallArray.GetSize(), 1);
        EXPECT_TRUE(p.doc.IsModified());
    }
}

// A project of many rooms, so that it does not fit a nearly full disk.
void AddRooms(COrvanetDoc& doc, int rooms)
{
    doc.m_strProject = "大きな計画";
    for (int i = 0; i < rooms; ++i) {
        CAirconData room;
        room.m_strRoom.Format("事務室%d", i);
        doc.m_RoomArray.Add(room);
    }
}

TEST(OrvanetDoc, EveryFailedStepOfASaveKeepsTheFormerProjectAndIsReported)
{
    TempFolder folder;
    const CString path = folder.File("p.air");
    SaveTwoRooms(path);
    Project p;
    AddRooms(p.doc, 3);
    ExpectEveryFaultKeepsTheFile(path, [&] {
        p.doc.SetModifiedFlag(TRUE);
        EXPECT_FALSE(p.doc.OnSaveDocument(path));
        EXPECT_TRUE(p.doc.IsModified());
    });
}

TEST(OrvanetDoc, ASaveOntoAFullDiskKeepsTheFormerProjectAndSaysSo)
{
    TempFolder folder;
    const CString disk = folder.File("disk");
    ASSERT_TRUE(platform::CreateFolders(disk));
    TinyFileSystem tiny(disk, "64k");
    if (!tiny.Mounted()) GTEST_SKIP() << "mounting a small file system needs root";
    const CString path = platform::JoinPath(disk, "p.air");
    SaveTwoRooms(path);
    const std::string before = Contents(path);
    tiny.Fill();
    Project p;
    AddRooms(p.doc, 60);
    ScriptedMessageBox box;
    box.Expect(platform::SaveFailureText(CFileException(CFileException::diskFull, ENOSPC, path, "")));
    EXPECT_FALSE(p.doc.OnSaveDocument(path));
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(FolderListing(disk), "filler\np.air\n");
    Project back;
    ASSERT_TRUE(back.doc.OnOpenDocument(path));
    EXPECT_EQ(back.doc.m_RoomArray.GetSize(), 2);
}

TEST(OrvanetDoc, AReadOnlyProjectIsRefusedAndStaysAsItWas)
{
    TempFolder folder;
    const CString path = folder.File("p.air");
    SaveTwoRooms(path);
    ASSERT_EQ(chmod(platform::NativePath(path).c_str(), 0444), 0);
    const std::string before = Contents(path);
    Project p;
    AddRooms(p.doc, 3);
    ScriptedMessageBox box;
    box.Expect("「" + path + "」を保存できませんでした。\n"
               "読み取り専用のファイルか、書き込みが許可されていない場所です。\n元のファイルは変更されていません。");
    EXPECT_FALSE(p.doc.OnSaveDocument(path));
    EXPECT_EQ(Contents(path), before);
    struct stat st {};
    ASSERT_EQ(stat(platform::NativePath(path).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST(OrvanetDoc, ASaveKeepsTheModeAndWritesThroughALink)
{
    TempFolder folder;
    const CString real = folder.File("real.air");
    const CString link = folder.File("link.air");
    SaveTwoRooms(real);
    ASSERT_EQ(chmod(platform::NativePath(real).c_str(), 0600), 0);
    ASSERT_EQ(symlink("real.air", platform::NativePath(link).c_str()), 0);
    Project p;
    AddRooms(p.doc, 3);
    ASSERT_TRUE(p.doc.OnSaveDocument(link));
    struct stat st {};
    ASSERT_EQ(lstat(platform::NativePath(link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(platform::NativePath(real).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    Project back;
    ASSERT_TRUE(back.doc.OnOpenDocument(real));
    EXPECT_EQ(back.doc.m_RoomArray.GetSize(), 3);
}

TEST(OrvanetDoc, OpeningAProjectRemovesWhatAKilledSaveLeftBeside)
{
    TempFolder folder;
    const CString path = folder.File("p.air");
    SaveTwoRooms(path);
    KilledSave(path);
    WriteFileBytes(folder.File(".p.air.backup.savetmp"), "the user's own");
    Project p;
    ASSERT_TRUE(p.doc.OnOpenDocument(path));
    EXPECT_EQ(FolderListing(folder.Path()), ".p.air.backup.savetmp\np.air\n");
}

// Names the system gives are the files opened and saved, never a look-alike CP932 can hold.
TEST(OrvanetDoc, ProjectsWhoseNamesCp932CannotHoldOpenAndSaveThemselves)
{
    TempFolder folder;
    const std::string native = platform::NativePath(folder.Path());
    for (const char* name : {u8"caf\u00e9.air", u8"plan\u301cA.air"}) {
        const CString path = platform::FromNativePath(native + "/" + name);
        SaveTwoRooms(path);
        std::ifstream written(native + "/" + name, std::ios::binary);
        ASSERT_TRUE(written.good()) << name;
        Project p;
        ASSERT_TRUE(p.doc.OnOpenDocument(path)) << name;
        EXPECT_EQ(p.doc.m_RoomArray.GetSize(), 2) << name;
        p.doc.m_RoomArray.RemoveAt(1);
        ASSERT_TRUE(p.doc.OnSaveDocument(path)) << name;
        Project back;
        ASSERT_TRUE(back.doc.OnOpenDocument(platform::FromNativePath(native + "/" + name)));
        EXPECT_EQ(back.doc.m_RoomArray.GetSize(), 1) << name;
    }
    EXPECT_EQ(FolderListing(folder.Path()), std::string(u8"caf\u00e9.air\nplan\u301cA.air\n"));
}

TEST(OrvanetDoc, AFailedSaveKeepsTheFormerFile)
{
    TempFolder folder;
    const CString path = folder.File("p.air");
    SaveTwoRooms(path);
    const std::string before = Contents(path);
    // A folder in the file's place cannot be replaced.
    const CString blocked = folder.File("blocked.air");
    ASSERT_TRUE(platform::CreateFolders(platform::JoinPath(blocked, "inside")));
    Project p;
    p.doc.SetModifiedFlag(TRUE);
    ScriptedMessageBox box;
    box.Expect("「" + blocked + "」を保存できませんでした。\nファイルの名前または場所が正しくありません。\n"
               "元のファイルは変更されていません。");
    EXPECT_FALSE(p.doc.OnSaveDocument(blocked));
    EXPECT_TRUE(p.doc.IsModified());
    EXPECT_TRUE(platform::FolderExists(platform::JoinPath(blocked, "inside")));
    EXPECT_EQ(Contents(path), before);
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(platform::NativePath(folder.Path()))) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 2);  // p.air and the folder: no temporary file left
}

TEST(OrvanetDoc, TheUnitChangeRepaintsEveryView)
{
    Project p;
    p.doc.SetUnitMode(0);
    ASSERT_EQ(p.tree.updates.size(), 1u);
    ASSERT_EQ(p.report.updates.size(), 1u);
    EXPECT_EQ(p.report.updates[0].sender, nullptr);
    EXPECT_EQ(p.report.updates[0].hint, 0);
    EXPECT_EQ(p.report.updates[0].object, nullptr);
}

TEST(OrvanetDoc, DeleteContentsEmptiesTheProjectButKeepsTheComponents)
{
    Project p;
    p.doc.m_strProject = "計画";
    p.doc.m_RoomArray.Add(CAirconData());
    p.doc.m_WallCompArray.Add(CWallCompData());
    p.doc.DeleteContents();
    EXPECT_TRUE(p.doc.m_strProject.IsEmpty());
    EXPECT_TRUE(p.doc.m_RoomArray.IsEmpty());
    EXPECT_EQ(p.doc.m_WallCompArray.GetSize(), 1);
}

TEST(OrvanetDoc, CreatedByItsClass)
{
    std::unique_ptr<CObject> made(RUNTIME_CLASS(COrvanetDoc)->CreateObject());
    EXPECT_NE(dynamic_cast<COrvanetDoc*>(made.get()), nullptr);
}

}  // namespace

namespace {

// The unit selection is handed the larger of the room's two air quantities, the outdoor air for
// the people and the exhaust, whichever it is: the unit must bring in what leaves.
TEST(OrvanetDoc, TheUnitSelectionTakesTheLargerAirQuantity)
{
    TempFolder folder;
    const struct {
        double oa, exhaust, taken;
    } cases[] = {{300, 450, 450}, {450, 300, 450}, {250, 250, 250}, {0, 600, 600}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oa << " / " << c.exhaust);
        Project p;
        p.doc.m_strDataFolder = folder.Path();
        p.doc.m_Location.SetCountryName("どこにもない");
        CAirconData room;
        room.m_strRoomDb = "26";
        room.m_strRoomRh = "50";
        room.m_OtherData.m_dOaTotal = c.oa;
        room.m_OtherData.m_dExhaust = c.exhaust;
        p.doc.m_RoomArray.Add(room);
        CResultData result;
        result.m_nStatus = 1;
        result.m_nPeakHour = 14, result.m_nPeakMonth = 8, result.m_nMinHour = 9, result.m_nMinMonth = 8;
        p.doc.m_ResultArray.Add(result);
        CHyxDlg chart;
        chart.m_AutoCal.m_nType = 0;
        chart.m_AutoCal.m_dPressure = 1013.25;
        EXPECT_EQ(p.doc.FillChartInput(chart, 0), 1);
        EXPECT_EQ(chart.m_AutoCal.m_dOaQty, c.taken);
    }
}

}  // namespace
