#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "DecimalNumber.h"
#include "Folders.h"
#include "RoomFields.h"
#include "ScriptedPorts.h"

namespace {

// The members the project file reads and writes, and what it tells the document.
struct FileTestDoc {
    CString m_strProject, m_strAuthor, m_strLocation;
    CItems m_Location;
    CArray<CAirconData, CAirconData> m_RoomArray;
    CWallCompArray m_WallCompArray;
    int m_bViewRoomSheet = 0, m_bViewEquip = 1, m_bViewTotal = 1, m_bPrintRoomSheet = 1;
    int m_bViewSimple = 1, m_bDetail = 1, m_bLoaded = 0;
    std::vector<int> announced;
    int modified = 0;
    void AnnounceLoadedRoom(int index) { announced.push_back(index); }
    void SetModifiedFlag(BOOL flag) { modified = flag; }
};

// Little-endian encoding of the class library's archive, written out independently.
struct Bytes {
    std::string b;
    Bytes& Int(int v) { return Raw(&v, 4); }
    Bytes& Word(unsigned v) { return Raw(&v, 2); }
    Bytes& Dbl(double v) { return Raw(&v, 8); }
    Bytes& Str(const char* s)
    {
        const size_t n = std::strlen(s);
        b += static_cast<char>(n);  // every text here is shorter than 255 bytes
        b += s;
        return *this;
    }
    Bytes& NewClass(const char* name)
    {
        Word(0xFFFF).Word(0).Word(static_cast<unsigned>(std::strlen(name)));
        b += name;
        return *this;
    }
    Bytes& ClassRef(unsigned index) { return Word(0x8000 | index); }
    Bytes& Raw(const void* p, size_t n)
    {
        b.append(static_cast<const char*>(p), n);
        return *this;
    }
};

CWallData Wall(const char* orient, const char* type, const char* u)
{
    CWallData w;
    w.m_strOrient = orient;
    w.m_strType = type;
    w.m_strArea = "10";
    w.m_strU = u;
    w.m_strEtd = "AUTO";
    w.m_strNote = "";
    return w;
}

CAirconData Room(const char* name, double sensible, double latent)
{
    CAirconData r;
    r.m_strFloor = "1";
    r.m_strRoom = name;
    r.m_strRoomDb = "26";
    r.m_strStatus = "Done";
    r.m_OtherData.m_dPersonSensible = sensible;
    r.m_OtherData.m_dPersonLatent = latent;
    return r;
}

void RoomBody(Bytes& out, const CAirconData& r)
{
    out.Int(r.m_nGlassType);
    for (const CString* s : {&r.m_strFloor, &r.m_strRoom, &r.m_strArea, &r.m_strHeight,
                             &r.m_strRoomDb, &r.m_strRoomRh, &r.m_strStatus})
        out.Str(*s);
    const CSimpleData& s = r.m_SimpleData;
    out.Dbl(s.m_dSkinLoad).Dbl(s.m_dLightWatt).Int(s.m_nPersons);
    for (double d : {s.m_dPersonSensible, s.m_dPersonLatent, s.m_dDiversity, s.m_dMachineWatt,
                     s.m_dMachineKw, s.m_dInfiltration, s.m_dExhaust, s.m_dOaPerArea, s.m_dOaTotal})
        out.Dbl(d);
    const COtherData& o = r.m_OtherData;
    out.Dbl(o.m_dLightWatt).Int(o.m_nPersons);
    for (double d : {o.m_dPersonSensible, o.m_dPersonLatent, o.m_dDiversity, o.m_dMachineWatt,
                     o.m_dMachineKw, o.m_dInfiltration, o.m_dExhaust, o.m_dOaPerPerson, o.m_dOaTotal})
        out.Dbl(d);
    out.Int(o.m_nLightMode).Int(o.m_nPeopleMode).Int(o.m_nMachineMode);
    for (int h = 0; h < 24; ++h)
        out.Int(o.m_nLightPattern[h]).Int(o.m_nPeoplePattern[h]).Int(o.m_nMachinePattern[h]);
}

void WallBody(Bytes& out, const CWallData& w)
{
    for (const CString* s : {&w.m_strOrient, &w.m_strType, &w.m_strArea, &w.m_strU, &w.m_strEtd,
                             &w.m_strNote})
        out.Str(*s);
}

// Two rooms, the first with three walls and no window, the second with one window.
FileTestDoc WorkedProject()
{
    FileTestDoc doc;
    doc.m_strProject = "事務所ビル";
    doc.m_strAuthor = "設計部";
    doc.m_Location.SetCountryName("日本-東京");
    doc.m_Location.SetIdod(35);
    doc.m_Location.SetIdof(41);
    doc.m_Location.SetKeidod(139);
    doc.m_Location.SetKeidof(46);
    doc.m_Location.SetAlt(6);
    doc.m_Location.SetOaDb(34.8);
    doc.m_Location.SetOaWb(27.0);
    doc.m_Location.SetOaRh(54.5);
    CAirconData first = Room("会議室", 61, 127);
    first.m_WallArray.Add(Wall("N", "W1", "0.5000"));
    first.m_WallArray.Add(Wall("E", "W1", "0.5000"));
    first.m_WallArray.Add(Wall("S", "R2", "1.2000"));
    CAirconData second = Room("事務室", 70, 70);
    CGlassData glass;
    glass.m_strOrient = "S";
    glass.m_strType = "5";
    glass.m_strH1 = "-";
    second.m_GlassArray.Add(glass);
    doc.m_RoomArray.Add(first);
    doc.m_RoomArray.Add(second);
    return doc;
}

struct ExpectedFile {
    std::string bytes;
    size_t secondRoomAt;  // where the second room's class reference starts
};

ExpectedFile ExpectedParts(const FileTestDoc& doc)
{
    Bytes e;
    e.Str("事務所ビル").Str("設計部").Str("日本-東京");
    e.Int(35).Int(41).Int(139).Int(46).Dbl(0.0).Int(6).Dbl(34.8).Dbl(27.0).Dbl(54.5).Int(0);
    e.Int(2);
    const CAirconData& first = doc.m_RoomArray[0];
    e.NewClass("CAirconData");  // class 1, object 2
    RoomBody(e, first);
    e.Int(3);
    e.NewClass("CWallData");  // class 3, object 4
    WallBody(e, first.m_WallArray[0]);
    e.ClassRef(3);
    WallBody(e, first.m_WallArray[1]);
    e.ClassRef(3);
    WallBody(e, first.m_WallArray[2]);
    e.Int(0);
    const CAirconData& second = doc.m_RoomArray[1];
    const size_t secondRoomAt = e.b.size();
    e.ClassRef(1);
    RoomBody(e, second);
    e.Int(0).Int(1);
    e.NewClass("CGlassData");
    const CGlassData& g = second.m_GlassArray[0];
    for (const CString* s : {&g.m_strOrient, &g.m_strGf, &g.m_strWidth, &g.m_strHeight, &g.m_strType,
                             &g.m_strD, &g.m_strH1, &g.m_strH2, &g.m_strW1, &g.m_strW2})
        e.Str(*s);
    return {e.b, secondRoomAt};
}

std::string Expected(const FileTestDoc& doc) { return ExpectedParts(doc).bytes; }

std::string FileBytes(const CString& path)
{
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const CString& path, const std::string& bytes)
{
    std::ofstream(platform::NativePath(path), std::ios::binary) << bytes;
}

void Store(const FileTestDoc& doc, const CString& path)
{
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    orvanet::StoreProject(ar, doc);
    ar.Close();
    file.Close();
}

void Load(FileTestDoc& doc, const CString& path, std::vector<CString>* said = nullptr)
{
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    const std::vector<CString> replaced = orvanet::LoadProject(ar, doc);
    if (said) *said = replaced;
}

CWallCompData Comp(const char* code, const char* u)
{
    CWallCompData c;
    c.m_strCode = code;
    c.m_strU = u;
    return c;
}

TEST(ProjectFile, StoresTheWorkedProjectInOrder)
{
    TempFolder folder;
    const FileTestDoc doc = WorkedProject();
    Store(doc, "p.air");
    EXPECT_EQ(FileBytes("p.air"), Expected(doc));
}

TEST(ProjectFile, ReadingGivesTheRoomsBackAndMarksTheDocument)
{
    TempFolder folder;
    WriteBytes("p.air", Expected(WorkedProject()));
    FileTestDoc doc;
    doc.m_WallCompArray.Add(Comp("W1", "0.4321"));
    doc.m_WallCompArray.Add(Comp("W1", "9.9999"));  // only the first of a code counts
    Load(doc, "p.air");

    EXPECT_EQ(doc.m_strProject, "事務所ビル");
    EXPECT_EQ(doc.m_strAuthor, "設計部");
    EXPECT_EQ(doc.m_strLocation, "日本-東京");
    EXPECT_STREQ(doc.m_Location.GetCountryName(), "日本-東京");
    EXPECT_EQ(doc.m_Location.GetKeidof(), 46);
    EXPECT_EQ(doc.m_Location.GetAlt(), 6);
    EXPECT_EQ(doc.m_Location.GetOaRh(), 54.5);
    ASSERT_EQ(doc.m_RoomArray.GetSize(), 2);
    const CAirconData& first = doc.m_RoomArray[0];
    EXPECT_EQ(first.m_strRoom, "会議室");
    ASSERT_EQ(first.m_WallArray.GetSize(), 3);
    EXPECT_EQ(first.m_WallArray[0].m_strU, "0.4321");  // the registered text replaces the stored one
    EXPECT_EQ(first.m_WallArray[1].m_strOrient, "E");
    EXPECT_EQ(first.m_WallArray[2].m_strU, "1.2000");  // "R2" is not registered: the stored text stays
    EXPECT_EQ(first.m_GlassArray.GetSize(), 0);
    EXPECT_EQ(first.m_OtherData.m_nActivity, 2);  // 61 / 127 at 26 degC
    EXPECT_EQ(doc.m_RoomArray[1].m_OtherData.m_nActivity, -1);
    ASSERT_EQ(doc.m_RoomArray[1].m_GlassArray.GetSize(), 1);
    EXPECT_EQ(doc.m_RoomArray[1].m_GlassArray[0].m_strH1, "-");

    EXPECT_EQ(doc.announced, (std::vector<int>{0, 1}));
    EXPECT_EQ(doc.modified, TRUE);
    EXPECT_EQ(doc.m_bLoaded, 1);
    EXPECT_EQ(doc.m_bViewRoomSheet, 1);
    EXPECT_EQ(doc.m_bViewEquip + doc.m_bViewTotal + doc.m_bPrintRoomSheet + doc.m_bViewSimple +
                  doc.m_bDetail,
              0);
}

TEST(ProjectFile, WithoutRegisteredComponentsTheStoredUTextsStay)
{
    TempFolder folder;
    WriteBytes("p.air", Expected(WorkedProject()));
    FileTestDoc doc;
    Load(doc, "p.air");
    ASSERT_EQ(doc.m_RoomArray.GetSize(), 2);
    EXPECT_EQ(doc.m_RoomArray[0].m_WallArray[0].m_strU, "0.5000");
    EXPECT_EQ(doc.m_RoomArray[0].m_WallArray[2].m_strU, "1.2000");
}

TEST(ProjectFile, AnEmptyProjectStillSetsTheModifiedFlag)
{
    TempFolder folder;
    FileTestDoc empty;
    Store(empty, "e.air");
    FileTestDoc doc;
    Load(doc, "e.air");
    EXPECT_EQ(doc.m_RoomArray.GetSize(), 0);
    EXPECT_EQ(doc.modified, TRUE);
    EXPECT_TRUE(doc.announced.empty());
}

// File names made from the names are cleaned where they are made (the data-file opener, the
// yearly file's name); the names themselves come back as the user wrote them.
TEST(ProjectFile, NamesComeBackAsWritten)
{
    TempFolder folder;
    const struct {
        const char* project;
        const char* location;
    } cases[] = {{"ビル:1期", "日本-東京"}, {"../../計画", "日本/東京"}, {"A*B?", "..\\x"}};
    for (const auto& c : cases) {
        FileTestDoc doc = WorkedProject();
        doc.m_strProject = c.project;
        doc.m_Location.SetCountryName(c.location);
        Store(doc, "n.air");
        FileTestDoc back;
        Load(back, "n.air");
        EXPECT_EQ(back.m_strProject, c.project);
        EXPECT_EQ(back.m_strLocation, c.location);
        EXPECT_STREQ(back.m_Location.GetCountryName(), c.location);
    }
}

TEST(ProjectFile, EveryTruncationIsAnArchiveErrorAndKeepsTheRoomsReadBefore)
{
    TempFolder folder;
    const ExpectedFile file = ExpectedParts(WorkedProject());
    const std::string& whole = file.bytes;
    const size_t secondRoom = file.secondRoomAt;
    for (size_t n = 0; n < whole.size(); ++n) {
        WriteBytes("t.air", whole.substr(0, n));
        FileTestDoc doc;
        EXPECT_THROW(Load(doc, "t.air"), CArchiveException) << n;
        EXPECT_EQ(doc.m_RoomArray.GetSize(), n >= secondRoom ? 1 : 0) << n;
        EXPECT_EQ(doc.modified, 0);
    }
}

TEST(ProjectFile, DamagedObjectsAreRefused)
{
    TempFolder folder;
    const ExpectedFile file = ExpectedParts(WorkedProject());
    const std::string& whole = file.bytes;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const size_t firstRoom = whole.find("CAirconData") - 6;
    const size_t firstWall = whole.find("CWallData") - 6;
    std::string wrongClass = whole;
    wrongClass.replace(firstWall, 6 + 9, whole.substr(firstRoom, 6 + 11));  // a room where a wall belongs
    std::string nullRoom = whole.substr(0, firstRoom) + std::string("\0\0", 2);
    std::string backRef = whole.substr(0, file.secondRoomAt) +
                          std::string("\x02\x00", 2);  // the second room names the first again
    std::string unknown = whole;
    unknown.replace(firstRoom + 6, 11, "CNoSuchData");
    std::string schema = whole;
    schema[firstRoom + 2] = 1;
    for (const Case& c : {Case{"wrong class", wrongClass}, Case{"null room", nullRoom},
                          Case{"back reference", backRef}, Case{"unknown class", unknown},
                          Case{"other schema", schema}}) {
        WriteBytes("d.air", c.bytes);
        FileTestDoc doc;
        EXPECT_THROW(Load(doc, "d.air"), CArchiveException) << c.what;
    }
}

CString NumberText(double v)
{
    CString text;
    text.Format("%.17g", v);
    return text;
}

// Each stored number of a room at either edge of its range is written and read back as it was,
// and the reader says nothing: the writer, the reader and the ranges the grids take agree.
TEST(ProjectFile, EveryRoomFieldAtTheEdgesOfItsRangeComesBack)
{
    TempFolder folder;
    for (const roomfield::Field& f : roomfield::Fields()) {
        if (!f.stored || f.kind == roomfield::Kind::Text) continue;
        for (double edge : {f.range.lo, f.range.hi}) {
            SCOPED_TRACE(std::string(f.range.what) + " " + std::to_string(f.index) + " at " + std::to_string(edge));
            FileTestDoc doc = WorkedProject();
            roomfield::SetFromText(f, doc.m_RoomArray[0], NumberText(edge));
            Store(doc, "edge.air");
            FileTestDoc back;
            std::vector<CString> said;
            Load(back, "edge.air", &said);
            EXPECT_TRUE(said.empty()) << (said.empty() ? "" : said[0].GetString());
            ASSERT_EQ(back.m_RoomArray.GetSize(), 2);
            EXPECT_TRUE(roomfield::Same(f, doc.m_RoomArray[0], back.m_RoomArray[0]));
        }
    }
}

// A stored value of a room outside its range costs only that value: the project opens with every
// room, the value takes that of a room typed anew, and one line names the room, the field, the
// value read and the range.
TEST(ProjectFile, AValueOutsideItsRangeNamesTheRoomAndTheFieldAndTheRestOpens)
{
    TempFolder folder;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const roomfield::Field& f : roomfield::Fields()) {
        if (!f.stored || f.kind == roomfield::Kind::Text) continue;
        std::vector<double> outside = {f.range.lo - 1, f.range.hi + 1};
        if (f.kind != roomfield::Kind::Int) outside.push_back(nan);
        for (double v : outside) {
            SCOPED_TRACE(std::string(f.range.what) + " " + std::to_string(f.index) + " = " + std::to_string(v));
            FileTestDoc doc = WorkedProject();
            roomfield::SetFromText(f, doc.m_RoomArray[1], NumberText(v));
            Store(doc, "out.air");
            FileTestDoc back;
            std::vector<CString> said;
            ASSERT_NO_THROW(Load(back, "out.air", &said));
            ASSERT_EQ(back.m_RoomArray.GetSize(), 2);
            ASSERT_EQ(said.size(), 1u);
            CString name = f.range.what;
            if (f.index >= 0) name.AppendFormat("（%d 時）", f.index + 1);
            EXPECT_EQ(said[0].Find("部屋「1 事務室」の" + name + " "), 0) << said[0].GetString();
            CAirconData fresh;
            roomfield::SetFromText(f, fresh, f.fresh);
            EXPECT_TRUE(roomfield::Same(f, fresh, back.m_RoomArray[1]));
            EXPECT_TRUE(roomfield::Readable(f, back.m_RoomArray[1]));
            EXPECT_EQ(back.m_RoomArray[0].m_WallArray.GetSize(), 3);
            EXPECT_EQ(back.m_RoomArray[1].m_GlassArray.GetSize(), 1);
            EXPECT_EQ(back.announced, (std::vector<int>{0, 1}));
        }
    }
}

