// The room calculation on a stand-in document: walls, windows, internal loads, outdoor data
// file, month order and progress, peak search.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <set>

#include "LoadTestDoc.h"
#include "RoomLoadCalc.h"
#include "RoomRows.h"
#include "ScriptedPorts.h"

namespace {

using Calc = CRoomLoadCalc<LoadTestDoc>;

CWallCompData Component(const char* code, double each) {
    CWallCompData c;
    c.m_strCode = code;
    c.m_strU = "2.0000";
    for (double& f : c.m_dFactor) f = each;
    return c;
}

struct RoomLoadCalcTest : ::testing::Test {
    std::unique_ptr<LoadTestDoc> doc = std::make_unique<LoadTestDoc>();
    CAirconData room;
    void SetUp() override {
        room.m_strRoomDb = "26";
        room.m_strRoomRh = "50";
        room.m_strArea = "100";
        doc->m_ResultArray.SetSize(1);
    }
    void AddRoom() { doc->m_RoomArray.Add(room); }
};

TEST_F(RoomLoadCalcTest, FixedEtdIsTheDifferenceTimesTheFactorSum) {
    doc->m_WallCompArray.Add(Component("C15", 0.04));  // 24 x 0.04 = 0.96
    room.m_WallArray.Add(WallRow("S", "C15", "10", "2.5", "12.5"));
    Calc calc(*doc);
    for (int h : {1, 9, 24})
        EXPECT_NEAR(calc.CalcWallLoad(room, 7, h, 0, 0.7, 15.0), 2.5 * 10 * 12.0, 1e-9) << h;
    EXPECT_EQ(doc->m_bWallTypesFound, 1);
}

TEST_F(RoomLoadCalcTest, UnregisteredComponentGivesZeroAndIsNoted) {
    doc->m_WallCompArray.Add(Component("C15", 0.04));
    room.m_WallArray.Add(WallRow("S", "c15", "10", "2.5", "12.5"));  // codes match exactly
    Calc calc(*doc);
    EXPECT_EQ(calc.CalcWallLoad(room, 7, 12, 0, 0.7, 15.0), 0.0);
    EXPECT_EQ(doc->m_bWallTypesFound, 0);
}

TEST_F(RoomLoadCalcTest, SolAirWallAtHourOneMeetsHourTwentyFourOfTheSameMonth) {
    CWallCompData c = Component("W1", 0.0);
    c.m_dFactor[1] = 0.75;
    c.m_dFactor[23] = 0.25;
    doc->m_WallCompArray.Add(c);
    room.m_WallArray.Add(WallRow("sw", "W1", "4", "1.0", "auto"));
    doc->m_nWinter = 0;
    for (int h = 1; h <= 24; ++h) doc->m_dOaTemp[h - 1][7] = 20.0 + h;  // August
    doc->m_dSunDirect[5][23][7] = 150.0;  // SW, hour 24
    doc->m_dSunDiffuse[5][1][7] = 30.0;   // SW, hour 2
    Calc calc(*doc);
    // F1 meets hour 24: 150 x 0.7 / 15 + 44 - 26 = 25; F23 meets hour 2: 30 x 0.7 / 15 + 22 - 26 = -2.6.
    double expected = 1.0 * 4 * (0.75 * 25.0 + 0.25 * -2.6);
    EXPECT_NEAR(calc.CalcWallLoad(room, 8, 1, 0, 0.7, 15.0), expected, 1e-9);
}

TEST_F(RoomLoadCalcTest, InnerWallUsesOutdoorTemperatureLessOneDegree) {
    doc->m_WallCompArray.Add(Component("IN", 1.0 / 24));
    room.m_WallArray.Add(WallRow("N", "IN", "5", "2.0", "R"));
    for (int h = 1; h <= 24; ++h) doc->m_dOaTemp[h - 1][6] = 30.0;
    Calc calc(*doc);
    EXPECT_NEAR(calc.CalcWallLoad(room, 7, 14, 0, 0.7, 15.0), 2.0 * 5 * (30 - 26 - 1.0), 1e-9);
    doc->m_nWinter = 1;
    for (int h = 1; h <= 24; ++h) doc->m_dOaTemp[h - 1][6] = 20.0;
    EXPECT_EQ(calc.CalcWallLoad(room, 7, 14, 0, 0.7, 15.0), 0.0);
    doc->m_nWinter = 0;
    EXPECT_NEAR(calc.CalcWallLoad(room, 7, 14, 0, 0.7, 15.0), 2.0 * 5 * (20 - 26 - 1.0), 1e-9);
}

TEST_F(RoomLoadCalcTest, RowsWithoutAKnownOrientationGetNoSun) {
    doc->m_WallCompArray.Add(Component("W1", 1.0 / 24));
    room.m_WallArray.Add(WallRow("X", "W1", "4", "1.0", "A"));
    room.m_GlassArray.Add(WindowRow("", "0.8", "2", "1"));
    for (int o = 0; o < 9; ++o)
        for (int h = 0; h < 24; ++h) {
            doc->m_dSunDirect[o][h][6] = 500.0;
            doc->m_dSunDiffuse[o][h][6] = 100.0;
            doc->m_dSunGlass[o][h][6] = 0.9;
        }
    for (int h = 0; h < 24; ++h) doc->m_dOaTemp[h][6] = 31.0;
    Calc calc(*doc);
    EXPECT_NEAR(calc.CalcWallLoad(room, 7, 12, 0, 0.7, 15.0), 1.0 * 4 * (31.0 - 26.0), 1e-9);
    double dt = 31.0 - 0.5031 - 26.0;
    EXPECT_NEAR(calc.CalcGlassLoad(room, 7, 12, 0), 2 * 0.9 * 5.16 * dt + 2 * (1 - 0.9) * 2.455 * dt, 1e-9);
}

TEST_F(RoomLoadCalcTest, WindowAtNightUnderTheWinterSwitch) {
    room.m_nGlassType = 2;  // U 3.2
    room.m_GlassArray.Add(WindowRow("E", "0.7", "2", "1.5"));
    doc->m_dOaTemp[1][0] = 2.0;  // January, hour 2: no sun
    Calc calc(*doc);
    double dt = 2.0 - 0.5031 - 26.0;
    double conduction = 3.0 * 0.9 * 3.2 * dt + 3.0 * (1 - 0.9) * 2.455 * dt;
    doc->m_nWinter = 1;
    EXPECT_EQ(calc.CalcGlassLoad(room, 1, 2, 0), 0.0);
    EXPECT_DOUBLE_EQ(doc->m_dGlassU, 3.2);
    doc->m_nWinter = 0;
    EXPECT_NEAR(calc.CalcGlassLoad(room, 1, 2, 0), conduction, 1e-9);
    EXPECT_LT(conduction, 0.0);
}

TEST_F(RoomLoadCalcTest, WindowSunWithShadingAndAHighGf) {
    room.m_nGlassType = 4;  // U 2.0
    CGlassData g = WindowRow("S", "0.95", "1", "2");
    g.m_strType = "5";  // eaves: D 1.0, H1 0.2, tan B 0.5 shade 0.3 of 2.0 m
    g.m_strD = "1.0";
    g.m_strH1 = "0.2";
    g.m_strH2 = "-";
    g.m_strW1 = "-";
    g.m_strW2 = "-";
    room.m_GlassArray.Add(g);
    doc->m_dSunTanB[4][11][6] = 0.5;
    doc->m_dSunGlass[4][11][6] = 0.8;
    doc->m_dSunDirect[4][11][6] = 300.0;
    doc->m_dSunDiffuse[4][11][6] = 60.0;
    doc->m_dOaTemp[11][6] = 26.5031;  // no conduction
    Calc calc(*doc);
    // I = 0.8 x (1 - 0.15) x 300 + 0.91 x 60 = 258.6; the first term 2 x 0.85 x (0.305 -
    // 0.95 x 0.333333) x I < 0 counts as 0 under the winter switch; the second is
    // 2 x 0.85 x 0.95 x I.
    double irr = 0.8 * (1 - 0.15) * 300.0 + 0.91 * 60.0;
    doc->m_nWinter = 1;
    EXPECT_NEAR(calc.CalcGlassLoad(room, 7, 12, 0), 2 * 0.85 * 0.95 * irr, 1e-9);
    doc->m_nWinter = 0;
    EXPECT_NEAR(calc.CalcGlassLoad(room, 7, 12, 0),
                2 * 0.85 * (0.305 - 0.95 * 0.333333) * irr + 2 * 0.85 * 0.95 * irr, 1e-9);
}

TEST_F(RoomLoadCalcTest, ActivityTypeGivesPerPersonHeatAndWritesItIntoTheCopy) {
    room.m_OtherData.m_nPersons = 3;
    room.m_OtherData.m_nActivity = 2;
    room.m_OtherData.m_nPeopleMode = 1;
    room.m_OtherData.m_nPeoplePattern[9] = 50;  // hour 10
    AddRoom();
    Calc calc(*doc);
    calc.CalcPeopleLoad(room, {9, 10, 5, 5}, 0);
    EXPECT_EQ(room.m_OtherData.m_dPersonSensible, 61.0);
    EXPECT_EQ(room.m_OtherData.m_dPersonLatent, 127.0);
    EXPECT_EQ(doc->m_ResultArray[0].m_dPeopleSensible[8], 0.0);
    EXPECT_EQ(doc->m_ResultArray[0].m_dPeopleSensible[9], 3 * 61.0 * 0.5);
    EXPECT_EQ(doc->m_ResultArray[0].m_dPeopleLatent[9], 3 * 127.0 * 0.5);
}

TEST_F(RoomLoadCalcTest, LightingAndMachinesFollowTheirPatterns) {
    TempFolder folder;
    doc->m_Location.SetCountryName("Tokyo");
    doc->m_strDataFolder = folder.Path();
    WriteKvdFile(folder.File("Tokyo.kvd"), [](int, int) { return 30.0; }, [](int, int) { return 60; });
    room.m_OtherData.m_dLightWatt = 20.0;
    room.m_OtherData.m_dDiversity = 50.0;
    room.m_OtherData.m_dMachineKw = 1.234;
    room.m_OtherData.m_nMachineMode = 1;
    room.m_OtherData.m_nMachinePattern[12] = 80;  // hour 13
    AddRoom();
    Calc calc(*doc);
    calc.CalcInternalLoad(room, {13, 13, 5, 5}, 0);
    const CResultData& r = doc->m_ResultArray[0];
    EXPECT_NEAR(r.m_dLight[12], 100 * 20.0 * 0.86, 1e-9);
    EXPECT_EQ(r.m_dMachine[12], 424.0);  // floor(0.5 x 1.234 x 860 x 0.8) = floor(424.496)
    EXPECT_EQ(r.m_dLight[11], 0.0);
}

TEST_F(RoomLoadCalcTest, ZeroOutdoorAirGivesZeroTablesAndColdAirNegativeLoads) {
    TempFolder folder;
    doc->m_Location.SetCountryName("日本-東京");
    doc->m_strDataFolder = folder.Path();
    WriteKvdFile(folder.File("日本-東京.kvd"), [](int, int) { return 5.0; }, [](int, int) { return 40; });
    room.m_OtherData.m_dInfiltration = 50.0;
    room.m_OtherData.m_dOaTotal = 0.0;
    AddRoom();
    Calc calc(*doc);
    for (int m : {11, 12, 1, 2}) ASSERT_TRUE(calc.ReadTemperatureData("日本-東京", m));
    calc.CalcInternalLoad(room, {8, 18, 11, 2}, 0);
    const CResultData& r = doc->m_ResultArray[0];
    for (int m : {11, 12, 1, 2})
        for (int h = 8; h <= 18; ++h) {
            EXPECT_EQ(r.m_dOaSensible[h - 1][m - 1], 0.0);
            EXPECT_EQ(r.m_dOaLatent[h - 1][m - 1], 0.0);
            EXPECT_LT(r.m_dInfiltSensible[h - 1][m - 1], 0.0);
            EXPECT_LT(r.m_dInfiltLatent[h - 1][m - 1], 0.0);
        }
    EXPECT_EQ(doc->m_bHumidityRead, 1);
    EXPECT_EQ(doc->m_nOaRh[7][10], 40);
}

// Outdoor air at 33 degC / 60 % all day replacing room air at 26 degC / 50 %, 100 m3/h, worked
// by hand: x = 0.622 pw / (P - pw) with the saturation pressure over water, h = 0.24 t + x (597.3
// + 0.441 t) kcal/kg, G = 100 x 1.20479 kg/h. Room x 0.010497, outdoor x 0.019112; the mixed
// state M (33 degC at the room's x) gives sensible G (hM - hR) = 206.3 and latent G (hO - hM) =
// 635.1 kcal/h. Infiltration and outdoor air agree here (outdoor enthalpy above the room's); the
// room's infiltration is half as much air.
TEST_F(RoomLoadCalcTest, AirLoadsOfTheNamedRoutinesMeetTheWorkedFigures) {
    TempFolder folder;
    doc->m_Location.SetCountryName("Osaka");
    doc->m_strDataFolder = folder.Path();
    WriteKvdFile(folder.File("Osaka.kvd"), [](int, int) { return 33.0; }, [](int, int) { return 60; });
    room.m_OtherData.m_dInfiltration = 50.0;
    room.m_OtherData.m_dOaTotal = 100.0;
    AddRoom();
    const double sensible = 206.3, latent = 635.1;  // kcal/h of 100 m3/h
    {
        Calc calc(*doc);
        CAirLoad oa = calc.CalcAirLoadHour(100.0, 0, 14, 8);
        EXPECT_NEAR(oa.dSensible, sensible, 0.5);
        EXPECT_NEAR(oa.dLatent, latent, 1.5);
        EXPECT_EQ(doc->m_bHumidityRead, 1);
        EXPECT_EQ(calc.CalcAirLoadHour(0.0, 0, 14, 8).dSensible, 0.0);
    }
    Calc(*doc).CalcAirLoadTables(room, {14, 14, 8, 8}, 0);
    EXPECT_NEAR(doc->m_ResultArray[0].m_dInfiltSensible[13][7], sensible / 2, 0.25);
    EXPECT_NEAR(doc->m_ResultArray[0].m_dInfiltLatent[13][7], latent / 2, 0.75);
    doc->m_ResultArray[0] = CResultData();
    Calc(*doc).CalcInternalLoad(room, {14, 14, 8, 8}, 0);
    EXPECT_NEAR(doc->m_ResultArray[0].m_dOaSensible[13][7], sensible, 0.5);
    EXPECT_NEAR(doc->m_ResultArray[0].m_dOaLatent[13][7], latent, 1.5);
    EXPECT_NEAR(doc->m_ResultArray[0].m_dInfiltLatent[13][7], latent / 2, 0.75);
}

TEST_F(RoomLoadCalcTest, HumidityComesFromTheDataFolderNotTheCurrentOne) {
    TempFolder data;
    doc->m_strDataFolder = data.Path();
    doc->m_Location.SetCountryName("Tokyo");
    WriteKvdFile(data.File("Tokyo.kvd"), [](int, int) { return 30.0; },
                 [](int m, int h) { return m * 2 + h; });
    TempFolder elsewhere;  // now current, and empty
    Calc calc(*doc);
    EXPECT_TRUE(calc.ReadHumidityData("Tokyo", 8));
    EXPECT_EQ(doc->m_nOaRh[0][7], 17);
    EXPECT_EQ(doc->m_nOaRh[23][7], 40);
}

TEST_F(RoomLoadCalcTest, AMissingFileIsAskedForOncePerCalculation) {
    TempFolder data;
    doc->m_strDataFolder = data.Path();
    doc->m_Location.SetCountryName("Nowhere");
    doc->m_Location.SetOaDb(33.0);
    doc->m_Location.SetOaWb(27.0);
    room.m_OtherData.m_dInfiltration = 10.0;
    room.m_OtherData.m_dOaTotal = 100.0;
    AddRoom();
    ScriptedMessageBox box;
    box.Expect("Can not find a file (Nowhere.kvd Files ), Serch other folder ?", IDNO);
    Calc calc(*doc);
    calc.CalcInternalLoad(room, {8, 18, 1, 12}, 0);
    EXPECT_EQ(doc->m_bHumidityRead, 0);
    // The design state stands for every hour.
    CHyxmathApp hx;
    CAirLoad design = loadcalc::AirLoadOf(hx, hx.cal_DBWB(33.0, 27.0, 1013.25),
                                          hx.cal_DBRH(26, 50, 1013.25), 100.0);
    EXPECT_NEAR(doc->m_ResultArray[0].m_dOaSensible[13][6], design.dSensible, 1e-9);
    EXPECT_NEAR(doc->m_ResultArray[0].m_dOaLatent[7][0], design.dLatent, 1e-9);
}

struct MonthRunTest : RoomLoadCalcTest {
    TempFolder folder;
    FixedClock clock{LocalTime{2026, 6, 1, 9, 0, 0}};
    void SetUp() override {
        RoomLoadCalcTest::SetUp();
        doc->m_ResultArray.RemoveAll();
        doc->m_strDataFolder = folder.Path();
        doc->m_Location.SetCountryName("日本-東京");
        doc->m_Location.SetIdod(35);
        doc->m_Location.SetIdof(41);
        doc->m_Location.SetKeidod(139);
        doc->m_Location.SetKeidof(46);
        room.m_strFloor = "1";
        room.m_strRoom = "事務室";
    }
    CString Path() const { return folder.File("日本-東京.kvd"); }
    void WriteFile() {
        WriteKvdFile(Path(), [](int m, int h) { return 20.0 + m + h / 10.0; }, [](int, int) { return 60; });
    }
};

TEST_F(MonthRunTest, PeriodOverTheYearEndComputesItsMonthsInOrderWithEveryPosition) {
    WriteFile();
    AddRoom();
    RecordingProgress progress;
    std::vector<std::set<int>> readSoFar;
    progress.onPos = [&](int) {
        std::set<int> months;
        for (int m = 1; m <= 12; ++m)
            if (doc->m_dOaTemp[0][m - 1] != 0.0) months.insert(m);
        readSoFar.push_back(months);
    };
    CAirconData copy;
    CLoadSettings s;
    s.period = {8, 18, 11, 2};
    ASSERT_TRUE(Calc(*doc).RunRoomLoad(0, s, progress, false, copy));
    std::vector<CString> expected{"begin 11", "title 1 - 事務室"};
    for (int i = 0; i < 12; ++i) expected.push_back(RecordingProgress::Text("pos %d", i));
    expected.push_back("end");
    EXPECT_EQ(progress.calls, expected);
    ASSERT_EQ(readSoFar.size(), 12u);
    EXPECT_EQ(readSoFar[0], (std::set<int>{11}));
    EXPECT_EQ(readSoFar[1], (std::set<int>{11, 12}));
    EXPECT_EQ(readSoFar[2], (std::set<int>{11, 12, 1}));
    EXPECT_EQ(readSoFar[11], (std::set<int>{11, 12, 1, 2}));
    const CResultData& r = doc->m_ResultArray[0];
    EXPECT_EQ(r.m_nStatus, 1);
    EXPECT_EQ(r.m_nStartMonth, 11);
    EXPECT_EQ(r.m_nEndMonth, 2);
    EXPECT_EQ(r.m_strRoom, "事務室");
    EXPECT_EQ(doc->m_strFloor, "1");
    EXPECT_GT(doc->m_dSunDiffuse[8][11][0], 0.0);  // January noon, horizontal
    EXPECT_EQ(doc->m_dSunDiffuse[8][11][5], 0.0);  // June is not in the period
}

// Saturated outdoor air all August: the month's humidities are read and used, not taken for
// missing and replaced by the design humidity.
TEST_F(MonthRunTest, AMonthOfAHundredPercentIsReadNotMissing) {
    WriteKvdFile(Path(), [](int, int) { return 28.0; }, [](int m, int) { return m == 8 ? 100 : 60; });
    room.m_OtherData.m_dOaTotal = 100.0;
    AddRoom();
    RecordingProgress progress;
    CAirconData copy;
    CLoadSettings s;
    s.period = {8, 18, 7, 8};
    ASSERT_TRUE(Calc(*doc).RunRoomLoad(0, s, progress, false, copy));
    EXPECT_EQ(doc->m_bOaRhMissing[7], 0);
    EXPECT_EQ(doc->m_nOaRh[13][7], 100);
    EXPECT_EQ(doc->m_bHumidityRead, 1);
    // Saturated air at 28 degC carries more moisture than July's 60 %: a larger latent load.
    const CResultData& r = doc->m_ResultArray[0];
    EXPECT_GT(r.m_dOaLatent[13][7], r.m_dOaLatent[13][6] + 500);
    EXPECT_TRUE(Calc(*doc).ReadHumidityData("日本-東京", 8));
}

TEST_F(MonthRunTest, OneMonthAndOneHourIsBothPeakAndMinimum) {
    WriteFile();
    room.m_OtherData.m_dLightWatt = 10.0;
    AddRoom();
    RecordingProgress progress;
    CAirconData copy;
    CLoadSettings s;
    s.period = {12, 12, 5, 5};
    ASSERT_TRUE(Calc(*doc).RunRoomLoad(0, s, progress, false, copy));
    const CResultData& r = doc->m_ResultArray[0];
    EXPECT_EQ(r.m_nPeakMonth, 5);
    EXPECT_EQ(r.m_nPeakHour, 12);
    EXPECT_EQ(r.m_nMinMonth, 5);
    EXPECT_EQ(r.m_nMinHour, 12);
    EXPECT_EQ(r.m_dLight[11], 100 * 10.0 * 0.86);
    EXPECT_EQ(r.m_dLight[10], 0.0);
}

TEST_F(MonthRunTest, AnElevenValueLineStopsTheCalculationWithBothMessages) {
    WriteFile();
    CutTemperatureLine(Path(), 7, 1);
    doc->m_WallCompArray.Add(Component("C", 1.0 / 24));
    room.m_WallArray.Add(WallRow("N", "C", "10", "2", "5"));
    AddRoom();
    ScriptedMessageBox box;
    // The damaged line named with its file and month.
    box.Expect("外気温度データが破損しているようです。\n「" + Path() +
                   "」の 15 行目（7月 13～24時の外気温度）はコンマで終わる 12 個の値の行ではないため、7月 13～24時の値を取り込みませんでした。",
               IDOK, MB_ICONEXCLAMATION)
        .Expect("外気温度データがないか破損しています、計算を中断します。", IDOK, MB_ICONEXCLAMATION);
    RecordingProgress progress;
    CAirconData copy;
    CLoadSettings s;
    s.period = {8, 18, 5, 9};
    EXPECT_FALSE(Calc(*doc).RunRoomLoad(0, s, progress, false, copy));
    EXPECT_EQ(progress.calls.back(), "end");
    EXPECT_EQ(progress.calls[progress.calls.size() - 2], "pos 1");  // May and June done
    ASSERT_EQ(doc->m_updates.size(), 1u);  // a repaint: no sender, hint 0, no object
    EXPECT_EQ(doc->m_updates[0].sender, nullptr);
    EXPECT_EQ(doc->m_updates[0].hint, 0);
    EXPECT_EQ(doc->m_updates[0].object, nullptr);
    const CResultData& r = doc->m_ResultArray[0];
    EXPECT_EQ(r.m_nStatus, 0);
    EXPECT_NEAR(r.m_dWall[9][5], 2 * 10 * 5.0, 1e-9);  // June kept
    EXPECT_EQ(r.m_dWall[9][6], 0.0);
    EXPECT_EQ(r.m_dWall[9][7], 0.0);  // the months after it never reached
    EXPECT_EQ(r.m_dWall[9][8], 0.0);
    EXPECT_EQ(r.m_dLight[9], 0.0);  // internal loads never reached
}

// A location without its yearly outdoor data file: the calculation stops with its message, and
// F1 on that message opens the help book's page on the file, which the book holds.
TEST_F(MonthRunTest, AMissingFileStopsWithAMessageWhoseHelpIsTheYearlyDataPage) {
    doc->m_Location.SetCountryName("日本-姫路");
    AddRoom();
    ScriptedMessageBox box;
    box.Expect("Can not find a file (日本-姫路.kvd Files ), Serch other folder ?", IDNO)
        .Expect("外気温度データがないか破損しています、計算を中断します。", IDOK, MB_ICONEXCLAMATION);
    RecordingProgress progress;
    CAirconData copy;
    CLoadSettings s;
    s.period = {8, 18, 5, 9};
    EXPECT_FALSE(Calc(*doc).RunRoomLoad(0, s, progress, false, copy));
    EXPECT_EQ(doc->m_ResultArray[0].m_nStatus, 0);
    ASSERT_EQ(box.HelpPaths().size(), 1u);
    const CString help = box.HelpPaths().front();
    ASSERT_EQ(help.Left(14), "Orvanet.chm::/");
    const std::string page = help.Mid(14).str();
    const std::string book = std::string(TEST_DATA_DIR) + "/../../data/help/Orvanet/";
    std::ifstream in(book + page, std::ios::binary);
    ASSERT_TRUE(in.good()) << page;
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find(u8"外気温度データがないか破損しています"), std::string::npos);
    std::ifstream project(book + "Orvanet.hhp", std::ios::binary);
    const std::string files{std::istreambuf_iterator<char>(project), {}};
    EXPECT_NE(files.find("\n" + page + "\n"), std::string::npos) << "not among the book's files";
}

