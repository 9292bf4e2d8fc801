// A project of four rooms run through single-room and batch calculations, with a damaged
// yearly file at the end; every result and table is compared bit for bit with the output
// stored in tests/data/orvanet/roomload-stored.txt.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "LoadTestDoc.h"
#include "RoomLoadBatch.h"
#include "RoomLoadCalc.h"
#include "RoomRows.h"
#include "ScriptedPorts.h"

namespace {

CWallCompData Component(const char* code, int shift) {
    CWallCompData c;
    c.m_strCode = code;
    c.m_strU = "2.0000";
    for (int k = 0; k < 24; ++k) c.m_dFactor[k] = (k + shift) % 5 * 0.021 + 0.003 * k;
    return c;
}

CGlassData ShadedWindow(const char* orient, int type) {
    CGlassData g = WindowRow(orient, "0.55", "1.8", "1.4");
    g.m_strType.Format("%d", type);
    g.m_strD = "0.7";
    g.m_strH1 = "0.25";
    g.m_strH2 = type % 2 ? "-" : "0.1";
    g.m_strW1 = "0.3";
    g.m_strW2 = "0.2";
    return g;
}

CAirconData Office() {
    CAirconData r;
    r.m_strFloor = "2";
    r.m_strRoom = "事務室";
    r.m_strArea = "100";
    r.m_strRoomDb = "26";
    r.m_strRoomRh = "50";
    r.m_WallArray.Add(WallRow("N", "RC15", "20", "2.5", "R"));
    r.m_WallArray.Add(WallRow("S", "RC15", "10", "2.5", "6.0"));
    r.m_WallArray.Add(WallRow("e", "RC20", "14", "1.9", "auto"));
    r.m_GlassArray.Add(WindowRow("N", "0.7", "2", "1.5"));
    COtherData& o = r.m_OtherData;
    o.m_nPersons = 10;
    o.m_dPersonSensible = 55.0;
    o.m_dPersonLatent = 60.0;
    o.m_dMachineKw = 2.0;
    o.m_dOaTotal = 250.0;
    return r;
}

CAirconData Meeting() {
    CAirconData r;
    r.m_strFloor = "2";
    r.m_strRoom = "会議室";
    r.m_strArea = "50";
    r.m_strRoomDb = "24";
    r.m_strRoomRh = "55";
    r.m_nGlassType = 1;
    r.m_WallArray.Add(WallRow("H", "RC20", "50", "1.5", "A"));
    r.m_GlassArray.Add(WindowRow("W", "0.5", "3", "2"));
    COtherData& o = r.m_OtherData;
    o.m_nPersons = 20;
    o.m_nActivity = 0;
    o.m_dInfiltration = 30.0;
    o.m_dOaTotal = 500.0;
    return r;
}

// Every orientation, every shading shape, usage patterns and an unregistered component.
CAirconData Hall() {
    static const char* orients[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "H"};
    CAirconData r;
    r.m_strFloor = "1";
    r.m_strRoom = "ホール";
    r.m_strArea = "240";
    r.m_strRoomDb = "25";
    r.m_strRoomRh = "45";
    r.m_nGlassType = 3;
    for (int o = 0; o < 9; ++o)
        r.m_WallArray.Add(WallRow(orients[o], o % 2 ? "RC15" : "RC20", "12.5", "2.1", o == 4 ? "R" : "A"));
    r.m_WallArray.Add(WallRow("S", "NONE", "5", "2", "A"));
    r.m_WallArray.Add(WallRow("X", "RC15", "5", "2", "A"));
    for (int t = 0; t <= 9; ++t) r.m_GlassArray.Add(ShadedWindow(orients[t % 9], t));
    COtherData& o = r.m_OtherData;
    o.m_dLightWatt = 25.0;
    o.m_nPersons = 80;
    o.m_nActivity = 2;
    o.m_dDiversity = 70.0;
    o.m_dMachineKw = 6.5;
    o.m_dInfiltration = 120.0;
    o.m_dOaTotal = 2400.0;
    o.m_nLightMode = o.m_nPeopleMode = o.m_nMachineMode = 1;
    for (int h = 0; h < 24; ++h) {
        o.m_nLightPattern[h] = h >= 7 && h <= 20 ? 100 : 10;
        o.m_nPeoplePattern[h] = (h * 37) % 101;
        o.m_nMachinePattern[h] = 100 - h * 3;
    }
    return r;
}

CAirconData Store() {
    CAirconData r = Meeting();
    r.m_strFloor = "1";
    r.m_strRoom = "店舗";
    r.m_strRoomDb = "27";
    r.m_strRoomRh = "60";
    r.m_GlassArray.Add(ShadedWindow("S", 9));
    r.m_GlassArray.Add(ShadedWindow("se", 3));
    r.m_OtherData.m_nActivity = 3;
    r.m_OtherData.m_dOaTotal = 0.0;
    return r;
}

double Temp(int m, int h) { return 3.0 + 2.4 * (6.5 - std::abs(7 - m)) + 4.0 * std::sin((h - 8) * 0.26); }
int Rh(int m, int h) { return 45 + (m * 7 + h * 3) % 40; }

std::uint64_t Hash(const void* data, std::size_t n) {
    std::uint64_t h = 1469598103934665603ull;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

struct Dump {
    std::ostringstream out;
    void Num(const char* name, double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%a", v);
        out << name << ' ' << buf << '\n';
    }
    template <std::size_t N>
    void Row(const char* name, const double (&v)[N]) {
        out << name;
        for (double x : v) {
            char buf[64];
            std::snprintf(buf, sizeof buf, " %a", x);
            out << buf;
        }
        out << '\n';
    }
    template <class T>
    void Table(const char* name, const T& t) {
        out << name << ' ' << std::hex << Hash(&t, sizeof t) << std::dec << '\n';
    }
    void Result(const CResultData& r) {
        out << "status " << r.m_nStatus << ' ' << static_cast<const char*>(r.m_strFloor) << ' '
            << static_cast<const char*>(r.m_strRoom) << " period " << r.m_nStartHour << ' ' << r.m_nEndHour
            << ' ' << r.m_nStartMonth << ' ' << r.m_nEndMonth << " peak " << r.m_nPeakMonth << ' '
            << r.m_nPeakHour << " min " << r.m_nMinMonth << ' ' << r.m_nMinHour << '\n';
        Row("light", r.m_dLight);
        Row("peopleS", r.m_dPeopleSensible);
        Row("peopleL", r.m_dPeopleLatent);
        Row("machine", r.m_dMachine);
        for (int h = 0; h < 24; ++h) {
            out << "h" << h + 1 << '\n';
            Row(" wall", r.m_dWall[h]);
            Row(" glass", r.m_dGlass[h]);
            Row(" infS", r.m_dInfiltSensible[h]);
            Row(" infL", r.m_dInfiltLatent[h]);
            Row(" oaS", r.m_dOaSensible[h]);
            Row(" oaL", r.m_dOaLatent[h]);
        }
    }
    void Document(const LoadTestDoc& d) {
        Table("sunDirect", d.m_dSunDirect);
        Table("sunDiffuse", d.m_dSunDiffuse);
        Table("sunGlass", d.m_dSunGlass);
        Table("sunCos", d.m_dSunCos);
        Table("sunTanA", d.m_dSunTanA);
        Table("sunTanB", d.m_dSunTanB);
        Table("oaTemp", d.m_dOaTemp);
        Table("oaRh", d.m_nOaRh);
        out << "flags " << d.m_bHumidityRead << ' ' << d.m_bWallTypesFound << ' ' << d.m_Location.GetAlt()
            << ' ' << static_cast<const char*>(d.m_strFloor) << ' ' << static_cast<const char*>(d.m_strRoom)
            << '\n';
        Num("glassU", d.m_dGlassU);
        Num("absorptance", d.m_dAbsorptance);
        Num("alphaO", d.m_dAlphaO);
    }
};

struct StoredResult : ::testing::Test {
    TempFolder folder;
    FixedClock clock{LocalTime{2026, 4, 20, 10, 0, 0}};
    std::unique_ptr<LoadTestDoc> doc = std::make_unique<LoadTestDoc>();
    Dump dump;

    void SetUp() override {
        WriteKvdFile(folder.File("日本-東京.kvd"), Temp, Rh);
        WriteKvdFile(folder.File("Damaged.kvd"), Temp, Rh);
        CutTemperatureLine(folder.File("Damaged.kvd"), 7, 1);
        doc->m_strDataFolder = folder.Path();
        SetTokyo(doc->m_Location, "日本-東京");
        doc->m_WallCompArray.Add(Component("RC15", 0));
        doc->m_WallCompArray.Add(Component("RC20", 3));
        for (const CAirconData& r : {Office(), Meeting(), Hall(), Store()}) doc->m_RoomArray.Add(r);
    }

    void Fill(LoadTestDoc& d) {
        d.m_strDataFolder = folder.Path();
        SetTokyo(d.m_Location, "日本-東京");
        d.m_WallCompArray.Add(Component("RC15", 0));
        d.m_WallCompArray.Add(Component("RC20", 3));
        for (int i = 0; i < 60; ++i) d.m_RoomArray.Add(i % 5 == 4 ? Office() : i % 3 ? Hall() : Store());
    }

    static std::vector<CBatchRoom> Rows(int n) {
        std::vector<CBatchRoom> rows;
        for (int i = 0; i < n; ++i) {
            CBatchRoom b{i, {}};
            b.settings.period = {1 + i % 9, 24 - i % 7, 1 + i % 12, 1 + (i * 5) % 12};
            b.settings.nElevation = i % 4 * 15;
            rows.push_back(b);
        }
        return rows;
    }

    void Run(int r, CLoadPeriod period, int elevation, bool batch, double a = 0.7, double alphaO = 15.0) {
        RecordingProgress progress;
        CLoadSettings s;
        s.period = period;
        s.nElevation = elevation;
        s.dAbsorptance = a;
        s.dAlphaO = alphaO;
        CAirconData copy;
        BOOL ok = CRoomLoadCalc<LoadTestDoc>(*doc).RunRoomLoad(r, s, progress, batch, copy);
        dump.out << "run " << r << " ok " << ok << " progress " << progress.calls.size() << '\n';
        dump.Num("personS", copy.m_OtherData.m_dPersonSensible);
        dump.Num("personL", copy.m_OtherData.m_dPersonLatent);
        dump.Result(doc->m_ResultArray[r]);
        dump.Document(*doc);
    }
};

TEST_F(StoredResult, EveryRunGivesTheStoredNumbers) {
    ScriptedMessageBox box;
    const char unregistered[] =
        "登録されていない、壁タイプが使われました！　詳細モードで負荷計算し、赤字で表示された行のタイプを確認して下さい。";
    box.Expect(unregistered, IDOK, MB_ICONEXCLAMATION);
    Run(0, {1, 24, 1, 12}, 10, false);
    Run(1, {8, 18, 11, 2}, 200, false, 0.8, 20.0);
    Run(2, {1, 24, 1, 12}, 35, false);
    // A batch: nothing cleared between the rooms, each at its own elevation.
    Run(3, {6, 20, 5, 9}, 0, true);
    Run(0, {1, 24, 7, 8}, 50, true);
    Run(2, {9, 17, 12, 3}, 10, true);
    doc->m_nWinter = 0;
    box.Expect(unregistered, IDOK, MB_ICONEXCLAMATION);
    Run(2, {5, 22, 1, 12}, 10, false);
    doc->m_nWinter = 1;
    doc->m_Location.SetCountryName("Damaged");
    box.Expect("外気温度データが破損しているようです。\n「" + folder.File("Damaged.kvd") +
                   "」の 15 行目（7月 13～24時の外気温度）はコンマで終わる 12 個の値の行ではないため、7月 13～24時の値を取り込みませんでした。",
               IDOK, MB_ICONEXCLAMATION)
        .Expect("外気温度データがないか破損しています、計算を中断します。", IDOK, MB_ICONEXCLAMATION);
    Run(1, {8, 18, 5, 9}, 10, false);

    std::ifstream stored(TEST_DATA_DIR "/orvanet/roomload-stored.txt", std::ios::binary);
    ASSERT_TRUE(stored.good());
    std::istringstream now(dump.out.str());
    std::string want, got;
    int line = 0;
    while (std::getline(stored, want)) {
        ++line;
        ASSERT_TRUE(std::getline(now, got)) << "output ends before stored line " << line;
        ASSERT_EQ(got, want) << "line " << line;
    }
    EXPECT_FALSE(std::getline(now, got)) << "output goes on after the stored lines";
}

TEST_F(StoredResult, ParallelBatchEqualsRoomAfterRoom) {
    ScriptedMessageBox box;  // the batch reports no unregistered wall
    auto one = std::make_unique<LoadTestDoc>();
    auto all = std::make_unique<LoadTestDoc>();
    Fill(*one);
    Fill(*all);
    const std::vector<CBatchRoom> rows = Rows(60);
    for (const CBatchRoom& b : rows) {
        RecordingProgress progress;
        CAirconData copy;
        ASSERT_TRUE(CRoomLoadCalc<LoadTestDoc>(*one).RunRoomLoad(b.nRoom, b.settings, progress, true, copy));
    }
    int calls = 0;
    CalcRoomsBatch(*all, rows, true, [&](int) { ++calls; });
    ASSERT_EQ(all->m_ResultArray.GetSize(), 60);
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        const CResultData& a = one->m_ResultArray[i];
        const CResultData& b = all->m_ResultArray[i];
        EXPECT_EQ(b.m_nStatus, 1);
        EXPECT_EQ(b.m_nPeakHour, a.m_nPeakHour);
        EXPECT_EQ(std::memcmp(a.m_dWall, b.m_dWall, sizeof a.m_dWall), 0);
        EXPECT_EQ(std::memcmp(a.m_dGlass, b.m_dGlass, sizeof a.m_dGlass), 0);
        EXPECT_EQ(std::memcmp(a.m_dOaLatent, b.m_dOaLatent, sizeof a.m_dOaLatent), 0);
        EXPECT_EQ(std::memcmp(a.m_dInfiltSensible, b.m_dInfiltSensible, sizeof a.m_dInfiltSensible), 0);
        EXPECT_EQ(std::memcmp(a.m_dPeopleLatent, b.m_dPeopleLatent, sizeof a.m_dPeopleLatent), 0);
    }
    Dump x, y;
    x.Document(*one);
    y.Document(*all);
    EXPECT_EQ(x.out.str(), y.out.str());
    EXPECT_EQ(one->m_bWallTypesFound, 0);
}

// The elevation of the calculation is kept in the location, which the project file saves: the
// project is then modified, unless the elevation was already the location's.
TEST_F(StoredResult, ANewElevationMarksTheProjectModified) {
    ScriptedMessageBox box;
    doc->m_Location.SetAlt(10);
    Run(0, {8, 18, 5, 9}, 10, false);
    EXPECT_TRUE(doc->m_modified.empty());
    Run(0, {8, 18, 5, 9}, 120, false);
    EXPECT_EQ(doc->m_Location.GetAlt(), 120);
    ASSERT_FALSE(doc->m_modified.empty());
    EXPECT_TRUE(doc->m_modified.back());
}

}  // namespace