// Each number text of a room is read once, by the one rule for typed numbers, and checked as
// read: what the check takes is what the calculation reads (it reads a text up to its first
// comma, and hexadecimal as 0); what it refuses is named and replaced. 室温 0x1A was taken as
// 26 and calculated at 0 ℃.
TEST(ProjectFile, EachStoredNumberTextIsTakenAsTheCalculationReadsItOrNamed)
{
    TempFolder folder;
    const std::string spellings[] = {"0x1A", "0X1a", ".", "+", "-", "1,0", "0,5", "12,34", ",5", "1,",
                                     "1,000", "1,000.5", "1e1", "26", " 26.5 ", "", "nan", "inf",
                                     // longer than a number is read, within what a stored text may hold
                                     std::string(198, '0') + "55", "0", "50", "50.0001", "-0.1"};
    for (const roomfield::Field& f : roomfield::Fields()) {
        if (!f.stored || f.kind != roomfield::Kind::NumberText) continue;
        for (const std::string& spelling : spellings) {
            SCOPED_TRACE(std::string(f.range.what) + " = \"" + spelling.substr(0, 20) + "\"");
            FileTestDoc doc = WorkedProject();
            *std::get<CString*>(f.at(doc.m_RoomArray[1], f.index)) = spelling.c_str();
            Store(doc, "spelt.air");
            FileTestDoc back;
            std::vector<CString> said;
            ASSERT_NO_THROW(Load(back, "spelt.air", &said));
            ASSERT_EQ(back.m_RoomArray.GetSize(), 2);
            const CString text = *std::get<CString*>(f.at(back.m_RoomArray[1], f.index));
            double v = 0;
            const bool blank = CString(spelling.c_str()).Trim().IsEmpty();
            const bool number = blank || platform::ReadTypedNumber(spelling, v);
            if (number && v >= f.range.lo && v <= f.range.hi) {
                EXPECT_TRUE(said.empty()) << said[0].GetString();
                EXPECT_EQ(platform::LeadingDecimal(text), v) << "kept as \"" << text.GetString() << "\"";
            } else {
                ASSERT_EQ(said.size(), 1u) << "taken as \"" << text.GetString() << "\"";
                EXPECT_EQ(said[0].Find(CString("部屋「1 事務室」の") + f.range.what + " "), 0) << said[0].GetString();
                EXPECT_EQ(text, f.fresh);
            }
        }
    }
}

// What the user is told: which value of which room, and that the rest is as the file holds it.
TEST(ProjectFile, TheReplacedValuesAreToldInJapanese)
{
    TempFolder folder;
    FileTestDoc doc = WorkedProject();
    doc.m_RoomArray[0].m_strRoomRh = "500";
    Store(doc, "rh.air");
    FileTestDoc back;
    std::vector<CString> said;
    Load(back, "rh.air", &said);
    EXPECT_EQ(orvanet::ReplacedValuesMessage(said),
              "プロジェクトファイルの次の値は部屋が持てない値でした。ほかはファイルのとおりに開きました。\n"
              "部屋「1 会議室」の室内の相対湿度 500 は 0 から 100 % の範囲にないため、50 にしました。");
    EXPECT_EQ(back.m_RoomArray[0].m_strRoomRh, "50");
    EXPECT_EQ(orvanet::ReplacedValuesMessage({}), "");
}

}  // namespace