TEST_F(MonthRunTest, UnregisteredWallIsReportedAfterTheMonths) {
    WriteFile();
    room.m_WallArray.Add(WallRow("N", "NONE", "10", "2", "5"));
    AddRoom();
    ScriptedMessageBox box;
    box.Expect("登録されていない、壁タイプが使われました！　詳細モードで負荷計算し、赤字で表示された行のタイプを確認して下さい。",
               IDOK, MB_ICONEXCLAMATION);
    RecordingProgress progress;
    CAirconData copy;
    CLoadSettings s;
    s.period = {8, 9, 5, 6};
    EXPECT_TRUE(Calc(*doc).RunRoomLoad(0, s, progress, false, copy));
    EXPECT_EQ(doc->m_ResultArray[0].m_nStatus, 1);
}

TEST(FindLoad, TiesGoToTheLastHourMet) {
    CResultData r;
    r.m_dWall[9][5] = 100;   // June 10 h
    r.m_dGlass[8][6] = 100;  // July 9 h: later in scan order
    r.m_dOaLatent[10][4] = -5;
    r.m_dInfiltSensible[11][4] = -5;  // May 12 h ties the minimum and comes later
    CLoadPeriod p{8, 18, 5, 9};
    CMonthHour peak = FindMaxLoad(r, p);
    EXPECT_EQ(peak.nMonth, 7);
    EXPECT_EQ(peak.nHour, 9);
    CMonthHour low = FindMinLoad(r, p);
    EXPECT_EQ(low.nMonth, 5);
    EXPECT_EQ(low.nHour, 12);
    r.m_dMachine[8] = 1;  // hourly tables count in every month
    EXPECT_EQ(RoomTotalLoad(r, 9, 7), 101);
    EXPECT_EQ(RoomSensibleLoad(r, 12, 5), -5);
}

// A room whose load is positive at every hour: lighting 100 kcal/h all day, walls 40 + the
// hours from 15:00 in every month, so the smallest load of May to September, 8 to 18, is 140 at
// 15:00 and the largest 147 at 8:00; of the equal months the last met (September) holds each.
TEST(FindLoad, MinimumOfALoadPositiveAtEveryHour) {
    CResultData r;
    for (int h = 1; h <= 24; ++h) {
        r.m_dLight[h - 1] = 100;
        for (int m = 1; m <= 12; ++m) r.m_dWall[h - 1][m - 1] = 40.0 + std::abs(h - 15);
    }
    const CLoadPeriod p{8, 18, 5, 9};
    const CMonthHour low = FindMinLoad(r, p);
    EXPECT_EQ(low.nHour, 15);
    EXPECT_EQ(low.nMonth, 9);
    EXPECT_EQ(RoomTotalLoad(r, 15, 9), 140);
    const CMonthHour peak = FindMaxLoad(r, p);
    EXPECT_EQ(peak.nHour, 8);
    EXPECT_EQ(peak.nMonth, 9);
}

}  // namespace

namespace {

TEST_F(MonthRunTest, AFilePickedElsewhereServesTheWholeCalculation) {
    TempFolder other;
    WriteKvdFile(other.File("日本-東京.kvd"), [](int m, int h) { return 20.0 + m + h / 10.0; },
                 [](int m, int) { return 40 + m; });
    AddRoom();
    ScriptedMessageBox box;
    box.Expect("Can not find a file (日本-東京.kvd Files ), Serch other folder ?", IDYES);
    ScriptedFileDialog dialog;
    dialog.Answer(IDOK, other.File("日本-東京.kvd"));
    {
        TempFolder current;  // the calculation starts in yet another folder
        RecordingProgress progress;
        CAirconData copy;
        CLoadSettings s;
        s.period = {8, 18, 5, 9};
        EXPECT_TRUE(Calc(*doc).RunRoomLoad(0, s, progress, false, copy));
    }
    EXPECT_EQ(doc->m_ResultArray[0].m_nStatus, 1);
    EXPECT_DOUBLE_EQ(doc->m_dOaTemp[13][8], 20.0 + 9 + 1.4);
    EXPECT_EQ(doc->m_nOaRh[13][8], 49);  // September's humidity from the same file
    EXPECT_EQ(doc->m_bHumidityRead, 1);
}

}  // namespace
